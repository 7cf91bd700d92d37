#include "manipulation/hotspot_procedure.h"

#include <string>

#include "document/program_records.h"
#include "document/scene_change.h"
#include "document/state.h"
#include "geometry/plane_geometry.h"
#include "manipulation/control.h"
#include "manipulation/drag_redraw.h"
#include "manipulation/manipulator.h"
#include "platform/cursor.h"
#include "platform/drawing_window.h"
#include "platform/registered_messages.h"
#include "scene/real_object.h"
#include "views/object_properties.h"
#include "views/viewport.h"
#include "views/viewport_table.h"

namespace tav {

namespace {

constexpr std::string_view kMessageBarClass = "MessageBar";

bool IsPressed(const HotspotTarget &target) {
  const HotspotDragState &drag = TheHotspotDrag();
  return drag.pressed != nullptr && drag.pressed == target.manipulator &&
         drag.pressedSlot == target.slot;
}

// A drag from press to release is one change of the scene, named by its
// control in the Edit menu ("Move Sphere").
std::string DragChangeName(const HotspotTarget &target) {
  static constexpr struct {
    std::string_view hotspotClass;
    std::string_view verb;
  } kVerbs[] = {
      {"PositionControlWindow", "Move"},
      {"ScaleControlWindow", "Scale"},
      {"RotationControlWindow", "Rotate"},
      {"VertexPositionControlWindow", "Move Point of"},
  };
  std::string name = "Change";
  if (target.manipulator != nullptr)
    for (const auto &entry : kVerbs)
      if (target.manipulator->Control().GetHotspotClass() == entry.hotspotClass)
        name = entry.verb;
  if (target.object != nullptr)
    name.append(" ").append(target.object->GetName());
  return name;
}

void ForgetPress() {
  HotspotDragState &drag = TheHotspotDrag();
  drag.pressed = nullptr;
  drag.pressedSlot = -1;
  drag.firstMove = true;
}

} // namespace

HotspotDragState &TheHotspotDrag() {
  static HotspotDragState state;
  return state;
}

void HotspotLeftDown(platform::WindowHandle window, const HotspotTarget &target,
                     platform::Point pixel) {
  platform::SetCapture(window);
  BeginPendingChange(DragChangeName(target));
  HotspotDragState &drag = TheHotspotDrag();
  drag.firstMove = true;
  drag.press = pixel;
  drag.pressed = target.manipulator;
  drag.pressedSlot = target.slot;
}

void HotspotMouseMove(const HotspotTarget &target, platform::Point pixel,
                      bool leftHeld) {
  Viewport *view = Viewports().Get(target.slot);
  if (!view || !target.manipulator || !target.object)
    return;
  MANIPULATOR &manipulator = *target.manipulator;
  REAL_OBJECT &object = *target.object;
  const ViewPoint q = view->PixelToView(
      {static_cast<float>(pixel.x), static_cast<float>(-pixel.y)});
  const Vector3 centre = manipulator.Control().GetCentre();
  const Vector3 normal = manipulator.GetDragPlaneNormal(*view);
  const Vector3 w = view->UnprojectOnPlane(q, centre, normal);
  platform::PostMessageCopy(platform::FindWindow(kMessageBarClass),
                            platform::AppMessages().mbarSetCoord, 0, w);
  if (!leftHeld || !IsPressed(target))
    return;
  HotspotDragState &drag = TheHotspotDrag();
  State &state = TheState();
  if (drag.firstMove) {
    manipulator.BeginDrag(w);
    // Everything on screen was drawn at full detail. Views that do not
    // follow the drag keep showing the object where it was until the
    // release paints them anew.
    DragRedraw(*view, object, DrawMode::Erase, false, true);
    state.ObjectDragActive = true;
    object.Changed();
    DragRedraw(*view, object, DrawMode::RubberBand, false, false);
  }
  DragRedraw(*view, object, DrawMode::RubberBand, false, false);
  // A ray parallel to the drag plane meets it nowhere.
  if (!(w == kParallelLinePoint)) {
    manipulator.DragTo(w);
    drag.dragPoint = w;
  }
  DragRedraw(*view, object, DrawMode::RubberBand, true, false);
  drag.firstMove = false;
}

void HotspotLeftUp(const HotspotTarget &target) {
  // Recorded once the object is drawn in its new place.
  const struct EndsChange {
    ~EndsChange() { EndPendingChange(); }
  } endsChange;
  platform::ReleaseCapture();
  const bool pressed = IsPressed(target);
  const bool moved = !TheHotspotDrag().firstMove;
  ForgetPress();
  Viewport *view = Viewports().Get(target.slot);
  if (!pressed || !moved || !view || !target.object)
    return;
  REAL_OBJECT &object = *target.object;
  // The last XOR image goes with the detail it was drawn with.
  DragRedraw(*view, object, DrawMode::RubberBand, false, false);
  TheState().ObjectDragActive = false;
  object.UpdateRepresentation();
  object.UpdateControls();
  object.RefreshControls(0);
  DrawInOtherViews(nullptr, object, DrawMode::Draw, true);
  // The erase at the start cut into the lines of the objects around the old
  // place, and the views that did not follow the drag still show the object
  // there (the drag moved the vertices they would erase with): the views
  // are painted anew from the scene.
  for (int slot = 0; slot < kViewportSlots; ++slot)
    if (Viewport *each = Viewports().Get(slot); each && each->hwnd)
      each->hwnd->Invalidate();
}

void HotspotDoubleClick(platform::WindowHandle window,
                        const HotspotTarget &target) {
  OpenObjectProperties(target.object, window);
}

} // namespace tav
