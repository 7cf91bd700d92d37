#include "manipulation/control.h"

#include "scene/base3d.h"
#include "views/viewport.h"
#include "views/viewport_table.h"

namespace tav {

CONTROL *ControlAt(BASE3D &object, int slot) {
  ObjectControl *control = object.GetControl(slot);
  return control ? &AsControl(*control) : nullptr;
}

Vector3 CONTROL::UnitAxis(int k) const {
  return Normalized(object_->GetAxis(k));
}

void CONTROL::ShowHotspots(bool show) {
  if (show)
    UpdateManipulators();
  for (auto &manipulator : manipulators_)
    manipulator->SetShown(show);
  for (int slot = 0; slot < kViewportSlots; ++slot) {
    if (Viewport *view = Viewports().Get(slot))
      UpdateHotspots(*view, kKeepHotspots);
  }
}

void CONTROL::UpdateHotspots(Viewport &view, int show) {
  for (auto &manipulator : manipulators_)
    manipulator->UpdateHotspots(view, show);
}

void CONTROL::RemoveHotspots(int slot) {
  for (auto &manipulator : manipulators_)
    manipulator->DestroyHotspotWindows(slot);
}

void CONTROL::ReleaseHotspots() {
  for (int slot = 0; slot < kViewportSlots; ++slot)
    RemoveHotspots(slot);
}

bool CONTROL::HotspotsShown() const {
  for (const auto &manipulator : manipulators_)
    if (manipulator->IsShown())
      return true;
  return false;
}

void CONTROL::ProjectManipulators(CANVAS &canvas) {
  for (auto &manipulator : manipulators_)
    manipulator->Project(canvas);
}

void CONTROL::DrawManipulators(CANVAS &canvas, platform::DeviceContext *dc,
                               DrawMode mode, int width) {
  for (auto &manipulator : manipulators_)
    manipulator->Draw(canvas, dc, mode, width);
}

} // namespace tav
