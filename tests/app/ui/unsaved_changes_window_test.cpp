#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/main_menu.h"
#include "app/recent_scenes.h"
#include "app/scene_file_io.h"
#include "app/ui/main_window.h"
#include "document/program_records.h"
#include "document/scene.h"
#include "document/scene_change.h"
#include "document/state.h"
#include "names_scene_file.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/qt/qt_menu.h"
#include "platform/registered_messages.h"
#include "scene/composite.h"
#include "scene/object_selection.h"
#include "scene/sphere.h"
#include "scene/world.h"
#include "support/temp_environment.h"
#include "views/scoped_records_without_views.h"

namespace tav {
namespace {

namespace fs = std::filesystem;
using platform::IdCancel;
using platform::IdDiscard;
using platform::IdSave;
using platform::IdYes;
using Names = std::vector<std::string>;

void DeliverPosted() {
  while (platform::DeliverPostedMessages() > 0) {
  }
}

using test::NamesSceneFile;

std::string Title(const MainWindow &window) {
  return window.windowTitle().toStdString();
}

Names WorldNames() {
  Names names;
  for (REAL_OBJECT *child : TheScene()->World().Children())
    names.emplace_back(child->GetName());
  return names;
}

std::string FileText(const fs::path &path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The main window on screen with a configuration of its own (so that the
// recent scenes start empty) and a folder of scene files.
class UnsavedChangesTest : public testing::Test {
protected:
  UnsavedChangesTest() {
    fs::create_directories(scenes_);
    std::ofstream(scenes_ / "other.tav") << "Other\n";
    std::ofstream(scenes_ / "castle.tav") << "Keep\nTower\n";
    OpenWindow();
  }
  ~UnsavedChangesTest() override { window_.reset(); }

  void OpenWindow() {
    window_.reset();
    window_ = std::make_unique<MainWindow>();
    window_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    DeliverPosted();
  }
  fs::path Scene(const char *name) const { return scenes_ / name; }
  // One recorded change, as a create command makes it.
  void AddObject(const std::string &name) {
    ChangeScope change("Create " + name);
    auto *group = new Composite;
    group->SetName(name);
    TheScene()->World().Link(group);
  }
  void Choose(int command) {
    QAction *item = window_->MainMenu().Action(command);
    ASSERT_NE(item, nullptr) << command;
    item->trigger();
    DeliverPosted();
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    window_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    QTest::keyClick(window_->windowHandle(), key, modifiers);
    DeliverPosted();
  }
  // A later start of the program naming the scene, as the single-instance
  // socket hands it over.
  void SecondStart(const fs::path &path) {
    window_->OpenFromAnotherStart(path.string());
    for (int i = 0; i < 100; ++i)
      QCoreApplication::processEvents();
  }
  // The texts of the File menu, separators as "-".
  Names FileMenu() {
    Names texts;
    for (QAction *action : window_->MainMenu().Popup(0)->actions())
      texts.push_back(action->isSeparator() ? "-"
                                            : action->text().toStdString());
    return texts;
  }

  test::TempEnvironment environment_;
  fs::path scenes_ = environment_.Root() / "scenes";
  ScopedRecordsWithoutViews records_;
  platform::ScopedMessageBoxRecorder boxes_;
  platform::ScopedFileDialogScript files_;
  ScopedSceneFileIo io_{std::make_unique<NamesSceneFile>()};
  std::unique_ptr<MainWindow> window_;
};

// The title carries a mark while the scene differs from the file: a change
// sets it, undoing back to the saved state takes it away, saving too.
TEST_F(UnsavedChangesTest, TheTitleIsMarkedWhileThereAreUnsavedChanges) {
  EXPECT_EQ(Title(*window_), "TAV: The Demo [UNNAMED.TAV]");
  auto *ball = new Sphere;
  ball->SetName("Ball");
  ball->Translate({40, 0, 20});
  TheScene()->World().Link(ball);
  files_.Choose(Scene("ball.tav").string());
  Choose(kCmdSaveAs);
  EXPECT_EQ(Title(*window_), "TAV: The Demo [ball.tav]");

  ObjectSelection &selection = TheState().EnsureSelection();
  selection.Select(ball);
  platform::SendMessage(window_->Handle(),
                        platform::AppMessages().selectionChanged);
  Choose(kCmdMirror);
  EXPECT_EQ(Title(*window_), "TAV: The Demo [ball.tav] *");
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Title(*window_), "TAV: The Demo [ball.tav]");
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Title(*window_), "TAV: The Demo [ball.tav] *");
  Choose(kCmdSave);
  EXPECT_EQ(Title(*window_), "TAV: The Demo [ball.tav]");
  EXPECT_TRUE(boxes_.Records().empty());
}

// New, Open, Exit and a later start with a scene file, each with unsaved
// changes: Save saves first (Save As for the unnamed scene) and goes on
// only when the scene was saved, Discard goes on, Cancel changes nothing.
TEST_F(UnsavedChangesTest, NewOpenExitAndASecondStartOfferSaveDiscardCancel) {
  enum class Action { New, Open, Exit, SecondStart };
  const struct {
    Action action;
    const char *caption;
  } actions[] = {{Action::New, "New"},
                 {Action::Open, "Open File"},
                 {Action::Exit, "TAV: The Demo"},
                 {Action::SecondStart, "Open File"}};
  const struct {
    int answer;
    bool saveAsChosen; // the Save As dialog answered, else cancelled
  } answers[] = {
      {IdCancel, false}, {IdDiscard, false}, {IdSave, true}, {IdSave, false}};
  for (const auto &a : actions) {
    for (const auto &c : answers) {
      const std::string label = std::string(a.caption) + " " +
                                std::to_string(c.answer) + " " +
                                std::to_string(c.saveAsChosen);
      window_.reset();
      ReplaceScene(nullptr);
      OpenWindow();
      bool closed = false;
      window_->onClosed = [&] { closed = true; };
      AddObject("Work");
      ASSERT_EQ(Title(*window_), "TAV: The Demo [UNNAMED.TAV] *") << label;
      const fs::path saved = Scene("work.tav");
      fs::remove(saved);
      const std::size_t asked = boxes_.Records().size();
      const std::size_t dialogs = files_.Records().size();
      const bool savedFirst = c.answer == IdSave && c.saveAsChosen;
      const bool goesOn = c.answer == IdDiscard || savedFirst;
      boxes_.Answer(c.answer);
      if (c.answer == IdSave) {
        if (c.saveAsChosen)
          files_.Choose(saved.string());
        else
          files_.Cancel();
      }
      if (goesOn && a.action == Action::Open)
        files_.Choose(Scene("other.tav").string());

      switch (a.action) {
      case Action::New:
        Choose(kCmdNew);
        break;
      case Action::Open:
        Choose(kCmdOpen);
        break;
      case Action::Exit:
        Choose(kCmdExit);
        break;
      case Action::SecondStart:
        SecondStart(Scene("other.tav"));
        break;
      }

      ASSERT_EQ(boxes_.Records().size(), asked + 1) << label;
      const auto &box = boxes_.Records().back();
      EXPECT_EQ(box.text, "Save changes to UNNAMED.TAV ?") << label;
      EXPECT_EQ(box.caption, a.caption) << label;
      EXPECT_EQ(box.Buttons(), platform::MbSaveDiscardCancel) << label;
      EXPECT_EQ(box.Icon(), platform::MbIconQuestion) << label;

      EXPECT_EQ(fs::exists(saved), savedFirst) << label;
      if (savedFirst) {
        EXPECT_EQ(FileText(saved), "Work\n") << label;
      }
      // Only Save asks for a file before the command's own dialog.
      const std::size_t saveDialogs = c.answer == IdSave ? 1 : 0;
      const std::size_t openDialogs =
          goesOn && a.action == Action::Open ? 1 : 0;
      EXPECT_EQ(files_.Records().size(), dialogs + saveDialogs + openDialogs)
          << label;
      window_->onClosed = nullptr;
      if (!goesOn) {
        EXPECT_EQ(WorldNames(), Names{"Work"}) << label;
        EXPECT_EQ(Title(*window_), "TAV: The Demo [UNNAMED.TAV] *") << label;
        EXPECT_TRUE(window_->isVisible()) << label;
        EXPECT_FALSE(closed) << label;
        continue;
      }
      switch (a.action) {
      case Action::New:
        EXPECT_TRUE(WorldNames().empty()) << label;
        EXPECT_EQ(Title(*window_), "TAV: The Demo [UNNAMED.TAV]") << label;
        break;
      case Action::Open:
      case Action::SecondStart:
        EXPECT_EQ(WorldNames(), Names{"Other"}) << label;
        EXPECT_EQ(Title(*window_), "TAV: The Demo [other.tav]") << label;
        break;
      case Action::Exit:
        EXPECT_TRUE(closed) << label;
        EXPECT_FALSE(window_->isVisible()) << label;
        break;
      }
    }
  }
}

// A scene without unsaved changes is replaced without a question, however
// many objects it holds: a second start with a file opens it at once.
TEST_F(UnsavedChangesTest, AnUnchangedSceneIsReplacedWithoutAQuestion) {
  files_.Choose(Scene("castle.tav").string());
  Choose(kCmdOpen);
  ASSERT_EQ(WorldNames(), (Names{"Keep", "Tower"}));
  SecondStart(Scene("other.tav"));
  EXPECT_EQ(WorldNames(), Names{"Other"});
  EXPECT_EQ(Title(*window_), "TAV: The Demo [other.tav]");
  Choose(kCmdNew);
  EXPECT_TRUE(WorldNames().empty());
  // Changes undone are no changes.
  AddObject("Work");
  Key(Qt::Key_Z, Qt::ControlModifier);
  files_.Choose(Scene("castle.tav").string());
  Choose(kCmdOpen);
  EXPECT_EQ(WorldNames(), (Names{"Keep", "Tower"}));
  Choose(kCmdExit);
  EXPECT_FALSE(window_->isVisible());
  EXPECT_TRUE(boxes_.Records().empty());
}

// The File menu lists the scenes last opened or saved above Exit, the latest
// first; TAV.INI keeps them for the next start.
TEST_F(UnsavedChangesTest, TheFileMenuListsTheRecentScenes) {
  const Names plain = FileMenu();
  ASSERT_EQ(plain.back(), "E&xit");
  files_.Choose(Scene("castle.tav").string());
  Choose(kCmdOpen);
  files_.Choose(Scene("other.tav").string());
  Choose(kCmdOpen);
  AddObject("Work");
  files_.Choose(Scene("work.tav").string());
  Choose(kCmdSaveAs);

  Names expected(plain.begin(), plain.end() - 1);
  for (const char *item :
       {"-", "&1 work.tav", "&2 other.tav", "&3 castle.tav", "-", "E&xit"})
    expected.push_back(item);
  auto withFolder = [&](Names names) {
    // The items show the whole path: the folder goes in front of the names.
    for (std::string &text : names)
      if (text.size() > 3 && text[0] == '&' && text[2] == ' ' &&
          text.ends_with(".tav"))
        text = text.substr(0, 3) + (scenes_ / text.substr(3)).string();
    return names;
  };
  ASSERT_LE(scenes_.string().size() + 12, RecentScenes::kMaxShownPath);
  EXPECT_EQ(FileMenu(), withFolder(expected));

  // The third item opens castle.tav, which comes first.
  window_->MainMenu().Action(kCmdRecentScene1 + 2)->trigger();
  EXPECT_EQ(WorldNames(), (Names{"Keep", "Tower"}));
  EXPECT_EQ(Title(*window_), "TAV: The Demo [castle.tav]");
  EXPECT_TRUE(boxes_.Records().empty());

  // The next start finds the list again.
  window_.reset();
  OpenWindow();
  Names next(plain.begin(), plain.end() - 1);
  for (const char *item :
       {"-", "&1 castle.tav", "&2 work.tav", "&3 other.tav", "-", "E&xit"})
    next.push_back(item);
  EXPECT_EQ(FileMenu(), withFolder(next));

  // A scene that has gone is said so and leaves the list; the scene in
  // memory stays.
  fs::remove(Scene("work.tav"));
  window_->MainMenu().Action(kCmdRecentScene1 + 1)->trigger();
  ASSERT_EQ(boxes_.Records().size(), 1u);
  EXPECT_EQ(boxes_.Records()[0].text,
            "The scene file " + Scene("work.tav").string() +
                " is no longer there. It is taken off the list of recent "
                "scenes.");
  EXPECT_EQ(boxes_.Records()[0].Icon(), platform::MbIconExclamation);
  EXPECT_EQ(WorldNames(), (Names{"Keep", "Tower"}));
  Names left(plain.begin(), plain.end() - 1);
  for (const char *item : {"-", "&1 castle.tav", "&2 other.tav", "-", "E&xit"})
    left.push_back(item);
  EXPECT_EQ(FileMenu(), withFolder(left));
  window_.reset();
  OpenWindow();
  EXPECT_EQ(FileMenu(), withFolder(left));
}

} // namespace
} // namespace tav
