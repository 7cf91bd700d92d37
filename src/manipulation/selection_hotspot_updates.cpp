#include "manipulation/selection_hotspot_updates.h"

#include "manipulation/control.h"
#include "scene/selection.h"
#include "views/draw_scene.h"
#include "views/viewport.h"
#include "views/viewport_table.h"

namespace tav {

namespace {

template <typename F> void ForEachMemberControl(SELECTION *selection, F &&f) {
  if (!selection)
    return;
  for (REAL_OBJECT *member : selection->Children())
    member->ForEachControl(member->GetAvailableControls(), f);
}

} // namespace

void RefreshSelectionHotspots(SELECTION *selection, Viewport &view) {
  ForEachMemberControl(selection,
                       [&](CONTROL &control) { control.UpdateHotspots(view); });
}

void RemoveSelectionHotspots(SELECTION *selection, Viewport &view) {
  ForEachMemberControl(
      selection, [&](CONTROL &control) { control.RemoveHotspots(view.index); });
}

void RefreshSelectionHotspotsEverywhere(SELECTION *selection) {
  for (int slot = 0; slot < kViewportSlots; ++slot)
    if (Viewport *view = Viewports().Get(slot))
      RefreshSelectionHotspots(selection, *view);
}

void RebuildSelectionManipulators(SELECTION *selection) {
  if (!selection)
    return;
  const std::uint32_t shown = selection->GetShownControls();
  const auto drawMarks = [&](DrawMode mode) {
    for (int slot = 0; slot < kViewportSlots; ++slot)
      if (Viewport *view = Viewports().Get(slot))
        DrawObjectMarks(*view, *selection, mode, 1, shown);
  };
  drawMarks(DrawMode::Erase);
  ForEachMemberControl(selection, [](CONTROL &control) {
    control.DeleteManipulatorRepresentations();
    if (control.HotspotsShown())
      control.UpdateManipulators();
  });
  RefreshSelectionHotspotsEverywhere(selection);
  drawMarks(DrawMode::Draw);
}

} // namespace tav
