#pragma once

#include <vector>

namespace tav {

class GROUP;
class SELECTION;

// A toolbox button whose use depends on the selection: building CSG groups
// and trimmed surfaces, joining, putting into the library, moving objects in
// and out of groups, the light colour.
struct ButtonState {
  int id;
  bool enabled;
  friend bool operator==(const ButtonState &, const ButtonState &) = default;
};

// Recomputed on every "Selection Changed": the page's (index in the page
// table) selection-dependent buttons, enabled or not for the selection
// (null is none) of objects under `world`. Without a selection, or with an
// empty one, every one is disabled; the create buttons never depend on it.
std::vector<ButtonState> SelectionButtonStates(int page, SELECTION *selection,
                                               const GROUP *world,
                                               bool libraryLoaded);

} // namespace tav
