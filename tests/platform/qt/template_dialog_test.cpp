/*
 * Runs dialogs built from templates and plays the user through calls such as UserClick and
 * UserType, while a procedure object receives the notifications. Modal dialogs are answered by
 * queued scripts: each DialogBox call takes the next one, and its result is the value given to
 * EndDialog. Other tests construct a dialog directly, or create it as a child, and inspect its
 * controls by id. The last test uses no scripts and relies on the dialog's own event loop.
 */
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/qt/template_dialog.h"
#include "platform/qt/widget_window.h"
#include "support/temp_environment.h"

namespace tav::platform::qt {
namespace {

using platform::Dialog;

// A dialog in the manner of the settings dialogs: a number edit, a radio
// group, a scroll bar with the number it shows, OK and Cancel.
DialogTemplate SettingsTemplate() {
  // The ids tie this template to SettingsProcedure: 1001 to 1003 form the radio group, and 1005
  // shows the value of scroll bar 1004.
  DialogTemplate t;
  t.name = "Settings";
  t.caption = "Detail Level";
  t.width = 160;
  t.height = 100;
  t.controls = {
      {ControlKind::Static, -1, "&Hotspot size", 5, 5, 60, 8},
      {ControlKind::Edit, 102, "", 70, 4, 40, 12},
      {ControlKind::RadioButton, 1001, "&Full", 5, 20, 40, 10, CsGroup},
      {ControlKind::RadioButton, 1002, "&Skip", 5, 32, 40, 10},
      {ControlKind::RadioButton, 1003, "&Box", 5, 44, 40, 10},
      {ControlKind::ScrollBar, 1004, "", 50, 32, 60, 10},
      {ControlKind::Static, 1005, "", 115, 32, 20, 10},
      {ControlKind::CheckBox, 110, "Multiple Viewport", 5, 58, 80, 10},
      {ControlKind::PushButton, kIdOk, "Ok", 20, 80, 40, 14, CsDefault},
      {ControlKind::PushButton, kIdCancel, "Cancel", 70, 80, 40, 14},
  };
  return t;
}

// The defaults show up in the tests: level 1 checks button 1002, the second of the group, and two
// steps down from step 3 give 5.
struct Settings {
  unsigned hotspot = 9;
  int level = 1;
  int step = 3;
  bool multiple = false;
};

// Shows the settings in the dialog and collects the changes in its own members. The caller's
// object is written only when OK is accepted, so cancelling leaves it as it was.
class SettingsProcedure : public DialogProcedure {
public:
  explicit SettingsProcedure(Settings &settings) : settings_(settings) {}

  bool OnInitDialog(Dialog &d) override {
    d.SetItemUnsigned(102, settings_.hotspot);
    // The level is the offset into the group: level 1 checks 1001 + 1 = 1002.
    d.CheckRadioButton(1001, 1003, 1001 + settings_.level);
    d.SetScrollRange(1004, 1, 10);
    step_ = settings_.step;
    ShowStep(d);
    d.CheckButton(110, settings_.multiple);
    return true;
  }
  void OnCommand(Dialog &d, int id, Notification code) override {
    // Recorded before the filter below, so that tests also see notifications other than clicks.
    commands.push_back(id);
    // Edit 102 also reports changes of its text, and these must not be taken for a button press.
    if (code != Notification::Clicked)
      return;
    if (id >= 1001 && id <= 1003)
      level_ = id - 1001;
    if (id == kIdOk) {
      std::optional<unsigned> hotspot = d.GetItemUnsigned(102);
      // No value means the text is not a valid number. Returning here skips both the store and
      // EndDialog, so the dialog stays open for a correction.
      if (!hotspot) {
        MessageBox(&d, "Invalid entry in 'hotspot size' field", "Error",
                   MbOk | MbIconExclamation);
        d.SetFocus(102);
        return;
      }
      // Everything is stored in one assignment after the check, so a rejected entry never leaves
      // the settings half changed. The order follows the members of Settings.
      settings_ = {*hotspot, level_, step_, d.IsButtonChecked(110)};
      d.EndDialog(1);
    }
    if (id == kIdCancel)
      d.EndDialog(0);
  }
  // Turns scroll codes into a step from 1 to 10, the range set in OnInitDialog. Line and page
  // codes both move by one and stop at the ends; the position argument counts only for the two
  // thumb codes.
  void OnScroll(Dialog &d, int, ScrollCode code, int position) override {
    switch (code) {
    case ScrollCode::LineUp:
    case ScrollCode::PageUp:
      step_ = std::max(1, step_ - 1);
      break;
    case ScrollCode::LineDown:
    case ScrollCode::PageDown:
      step_ = std::min(10, step_ + 1);
      break;
    case ScrollCode::ThumbPosition:
    case ScrollCode::ThumbTrack:
      step_ = position;
      break;
    case ScrollCode::Top:
      step_ = 1;
      break;
    case ScrollCode::Bottom:
      step_ = 10;
      break;
    }
    // The bar does not have to move by itself: the new step is written back to it here, together
    // with the number.
    ShowStep(d);
  }

  std::vector<int> commands;

private:
  // Sets the scroll bar and the number from the same member, so that the two cannot disagree.
  void ShowStep(Dialog &d) {
    d.SetScrollPosition(1004, step_);
    d.SetItemUnsigned(1005, static_cast<unsigned>(step_));
  }
  // A reference to the caller's object, which has to outlive the procedure.
  Settings &settings_;
  int level_ = 1;
  int step_ = 1;
};

TEST(TemplateDialogTest, AModalDialogIsAnsweredThroughItsControlIds) {
  Settings settings;
  SettingsProcedure procedure(settings);
  // The scripts and the message box recorder work for as long as these objects live; the error box
  // is recorded and so does not wait for an answer.
  ScopedDialogScripts scripts;
  ScopedMessageBoxRecorder boxes;
  scripts.Add([](Dialog &d) {
    EXPECT_EQ(d.Title(), "Detail Level");
    EXPECT_EQ(d.GetItemText(102), "9");
    EXPECT_TRUE(d.IsButtonChecked(1002));
    EXPECT_EQ(d.FocusedItem(), 102); // the first control that takes it
    // A wrong number keeps the dialog open, with the focus on the field.
    d.UserType(102, "abc");
    d.UserClick(kIdOk);
    EXPECT_FALSE(d.Ended());
    EXPECT_EQ(d.FocusedItem(), 102);
    // Spaces around the number are accepted; typing replaces the rejected text.
    d.UserType(102, " 12 ");
    d.UserClick(1003);
    d.UserScroll(1004, ScrollCode::LineDown);
    d.UserScroll(1004, ScrollCode::LineDown);
    // The step started at 3 and moved down twice.
    EXPECT_EQ(d.GetItemText(1005), "5");
    d.UserClick(110);
    d.UserPressReturn(); // the default button
  });
  EXPECT_EQ(DialogBox(nullptr, SettingsTemplate(), procedure), 1);
  EXPECT_EQ(scripts.Answered(), (std::vector<std::string>{"Detail Level"}));
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].text, "Invalid entry in 'hotspot size' field");
  EXPECT_EQ(settings.hotspot, 12u);
  EXPECT_EQ(settings.level, 2);
  EXPECT_EQ(settings.step, 5);
  EXPECT_TRUE(settings.multiple);

  // Escape cancels and nothing is stored; without a script the dialog ends
  // at once with -1.
  scripts.Add([](Dialog &d) {
    d.UserType(102, "30");
    // Escape acts as Cancel: the procedure ends the dialog with 0 before anything is stored, so
    // the hotspot stays at 12.
    d.UserPressEscape();
  });
  EXPECT_EQ(DialogBox(nullptr, SettingsTemplate(), procedure), 0);
  EXPECT_EQ(settings.hotspot, 12u);
  EXPECT_EQ(DialogBox(nullptr, SettingsTemplate(), procedure), -1);
}

TEST(TemplateDialogTest, RadioGroupsScrollBarsAndProgramChangesAreQuiet) {
  Settings settings;
  SettingsProcedure procedure(settings);
  TemplateDialog d(nullptr, SettingsTemplate(), procedure, false);
  d.Initialise();
  // Filling the controls sets the text of edit 102, which can report a change, so the list is
  // emptied to count only what follows.
  procedure.commands.clear();
  // The program's own changes report nothing, except edit changes.
  d.CheckButton(110, true);
  d.CheckRadioButton(1001, 1003, 1001);
  // The id belongs to a scroll bar, which has no lines to select; the call must stay silent as
  // well.
  d.SetCurrentSelection(1004, 0);
  EXPECT_TRUE(procedure.commands.empty());
  d.SetItemText(102, "7");
  EXPECT_EQ(procedure.commands, std::vector<int>{102});

  // A click checks one radio button of its group only.
  d.UserClick(1002);
  // A second click on a checked radio button must leave it checked, not toggle it.
  d.UserClick(1002);
  EXPECT_TRUE(d.IsButtonChecked(1002));
  EXPECT_FALSE(d.IsButtonChecked(1001));
  EXPECT_FALSE(d.IsButtonChecked(1003));

  // The order of the cases matters, because each starts from the step the last one left: 10, still
  // 10 at the limit, 9, then 1, and still 1 at the lower limit. The thumb cases then set 6 and 4
  // directly.
  struct Case {
    ScrollCode code;
    int position;
    int expected;
  } cases[] = {{ScrollCode::Bottom, 0, 10},      {ScrollCode::LineDown, 0, 10},
               {ScrollCode::PageUp, 0, 9},       {ScrollCode::Top, 0, 1},
               {ScrollCode::LineUp, 0, 1},       {ScrollCode::ThumbTrack, 6, 6},
               {ScrollCode::ThumbPosition, 4, 4}};
  for (const Case &c : cases) {
    d.UserScroll(1004, c.code, c.position);
    EXPECT_EQ(d.ScrollPosition(1004), c.expected) << int(c.code);
    EXPECT_EQ(d.GetItemUnsigned(1005), unsigned(c.expected));
  }
  // Disabled controls do not answer the user.
  d.EnableItem(110, false);
  // Compared with the earlier state, because a click that got through would toggle the box.
  bool before = d.IsButtonChecked(110);
  d.UserClick(110);
  EXPECT_EQ(d.IsButtonChecked(110), before);
  EXPECT_FALSE(d.IsItemEnabled(110));
}

TEST(TemplateDialogTest, NumbersAreUnsignedSixteenBitDecimals) {
  Settings settings;
  SettingsProcedure procedure(settings);
  TemplateDialog d(nullptr, SettingsTemplate(), procedure, false);
  // 65535 is the largest value of 16 bits, so 65536 is refused and does not wrap to 0. A leading
  // space is skipped, but a trailing letter makes the whole text invalid, and an empty field has
  // no value instead of counting as 0.
  struct Case {
    const char *text;
    std::optional<unsigned> value;
  } cases[] = {{"0", 0u},
               {"65535", 65535u},
               {"65536", std::nullopt},
               {"-1", std::nullopt},
               {"", std::nullopt},
               {"12x", std::nullopt},
               {" 8", 8u}};
  for (const Case &c : cases) {
    d.SetItemText(102, c.text);
    EXPECT_EQ(d.GetItemUnsigned(102), c.value) << c.text;
  }
}

// A page with a tree list, a multi-line edit and a combo box.
DialogTemplate ListTemplate() {
  // The control kinds matter to the tests: the list box allows several selected lines, the edit
  // takes several lines and the combo box sorts its entries.
  DialogTemplate t;
  t.name = "Lists";
  t.caption = "Lists";
  t.width = 200;
  t.height = 150;
  t.controls = {
      {ControlKind::ListBox, 100, "", 5, 5, 90, 80,
       CsMultipleSelection | CsTabStops},
      {ControlKind::Edit, 101, "", 100, 5, 90, 40, CsMultiLine | CsWantReturn},
      {ControlKind::ComboBox, 102, "", 100, 50, 90, 60, CsSorted},
      {ControlKind::Static, 103, "", 5, 90, 90, 20},
      {ControlKind::GroupBox, 104, "Legend", 0, 0, 200, 150},
  };
  return t;
}

// Keeps notifications and messages in order of arrival, so that tests can tell the user's actions
// from the program's.
class RecordingProcedure : public DialogProcedure {
public:
  void OnCommand(Dialog &, int id, Notification code) override {
    events.push_back({id, code});
  }
  LResult OnMessage(Dialog &, unsigned message, WParam wParam,
                    LParam) override {
    messages.push_back(message);
    // An answer that depends on the argument lets a test see that the result came back from here:
    // 4 gives 5.
    return static_cast<LResult>(wParam) + 1;
  }
  std::vector<std::pair<int, Notification>> events;
  std::vector<unsigned> messages;
};

TEST(TemplateDialogTest, ListBoxesKeepDataAndReportOnlyTheUser) {
  RecordingProcedure procedure;
  TemplateDialog d(nullptr, ListTemplate(), procedure, false);
  // Only the addresses are used, as distinct values to store with the lines and read back.
  int objects[3];
  for (int i = 0; i < 3; ++i) {
    int line =
        d.AddString(100, "C\t  \tH\t  Sphere [" + std::to_string(i) + "]");
    EXPECT_EQ(line, i);
    d.SetItemData(100, line, reinterpret_cast<std::intptr_t>(&objects[i]));
  }
  const int stops[] = {0, 8, 16};
  d.SetTabStops(100, stops);
  d.SetSelected(100, 2, true);
  EXPECT_TRUE(procedure.events.empty());

  d.UserClickLine(100, 0);
  d.UserClickLine(100, 2); // toggles off
  EXPECT_EQ(d.SelectedItems(100), std::vector<int>{0});
  // The caret follows the last click, even though that click took the line out of the selection.
  EXPECT_EQ(d.CaretIndex(100), 2);
  EXPECT_EQ(reinterpret_cast<int *>(d.ItemData(100, 0)), &objects[0]);
  EXPECT_EQ(d.ItemString(100, 1), "C\t  \tH\t  Sphere [1]");
  d.UserDoubleClickLine(100, 1);
  // Two clicks and one double click give three events; the double click does not add a selection
  // change of its own.
  ASSERT_EQ(procedure.events.size(), 3u);
  EXPECT_EQ(procedure.events[0],
            std::make_pair(100, Notification::SelectionChanged));
  EXPECT_EQ(procedure.events[2],
            std::make_pair(100, Notification::DoubleClicked));
  EXPECT_EQ(d.CaretIndex(100), 1);
  // Index -1 addresses all lines at once.
  d.SetSelected(100, -1, false);
  EXPECT_TRUE(d.SelectedItems(100).empty());
  d.ResetContent(100);
  EXPECT_EQ(d.ItemCount(100), 0);
  // An unknown id gives -1, which differs from the 0 of an empty list.
  EXPECT_EQ(d.ItemCount(999), -1);
}

TEST(TemplateDialogTest, TextsOfSeveralLinesAndEditNotifications) {
  RecordingProcedure procedure;
  TemplateDialog d(nullptr, ListTemplate(), procedure, false);
  // Multi-line edits report the user's changes, not the program's.
  d.SetItemText(101, "first\r\nsecond");
  EXPECT_TRUE(procedure.events.empty());
  EXPECT_EQ(d.GetItemText(101), "first\r\nsecond");
  d.UserType(101, "typed");
  // The whole typed text counts as one change, not one per character.
  EXPECT_EQ(procedure.events.size(), 1u);
  d.LimitText(101, 4);
  d.UserType(101, "longer");
  // The limit of 4 cuts "longer" down to "long".
  EXPECT_EQ(d.GetItemText(101), "long");

  // "\n\r" shows as two lines.
  d.SetItemText(103, "Invalid entry.\n\rThe value is ignored.");
  auto *label = qobject_cast<QLabel *>(d.Item(103));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(),
            QStringLiteral("Invalid entry.\nThe value is ignored."));
  // The text is read back as it was set, although the label shows it with a plain line break.
  EXPECT_EQ(d.GetItemText(103), "Invalid entry.\n\rThe value is ignored.");
}

TEST(TemplateDialogTest, SortedCombosListFilesOfAnyCase) {
  RecordingProcedure procedure;
  TemplateDialog d(nullptr, ListTemplate(), procedure, false);
  auto dir = test::MakeTempDirectory();
  for (const char *name : {"woods.tex", "STONES.TEX", "colors.inc", "b.tex"})
    std::ofstream(dir / name) << "x";
  // A directory whose name fits the pattern must not be listed, so the count below stays at 3.
  std::filesystem::create_directory(dir / "dir.tex");
  EXPECT_EQ(d.AddFileNames(102, (dir / "*.tex").string()), 3);
  EXPECT_EQ(d.ItemCount(102), 3);
  // Sorting ignores case: by character codes the capital S of "STONES.TEX" would come before the
  // small b.
  EXPECT_EQ(d.ItemString(102, 0), "b.tex");
  EXPECT_EQ(d.ItemString(102, 1), "STONES.TEX");
  // The new entry goes to the front and moves the others down by one, so "STONES.TEX" is now at 2
  // and "woods.tex" at 3.
  EXPECT_EQ(d.AddString(102, "a.tex"), 0);
  // A missing directory gives -1, so it can be told from one without matching files.
  EXPECT_EQ(d.AddFileNames(102, "/no/such/dir/*.tex"), -1);

  d.SetCurrentSelection(102, 2);
  EXPECT_EQ(d.GetItemText(102), "STONES.TEX");
  EXPECT_TRUE(procedure.events.empty());
  d.UserClickLine(102, 3);
  EXPECT_EQ(d.CurrentSelection(102), 3);
  EXPECT_EQ(d.GetItemText(102), "woods.tex");
  ASSERT_EQ(procedure.events.size(), 1u);
  EXPECT_EQ(procedure.events[0].second, Notification::SelectionChanged);
  std::filesystem::remove_all(dir);
}

TEST(TemplateDialogTest, ChildDialogsSitInTheirParentAndReceiveMessages) {
  QWidget host;
  host.resize(400, 300);
  WidgetWindow hostWindow(&host, "Toolbox");
  RecordingProcedure procedure;
  DialogTemplate page = ListTemplate();
  page.child = true;
  std::unique_ptr<Dialog> d = CreateDialog(&hostWindow, page, procedure);
  ASSERT_NE(d, nullptr);
  QWidget *widget = WidgetOf(d.get());
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->parentWidget(), &host);
  EXPECT_FALSE(widget->isWindow());

  // Geometry follows the dialog units of the font.
  Rect expected = d->DialogUnitsToPixels({5, 5, 95, 85});
  // The template gives position and size, 5, 5, 90, 80, while a Rect holds corners: 5 + 90 = 95
  // and 5 + 80 = 85.
  EXPECT_EQ(d->ItemRect(100), expected);
  EXPECT_EQ(d->ClientRect(), d->DialogUnitsToPixels({0, 0, 200, 150}));
  d->MoveItem(100, {1, 2, 30, 40});
  EXPECT_EQ(d->ItemRect(100), (Rect{1, 2, 30, 40}));

  unsigned changed = AppMessages().selectionChanged;
  // Sending calls the procedure at once and returns its answer, 4 + 1; the posted message after it
  // waits for the event loop.
  EXPECT_EQ(SendMessage(d.get(), changed, 4), 5);
  PostMessage(d.get(), changed);
  QCoreApplication::processEvents(); // the event loop delivers posted ones
  EXPECT_EQ(procedure.messages, (std::vector<unsigned>{changed, changed}));

  // The handle owns the widget.
  QPointer<QWidget> alive(widget);
  // Destroying the handle must delete the widget while the host still lives; the QPointer turns
  // null when that happens.
  d.reset();
  EXPECT_TRUE(alive.isNull());
}

// Pressing a button of one modal dialog opens another; each has its script.
class OpenerProcedure : public DialogProcedure {
public:
  void OnCommand(Dialog &d, int id, Notification) override {
    if (id == 3010) {
      Settings settings;
      SettingsProcedure inner(settings);
      // Blocks until the inner dialog has ended, so the local settings and procedure live long
      // enough.
      nested = DialogBox(&d, SettingsTemplate(), inner);
      // Copied out because the local settings are gone at the end of this block.
      nestedHotspot = settings.hotspot;
    }
    if (id == kIdOk)
      d.EndDialog(7);
  }
  void OnDrawItem(Dialog &, int id, const DrawItemState &state,
                  DeviceContext &dc) override {
    drawn.push_back(id);
    dc.SetBackgroundMode(BackgroundMode::Transparent);
    dc.SetTextColor(state.disabled ? Rgb(75, 75, 90) : Rgb(0, 200, 200));
    dc.TextOut(1, 1, "Sphere");
  }
  int nested = 0;
  unsigned nestedHotspot = 0;
  std::vector<int> drawn;
};

TEST(TemplateDialogTest, NestedModalDialogsTakeTheNextScript) {
  DialogTemplate outer;
  outer.name = "Outer";
  outer.caption = "Properties";
  outer.width = 100;
  outer.height = 60;
  outer.controls = {
      {ControlKind::PushButton, 3010, "comments", 5, 5, 40, 14},
      {ControlKind::OwnerDrawButton, 105, "Sphere", 5, 25, 40, 14},
      {ControlKind::PushButton, kIdOk, "Ok", 50, 40, 40, 14}};
  OpenerProcedure procedure;
  ScopedDialogScripts scripts;
  // The outer dialog takes this script first, so the click inside it finds the second script next
  // in line. The click returns only after the inner dialog has ended, which is why its result can
  // be checked right away. Grabbing the widget renders it, and that calls OnDrawItem without a
  // visible window.
  scripts.Add([&](Dialog &d) {
    d.UserClick(3010);
    EXPECT_EQ(procedure.nested, 1);
    // The owner-drawn button is painted by the procedure.
    WidgetOf(&d)->grab();
    d.UserClick(kIdOk);
  });
  scripts.Add([](Dialog &d) {
    d.UserType(102, "21");
    d.UserClick(kIdOk);
  });
  EXPECT_EQ(DialogBox(nullptr, outer, procedure), 7);
  EXPECT_EQ(procedure.nestedHotspot, 21u);
  // Titles are listed in the order in which the dialogs took their scripts, the outer one first.
  EXPECT_EQ(scripts.Answered(),
            (std::vector<std::string>{"Properties", "Detail Level"}));
  EXPECT_FALSE(procedure.drawn.empty());
  EXPECT_EQ(procedure.drawn.front(), 105);
}

} // namespace
} // namespace tav::platform::qt

namespace tav::platform::qt {
namespace {

// Without scripts the dialog runs its own loop, which delivers posted
// messages: the procedure posts itself one that ends the dialog.
class SelfEndingProcedure : public DialogProcedure {
public:
  bool OnInitDialog(Dialog &d) override {
    // Posted before the modal loop runs, so it stays queued until that loop delivers it; the 5
    // travels through wParam into the result of DialogBox.
    PostMessage(&d, AppMessages().refreshTree, 5);
    return true;
  }
  LResult OnMessage(Dialog &d, unsigned message, WParam wParam,
                    LParam) override {
    if (message == AppMessages().refreshTree) {
      // Noted before the dialog ends, since it can be read from the widget only while the dialog
      // is open.
      shown = WidgetOf(&d)->isVisible();
      d.EndDialog(static_cast<int>(wParam));
    }
    return 0;
  }
  bool shown = false;
};

TEST(TemplateDialogTest, TheModalLoopDeliversPostedMessages) {
  SelfEndingProcedure procedure;
  DialogTemplate t = SettingsTemplate();
  EXPECT_EQ(DialogBox(nullptr, t, procedure), 5);
  EXPECT_TRUE(procedure.shown);
}

} // namespace
} // namespace tav::platform::qt
