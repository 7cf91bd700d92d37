/*
 * Checks that a menu built from a template can be driven by command numbers and popup positions,
 * and that a table of keys becomes window shortcuts. The first three tests each build their own
 * menu from the same template, so a change made in one does not reach another. State is altered
 * through the menu object and read back through it or through the Qt actions and popups it hands
 * out. Choices and opening popups are imitated by triggering actions and emitting signals, so no
 * window has to be shown.
 */
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <gtest/gtest.h>

#include "platform/qt/qt_menu.h"

namespace tav::platform::qt {
namespace {

// The tests below count on this layout: command 243 stands at index 3 of popup 0, and popup 2
// starts gray with one item.
MenuTemplate MainMenu() {
  return {"TAVmenu",
          {{"&Edit",
            0,
            MfPopup,
            {{"[&Undo]", 245, MfGrayed},
             {"Cu&t", 240, MfGrayed},
             {"", 0, MfSeparator},
             {"&Delete", 243}}},
           {"&Tools",
            0,
            MfPopup,
            {{"&Uniform Scale", 573, MfChecked}, {"&Snap", 570}}},
           {"&Camera", 0, MfPopup | MfGrayed, {{"Camera #1", 100}}}}};
}

TEST(QtMenuTest, ItemsAreCheckedAndGrayedByCommand) {
  QMainWindow window;
  std::vector<int> chosen;
  // The callback holds chosen by reference, so the vector is declared first and outlives the menu.
  QtMenu menu(window.menuBar(), MainMenu(),
              [&](int command) { chosen.push_back(command); });

  EXPECT_FALSE(menu.IsItemEnabled(240));
  EXPECT_TRUE(menu.IsItemEnabled(243));
  EXPECT_TRUE(menu.IsItemChecked(573));
  EXPECT_FALSE(menu.IsItemChecked(570));
  EXPECT_TRUE(menu.EnableItem(240, true));
  EXPECT_TRUE(menu.CheckItem(570, true));
  EXPECT_TRUE(menu.CheckItem(573, false));
  EXPECT_TRUE(menu.IsItemEnabled(240));
  EXPECT_TRUE(menu.IsItemChecked(570));
  EXPECT_FALSE(menu.IsItemChecked(573));
  EXPECT_FALSE(menu.CheckItem(999, true));
  EXPECT_TRUE(menu.SetItemText(245, "&Undo Delete Sphere"));
  // Only the text of 245 changes; the item stays gray, which the last trigger below relies on.
  EXPECT_EQ(menu.Action(245)->text(), QStringLiteral("&Undo Delete Sphere"));
  EXPECT_FALSE(menu.SetItemText(999, "Nothing"));

  // Choosing an item reports its command and leaves the check mark to the
  // program.
  menu.Action(570)->trigger();
  EXPECT_EQ(chosen, std::vector<int>{570});
  // Qt toggles a checkable action when it is triggered, so without a correction 570, checked
  // above, would now read as unchecked.
  EXPECT_TRUE(menu.IsItemChecked(570));
  menu.Action(245)->trigger(); // grayed: nothing
  EXPECT_EQ(chosen.size(), 1u);
}

// An item found in the built menu tells its command; an inserted separator
// too, an action the menu did not make does not.
TEST(QtMenuTest, ItemsOfTheBuiltMenuTellTheirCommand) {
  QMainWindow window;
  QtMenu menu(window.menuBar(), MainMenu(), nullptr);
  std::vector<int> commands;
  for (QAction *top : window.menuBar()->actions())
    for (QAction *action : top->menu()->actions())
      if (!action->isSeparator())
        commands.push_back(menu.CommandOf(action).value_or(-1));
  EXPECT_EQ(commands, (std::vector<int>{245, 240, 243, 573, 570, 100}));
  ASSERT_TRUE(menu.InsertItem(243, {{}, 48, MfSeparator}));
  // Popup 0 held 245, 240, a separator and 243 at indices 0 to 3; inserting before 243 puts the
  // new separator at 3.
  EXPECT_EQ(menu.CommandOf(menu.Popup(0)->actions()[3]), 48);
  QAction stranger;
  EXPECT_FALSE(menu.CommandOf(&stranger).has_value());
  EXPECT_FALSE(menu.CommandOf(menu.Popup(0)->menuAction()).has_value());
}

TEST(QtMenuTest, PopupsByPositionAreGrayedAndRefilled) {
  QMenu windowMenu;
  QtMenu menu(&windowMenu, MainMenu(), nullptr);
  int refilled = -1;
  menu.onPopupShown = [&](int position) { refilled = position; };

  EXPECT_FALSE(menu.IsPopupEnabled(2));
  EXPECT_TRUE(menu.EnablePopup(2, true));
  EXPECT_TRUE(menu.IsPopupEnabled(2));
  EXPECT_FALSE(menu.EnablePopup(7, true));

  // Removing 100 first frees its number for the item appended below, so the count ends at 2 and
  // not 3.
  EXPECT_TRUE(menu.RemoveItem(100));
  EXPECT_FALSE(menu.RemoveItem(100));
  EXPECT_TRUE(menu.AppendItem(2, "Tele", 100));
  EXPECT_TRUE(menu.AppendItem(2, "Wide", 101));
  EXPECT_EQ(menu.PopupItemCount(2), 2);
  EXPECT_EQ(menu.Action(101)->text(), QStringLiteral("Wide"));
  emit menu.Popup(2)->aboutToShow();
  EXPECT_EQ(refilled, 2);
}

TEST(QtMenuTest, AcceleratorsBecomeWindowShortcuts) {
  QMainWindow window;
  const Accelerator table[] = {
      {'o', ModNone, 250},       {'x', ModControl, 240},
      {KeyDelete, ModNone, 243}, {KeyBackspace, ModAlt, 245},
      {KeyF1, ModNone, 700},     {KeyReturn, ModNone, 283},
      {KeyEnter, ModNone, 283}};
  std::vector<int> commands;
  // The shortcuts come back in table order, which the indices below depend on.
  auto shortcuts = InstallAccelerators(
      &window, table, [&](int command) { commands.push_back(command); });
  ASSERT_EQ(shortcuts.size(), 7u);
  EXPECT_EQ(shortcuts[0]->key(), QKeySequence(Qt::Key_O));
  EXPECT_EQ(shortcuts[1]->key(), QKeySequence(Qt::CTRL | Qt::Key_X));
  EXPECT_EQ(shortcuts[2]->key(), QKeySequence(Qt::Key_Delete));
  EXPECT_EQ(shortcuts[3]->key(), QKeySequence(Qt::ALT | Qt::Key_Backspace));
  EXPECT_EQ(shortcuts[4]->key(), QKeySequence(Qt::Key_F1));
  EXPECT_EQ(shortcuts[5]->key(), QKeySequence(Qt::Key_Return));
  EXPECT_EQ(shortcuts[6]->key(), QKeySequence(Qt::Key_Enter));
  EXPECT_EQ(shortcuts[0]->context(), Qt::WindowShortcut);
  emit shortcuts[2]->activated();
  EXPECT_EQ(commands, std::vector<int>{243});
}

} // namespace
} // namespace tav::platform::qt
