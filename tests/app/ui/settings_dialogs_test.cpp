/*
 * Drives the settings dialogs through the main window's commands with real mouse and key events,
 * then checks what reached the settings. Each test queues a script and executes the command that
 * opens a dialog; the script fills the dialog in and has to end it with OK or Cancel. Afterwards
 * the test reads the shared records, the recorded message boxes, the painted view or the
 * selection. Dialog items are addressed by numeric id, so these tests must follow a renumbered
 * template.
 */
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/detail_level_controls.h"
#include "app/main_menu.h"
#include "app/show_objects_dialog.h"
#include "app/ui/main_window.h"
#include "document/program_records.h"
#include "document/scene.h"
#include "document/settings.h"
#include "document/state.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/qt/qt_menu.h"
#include "scene/composite.h"
#include "scene/cubic_bezier_curve.h"
#include "scene/object_selection.h"
#include "scene/sphere.h"
#include "scene/world.h"
#include "shown_dialog.h"
#include "views/scoped_records_without_views.h"
#include "views/ui/viewing_area.h"
#include "views/ui/viewport_window.h"
#include "views/viewport.h"
#include "views/viewport_table.h"

namespace tav {
namespace {

using test::AddShownScript;
using test::ClickItem;
using test::TemplateDialog;
using test::TypeInto;

// The main window with the settings dialogs on its Settings menu.
class SettingsDialogsTest : public ::testing::Test {
protected:
  SettingsDialogsTest() { window = std::make_unique<MainWindow>(); }

  Settings &settings() { return records.TheSettings(); }
  // The steps are queued before the command is executed, because the command does not return until
  // its dialog has ended. Steps may therefore capture the test's locals by reference, but they
  // must click OK or Cancel themselves.
  void Run(int command, std::function<void(TemplateDialog &)> steps) {
    AddShownScript(scripts, std::move(steps));
    window->Commands().Execute(command);
  }

  ScopedRecordsWithoutViews records;
  platform::ScopedMessageBoxRecorder boxes;
  platform::ScopedDialogScripts scripts;
  // Declared last, so the window is destroyed first, while the records and recorders it may use
  // are still alive.
  std::unique_ptr<MainWindow> window;
};

// A refused value leaves the dialog open with its message and the focus on
// the field; nothing is stored.
TEST_F(SettingsDialogsTest, RefusedEntriesKeepTheDialogOpen) {
  // One row is one refusal. The spacing rows try zero, a negative number and a word. A handle size
  // of 0.1 is refused too, while ManipulatorSizesAreStoredAndMarkedChanged stores 0.11, so the
  // smallest accepted size lies above 0.1.
  const struct {
    int command;
    int field;
    const char *typed;
    const char *message;
  } cases[] = {
      {kCmdGridSnapSize, 101, "0", "Invalid entry in 'grid spacing' field"},
      {kCmdGridSnapSize, 101, "-20", "Invalid entry in 'grid spacing' field"},
      {kCmdGridSnapSize, 100, "0", "Invalid entry in 'snap spacing' field"},
      {kCmdGridSnapSize, 100, "none", "Invalid entry in 'snap spacing' field"},
      {kCmdManipulators, 102, "big", "Invalid entry in 'hotspot size' field"},
      {kCmdManipulators, 101, "0.1", "Invalid entry in 'handle size' field"},
  };
  for (const auto &c : cases) {
    boxes->records.clear();
    bool stayed = false;
    int focused = 0;
    Run(c.command, [&](TemplateDialog &dialog) {
      TypeInto(dialog, c.field, c.typed);
      ClickItem(dialog, platform::kIdOk);
      // Both are read before the Cancel below, which ends the dialog and lets Run return.
      stayed = !dialog.Ended();
      focused = dialog.FocusedItem();
      ClickItem(dialog, platform::kIdCancel);
    });
    EXPECT_TRUE(stayed) << c.typed;
    EXPECT_EQ(focused, c.field) << c.typed;
    ASSERT_EQ(boxes.Records().size(), 1u) << c.typed;
    EXPECT_EQ(boxes.Records()[0].text, c.message);
    EXPECT_EQ(boxes.Records()[0].caption, "Error");
    EXPECT_EQ(boxes.Records()[0].Icon(), platform::MbIconExclamation);
    EXPECT_EQ(settings().GridSpacing, 50.0f);
    EXPECT_EQ(settings().SnapSpacing, 5.0f);
    EXPECT_EQ(settings().HandleSize, 3.0f);
  }
}

// Numbers appear without trailing zeros, 12.5 and 5, and an edit left alone is stored back
// unchanged: the grid spacing is still 12.5 after OK.
TEST_F(SettingsDialogsTest, GridAndSnapShowAndStoreTheirValues) {
  settings().GridSpacing = 12.5f;
  Run(kCmdGridSnapSize, [](TemplateDialog &dialog) {
    EXPECT_EQ(dialog.Title(), "Grid and Snap size");
    EXPECT_EQ(dialog.GetItemText(101), "12.5");
    EXPECT_EQ(dialog.GetItemText(105), "500");
    EXPECT_EQ(dialog.GetItemText(100), "5");
    EXPECT_EQ(dialog.GetItemText(102), "5");
    EXPECT_FALSE(dialog.IsItemEnabled(102));
    TypeInto(dialog, 105, "far");
    TypeInto(dialog, 100, "2.5");
    ClickItem(dialog, platform::kIdOk);
  });
  EXPECT_EQ(settings().GridExtent, 0.0f); // letters store 0
  EXPECT_EQ(settings().SnapSpacing, 2.5f);
  EXPECT_EQ(settings().GridSpacing, 12.5f);
  EXPECT_TRUE(boxes.Records().empty());
}

// The changed grid shows when the views paint again.
TEST_F(SettingsDialogsTest, ANewGridSpacingShowsInTheRepaintedViews) {
  window->resize(900, 700);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  auto *area = static_cast<ViewingArea *>(window->ViewingAreaWidget());
  // The front view; its client row at world y = -10 crosses every vertical
  // grid line.
  const int slot = 1;
  ViewportWindow &front = area->Window(slot);
  Viewport &view = *Viewports().Get(slot);
  // Project gives an offset from the view's centre with y growing upwards, while image rows count
  // downwards; hence the subtraction. The height -10 falls between lines at 0 and -20, or 0 and
  // -25, so the row does not run along a horizontal grid line.
  const ViewPoint below = view.Project({0, -10, 0});
  const int row = view.Centre().y - static_cast<int>(below.y);
  // Counts separate stretches of grid colour along the row, so a line two pixels wide counts once:
  // off, on, on, off, on gives 2. The repaint is immediate, so the image read after it is current.
  auto gridLines = [&] {
    front.repaint();
    const QImage &image = front.Image();
    const QRgb grid = qRgb(200, 200, 200);
    int runs = 0;
    bool inside = false;
    for (int x = 0; x < image.width(); ++x) {
      const bool on = (image.pixel(x, row) | 0xFF000000u) == grid;
      runs += on && !inside;
      inside = on;
    }
    return runs;
  };
  auto setGrid = [&](const char *spacing) {
    Run(kCmdGridSnapSize, [&](TemplateDialog &dialog) {
      TypeInto(dialog, 101, spacing);
      TypeInto(dialog, 105, "100");
      ClickItem(dialog, platform::kIdOk);
    });
    // OK has to ask for the paint itself. This is checked before gridLines repaints, which would
    // hide a missing request.
    EXPECT_TRUE(front.PaintPending()) << spacing;
  };
  setGrid("20");
  EXPECT_EQ(gridLines(), 10); // -100 up to 80
  // Lines from -100 up to 75 in steps of 25 make 8. As with 20, the line at +100 is not among
  // them; it would make 9.
  setGrid("25");
  EXPECT_EQ(gridLines(), 8);
}

// Starts at step 9, so the first line down reaches the upper end 10 and the second must stay
// there. Top goes to 1, where a line up changes nothing; a page down from 1 gives 2, and the thumb
// sets its own position, here 6.
TEST_F(SettingsDialogsTest, TheDetailStepFollowsTheScrollBarWithinItsRange) {
  settings().DragDetail = {DetailLevel::kSkip, 9};
  Run(kCmdDragDetail, [](TemplateDialog &dialog) {
    EXPECT_EQ(dialog.Title(), "Object Dragging Detail Level");
    EXPECT_TRUE(dialog.IsButtonChecked(DetailLevelControls::kSkip));
    EXPECT_EQ(dialog.FocusedItem(), DetailLevelControls::kSkip);
    const struct {
      platform::ScrollCode code;
      int position;
      const char *step;
    } events[] = {
        {platform::ScrollCode::LineDown, 0, "10"},
        {platform::ScrollCode::LineDown, 0, "10"},
        {platform::ScrollCode::Top, 0, "1"},
        {platform::ScrollCode::LineUp, 0, "1"},
        {platform::ScrollCode::PageDown, 0, "2"},
        {platform::ScrollCode::ThumbPosition, 6, "6"},
    };
    for (const auto &e : events) {
      dialog.UserScroll(DetailLevelControls::kStepBar, e.code, e.position);
      EXPECT_EQ(dialog.GetItemText(DetailLevelControls::kStepText), e.step);
      EXPECT_EQ(
          std::to_string(dialog.ScrollPosition(DetailLevelControls::kStepBar)),
          e.step);
    }
    ClickItem(dialog, DetailLevelControls::kBox);
    ClickItem(dialog, platform::kIdOk);
  });
  EXPECT_EQ(settings().DragDetail, (DetailLevel{DetailLevel::kBox, 6}));
}

// Choosing how the other viewports draw turns "Multiple Viewport" on; OK
// stores both.
TEST_F(SettingsDialogsTest, OtherViewportsChoiceChecksMultipleViewport) {
  // Items 111, 112 and 113 stand for the stored values 0, 1 and 2, and 110 is the "Multiple
  // Viewport" box. Clicking 113 clears 112 and checks 110, so OK stores 2 and true.
  Run(kCmdDragDetail, [](TemplateDialog &dialog) {
    EXPECT_FALSE(dialog.IsButtonChecked(110));
    EXPECT_TRUE(dialog.IsButtonChecked(112)); // the default, 1
    ClickItem(dialog, 113);
    EXPECT_TRUE(dialog.IsButtonChecked(110));
    EXPECT_FALSE(dialog.IsButtonChecked(112));
    ClickItem(dialog, platform::kIdOk);
  });
  EXPECT_TRUE(settings().MultipleViewportDrag);
  EXPECT_EQ(settings().OtherViewportsDetail, 2);
  EXPECT_EQ(settings().DragDetail, (DetailLevel{DetailLevel::kSkip, 3}));

  // A stored choice outside 0 .. 2 checks none of the three.
  settings().OtherViewportsDetail = 7;
  Run(kCmdDragDetail, [](TemplateDialog &dialog) {
    for (int id : {111, 112, 113})
      EXPECT_FALSE(dialog.IsButtonChecked(id)) << id;
    // The first run stored the box as on, so this single click turns it off. With none of the
    // three chosen, OK must leave the 7 alone rather than replace it with a value in range.
    ClickItem(dialog, 110); // unchecked again
    ClickItem(dialog, platform::kIdOk);
  });
  EXPECT_FALSE(settings().MultipleViewportDrag);
  EXPECT_EQ(settings().OtherViewportsDetail, 7);
}

// Opens on step 3 with the grid box, item 1006, checked. One click clears the box, and scrolling
// to the bottom takes the step to its upper end, 10.
TEST_F(SettingsDialogsTest, ViewportChangeDetailStoresLevelStepAndGrid) {
  Run(kCmdViewChangeDetail, [](TemplateDialog &dialog) {
    EXPECT_EQ(dialog.Title(), "Viewport Change Detail Level");
    EXPECT_TRUE(dialog.IsButtonChecked(1006));
    EXPECT_EQ(dialog.GetItemText(DetailLevelControls::kStepText), "3");
    ClickItem(dialog, DetailLevelControls::kFull);
    dialog.UserScroll(DetailLevelControls::kStepBar,
                      platform::ScrollCode::Bottom, 0);
    ClickItem(dialog, 1006);
    ClickItem(dialog, platform::kIdOk);
  });
  EXPECT_EQ(settings().ViewChangeDetail, (DetailLevel{DetailLevel::kFull, 10}));
  EXPECT_FALSE(settings().ShowGridDuringChange);
}

// Cancel leaves every setting as it was, whatever was changed in the
// dialog; the Show Objects dialog then clears its flag.
TEST_F(SettingsDialogsTest, CancelChangesNothing) {
  // The clicks are made first and the text is typed after them; a field of 0 means that nothing is
  // typed.
  const struct {
    int command;
    std::vector<int> clicks;
    int field;
  } cases[] = {
      {kCmdGridSnapSize, {}, 101},
      {kCmdDragDetail, {DetailLevelControls::kBox, 110, 111}, 0},
      {kCmdViewChangeDetail, {DetailLevelControls::kFull, 1006}, 0},
      {kCmdShowObjects, {2300, 2301, 2302, 2303, 2304}, 0},
      {kCmdManipulators, {}, 101},
  };
  for (const auto &c : cases) {
    // Set before every run, since the flag lives outside the fixture and only a flag that is true
    // can show being cleared.
    ShowObjectsChanged = true;
    Run(c.command, [&](TemplateDialog &dialog) {
      for (int id : c.clicks)
        ClickItem(dialog, id);
      if (c.field != 0)
        TypeInto(dialog, c.field, "42");
      dialog.UserScroll(DetailLevelControls::kStepBar,
                        platform::ScrollCode::Bottom, 0);
      ClickItem(dialog, platform::kIdCancel);
    });
    const Settings defaults;
    const Settings &now = settings();
    EXPECT_EQ(now.GridSpacing, defaults.GridSpacing) << c.command;
    EXPECT_EQ(now.DragDetail, defaults.DragDetail) << c.command;
    EXPECT_EQ(now.MultipleViewportDrag, defaults.MultipleViewportDrag);
    EXPECT_EQ(now.OtherViewportsDetail, defaults.OtherViewportsDetail);
    EXPECT_EQ(now.ViewChangeDetail, defaults.ViewChangeDetail) << c.command;
    EXPECT_EQ(now.ShowGridDuringChange, defaults.ShowGridDuringChange);
    EXPECT_TRUE(now.ShowSolids && now.ShowSurfaces && now.ShowWires &&
                now.ShowCameras && now.ShowLights)
        << c.command;
    EXPECT_EQ(now.HandleSize, defaults.HandleSize) << c.command;
    EXPECT_EQ(ShowObjectsChanged, c.command != kCmdShowObjects) << c.command;
  }
  // Nothing waiting means that each command really opened a dialog; otherwise its steps would not
  // have run and the comparisons above would prove nothing.
  EXPECT_EQ(scripts.Waiting(), 0u);
  EXPECT_TRUE(boxes.Records().empty());
}

// Objects of a kind no longer shown leave the selection.
TEST_F(SettingsDialogsTest, HiddenKindsLeaveTheSelection) {
  // The selection gets a solid, a group holding another solid, and a curve. Only the first is
  // itself of the hidden kind, so the group has to stay selected in spite of the sphere inside it.
  World &world = records.TheScene().World();
  auto *sphere = new Sphere;
  auto *group = new Composite;
  auto *inner = new Sphere;
  world.Link(sphere);
  world.Link(group);
  group->Link(inner);
  auto *curve = new CubicBezierCurve({0, 0, 0}, {30, 0, 0});
  world.Link(curve);
  ObjectSelection &selection = records.TheState().EnsureSelection();
  selection.Select(sphere);
  selection.Select(group);
  selection.Select(curve);
  Run(kCmdShowObjects, [](TemplateDialog &dialog) {
    EXPECT_EQ(dialog.Title(), "Show objects");
    for (int id = 2300; id <= 2304; ++id)
      EXPECT_TRUE(dialog.IsButtonChecked(id)) << id;
    ClickItem(dialog, 2300);
    ClickItem(dialog, platform::kIdOk);
  });
  EXPECT_TRUE(ShowObjectsChanged);
  EXPECT_FALSE(settings().ShowSolids);
  EXPECT_FALSE(sphere->IsVisible());
  // Three were selected and the lone sphere has left, which gives 2. Its controls go with it, as
  // the last check shows.
  ASSERT_EQ(selection.ChildCount(), 2u);
  EXPECT_TRUE(selection.Contains(group));
  EXPECT_TRUE(selection.Contains(curve));
  EXPECT_FALSE(sphere->AreControlsShown());
}

// The handle size keeps its fraction, while the hotspot size is a whole number. OK also raises a
// flag in the state, apart from the settings.
TEST_F(SettingsDialogsTest, ManipulatorSizesAreStoredAndMarkedChanged) {
  Run(kCmdManipulators, [](TemplateDialog &dialog) {
    EXPECT_EQ(dialog.Title(), "Manipulator Settings");
    EXPECT_EQ(dialog.GetItemText(101), "3");
    EXPECT_EQ(dialog.GetItemText(102), "5");
    TypeInto(dialog, 101, "0.11");
    TypeInto(dialog, 102, "9");
    ClickItem(dialog, platform::kIdOk);
  });
  EXPECT_EQ(settings().HandleSize, 0.11f);
  EXPECT_EQ(settings().HotspotSize, 9);
  EXPECT_TRUE(records.TheState().ManipulatorsChanged);
}

// Help leaves the dialog open, so Cancel is still needed to end it. The requests are compared in
// one go at the end, which also checks their order and that no dialog asked twice.
TEST_F(SettingsDialogsTest, EveryHelpButtonOpensItsTopic) {
  platform::ScopedHelpRecorder help;
  const struct {
    int command;
    const char *keyword;
  } cases[] = {
      {kCmdGridSnapSize, "Grid and Snap size"},
      {kCmdDragDetail, "Object dragging detail"},
      {kCmdViewChangeDetail, "Viewport change detail"},
      {kCmdShowObjects, "Show objects"},
      {kCmdManipulators, "Manipulators"},
      {kCmdShowHierarchy, "Hierarchy"},
      {kCmdDirectories, "Directories"},
  };
  std::vector<platform::RecordingHelpHandler::Record> expected;
  for (const auto &c : cases) {
    Run(c.command, [](TemplateDialog &dialog) {
      ClickItem(dialog, platform::kIdHelp);
      ClickItem(dialog, platform::kIdCancel);
    });
    expected.push_back({"tav.hlp", c.keyword});
  }
  EXPECT_EQ(help.Records(), expected);

  // The general settings have no help page yet, and their item is grayed.
  EXPECT_FALSE(window->MainMenu().IsItemEnabled(kCmdGeneralSettings));
  // Executing the command directly opens the dialog although its menu item is disabled. Help
  // brings up a box here instead of asking for a topic, so the number of help records stays at 7.
  Run(kCmdGeneralSettings, [](TemplateDialog &dialog) {
    EXPECT_EQ(dialog.Title(), "General Settings");
    ClickItem(dialog, platform::kIdHelp);
    ClickItem(dialog, platform::kIdOk);
  });
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].text, "Help not yet implemented");
  EXPECT_EQ(boxes.Records()[0].caption, "TAV: The Demo");
  EXPECT_EQ(help.Records().size(), expected.size());
}

} // namespace
} // namespace tav
