#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "app/main_commands.h"
#include "app/main_menu.h"
#include "platform/menu.h"
#include "scene/composite.h"
#include "scene/object_selection.h"
#include "scene/sphere.h"
#include "support/menu_items.h"

namespace tav {
namespace {

using platform::MenuItem;

std::vector<const MenuItem *> MenuCommands() {
  return test::CommandItems(MainMenuTemplate().items);
}

// Every item of the menu runs a handler or is grayed for having no
// function: no enabled item is silent.
TEST(MainCommandsTest, EveryMenuItemHasAHandlerOrIsGrayed) {
  for (const MenuItem *item : MenuCommands()) {
    const bool handled = MainCommands::FindCommand(item->command) != nullptr;
    const bool grayed = (item->flags & platform::MfGrayed) != 0;
    EXPECT_TRUE(handled || grayed) << item->text << " reaches no handler";
  }
}

// Each command is in the table once and can be given, from the menu or by
// a key; every key reaches a handler or a grayed item.
TEST(MainCommandsTest, TheTableHoldsEachCommandOnceAndEveryOneIsReachable) {
  std::set<int> seen;
  for (const MainCommandEntry &entry : MainCommands::CommandTable()) {
    EXPECT_TRUE(seen.insert(entry.id).second) << entry.id << " twice";
    EXPECT_NE(entry.run, nullptr) << entry.id;
    // Enter is read by the main window itself, after its children, which
    // keep Return for their own default buttons.
    const bool byKey =
        entry.id == kCmdObjectProperties ||
        std::ranges::any_of(MainAccelerators(),
                            [&](const platform::Accelerator &accelerator) {
                              return accelerator.command == entry.id;
                            });
    EXPECT_TRUE(MainMenuHasCommand(entry.id) || byKey) << entry.id;
  }
  for (const platform::Accelerator &accelerator : MainAccelerators()) {
    const MenuItem *item = nullptr;
    for (const MenuItem *candidate : MenuCommands())
      if (candidate->command == accelerator.command)
        item = candidate;
    const bool grayed = item != nullptr && (item->flags & platform::MfGrayed);
    EXPECT_TRUE(MainCommands::FindCommand(accelerator.command) != nullptr ||
                grayed)
        << accelerator.command;
  }
}

// The commands on the selection, the clipboard and the undo history follow
// them; every other item keeps the state the menu gives it.
TEST(MainCommandsTest, EnabledStatesFollowTheSelectionAndTheClipboard) {
  std::set<int> ruled;
  for (const MainCommandEntry &entry : MainCommands::CommandTable())
    if (entry.enabled != nullptr)
      ruled.insert(entry.id);
  EXPECT_EQ(ruled, (std::set<int>{kCmdUndo, kCmdRedo, kCmdCut, kCmdCopy,
                                  kCmdPaste, kCmdDelete, kCmdMirror,
                                  kCmdSetCenter, kCmdResetLcs}));

  Composite group1, group2;
  Sphere sphere; // its Lcs is its shape, so it is not free
  const struct {
    bool selectionExists;
    std::vector<REAL_OBJECT *> members;
    bool clipboard;
    std::set<int> enabled;
    bool canUndo = false;
    bool canRedo = false;
  } cases[] = {
      {false, {}, false, {}},
      {true, {}, true, {kCmdPaste}},
      {true,
       {&group1},
       false,
       {kCmdCut, kCmdCopy, kCmdDelete, kCmdMirror, kCmdSetCenter,
        kCmdResetLcs}},
      {true, {&sphere}, false, {kCmdCut, kCmdCopy, kCmdDelete, kCmdMirror}},
      {true,
       {&group1, &group2},
       true,
       {kCmdPaste, kCmdDelete, kCmdMirror, kCmdSetCenter, kCmdResetLcs}},
      {true, {&group1, &sphere}, false, {kCmdDelete, kCmdMirror}},
      {false, {}, false, {kCmdUndo}, true, false},
      {false, {}, false, {kCmdRedo}, false, true},
      {true,
       {&sphere},
       false,
       {kCmdUndo, kCmdRedo, kCmdCut, kCmdCopy, kCmdDelete, kCmdMirror},
       true,
       true},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto &c = cases[i];
    ObjectSelection selection;
    for (REAL_OBJECT *member : c.members)
      selection.Select(member);
    const CommandContext context{c.selectionExists ? &selection : nullptr,
                                 c.clipboard, c.canUndo, c.canRedo};
    std::set<int> enabled;
    for (int id : ruled)
      if (MainCommands::FindCommand(id)->enabled(context))
        enabled.insert(id);
    EXPECT_EQ(enabled, c.enabled) << "case " << i;
    selection.ClearSelection();
  }
}

} // namespace
} // namespace tav
