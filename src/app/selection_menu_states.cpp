#include "app/selection_menu_states.h"

#include "app/main_menu.h"
#include "platform/menu.h"
#include "scene/selection.h"

namespace tav {

SelectionMenuStates SelectionMenuStatesFor(std::size_t memberCount,
                                           bool everyMemberHasFreeLcs) {
  SelectionMenuStates states;
  states.setCenter = memberCount > 0 && everyMemberHasFreeLcs;
  states.resetLcs = states.setCenter;
  states.mirror = memberCount >= 1;
  states.remove = memberCount >= 1;
  states.copy = memberCount == 1;
  states.cut = memberCount == 1;
  return states;
}

SelectionMenuStates SelectionMenuStatesFor(const SELECTION *selection) {
  if (selection == nullptr)
    return {};
  return SelectionMenuStatesFor(selection->ChildCount(),
                                selection->HasFreeLcs());
}

void ApplySelectionMenuStates(platform::Menu &menu,
                              const SelectionMenuStates &states) {
  menu.EnableItem(kCmdSetCenter, states.setCenter);
  menu.EnableItem(kCmdResetLcs, states.resetLcs);
  menu.EnableItem(kCmdMirror, states.mirror);
  menu.EnableItem(kCmdDelete, states.remove);
  menu.EnableItem(kCmdCopy, states.copy);
  menu.EnableItem(kCmdCut, states.cut);
}

} // namespace tav
