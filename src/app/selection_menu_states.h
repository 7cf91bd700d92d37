#pragma once

#include <cstddef>

namespace tav {

class SELECTION;
namespace platform {
class Menu;
}

// Which commands on the selection are enabled. Set Center and Reset LCS need
// a selection whose every member has a free Lcs (primitives have a fixed
// one); Mirror and Delete at least one member; Copy and Cut exactly one.
struct SelectionMenuStates {
  bool setCenter = false;
  bool resetLcs = false;
  bool mirror = false;
  bool remove = false;
  bool copy = false;
  bool cut = false;
  friend bool operator==(const SelectionMenuStates &,
                         const SelectionMenuStates &) = default;
};

SelectionMenuStates SelectionMenuStatesFor(std::size_t memberCount,
                                           bool everyMemberHasFreeLcs);
// The states for the selection; null is no selection.
SelectionMenuStates SelectionMenuStatesFor(const SELECTION *selection);

// Enables and grays the six items of the main menu.
void ApplySelectionMenuStates(platform::Menu &menu,
                              const SelectionMenuStates &states);

} // namespace tav
