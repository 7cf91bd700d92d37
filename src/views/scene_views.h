#pragma once

#include <memory>

namespace tav {

class Camera;
class ObjectSelection;
class REAL_OBJECT;
class World;

// What the main window's commands ask of the four views of the viewing
// area. The viewing area installs its implementation when it exists; until
// then (and in tests that do not look) nothing is drawn.
class SceneViews {
public:
  virtual ~SceneViews() = default;

  // Wipes the selection's objects and marks from the four views.
  virtual void EraseSelection(ObjectSelection &selection) { (void)selection; }
  // Draws the selection in the selection colour with its marks.
  virtual void DrawSelection(ObjectSelection &selection) { (void)selection; }
  // Draws the selection's objects in their normal colours (after they left
  // the selection, or before it is deleted).
  virtual void DrawNormally(ObjectSelection &selection) { (void)selection; }
  // Projects and draws one object in the four views.
  virtual void DrawObject(REAL_OBJECT &object) { (void)object; }
  // Wipes one object from the four views.
  virtual void EraseObject(REAL_OBJECT &object) { (void)object; }
  // Every view that looks through a camera is left without one (New, Open).
  virtual void DetachCameras() {}
  // The views show the scene's new world (New, Open) and paint anew.
  virtual void ShowWorld(World &world) { (void)world; }
  // The camera is about to be deleted: views that show it let it go.
  virtual void ForgetCamera(Camera &camera) { (void)camera; }
  // The scene's camera or spotlight list was rebuilt: the viewport windows'
  // menus follow ("The Cameras Changed", "The Spotlights Changed").
  virtual void CamerasChanged() {}
  virtual void SpotlightsChanged() {}
};

// The installed views (one that draws nothing until the viewing area
// installs its own).
SceneViews &TheSceneViews();
// Installs views and returns the previous; null installs the silent ones.
std::unique_ptr<SceneViews> SetSceneViews(std::unique_ptr<SceneViews> views);

// Installs views for its lifetime and puts the previous ones back
// afterwards. For tests.
class ScopedSceneViews {
public:
  explicit ScopedSceneViews(std::unique_ptr<SceneViews> views)
      : previous_(SetSceneViews(std::move(views))) {}
  ~ScopedSceneViews() { SetSceneViews(std::move(previous_)); }
  ScopedSceneViews(const ScopedSceneViews &) = delete;
  ScopedSceneViews &operator=(const ScopedSceneViews &) = delete;

private:
  std::unique_ptr<SceneViews> previous_;
};

} // namespace tav
