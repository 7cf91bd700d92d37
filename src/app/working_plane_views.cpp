#include "app/working_plane_views.h"

#include "document/program_records.h"
#include "document/state.h"
#include "platform/drawing_window.h"
#include "scene/object_selection.h"
#include "views/draw_scene.h"
#include "views/viewport.h"
#include "views/viewport_table.h"

namespace tav {

void RefreshWorkingPlaneViews() {
  const State &state = TheState();
  ObjectSelection *selection = state.Selection();
  for (int slot = 0; slot < kViewportSlots; ++slot) {
    Viewport *view = Viewports().Get(slot);
    if (view == nullptr)
      continue;
    const bool user = view->Kind() == ViewKind::User;
    if (user && !state.GridOn && selection)
      DrawObjectMarks(*view, *selection, DrawMode::Erase, 1,
                      selection->GetShownControls());
    if (selection)
      selection->RefreshControls(0);
    if (!user)
      continue;
    view->SetPlaneAxis(state.WorkingPlaneAxis);
    if (state.GridOn) {
      if (view->hwnd)
        view->hwnd->RedrawNow();
    } else if (selection) {
      DrawObjectMarks(*view, *selection, DrawMode::Draw, 1,
                      selection->GetShownControls());
    }
  }
}

} // namespace tav
