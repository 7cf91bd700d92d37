#pragma once

namespace tav {

class SELECTION;
class Viewport;

// The selection's hot-spot windows over one view: every member's controls
// follow the view (created where they are shown and usable, destroyed where
// not, moved onto the projected hot spots), or their windows over the view
// go (before the view is replaced). A null selection does nothing.
void RefreshSelectionHotspots(SELECTION *selection, Viewport &view);
void RemoveSelectionHotspots(SELECTION *selection, Viewport &view);
// The same for every view of the viewport table.
void RefreshSelectionHotspotsEverywhere(SELECTION *selection);

// After the handle or hot-spot size changed: the selection's manipulators
// are erased in every view as they were, built again in the new sizes with
// their hot-spot windows, and drawn.
void RebuildSelectionManipulators(SELECTION *selection);

} // namespace tav
