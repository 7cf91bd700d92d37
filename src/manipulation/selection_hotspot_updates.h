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

} // namespace tav
