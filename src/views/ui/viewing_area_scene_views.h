#pragma once

#include "views/scene_views.h"

namespace tav {

// The main window's drawing requests carried out in the four views of the
// viewport table that have a window.
class ViewingAreaSceneViews : public SceneViews {
public:
  void EraseSelection(ObjectSelection &selection) override;
  void DrawSelection(ObjectSelection &selection) override;
  void DrawNormally(ObjectSelection &selection) override;
  void DrawObject(REAL_OBJECT &object) override;
  void EraseObject(REAL_OBJECT &object) override;
  void DetachCameras() override;
  void ShowWorld(World &world) override;
  void ForgetCamera(Camera &camera) override;
  void CamerasChanged() override;
  void SpotlightsChanged() override;
};

} // namespace tav
