/*
 * Drives a visible main window with synthetic keys and clicks, then checks the scene, the
 * selection, the pixels of the views, the message bar and the window title. The fixture rebuilds
 * the startup views and deletes the stored profile around each test, so no window placement
 * carries over. Scene and state are reached through program-wide accessors, which the window's
 * commands change as the events arrive. Answers to message boxes are set before the event that
 * raises them, because the box comes up while that event is handled.
 */
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "app/main_menu.h"
#include "app/message_bar_texts.h"
#include "app/prompt_strings.h"
#include "app/scene_file_io.h"
#include "app/scene_file_io_impl.h"
#include "app/ui/main_window.h"
#include "app/ui/message_bar.h"
#include "app/ui/single_instance.h"
#include "document/program_records.h"
#include "document/scene.h"
#include "document/scene_change.h"
#include "document/state.h"
#include "document/window_placement.h"
#include "geometry/matrix_builders.h"
#include "platform/cursor.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "platform/user_directories.h"
#include "scene/box.h"
#include "scene/composite.h"
#include "scene/object_selection.h"
#include "scene/world.h"
#include "support/temp_environment.h"
#include "views/object_properties.h"
#include "views/scoped_records_without_views.h"
#include "views/ui/viewing_area.h"
#include "views/ui/viewport_window.h"
#include "views/viewport.h"
#include "views/viewport_table.h"

namespace tav {
namespace {

using platform::IdNo;
using platform::IdYes;

// Keeps the capture's bookkeeping without grabbing the mouse, which the
// offscreen platform cannot do.
class QuietCursorHandler : public platform::CursorHandler {
public:
  void ShowWait(bool) override {}
  void Capture(platform::WindowHandle) override {}
};

// Delivers what the event loop has waiting until the condition holds.
template <typename F> bool Eventually(F &&condition) {
  // The limit is 100 passes of the event loop, not a length of time. The condition is called again
  // for the result, even after it has held, so it must have no side effects.
  for (int i = 0; i < 100 && !condition(); ++i)
    QCoreApplication::processEvents();
  return condition();
}

// The main window on screen, driven by the events the window system sends.
class MainWindowBasicsTest : public testing::Test {
protected:
  MainWindowBasicsTest()
      : previousCursor_(platform::SetCursorHandler(
            std::make_unique<QuietCursorHandler>())) {
    // A placement saved by an earlier run would otherwise be found by the tests that start a
    // window at its stored place.
    std::filesystem::remove(platform::ProfilePath("TAV.INI"));
    Viewports().Clear();
    Viewports().CreateStartupViews();
    window_ = std::make_unique<MainWindow>();
    window_->resize(900, 700);
    window_->show();
    window_->activateWindow();
    // Key events need an active window to reach the focused widget, so the tests start only once
    // activation has arrived.
    EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }
  ~MainWindowBasicsTest() override {
    // The window goes first, while the views and records it shows still exist.
    window_.reset();
    Viewports().Clear();
    // Messages still queued are delivered here, so that they do not arrive during the next test.
    platform::DeliverPostedMessages();
    platform::SetCursorHandler(std::move(previousCursor_));
    std::filesystem::remove(platform::ProfilePath("TAV.INI"));
  }

  QWindow *Handle() { return window_->windowHandle(); }
  World &TheWorld() { return TheScene()->World(); }
  ViewportWindow &View(int slot) {
    // The cast is unchecked: it relies on the main window's viewing area being this class.
    return static_cast<ViewingArea *>(window_->ViewingAreaWidget())
        ->Window(slot);
  }
  // Where a world point of the slot's view shows in the main window.
  QPoint InWindow(int slot, const Vector3 &point) {
    // Project gives an offset from the view's centre with y pointing up, while pixels count
    // downwards, hence the minus for y. The casts cut towards zero: with the centre at (200, 150),
    // an offset of (-40.6, 10.2) lands on pixel (160, 140).
    Viewport &view = *View(slot).View();
    const ViewPoint q = view.Project(point);
    const QPoint pixel(view.Centre().x + static_cast<int>(q.x),
                       view.Centre().y - static_cast<int>(q.y));
    return View(slot).mapTo(window_.get(), pixel);
  }
  void Key(Qt::Key key) { QTest::keyClick(Handle(), key); }
  // Both points are in main window coordinates, as InWindow returns them. The stop halfway makes
  // the drag arrive as several moves, as a real one does.
  void Fence(QPoint from, QPoint to) {
    QTest::mouseMove(Handle(), from);
    QTest::mousePress(Handle(), Qt::LeftButton, {}, from);
    QTest::mouseMove(Handle(), (from + to) / 2);
    QTest::mouseMove(Handle(), to);
    QTest::mouseRelease(Handle(), Qt::LeftButton, {}, to);
  }
  Box *AddBox(GROUP &group, const Vector3 &corner, float size) {
    auto *box = new Box;
    // Scaling comes before moving so that the corner itself is not scaled: corner {20, 0, 0} with
    // size 40 covers 20 to 60 in x and 0 to 40 in y.
    box->Scale({size, size, size});
    box->Translate(corner);
    group.Link(box);
    // Puts the box into the picture of each slot's view, so that it is there before a test clicks
    // on it, moves it or deletes it.
    for (int slot = 0; slot < kViewportSlots; ++slot)
      box->Draw(*Viewports().Get(slot), {DetailLevel::kFull, 1});
    return box;
  }

  // Members are destroyed in reverse order, so the window must stay declared after the records and
  // the message box recorder it uses.
  std::unique_ptr<platform::CursorHandler> previousCursor_;
  ScopedRecordsWithoutViews records_;
  platform::ScopedMessageBoxRecorder boxes_;
  std::unique_ptr<MainWindow> window_;
};

TEST_F(MainWindowBasicsTest, NestedGroupFenceThenDeleteKeyDeletesOnce) {
  // world - outer - {box, inner - {box}}, side by side in the front view.
  auto *outer = new Composite;
  auto *inner = new Composite;
  TheWorld().Link(outer);
  outer->Link(inner);
  AddBox(*outer, {-60, 0, 0}, 40);
  AddBox(*inner, {20, 0, 0}, 40);
  Key(Qt::Key_E); // Select Parent
  ASSERT_EQ(TheState().PickKind, State::kPickParent);
  // Across the lower halves of both boxes.
  Fence(InWindow(1, {-80, 10, 0}), InWindow(1, {80, 5, 0}));
  ObjectSelection *selection = TheState().Selection();
  ASSERT_NE(selection, nullptr);
  // The fence crosses the boxes at x -60 to -20 and at 20 to 60, one directly in the outer group
  // and one a level deeper. Both hits lead to the same outermost group, which must enter the
  // selection once, or the deletion would meet it twice.
  ASSERT_EQ(selection->ChildCount(), 1u);
  EXPECT_EQ(selection->Child(0), outer);

  boxes_.Answer(IdYes);
  Key(Qt::Key_Delete);
  ASSERT_EQ(boxes_.Records().size(), 1u);
  EXPECT_EQ(boxes_.Records()[0].text,
            "Are you sure you want to delete the selected object(s) ?");
  EXPECT_EQ(TheWorld().ChildCount(), 0u);
}

TEST_F(MainWindowBasicsTest, DeletingAnObjectLeavesItsNeighboursWhole) {
  // Grid lines could colour the pixels that are compared below.
  TheState().GridOn = false;
  Box *gone = AddBox(TheWorld(), {-40, -20, 0}, 40);
  AddBox(TheWorld(), {-20, -20, 0}, 40); // shares part of the top edge
  Key(Qt::Key_O);                        // Select Object
  QTest::mouseClick(Handle(), Qt::LeftButton, {},
                    InWindow(1, {-40, -10, 0})); // on the left edge
  ASSERT_NE(TheState().Selection(), nullptr);
  ASSERT_TRUE(TheState().Selection()->Contains(gone));

  boxes_.Answer(IdYes);
  Key(Qt::Key_Delete);
  ASSERT_EQ(TheWorld().ChildCount(), 1u);
  QApplication::processEvents();
  // The deleted box covered x -40 to 0 and its neighbour covers -20 to 20, both with their top
  // edge at y 20. The point at x -10 lies on the stretch they shared, so it must still be black;
  // the point at x -40 belonged to the deleted box alone and must be white.
  const QPoint onSharedEdge =
      View(1).mapFrom(window_.get(), InWindow(1, {-10, 20, 0}));
  // The top byte is forced to opaque because qRgb returns an opaque colour; only red, green and
  // blue are really compared.
  EXPECT_EQ(View(1).Image().pixel(onSharedEdge) | 0xFF000000u, qRgb(0, 0, 0));
  const QPoint whereItWas =
      View(1).mapFrom(window_.get(), InWindow(1, {-40, -10, 0}));
  EXPECT_EQ(View(1).Image().pixel(whereItWas) | 0xFF000000u,
            qRgb(255, 255, 255));
}

// An object moved through its properties leaves no picture where it was.
TEST_F(MainWindowBasicsTest, AnObjectMovedByItsPropertiesLeavesNoOldPicture) {
  TheState().GridOn = false;
  Box *box = AddBox(TheWorld(), {-40, -20, 0}, 40);
  Key(Qt::Key_O); // Select Object
  QTest::mouseClick(Handle(), Qt::LeftButton, {},
                    InWindow(1, {-40, -10, 0})); // on the left edge
  ASSERT_NE(TheState().Selection(), nullptr);
  ASSERT_TRUE(TheState().Selection()->Contains(box));
  // The dialog's OK as it ends: the object moved and marked as changed.
  PropertiesDialogRunner previous =
      SetPropertiesDialogRunner([box](platform::WindowHandle) {
        box->Translate({100, 0, 0});
        // The flag reports the change to the code that ran the dialog; moving the box does not set
        // it here.
        TheState().ObjectModified = true;
      });
  Key(Qt::Key_Return);
  // The runner is program-wide, so the previous one returns before the checks.
  SetPropertiesDialogRunner(std::move(previous));
  QApplication::processEvents();
  // The box now spans x 60 to 100, well clear of its old left edge at -40, so any dark pixel left
  // here would be from the old picture.
  const QPoint whereItWas =
      View(1).mapFrom(window_.get(), InWindow(1, {-40, -10, 0}));
  EXPECT_EQ(View(1).Image().pixel(whereItWas) | 0xFF000000u,
            qRgb(255, 255, 255));
}

TEST_F(MainWindowBasicsTest, EscapeDropsAPendingPointPick) {
  auto *group = new Composite;
  TheWorld().Link(group);
  TheState().EnsureSelection().Select(group);
  // The selection was changed directly in the state, so the commands have to be told about it.
  window_->Commands().OnSelectionChanged();
  Key(Qt::Key_Z); // the palette's zoom
  const struct {
    int command;
    std::int16_t modeBefore;
  } cases[] = {
      {kCmdSetCenter, State::kSelectMode},
      {kCmdSelectObject, State::kSelectMode}, // an object pick stays
  };
  // The order of the cases matters. The point pick comes first and must fall back to the zoom set
  // above; the object pick then leaves the window in select mode, from where a point pick would
  // have no zoom to return to.
  for (const auto &c : cases) {
    window_->Commands().Execute(c.command);
    ASSERT_EQ(TheState().InteractionMode, c.modeBefore);
    // Read before Escape, which changes the pick kind.
    const bool pointPick = TheState().PickKind == State::kPickPoint;
    Key(Qt::Key_Escape);
    platform::DeliverPostedMessages();
    if (!pointPick) {
      EXPECT_EQ(TheState().InteractionMode, State::kSelectMode);
      EXPECT_EQ(TheState().PickKind, State::kPickObject);
      continue;
    }
    // Escape restores the mode and the sub-mode from before the pick, and the command that waited
    // for the point is forgotten.
    EXPECT_EQ(TheState().InteractionMode, State::kViewMode);
    EXPECT_EQ(TheState().ViewSubMode, State::kZoomView);
    EXPECT_NE(TheState().PickKind, State::kPickPoint);
    EXPECT_EQ(TheState().PendingCommand, 0);
    EXPECT_EQ(window_->Bar().FieldText(kModeField), "View");
    EXPECT_EQ(window_->Bar().FieldText(kPromptField),
              PromptString(prompt::kZoom));
  }
}

// The question comes only when the scene in memory has unsaved changes.
TEST_F(MainWindowBasicsTest, ASecondStartOpensItsSceneAfterTheQuestion) {
  ScopedSceneFileIo io(MakeSceneFileIo());
  const std::filesystem::path dir = test::MakeTempDirectory();
  const std::filesystem::path demo = dir / "demo.tav";
  // Works on a copy, so the example in the source tree is left alone.
  std::filesystem::copy_file(TAV_SOURCE_DIR "/examples/demo.tav", demo);
  // A socket in the temporary directory keeps the test apart from a TAV that is already running.
  SingleInstance running((dir / "socket").string());
  ASSERT_TRUE(running.Listen([this](const std::string &path) {
    window_->OpenFromAnotherStart(path);
  }));
  {
    // The change is complete when this scope closes, before the other start arrives, and leaves
    // the scene marked as unsaved.
    ChangeScope change("Create Composite"); // work that would be lost
    TheWorld().Link(new Composite);
  }

  const struct {
    int answer;
    const char *title;
  } cases[] = {{platform::IdCancel, "TAV: The Demo [UNNAMED.TAV] *"},
               {platform::IdDiscard, "TAV: The Demo [demo.tav]"}};
  // Cancel has to come first: it keeps the unsaved scene, so the second start raises the question
  // again. Discard replaces that scene, after which there is nothing left to ask about.
  for (const auto &c : cases) {
    const std::size_t asked = boxes_.Records().size();
    boxes_.Answer(c.answer);
    // A temporary instance on the same socket plays the second start. Its path is handled by the
    // listener in this process, which needs the event loop, hence the wait that follows.
    ASSERT_TRUE(SingleInstance((dir / "socket").string())
                    .NotifyRunningInstance(demo.string()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes_.Records().size() > asked; },
                                10000));
    EXPECT_EQ(boxes_.Records().back().text, "Save changes to UNNAMED.TAV ?");
    EXPECT_EQ(boxes_.Records().back().caption, "Open File");
    EXPECT_EQ(boxes_.Records().back().Buttons(), platform::MbSaveDiscardCancel);
    EXPECT_EQ(window_->windowTitle().toStdString(), c.title);
  }
  EXPECT_EQ(window_->Commands().ScenePath(), demo.string());
  EXPECT_GT(TheWorld().ChildCount(), 5u);

  // The scene just opened has no changes: the next start opens its file at
  // once.
  const std::filesystem::path copy = dir / "copy.tav";
  std::filesystem::copy_file(demo, copy);
  const std::size_t asked = boxes_.Records().size();
  ASSERT_TRUE(SingleInstance((dir / "socket").string())
                  .NotifyRunningInstance(copy.string()));
  // No box is expected this time, so the wait watches the scene path instead of the recorder.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return window_->Commands().ScenePath() == copy.string(); }, 10000));
  EXPECT_EQ(window_->windowTitle().toStdString(), "TAV: The Demo [copy.tav]");
  EXPECT_EQ(boxes_.Records().size(), asked);
  std::filesystem::remove_all(dir);
}

TEST_F(MainWindowBasicsTest, StartsAtFourFifthsOfTheScreenAndComesBack) {
  window_.reset();
  const QRect screen = QApplication::primaryScreen()->availableGeometry();
  {
    MainWindow first;
    // Four fifths of the screen, or as wide as the message bar wants.
    const int width = std::clamp(first.Bar().PreferredWidth(),
                                 screen.width() * 4 / 5, screen.width());
    // On a screen 1000 pixels wide, a preferred width of 700 gives 800, 900 stays 900 and 1200 is
    // cut to 1000. The height is four fifths whatever the bar wants.
    const QSize size(width, screen.height() * 4 / 5);
    first.ShowAtStartPlacement();
    EXPECT_TRUE(first.isMaximized());
    EXPECT_EQ(first.normalGeometry().size(), size);
    // Leaving the maximised state gives the first size, not the minimum.
    first.showNormal();
    EXPECT_EQ(first.geometry().size(), size);
    first.setGeometry(40, 50, 500, 400);
    // Closing is what stores the placement that is read back next.
    first.close();
  }
  const std::optional<WindowPlacement> saved = ReadWindowPlacement();
  ASSERT_TRUE(saved);
  EXPECT_FALSE(saved->maximized);
  {
    MainWindow second;
    second.ShowAtStartPlacement();
    EXPECT_FALSE(second.isMaximized());
    EXPECT_EQ(second.geometry(), QRect(40, 50, 500, 400));
    // Closed maximised, it comes back maximised over the same normal place.
    second.showMaximized();
    // The window system may apply the maximised state later, so the test waits until the window
    // has outgrown its 500 pixels before closing it.
    ASSERT_TRUE(Eventually([&] { return second.geometry().width() > 500; }));
    second.close();
  }
  MainWindow third;
  third.ShowAtStartPlacement();
  EXPECT_TRUE(third.isMaximized());
  third.showNormal();
  EXPECT_EQ(third.geometry(), QRect(40, 50, 500, 400));
}

TEST_F(MainWindowBasicsTest, PromptsShowWholeAtTheStartSizeOrAsATooltip) {
  // The start size on a screen of 1024 x 768 pixels.
  const WindowPlacement start =
      StartPlacement({0, 0, 1024, 768}, std::nullopt, 400, 300,
                     window_->Bar().PreferredWidth());
  window_->resize(start.normal.Width(), start.normal.Height());
  QApplication::processEvents();
  MessageBar &bar = window_->Bar();
  const auto &messages = platform::AppMessages();
  std::string longest;
  unsigned longestNumber = 0;
  // Numbers without a prompt give an empty text and are skipped.
  for (unsigned n = 0; n < 300; ++n) {
    const std::string_view text = PromptString(n);
    if (text.empty())
      continue;
    platform::SendMessage(bar.Handle(), messages.mbarSetString, n);
    // ShownText is what fits in the field, while FieldText below is the whole text; here the two
    // must not differ for any prompt.
    EXPECT_EQ(bar.ShownText(kPromptField), text) << n;
    if (text.size() > longest.size()) {
      longest = text;
      longestNumber = n;
    }
  }
  // The loop left the last prompt in the bar, so the longest one is sent again before the window
  // shrinks.
  platform::SendMessage(bar.Handle(), messages.mbarSetString, longestNumber);
  // Narrower, the prompt is cut and the tooltip holds it whole.
  window_->resize(500, 400);
  QApplication::processEvents();
  const std::string shown = bar.ShownText(kPromptField);
  EXPECT_LT(shown.size(), longest.size());
  EXPECT_TRUE(shown.ends_with("\u2026")) << shown;
  EXPECT_EQ(bar.FieldText(kPromptField), longest);
  EXPECT_EQ(bar.findChild<QLabel *>()->toolTip().toStdString(), longest);
}

} // namespace
} // namespace tav
