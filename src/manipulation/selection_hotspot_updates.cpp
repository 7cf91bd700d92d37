#include "manipulation/selection_hotspot_updates.h"

#include "manipulation/control.h"
#include "scene/selection.h"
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
  ForEachMemberControl(selection, [&](ObjectControl &control) {
    AsControl(control).UpdateHotspots(view);
  });
}

void RemoveSelectionHotspots(SELECTION *selection, Viewport &view) {
  ForEachMemberControl(selection, [&](ObjectControl &control) {
    AsControl(control).RemoveHotspots(view.index);
  });
}

void RefreshSelectionHotspotsEverywhere(SELECTION *selection) {
  for (int slot = 0; slot < kViewportSlots; ++slot)
    if (Viewport *view = Viewports().Get(slot))
      RefreshSelectionHotspots(selection, *view);
}

} // namespace tav
