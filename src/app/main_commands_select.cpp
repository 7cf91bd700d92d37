// The Select menu: the pick of objects or parents in the viewports, the
// choices of the pick (separate or compound, crossing or window fence) and
// the selection emptied.

#include "app/main_commands.h"
#include "app/main_menu.h"
#include "app/prompt_strings.h"
#include "document/program_records.h"
#include "document/state.h"
#include "platform/menu.h"
#include "platform/registered_messages.h"
#include "scene/object_selection.h"
#include "views/scene_views.h"

namespace tav {

std::span<const CommandRow> MainCommands::SelectRows() {
  using C = MainCommands &;
  static constexpr CommandRow kRows[] = {
      {kCmdSelectParent, "Par&ent", 0, Keys(PlainKey('e')),
       [](C c) { c.SelectObjects(State::kPickParent, prompt::kSelectParent); }},
      {kCmdSelectObject, "&Object", 0, Keys(PlainKey('o')),
       [](C c) { c.SelectObjects(State::kPickObject, prompt::kSelectObject); }},
      {kCmdCompound, "[&Compound]", kRowGrayed, kNoKeys,
       [](C c) { c.CheckPair(kCmdCompound, kCmdSeparate); }},
      {kCmdSeparate, "&Separate", kRowChecked, kNoKeys,
       [](C c) { c.CheckPair(kCmdSeparate, kCmdCompound); }},
      {kCmdCrossing, "C&rossing", kRowChecked, kNoKeys,
       [](C c) { c.CheckPair(kCmdCrossing, kCmdWindowFence); }},
      // The window fence works, so its item is offered.
      {kCmdWindowFence, "[&Window]", 0, kNoKeys,
       [](C c) { c.CheckPair(kCmdWindowFence, kCmdCrossing); }},
      {kCmdSelectNone, "&None", 0, Keys(PlainKey('n')),
       RunMember<&MainCommands::SelectNone>},
  };
  static_assert(RowsAreComplete(kRows));
  return kRows;
}

void MainCommands::SelectObjects(std::int16_t pickKind, unsigned promptNumber) {
  host_.TakeFocus();
  State &state = TheState();
  state.InteractionMode = State::kSelectMode;
  state.PickKind = pickKind;
  state.ObjectPickRequester = host_.Window();
  const auto &messages = platform::AppMessages();
  PostToMessageBar(messages.mbarSetString, promptNumber);
  PostToMessageBar(messages.mbarUpdateMode);
}

void MainCommands::SelectNone() {
  State &state = TheState();
  if (ObjectSelection *selection = state.Selection()) {
    TheSceneViews().EraseSelection(*selection);
    selection->DestroyControls();
    selection->HideControls();
    TheSceneViews().DrawNormally(*selection);
    selection->ClearSelection();
    state.DeleteSelection();
  }
  SendSelectionChanged();
}

void MainCommands::CheckPair(int chosen, int other) {
  host_.Menu().CheckItem(chosen, true);
  host_.Menu().CheckItem(other, false);
}

} // namespace tav
