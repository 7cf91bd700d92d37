#include "views/ui/viewing_area_scene_views.h"

#include "document/program_records.h"
#include "platform/drawing_window.h"
#include "scene/camera.h"
#include "scene/object_selection.h"
#include "scene/world.h"
#include "views/draw_scene.h"
#include "views/special_lists.h"
#include "views/viewport.h"
#include "views/viewport_table.h"

namespace tav {

namespace {

template <typename F> void ForEachView(F &&f) {
  for (int slot = 0; slot < kViewportSlots; ++slot)
    if (Viewport *view = Viewports().Get(slot))
      f(*view);
}

void DrawEverywhere(BASE3D &object, DrawMode mode) {
  ForEachView([&](Viewport &view) {
    DrawInView(view, object, mode, 1, kStaticDetail, false);
  });
}

void InvalidateEverywhere() {
  ForEachView([](Viewport &view) {
    if (view.hwnd)
      view.hwnd->Invalidate();
  });
}

} // namespace

void ViewingAreaSceneViews::EraseSelection(ObjectSelection &selection) {
  DrawEverywhere(selection, DrawMode::Erase);
  // The erase also painted over the lines of the objects around: the views
  // are painted anew from the scene once the command is done.
  InvalidateEverywhere();
}

void ViewingAreaSceneViews::DrawSelection(ObjectSelection &selection) {
  DrawEverywhere(selection, DrawMode::Draw);
}

void ViewingAreaSceneViews::DrawNormally(ObjectSelection &selection) {
  for (REAL_OBJECT *member : selection.Children())
    DrawEverywhere(*member, DrawMode::Draw);
}

void ViewingAreaSceneViews::DrawObject(REAL_OBJECT &object) {
  ForEachView([&](Viewport &view) { object.Draw(view, kStaticDetail); });
  DrawEverywhere(object, DrawMode::Draw);
}

void ViewingAreaSceneViews::EraseObject(REAL_OBJECT &object) {
  DrawEverywhere(object, DrawMode::Erase);
  // As for the selection: the neighbours' lines, and a picture the object
  // left where it was before a change moved it, are painted anew.
  InvalidateEverywhere();
}

void ViewingAreaSceneViews::DetachCameras() {
  ForEachView([](Viewport &view) { view.SetCamera(nullptr); });
}

void ViewingAreaSceneViews::ShowWorld(World &world) {
  ForEachView([&](Viewport &view) { world.Draw(view, kStaticDetail); });
  InvalidateEverywhere();
}

void ViewingAreaSceneViews::ForgetCamera(Camera &camera) {
  Viewports().ForgetCamera(&camera);
}

void ViewingAreaSceneViews::CamerasChanged() {
  SendToViewportWindows(platform::AppMessages().camerasChanged);
}

void ViewingAreaSceneViews::SpotlightsChanged() {
  SendToViewportWindows(platform::AppMessages().spotlightsChanged);
}

} // namespace tav
