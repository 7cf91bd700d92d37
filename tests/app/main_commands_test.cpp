#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "app/main_commands.h"
#include "app/main_menu.h"
#include "app/recent_scenes.h"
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

const MenuItem *MenuItemOf(int command) {
  const MenuItem *found = nullptr;
  for (const MenuItem *item : MenuCommands())
    if (item->command == command) {
      EXPECT_EQ(found, nullptr) << command << " has two items";
      found = item;
    }
  return found;
}

// Each command has one row (which cannot be without its handler) and can be
// given: the row's menu item is in the menu with the row's text and
// starting state, its keys are its own (no other row takes them first), or
// the program lists its item while it runs (the recent scenes).
TEST(MainCommandsTest, EveryRowHasAnItemOrAKey) {
  std::set<int> seen;
  for (const CommandRow &row : MainCommands::CommandTable()) {
    EXPECT_TRUE(seen.insert(row.id).second) << row.id << " twice";
    EXPECT_EQ(MainCommands::FindCommand(row.id), &row);
    const MenuItem *item = MenuItemOf(row.id);
    const bool listed = (row.flags & kRowListed) != 0;
    if (!row.text.empty()) {
      ASSERT_NE(item, nullptr) << row.text << " is not in the menu";
      EXPECT_EQ(item->text, row.text);
      EXPECT_EQ(item->flags, row.flags) << row.text;
    } else {
      EXPECT_EQ(item, nullptr) << row.id;
    }
    bool byKey = false;
    for (const CommandKey &key : row.keys) {
      if (key.key == 0)
        continue;
      byKey = true;
      EXPECT_EQ(CommandForKey(MainAccelerators(), key.key, key.modifiers),
                row.id)
          << row.id << ": its key gives another command";
    }
    EXPECT_TRUE(item != nullptr || byKey || listed) << row.id;
    if (listed) {
      EXPECT_GE(row.id, kCmdRecentScene1);
      EXPECT_LE(row.id, kCmdRecentSceneLast);
    }
  }
  // One row for each recent scene the File menu can list.
  for (int id = kCmdRecentScene1; id <= kCmdRecentSceneLast; ++id)
    EXPECT_TRUE(seen.contains(id)) << id;
  EXPECT_EQ(kCmdRecentSceneLast - kCmdRecentScene1 + 1,
            static_cast<int>(RecentScenes::kMaxCount));
}

// The other way round: no item of the menu and no key is without its row,
// the grayed items included (theirs say that they are not available yet).
TEST(MainCommandsTest, EveryMenuItemAndEveryKeyHasARow) {
  for (const MenuItem *item : MenuCommands())
    EXPECT_NE(MainCommands::FindCommand(item->command), nullptr)
        << item->text << " reaches no handler";
  for (const platform::Accelerator &accelerator : MainAccelerators()) {
    const CommandRow *row = MainCommands::FindCommand(accelerator.command);
    ASSERT_NE(row, nullptr) << accelerator.command;
    EXPECT_TRUE(std::ranges::any_of(row->keys, [&](const CommandKey &key) {
      return key.key == accelerator.key &&
             key.modifiers == accelerator.modifiers;
    })) << accelerator.command;
  }
}

// The commands on the selection, the clipboard and the undo history follow
// them; every other item keeps the state the menu gives it.
TEST(MainCommandsTest, EnabledStatesFollowTheSelectionAndTheClipboard) {
  std::set<int> ruled;
  for (const CommandRow &row : MainCommands::CommandTable())
    if (row.enabled != nullptr)
      ruled.insert(row.id);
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
