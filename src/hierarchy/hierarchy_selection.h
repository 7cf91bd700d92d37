#pragma once

namespace tav {

class State;
class World;

// Makes the State's MarkedObjects the selection, after the hierarchy view
// confirmed a changed marking: the marked objects of the tree in tree order
// (a marked group stands for its subtree, the world is never taken), less
// those that are hidden or under an ancestor that is not shown. Members
// that are not among them are deselected and the others selected with the
// steps of picking, in the views; then the selection is reordered as the
// marks are, the first-marked object first. The selection is created when
// there is none, and the main window is told with "Selection Changed".
void RebuildSelectionFromMarks(State &state, World &world);

} // namespace tav
