/*
 * Runs the main window's commands and checks what they leave behind in the state, the scene, the
 * menu, the message bar and the recorded message boxes. The TEST_F cases share a fixture with
 * fresh records and an unnamed scene, while the file and close tests build their own surroundings
 * to add a scene file format and scripted file dialogs. Answers to boxes and dialogs are queued
 * before the command that asks for them, because the command runs the question to its end before
 * it returns. Texts that reach the message bar by posted messages are read after those messages
 * have been delivered.
 */
#include <QAction>
#include <QApplication>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>

#include "app/main_menu.h"
#include "app/message_bar_texts.h"
#include "app/prompt_strings.h"
#include "app/scene_file_io.h"
#include "app/ui/main_window.h"
#include "app/ui/message_bar.h"
#include "app/ui/toolbox_window.h"
#include "document/program_records.h"
#include "document/scene.h"
#include "document/settings.h"
#include "document/state.h"
#include "document/work_space.h"
#include "geometry/symbolic_inversion.h"
#include "names_scene_file.h"
#include "platform/dialog.h"
#include "platform/file_dialog.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/qt/qt_menu.h"
#include "platform/registered_messages.h"
#include "platform/safe_write.h"
#include "platform/window_class.h"
#include "scene/camera.h"
#include "scene/composite.h"
#include "scene/object_cast.h"
#include "scene/object_selection.h"
#include "scene/sphere.h"
#include "scene/world.h"
#include "support/menu_items.h"
#include "support/temp_environment.h"
#include "views/fence_choice.h"
#include "views/scoped_records_without_views.h"

namespace tav {
namespace {

using platform::IdCancel;
using platform::IdNo;
using platform::IdYes;

// Repeats until a round delivers nothing, so that messages posted while others are being handled
// are delivered too.
void DeliverPosted() {
  while (platform::DeliverPostedMessages() > 0) {
  }
}

using test::NamesSceneFile;

// Gives each test a window on fresh records, with message boxes recorded instead of shown. Tests
// change the scene directly through Add, then call Select so that the window learns of the new
// selection.
class MainWindowTest : public ::testing::Test {
protected:
  // The window is made in the constructor body, when the records and the box recorder already
  // exist for it to use.
  MainWindowTest() { window = std::make_unique<MainWindow>(); }

  MainCommands &Commands() { return window->Commands(); }
  platform::qt::QtMenu &Menu() { return window->MainMenu(); }
  std::string Field(int id) { return window->Bar().FieldText(id); }
  World &TheWorld() { return TheScene()->World(); }

  // Links the object into the world without going through a command and returns it with its own
  // type. This alone makes the scene count as changed, which the test of New relies on.
  template <typename T> T *Add(T *object) {
    TheWorld().Link(object);
    return object;
  }
  // Makes the objects the selection and tells the main window.
  void Select(std::initializer_list<REAL_OBJECT *> objects) {
    // The old selection is cleared first, so the list replaces it. An ancestor in the list can
    // take the place of objects selected before it, so the selection may end up smaller than the
    // list.
    ObjectSelection &selection = TheState().EnsureSelection();
    selection.ClearSelection();
    for (REAL_OBJECT *object : objects)
      selection.Select(object);
    // Sent, not posted: the window has handled it when Select returns, and the menu can be checked
    // at once.
    platform::SendMessage(window->Handle(),
                          platform::AppMessages().selectionChanged);
  }
  // Plays the part of a view that has found the picked point. The pending command travels along
  // and tells the window what the point is for. The message carries only the point's address,
  // which is enough even for a temporary such as {7, 8, 9}, because the call returns after the
  // handling.
  void SendVectorFound(const Vector3 &point) {
    platform::SendMessage(window->Handle(), platform::AppMessages().vectorFound,
                          TheState().PendingCommand,
                          platform::ToLParam(&point));
  }

  // The order matters: members are destroyed last to first, so the window goes while the records
  // and the recorder still stand.
  ScopedRecordsWithoutViews records;
  platform::ScopedMessageBoxRecorder boxes;
  std::unique_ptr<MainWindow> window;
};

TEST_F(MainWindowTest, StartsWithTheUnnamedSceneAndTheDefaultSwitches) {
  EXPECT_EQ(window->windowTitle().toStdString(), "TAV: The Demo [UNNAMED.TAV]");
  ASSERT_EQ(platform::MainWindow(), window->Handle());
  EXPECT_EQ(platform::MainWindow()->Title(), "TAV: The Demo [UNNAMED.TAV]");
  EXPECT_EQ(window->minimumSize(), QSize(400, 300));
  for (std::string_view name : {"Viewing Area", "Toolbox", "MessageBar"})
    EXPECT_NE(platform::FindWindow(name), nullptr) << name;

  // Crossing and the window fence are a pair of which one is checked; at the start it is Crossing.
  for (int command : {kCmdUniformScale, kCmdGrid, kCmdSeparate, kCmdCrossing})
    EXPECT_TRUE(Menu().IsItemChecked(command)) << command;
  for (int command : {kCmdSnap, kCmdCompound, kCmdWindowFence})
    EXPECT_FALSE(Menu().IsItemChecked(command)) << command;
  // Without a selection the commands on it are grayed.
  for (int command : {kCmdCut, kCmdCopy, kCmdPaste, kCmdDelete, kCmdSetCenter,
                      kCmdResetLcs, kCmdMirror, kCmdUndo, kCmdSaveSettings})
    EXPECT_FALSE(Menu().IsItemEnabled(command)) << command;
  EXPECT_TRUE(Menu().IsItemEnabled(kCmdWindowFence));
  EXPECT_TRUE(Menu().IsItemEnabled(kCmdNew));

  EXPECT_EQ(Field(kPromptField), "Ready");
  EXPECT_EQ(Field(kCoordinateField), "0, 0, 0");
  EXPECT_EQ(Field(kWorkingPlaneField), "XY (front)");
  EXPECT_EQ(Field(kModeField), "View");
  // A switch that is off shows two blanks rather than an empty text; one that is on shows its
  // letter.
  EXPECT_EQ(Field(kSnapFlagField), "  ");
  EXPECT_EQ(Field(kAngleSnapFlagField), "  ");
  EXPECT_EQ(Field(kUniformScaleFlagField), "U");
  EXPECT_TRUE(boxes.Records().empty());
}

// The toolbox keeps a column 110 wide at the right and the bar a strip 25 high at the bottom; the
// viewing area gets the rest. A client area of 900 by 600 would leave it 790 by 575.
TEST_F(MainWindowTest, ChildrenFillTheClientArea) {
  window->show();
  window->resize(900, 640);
  // The children are placed in answer to events, so these are processed before any geometry is
  // read.
  QApplication::processEvents();
  // The sizes come from the central widget, since the menu bar takes its share of the 640 the
  // window was given.
  const QWidget *client = window->centralWidget();
  const int w = client->width();
  const int h = client->height();
  EXPECT_EQ(window->ViewingAreaWidget()->geometry(),
            QRect(0, 0, w - 110, h - 25));
  EXPECT_EQ(window->ToolboxWidget()->geometry(),
            QRect(w - 110, 0, 110, h - 25));
  EXPECT_EQ(window->Bar().geometry(), QRect(0, h - 25, w, 25));
}

TEST_F(MainWindowTest, NewOnAnUnchangedSceneAsksNothing) {
  // The libraries loaded go with the old scene.
  TheWorkSpace()->Libraries().ScanLibraries(
      std::vector<std::string>{"missing.tex"},
      TheWorkSpace()->RendererInfoFor(TheScene()->Renderer));
  Commands().Execute(kCmdNew);
  EXPECT_TRUE(boxes.Records().empty());
  const auto &libraries = TheWorkSpace()->Libraries();
  // A scan counts as loaded even for a file that is not there, as the renderer test shows, so
  // false here means that New released the libraries.
  EXPECT_FALSE(libraries.LibrariesLoaded(libraries.CurrentCategory()));
  EXPECT_EQ(window->windowTitle().toStdString(), "TAV: The Demo [UNNAMED.TAV]");
}

TEST_F(MainWindowTest, NewOnAChangedSceneAsksFirst) {
  Add(new Composite);
  TheWorkSpace()->Libraries().ScanLibraries(
      std::vector<std::string>{"missing.tex"},
      TheWorkSpace()->RendererInfoFor(TheScene()->Renderer));
  // UseHaze marks the old scene: it stays true when New is cancelled and is false again once New
  // has replaced the scene.
  TheScene()->UseHaze = true;
  boxes.Answer(IdCancel);
  Commands().Execute(kCmdNew);
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].text, "Save changes to UNNAMED.TAV ?");
  EXPECT_EQ(boxes.Records()[0].caption, "New");
  EXPECT_EQ(boxes.Records()[0].Buttons(), platform::MbSaveDiscardCancel);
  EXPECT_EQ(boxes.Records()[0].Icon(), platform::MbIconQuestion);
  EXPECT_TRUE(TheScene()->UseHaze);

  // Discard goes on with New without saving; the haze flag, the added object and the loaded
  // libraries must all be gone.
  boxes.Answer(platform::IdDiscard);
  Commands().Execute(kCmdNew);
  EXPECT_FALSE(TheScene()->UseHaze);
  EXPECT_EQ(TheWorld().ChildCount(), 0u);
  const auto &libraries = TheWorkSpace()->Libraries();
  EXPECT_FALSE(libraries.LibrariesLoaded(libraries.CurrentCategory()));
}

// Copy and Cut take a single object, while Delete and Mirror accept several. The test goes from
// two selected objects to one and watches the items and the clipboard follow.
TEST_F(MainWindowTest, CopyIsGrayedWithTwoSelectedObjects) {
  auto *first = Add(new Composite);
  auto *second = Add(new Composite);
  Select({first, second});
  EXPECT_FALSE(Menu().IsItemEnabled(kCmdCopy));
  EXPECT_FALSE(Menu().IsItemEnabled(kCmdCut));
  EXPECT_TRUE(Menu().IsItemEnabled(kCmdDelete));
  EXPECT_TRUE(Menu().IsItemEnabled(kCmdMirror));
  // Its key does nothing either.
  Commands().ExecuteAccelerator(kCmdCopy);
  EXPECT_EQ(Commands().Clipboard(), nullptr);
  EXPECT_FALSE(Menu().IsItemEnabled(kCmdPaste));

  Select({first});
  EXPECT_TRUE(Menu().IsItemEnabled(kCmdCopy));
  Commands().ExecuteAccelerator(kCmdCopy);
  ASSERT_NE(Commands().Clipboard(), nullptr);
  // The clipboard holds an object of its own, not the selected one, and the count of 2 below shows
  // that it is not linked into the world.
  EXPECT_NE(Commands().Clipboard(), first);
  EXPECT_TRUE(Menu().IsItemEnabled(kCmdPaste));
  EXPECT_EQ(TheWorld().ChildCount(), 2u);
}

// Paste places nothing by itself. It sets up a point pick with the window as requester, and each
// point reported afterwards puts one more copy into the world.
TEST_F(MainWindowTest, PasteWaitsForPointsAndPlacesACopyAtEach) {
  boxes.Answer(IdYes);
  // Execute runs the command although its item is grayed, so the handler itself meets the empty
  // clipboard and has to report it.
  Commands().Execute(kCmdPaste);
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].text,
            "Invalid copy detected, please contact author");
  EXPECT_EQ(boxes.Records()[0].caption, "Error");

  auto *group = Add(new Composite);
  // The camera sits inside the group, so the test can tell whether objects nested in a copy are
  // registered with the scene as well.
  group->Link(new Camera({0, 0, 100}, {0, 0, 0}, 2.0f, 0.0f));
  Select({group});
  Commands().Execute(kCmdCopy);
  Commands().Execute(kCmdPaste);
  const State &state = TheState();
  EXPECT_EQ(state.InteractionMode, State::kSelectMode);
  EXPECT_EQ(state.PickKind, State::kPickPoint);
  EXPECT_EQ(state.PointPickRequester, window->Handle());
  EXPECT_EQ(state.PendingCommand, kCmdPaste);
  // The prompt and the mode reach the bar as posted messages; without this the fields would still
  // show the old texts.
  DeliverPosted();
  EXPECT_EQ(Field(kPromptField), "Click in viewport to paste copied object");
  EXPECT_EQ(Field(kModeField), "Select");

  // The mode stays, so every point gets its copy.
  const Vector3 points[] = {{30, 0, -10}, {-5, 20, 0}};
  for (const Vector3 &point : points)
    SendVectorFound(point);
  // The group itself is child 0, so the copies are children 1 and 2 in the order of the points:
  // the first lies at 30, 0, -10.
  ASSERT_EQ(TheWorld().ChildCount(), 3u);
  for (std::size_t i = 0; i < 2; ++i) {
    REAL_OBJECT *pasted = TheWorld().Child(i + 1);
    ASSERT_NE(ObjectAs<Composite>(*pasted), nullptr);
    EXPECT_EQ(pasted->GetLocation(), points[i]);
  }
  // The cameras inside the copies join the camera list.
  EXPECT_EQ(TheScene()->Cameras.Count(), 3u);
  // The one box is still that of the empty clipboard; the real pastes raised none.
  EXPECT_EQ(boxes.Records().size(), 1u);
}

TEST_F(MainWindowTest, DeleteSkipsTheWorldAndReportsItOnce) {
  auto *group = Add(new Composite);
  auto *sphere = Add(new Sphere);
  // The world, an ancestor of everything, takes the place of the others.
  Select({group, sphere, &TheWorld()});
  ASSERT_EQ(TheState().Selection()->ChildCount(), 1u);
  // The first question is answered No and must leave both objects in place.
  boxes.Answer(IdNo);
  Commands().Execute(kCmdDelete);
  EXPECT_EQ(TheWorld().ChildCount(), 2u);

  boxes.Answer(IdYes);
  Commands().ExecuteAccelerator(kCmdDelete);
  // Three boxes in all: the question answered No, the question answered Yes, and one report about
  // the world.
  ASSERT_EQ(boxes.Records().size(), 3u);
  EXPECT_EQ(boxes.Records()[1].text,
            "Are you sure you want to delete the selected object(s) ?");
  EXPECT_EQ(boxes.Records()[1].caption, "TAV: The Demo");
  EXPECT_EQ(boxes.Records()[1].Buttons(), platform::MbYesNo);
  EXPECT_EQ(boxes.Records()[2].text, "Can't delete the world object. Skipped.");
  EXPECT_EQ(boxes.Records()[2].caption, "Error");
  EXPECT_EQ(TheWorld().ChildCount(), 2u);
  // The selection is dropped even though the world, its one member, was not deleted, and that
  // grays Delete again.
  EXPECT_EQ(TheState().Selection(), nullptr);
  EXPECT_FALSE(Menu().IsItemEnabled(kCmdDelete));

  Select({group, sphere});
  boxes.Answer(IdYes);
  Commands().Execute(kCmdDelete);
  // Without the world in the selection only the question is added, which makes four boxes.
  EXPECT_EQ(boxes.Records().size(), 4u);
  EXPECT_EQ(TheWorld().ChildCount(), 0u);
}

// A single Yes covers the whole cut: filling the clipboard asks nothing, and the deletion puts the
// same question as Delete.
TEST_F(MainWindowTest, CutKeepsACopyAndDeletesAfterTheQuestion) {
  auto *group = Add(new Composite);
  Select({group});
  boxes.Answer(IdYes);
  Commands().Execute(kCmdCut);
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].text,
            "Are you sure you want to delete the selected object(s) ?");
  EXPECT_EQ(TheWorld().ChildCount(), 0u);
  EXPECT_NE(Commands().Clipboard(), nullptr);
  EXPECT_TRUE(Menu().IsItemEnabled(kCmdPaste));
}

// A sphere alone grays Set Center and Reset LCS but not Mirror. In a mixed selection one such
// object is enough to gray Set Center for all of them.
TEST_F(MainWindowTest, SetCenterIsGrayedWhileAnObjectHasAFixedLcs) {
  auto *sphere = Add(new Sphere);
  auto *group = Add(new Composite);
  Select({sphere});
  EXPECT_FALSE(Menu().IsItemEnabled(kCmdSetCenter));
  EXPECT_FALSE(Menu().IsItemEnabled(kCmdResetLcs));
  EXPECT_TRUE(Menu().IsItemEnabled(kCmdMirror));
  Select({group, sphere});
  EXPECT_FALSE(Menu().IsItemEnabled(kCmdSetCenter));

  Select({group});
  ASSERT_TRUE(Menu().IsItemEnabled(kCmdSetCenter));
  Commands().Execute(kCmdSetCenter);
  EXPECT_EQ(TheState().PendingCommand, kCmdSetCenter);
  EXPECT_EQ(TheState().PickKind, State::kPickPoint);
  DeliverPosted();
  EXPECT_EQ(Field(kPromptField),
            "Click in viewport to set new center of object");
  // The same message that places a copy after Paste moves the group here, because the pending
  // command sent with it is now Set Center.
  SendVectorFound({7, 8, 9});
  EXPECT_EQ(group->GetLocation(), (Vector3{7, 8, 9}));
}

TEST_F(MainWindowTest, ResetLcsAndMirrorWorkOnTheSelection) {
  auto *group = Add(new Composite);
  auto *sphere = new Sphere;
  group->Link(sphere);
  // Off the group's XY plane, so that mirroring can be seen; a sphere lying in the plane would
  // stay where it is.
  sphere->Translate({0, 0, 10});
  // The scale takes the group's matrix away from identity and so gives Reset LCS something to
  // undo.
  group->Scale({2, 2, 2});
  Select({group});

  boxes.Answer(IdNo);
  Commands().Execute(kCmdResetLcs);
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].text,
            "Are you sure you want to reset this object's Local Coordinate "
            "System ?");
  EXPECT_EQ(boxes.Records()[0].caption, "Reset LCS");
  // After No the matrix still carries the scale.
  EXPECT_NE(group->GetLcs(), Matrix4::Identity());
  boxes.Answer(IdYes);
  Commands().Execute(kCmdResetLcs);
  EXPECT_EQ(group->GetLcs(), Matrix4::Identity());

  // Mirrored in the group's own XY plane, the sphere goes to the other
  // side.
  const float z = sphere->GetLocation().z;
  // The height was read after the reset, so only the mirror can account for the change of sign.
  Commands().Execute(kCmdMirror);
  EXPECT_FLOAT_EQ(sphere->GetLocation().z, -z);
}

TEST_F(MainWindowTest, SwitchesFlipWithTheirCheckMarksAndFlags) {
  // The flag is a pointer to a member of State, which lets one loop read all three switches. A
  // null onText marks a switch that has no field in the bar, and its field number is then not
  // used.
  const struct {
    int command;
    bool State::*flag;
    int field;
    const char *onText;
  } cases[] = {
      {kCmdSnap, &State::SnapOn, kSnapFlagField, "S"},
      {kCmdUniformScale, &State::UniformScaleOn, kUniformScaleFlagField, "U"},
      {kCmdGrid, &State::GridOn, 0, nullptr},
  };
  for (const auto &c : cases) {
    // Two rounds take each switch there and back. Uniform scale starts on, so its field shows
    // blanks after the first round and U after the second.
    for (int round = 0; round < 2; ++round) {
      const bool before = TheState().*c.flag;
      Commands().ExecuteAccelerator(c.command);
      EXPECT_EQ(TheState().*c.flag, !before) << c.command;
      EXPECT_EQ(Menu().IsItemChecked(c.command), !before) << c.command;
      DeliverPosted();
      if (c.onText) {
        EXPECT_EQ(Field(c.field), before ? "  " : c.onText) << c.command;
      }
    }
  }
}

TEST_F(MainWindowTest, KeysSetTheWorkingPlaneTheViewModeAndThePicks) {
  // The axis numbers are 0 for XY, 1 for XZ and 2 for ZY, so they are not the index of the axis
  // that stands across the plane. Front comes last because the window starts with it: tried first,
  // it would pass even if its key did nothing.
  const struct {
    int command;
    std::int16_t axis;
    const char *plane;
  } planes[] = {{kCmdPlaneRight, 2, "ZY (right)"},
                {kCmdPlaneTop, 1, "XZ (top)"},
                {kCmdPlaneFront, 0, "XY (front)"}};
  for (const auto &c : planes) {
    Commands().ExecuteAccelerator(c.command);
    DeliverPosted();
    EXPECT_EQ(TheState().WorkingPlaneAxis, c.axis);
    EXPECT_EQ(Field(kWorkingPlaneField), c.plane);
  }

  const struct {
    int command;
    std::int16_t pickKind;
    unsigned prompt;
  } picks[] = {{kCmdSelectObject, State::kPickObject, prompt::kSelectObject},
               {kCmdSelectParent, State::kPickParent, prompt::kSelectParent}};
  for (const auto &c : picks) {
    Commands().ExecuteAccelerator(c.command);
    DeliverPosted();
    EXPECT_EQ(TheState().InteractionMode, State::kSelectMode);
    EXPECT_EQ(TheState().PickKind, c.pickKind);
    // The window asks for these picks itself and so must be the one to get the answer.
    EXPECT_EQ(TheState().ObjectPickRequester, window->Handle());
    EXPECT_EQ(Field(kPromptField), PromptString(c.prompt));
    EXPECT_EQ(Field(kModeField), "Select");
  }

  // The picks above left the window in select mode, so the first of these rows also proves the
  // return to view mode.
  const struct {
    int command;
    std::int16_t subMode;
    unsigned prompt;
  } modes[] = {{kCmdViewZoom, State::kZoomView, prompt::kZoom},
               {kCmdViewRotate, State::kRotateView, prompt::kRotate},
               {kCmdViewPan, State::kPanView, prompt::kPan}};
  for (const auto &c : modes) {
    Commands().ExecuteAccelerator(c.command);
    DeliverPosted();
    EXPECT_EQ(TheState().InteractionMode, State::kViewMode);
    EXPECT_EQ(TheState().ViewSubMode, c.subMode);
    EXPECT_EQ(Field(kPromptField), PromptString(c.prompt));
    EXPECT_EQ(Field(kModeField), "View");
  }
}

// The views ask for the fence through the source the main window gives them.
TEST_F(MainWindowTest, CrossingOrWindowFence) {
  // The choice and what the views get from their source are checked side by side after each
  // switch, so neither can change without the other.
  EXPECT_TRUE(CrossingFenceChosen());
  EXPECT_TRUE(CrossingFenceWanted());
  Commands().Execute(kCmdWindowFence);
  EXPECT_TRUE(Menu().IsItemChecked(kCmdWindowFence));
  EXPECT_FALSE(Menu().IsItemChecked(kCmdCrossing));
  EXPECT_FALSE(CrossingFenceChosen());
  EXPECT_FALSE(CrossingFenceWanted());
  Commands().Execute(kCmdCrossing);
  EXPECT_TRUE(CrossingFenceChosen());
  EXPECT_TRUE(CrossingFenceWanted());
  EXPECT_FALSE(Menu().IsItemChecked(kCmdWindowFence));
}

TEST_F(MainWindowTest, SymbolicMatrixInversionIsSwitchedAndReported) {
  // This switch is set through free functions and is not one of the fixture's records. The test
  // therefore keeps the value it finds, starts from off and puts the old value back for the tests
  // after it.
  const bool initial = SymbolicMatrixInversion();
  SetSymbolicMatrixInversion(false);
  Commands().ExecuteAccelerator(kCmdSymbolicInversion);
  EXPECT_TRUE(SymbolicMatrixInversion());
  Commands().ExecuteAccelerator(kCmdSymbolicInversion);
  EXPECT_FALSE(SymbolicMatrixInversion());
  ASSERT_EQ(boxes.Records().size(), 2u);
  EXPECT_EQ(boxes.Records()[0].text, "Symbolic matrix inversion is now On");
  EXPECT_EQ(boxes.Records()[1].text, "Symbolic matrix inversion is now Off");
  EXPECT_EQ(boxes.Records()[0].caption, "TAV: The Demo");
  SetSymbolicMatrixInversion(initial);
}

// One command has to bring several places into line: the settings, the background of the Viewport
// window class and the settings by which objects are displayed.
TEST_F(MainWindowTest, BackgroundColourOfTheViewports) {
  Commands().Execute(kCmdBackgroundBlack);
  EXPECT_EQ(TheSettings()->Background, platform::StockBrush::Black);
  EXPECT_EQ(platform::ClassBackground("Viewport"), platform::StockBrush::Black);
  EXPECT_EQ(DisplaySettings().background,
            ObjectDisplaySettings::kBlackBackground);
  Commands().Execute(kCmdBackgroundWhite);
  EXPECT_EQ(TheSettings()->Background, platform::StockBrush::White);
  EXPECT_EQ(platform::ClassBackground("Viewport"), platform::StockBrush::White);
}

// Here the messages are sent straight to the bar, so the fields can be read without delivering
// posted ones first.
TEST_F(MainWindowTest, MessageBarShowsWhatItIsSent) {
  platform::WindowHandle bar = window->Bar().Handle();
  const auto &messages = platform::AppMessages();
  // Three significant digits are shown: 12.3456 becomes 12.3, while 0.5 and -1.25 fit and stay
  // whole.
  const Vector3 point{12.3456f, 0.5f, -1.25f};
  platform::SendMessage(bar, messages.mbarSetCoord, 0,
                        platform::ToLParam(&point));
  EXPECT_EQ(Field(kCoordinateField), "12.3, 0.5, -1.25");
  // The sphere is not part of the scene; the bar gets its address and takes the name and the type
  // from it.
  Sphere sphere;
  sphere.SetName("Ball");
  // The message carries the object as a REAL_OBJECT.
  platform::SendMessage(
      bar, messages.mbarShowObjectName, 0,
      platform::ToLParam(static_cast<REAL_OBJECT *>(&sphere)));
  EXPECT_EQ(Field(kPromptField), "Object: Ball, Type: Sphere");
  platform::SendMessage(bar, messages.mbarSetString, prompt::kNoObjectFound);
  EXPECT_EQ(Field(kPromptField), "No object found");
  // The plane commands set axes 0 to 2, so 3 has no plane to name, and the mode 4 has no name
  // either. The bar must show its error texts, which differ in their first letter.
  TheState().WorkingPlaneAxis = 3;
  TheState().InteractionMode = 4;
  platform::SendMessage(bar, messages.mbarUpdateWorkingPlane);
  platform::SendMessage(bar, messages.mbarUpdateMode);
  EXPECT_EQ(Field(kWorkingPlaneField), "error");
  EXPECT_EQ(Field(kModeField), "Error");
}

TEST_F(MainWindowTest, RendererModeReleasesTheLibrariesOnlyOnAChange) {
  // Set explicitly, because the scripts below expect the dialog to open with button 101 checked.
  TheScene()->Renderer = RendererIndex::Polyray;
  WorkSpace &workSpace = *TheWorkSpace();
  auto &libraries = workSpace.Libraries();
  auto loadLibraries = [&] {
    libraries.ScanLibraries(std::vector<std::string>{"missing.tex"},
                            workSpace.RendererInfoFor(TheScene()->Renderer));
  };
  // Builds a script that checks how the dialog opens, clicks one renderer and closes it. The two
  // ids are captured by value, since the script runs later, inside Execute, when the arguments are
  // gone.
  auto choose = [](int button, int closeWith) {
    return [=](platform::Dialog &dialog) {
      // This holds in all three runs, also in the one after 103 was chosen and cancelled, so
      // Cancel has left the renderer alone.
      EXPECT_TRUE(dialog.IsButtonChecked(101));
      EXPECT_FALSE(dialog.IsItemEnabled(102));
      EXPECT_FALSE(dialog.IsItemEnabled(106));
      EXPECT_FALSE(dialog.IsItemEnabled(107));
      dialog.UserClick(button);
      dialog.UserClick(closeWith);
    };
  };
  // Loaded once for all three runs: the libraries must survive the first two and be released by
  // the third.
  loadLibraries();
  platform::ScopedDialogScripts scripts;
  scripts.Add(choose(101, platform::kIdOk)); // the same renderer
  scripts.Add(choose(103, platform::kIdCancel));
  Commands().Execute(kCmdRendererMode);
  Commands().Execute(kCmdRendererMode);
  EXPECT_EQ(TheScene()->Renderer, RendererIndex::Polyray);
  EXPECT_TRUE(libraries.LibrariesLoaded(libraries.CurrentCategory()));

  // The one run that both picks another renderer and confirms it.
  scripts.Add(choose(103, platform::kIdOk));
  Commands().Execute(kCmdRendererMode);
  EXPECT_EQ(TheScene()->Renderer, RendererIndex::Rayce);
  EXPECT_FALSE(libraries.LibrariesLoaded(libraries.CurrentCategory()));
  EXPECT_EQ(scripts.Answered(), (std::vector<std::string>(3, "Renderer Mode")));
}

TEST_F(MainWindowTest, IncludeFilesEditsTheTextOfTheRenderer) {
  Scene &scene = *TheScene();
  scene.Renderer = RendererIndex::Polyray;
  const std::string original = scene.CurrentIncludeText();
  platform::ScopedDialogScripts scripts;
  // The scripts answer the dialogs in the order in which they were added: a cancelled edit, a
  // confirmed edit and the About box.
  scripts.Add([&](platform::Dialog &dialog) {
    EXPECT_EQ(dialog.GetItemText(101), original);
    dialog.UserType(101, "include \"mine.inc\"");
    dialog.UserClick(platform::kIdCancel);
  });
  scripts.Add([](platform::Dialog &dialog) {
    dialog.UserType(101, "include \"mine.inc\"\r\ninclude \"yours.inc\"");
    dialog.UserClick(platform::kIdOk);
  });
  scripts.Add([](platform::Dialog &dialog) {
    EXPECT_TRUE(dialog.HasItem(101));
    dialog.UserClick(platform::kIdOk);
  });
  Commands().Execute(kCmdIncludeFiles);
  EXPECT_EQ(scene.CurrentIncludeText(), original);
  Commands().Execute(kCmdIncludeFiles);
  EXPECT_EQ(scene.CurrentIncludeText(),
            "include \"mine.inc\"\r\ninclude \"yours.inc\"");
  // Each renderer has an include text of its own. That of POV still being the default shows that
  // the edit went to Polyray's alone.
  EXPECT_EQ(scene.IncludeText[0],
            Scene::DefaultIncludeText(RendererIndex::POV));
  Commands().Execute(kCmdAbout);
  EXPECT_EQ(scripts.Answered(),
            (std::vector<std::string>{"Include Files", "Include Files",
                                      "About TAV"}));
}

TEST_F(MainWindowTest, HelpCommandsOpenTheirTopics) {
  platform::ScopedHelpRecorder help;
  Commands().ExecuteAccelerator(kCmdHelpIndex);
  Commands().Execute(kCmdHelpAccelerators);
  Commands().Execute(kCmdUsingHelp);
  platform::ScopedDialogScripts scripts;
  scripts.Add([](platform::Dialog &dialog) {
    // Help leaves the dialog open, so the script still has to close it; Cancel keeps the renderer
    // as it was.
    dialog.UserClick(platform::kIdHelp);
    dialog.UserClick(platform::kIdCancel);
  });
  Commands().Execute(kCmdRendererMode);
  using Record = platform::RecordingHelpHandler::Record;
  // Requests are recorded in the order of the commands as help file and topic; the index and Using
  // Help name no topic.
  EXPECT_EQ(help.Records(),
            (std::vector<Record>{{"tav.hlp", ""},
                                 {"tav.hlp", "Accelerators"},
                                 {"winhelp.hlp", ""},
                                 {"tav.hlp", "Renderer mode"}}));
}

// No enabled item of the window's menu is silent: each has a handler. A
// grayed item without a function yet, given some other way, says so and
// changes nothing; so does a command that has no row.
TEST_F(MainWindowTest, NoEnabledItemIsSilent) {
  // Gives the world one object, so that the count at the end would betray a command that changed
  // the scene.
  Add(new Composite);
  for (const platform::MenuItem *item :
       test::CommandItems(MainMenuTemplate().items)) {
    const int id = item->command;
    QAction *action = Menu().Action(id);
    ASSERT_NE(action, nullptr) << id;
    if (action->isEnabled()) {
      EXPECT_NE(MainCommands::FindCommand(id), nullptr) << id;
    }
  }
  // Execute does not stop at a grayed item, so Find reaches the notice that it is not available.
  Commands().Execute(kCmdFind);
  constexpr int kNoCommand = 12345;
  // Guards the premise: should the number ever be given a row, the test stops here instead of
  // running that command.
  ASSERT_EQ(MainCommands::FindCommand(kNoCommand), nullptr);
  Commands().Execute(kNoCommand);
  ASSERT_EQ(boxes.Records().size(), 2u);
  for (const auto &box : boxes.Records()) {
    EXPECT_EQ(box.text, "This command is not available yet.");
    EXPECT_EQ(box.caption, "TAV: The Demo");
    EXPECT_EQ(box.Icon(), platform::MbIconInformation);
  }
  EXPECT_EQ(TheWorld().ChildCount(), 1u);
  EXPECT_EQ(window->windowTitle().toStdString(), "TAV: The Demo [UNNAMED.TAV]");
}

// A directory of its own for a test, removed afterwards.
class ScratchDirectory {
public:
  ScratchDirectory() : root_(test::MakeTempDirectory()) {}
  ~ScratchDirectory() {
    // With an error code remove_all reports a failure there instead of throwing a filesystem
    // error, which would end the program if it left the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  const std::filesystem::path &Root() const { return root_; }

private:
  std::filesystem::path root_;
};

TEST(MainWindowFileTest, OpenAndSaveGoThroughTheSceneFile) {
  // Declared first and so removed last, after the window that works on its files is gone.
  ScratchDirectory scratch;
  ScopedRecordsWithoutViews records;
  platform::ScopedMessageBoxRecorder boxes;
  // The window reads and writes a plain text with one object name per line, so files can be
  // written and compared by hand.
  ScopedSceneFileIo io(std::make_unique<NamesSceneFile>());
  platform::ScopedFileDialogScript files;
  MainWindow window;
  const std::filesystem::path directory = scratch.Root() / "scenes";
  std::filesystem::create_directories(directory);
  const std::filesystem::path path = directory / "castle.tav";
  // The stream is a temporary: it is flushed and closed at the end of the statement, before Open
  // reads the file.
  std::ofstream(path) << "Keep\nTower\n";

  files.Choose((directory / "missing.tav").string());
  window.Commands().Execute(kCmdOpen);
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].text, "Could not open this file: " +
                                         (directory / "missing.tav").string() +
                                         "\n\rNo such file or directory");
  EXPECT_EQ(boxes.Records()[0].caption, "Error");

  files.Choose(path.string());
  window.Commands().Execute(kCmdOpen);
  EXPECT_EQ(window.windowTitle().toStdString(), "TAV: The Demo [castle.tav]");
  World &world = TheScene()->World();
  ASSERT_EQ(world.ChildCount(), 2u);
  EXPECT_EQ(world.Child(1)->GetName(), "Tower");
  EXPECT_EQ(window.Commands().ScenePath(), path.string());
  EXPECT_FALSE(window.Commands().SceneModified());
  const auto &request = files.Records().back().request;
  EXPECT_EQ(files.Records().back().kind, platform::FileDialogKind::Open);
  EXPECT_EQ(request.defaultExtension, "tav");
  EXPECT_EQ(request.filters[0].pattern, "*.tav");
  EXPECT_FALSE(request.initialDirectory.ends_with('/'));

  // A named scene is saved where it came from, without a dialog.
  world.Child(0)->SetName("Gate");
  EXPECT_TRUE(window.Commands().SceneModified());
  const std::size_t dialogs = files.Records().size();
  window.Commands().Execute(kCmdSave);
  EXPECT_EQ(files.Records().size(), dialogs);
  std::ifstream in(path);
  std::stringstream written;
  written << in.rdbuf();
  EXPECT_EQ(written.str(), "Gate\nTower\n");
  EXPECT_FALSE(window.Commands().SceneModified());
  EXPECT_EQ(boxes.Records().size(), 1u);

  // On a full disk the saved file stays as it was and the scene changed.
  world.Child(0)->SetName("Moat");
  {
    // The fault lasts for this block only. Its ENOSPC is where the text No space left on device in
    // the box comes from.
    platform::ScopedWriteFault full(ENOSPC, 2);
    window.Commands().Execute(kCmdSave);
  }
  ASSERT_EQ(boxes.Records().size(), 2u);
  EXPECT_EQ(boxes.Records()[1].text,
            "Could not write this file: " + path.string() +
                "\n\rNo space left on device");
  EXPECT_EQ(boxes.Records()[1].caption, "Error");
  std::ifstream again(path);
  std::stringstream kept;
  kept << again.rdbuf();
  // Gate rather than Moat: the failed save has not touched the content written before.
  EXPECT_EQ(kept.str(), "Gate\nTower\n");
  EXPECT_TRUE(window.Commands().SceneModified());
  // One entry, castle.tav itself, means that the failed save left no half-written file beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory), {}),
            1);
}

// Closing the window (or Exit) with unsaved work asks first.
TEST(MainWindowCloseTest, UnsavedWorkIsOfferedForSaving) {
  // An unchanged scene closes without a question, and its answer 0 means that none is queued.
  // Cancel keeps the window open and Discard closes it. Save closes it only if a file is chosen:
  // cancelling Save As cancels the closing too, so the work is not lost.
  const struct {
    bool changed;
    int answer;
    bool chooseFile; // the Save As dialog is answered, else cancelled
    bool closes;
  } cases[] = {
      {false, 0, false, true},
      {true, IdCancel, false, false},
      {true, platform::IdDiscard, false, true},
      {true, platform::IdSave, true, true},
      {true, platform::IdSave, false, false},
  };
  for (const auto &c : cases) {
    // All of this is built anew in each round, so no scene, answer or record carries over to the
    // next row.
    ScratchDirectory scratch;
    ScopedRecordsWithoutViews records;
    platform::ScopedMessageBoxRecorder boxes;
    ScopedSceneFileIo io(std::make_unique<NamesSceneFile>());
    platform::ScopedFileDialogScript files;
    const std::filesystem::path saved = scratch.Root() / "work.tav";
    // Queued in every round, though only the rows answered with Save come to the file dialog.
    if (c.chooseFile)
      files.Choose(saved.string());
    else
      files.Cancel();
    MainWindow window;
    bool closed = false;
    window.onClosed = [&] { closed = true; };
    window.show();
    if (c.changed) {
      auto *group = new Composite;
      group->SetName("Tower");
      TheScene()->World().Link(group);
    }
    if (c.answer != 0)
      boxes.Answer(c.answer);
    window.Commands().Execute(kCmdExit);

    EXPECT_EQ(closed, c.closes) << c.answer;
    // Closing hides the window but does not destroy the object, which lives until the end of the
    // round and can still be asked for its title.
    EXPECT_EQ(window.isVisible(), !c.closes) << c.answer;
    if (!c.changed) {
      EXPECT_TRUE(boxes.Records().empty());
      continue;
    }
    ASSERT_EQ(boxes.Records().size(), 1u);
    EXPECT_EQ(boxes.Records()[0].text, "Save changes to UNNAMED.TAV ?");
    EXPECT_EQ(boxes.Records()[0].caption, "TAV: The Demo");
    EXPECT_EQ(boxes.Records()[0].Buttons(), platform::MbSaveDiscardCancel);
    if (c.answer == platform::IdSave) {
      // The scene has no file yet, so Save has to ask for one and proposes the unnamed title.
      ASSERT_EQ(files.Records().size(), 1u);
      EXPECT_EQ(files.Records()[0].kind, platform::FileDialogKind::Save);
      EXPECT_EQ(files.Records()[0].request.fileName, "UNNAMED.TAV");
      EXPECT_EQ(std::filesystem::exists(saved), c.chooseFile);
    }
    if (c.answer == platform::IdSave && c.chooseFile) {
      // The new name in the title shows that the scene was really saved under it before the window
      // closed.
      EXPECT_EQ(window.windowTitle().toStdString(), "TAV: The Demo [work.tav]");
    }
  }
}

} // namespace
} // namespace tav
