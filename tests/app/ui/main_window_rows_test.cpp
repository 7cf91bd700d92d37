#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/main_commands.h"
#include "app/main_menu.h"
#include "app/ui/main_window.h"
#include "document/program_records.h"
#include "document/scene.h"
#include "document/scene_change.h"
#include "document/state.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/qt/qt_menu.h"
#include "platform/registered_messages.h"
#include "scene/composite.h"
#include "scene/object_selection.h"
#include "scene/world.h"
#include "support/temp_environment.h"
#include "views/scoped_records_without_views.h"

namespace tav {
namespace {

// The items of a built menu and of its popups, in menu order, separators
// left out.
void CollectItems(const QList<QAction *> &actions,
                  std::vector<QAction *> &items) {
  for (QAction *action : actions) {
    if (action->isSeparator())
      continue;
    if (action->menu() != nullptr)
      CollectItems(action->menu()->actions(), items);
    else
      items.push_back(action);
  }
}

// The main window with a configuration of its own, so that the recent
// scenes are those of the test.
class MainWindowRowsTest : public testing::Test {
protected:
  MainWindowRowsTest() { window_ = std::make_unique<MainWindow>(); }

  void SaveAs(const std::string &name) {
    files_.Choose((environment_.Root() / name).string());
    window_->Commands().Execute(kCmdSaveAs);
  }
  void Select(REAL_OBJECT *object) {
    ObjectSelection &selection = TheState().EnsureSelection();
    selection.ClearSelection();
    selection.Select(object);
    platform::SendMessage(window_->Handle(),
                          platform::AppMessages().selectionChanged);
  }

  test::TempEnvironment environment_;
  ScopedRecordsWithoutViews records_;
  platform::ScopedMessageBoxRecorder boxes_;
  platform::ScopedFileDialogScript files_;
  std::unique_ptr<MainWindow> window_;
};

// The menu the window built, as the user sees it with recent scenes, a
// selection, a copy and a change to undo: every item dispatches to a row
// (so no enabled item is silent), every row of a menu item has its one item
// there, and every key of a row is a shortcut of the window.
TEST_F(MainWindowRowsTest, TheBuiltMenuAndKeysAreThoseOfTheRows) {
  SaveAs("first.tav");
  SaveAs("second.tav");
  auto *group = new Composite;
  {
    ChangeScope change("Create Group");
    TheScene()->World().Link(group);
  }
  Select(group);
  window_->Commands().Execute(kCmdCopy);
  ASSERT_TRUE(boxes_.Records().empty());

  platform::qt::QtMenu &menu = window_->MainMenu();
  std::vector<QAction *> items;
  CollectItems(window_->menuBar()->actions(), items);
  std::map<int, int> itemsOf;
  std::set<int> enabled;
  for (QAction *action : items) {
    const std::string text = action->text().toStdString();
    const std::optional<int> command = menu.CommandOf(action);
    ASSERT_TRUE(command.has_value()) << text << " has no command";
    ++itemsOf[*command];
    const CommandRow *row = MainCommands::FindCommand(*command);
    ASSERT_NE(row, nullptr) << text << " reaches no handler";
    if (action->isEnabled())
      enabled.insert(*command);
    if (row->flags & kRowListed) {
      EXPECT_TRUE(text.ends_with(".tav")) << text;
    } else if (*command != kCmdUndo && *command != kCmdRedo) {
      EXPECT_EQ(text, row->text);
    }
  }
  // The recent scenes are listed and the commands on the selection, the
  // clipboard and the history are enabled.
  for (int command : std::initializer_list<int>{
           kCmdRecentScene1, kCmdRecentScene1 + 1, kCmdCut, kCmdCopy, kCmdPaste,
           kCmdDelete, kCmdMirror, kCmdSetCenter, kCmdResetLcs, kCmdUndo})
    EXPECT_TRUE(enabled.contains(command)) << command;
  EXPECT_FALSE(itemsOf.contains(kCmdRecentScene1 + 2));
  for (const CommandRow &row : MainCommands::CommandTable()) {
    if (!row.text.empty()) {
      EXPECT_EQ(itemsOf[row.id], 1) << row.text;
    }
  }

  std::multiset<QKeySequence> shortcuts;
  for (QShortcut *shortcut :
       window_->findChildren<QShortcut *>(Qt::FindDirectChildrenOnly))
    shortcuts.insert(shortcut->key());
  // Escape drops a pending point pick, which is no command.
  ASSERT_EQ(shortcuts.erase(QKeySequence(Qt::Key_Escape)), 1u);
  std::multiset<QKeySequence> keys;
  for (const CommandRow &row : MainCommands::CommandTable())
    for (const CommandKey &key : row.keys)
      if (key.key != 0)
        keys.insert(platform::qt::KeySequenceOf({key.key, key.modifiers}));
  EXPECT_EQ(shortcuts, keys);
}

} // namespace
} // namespace tav
