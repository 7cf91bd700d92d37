#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "document/program_records.h"
#include "document/scene.h"
#include "document/work_space.h"
#include "export/export_commands.h"
#include "export/texture_preview_scene.h"
#include "platform/dialog.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/qt/template_dialog.h"
#include "render/render_dialog.h"
#include "render/render_start.h"
#include "render/ui/render_window.h"
#include "shown_dialog.h"
#include "support/temp_environment.h"
#include "views/scoped_records_without_views.h"

namespace tav {
namespace {

namespace fs = std::filesystem;
using platform::qt::TemplateDialog;

// The limit for each single wait, not for a whole test.
constexpr int kRenderTimeout = 60000; // milliseconds

// Signal 0 sends nothing and only asks whether the process exists. ESRCH alone counts as gone; a
// lack of permission would mean that it is still there. A child that has ended but was not yet
// waited for still exists, so true also means that it was reaped.
bool ProcessGone(qint64 pid) {
  return ::kill(static_cast<pid_t>(pid), 0) == -1 && errno == ESRCH;
}

// Real POV-Ray runs of the demo scene, started from the Render dialog and
// followed in the render window.
class RenderWindowTest : public ::testing::Test {
protected:
  // Done here and not in a constructor, because a skip or a failed ASSERT in SetUp() keeps the
  // test body from running.
  void SetUp() override {
    RendererInfo &pov = Pov();
    if (!PovProgramAvailable(pov))
      GTEST_SKIP() << "povray is not installed";
    pov.SetScenesDirectory((root_ / "scenes/").string());
    pov.SetImagesDirectory((root_ / "images/").string());
    std::string error;
    std::unique_ptr<Scene> demo = LoadSceneForCommand(
        (fs::path(TAV_SOURCE_DIR) / "examples" / "demo.tav").string(), error);
    ASSERT_TRUE(demo) << error;
    // Comes before the settings below, which would otherwise be made on the scene that is being
    // replaced.
    ReplaceScene(std::move(demo));
    TheScene().Renderer = RendererIndex::POV;
    TheScene().RenderSettings.ImageWidth = 64;
    TheScene().RenderSettings.ImageHeight = 48;
  }
  // Called after a skipped SetUp() too, so the temporary directory is removed in that case as
  // well.
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  RendererInfo &Pov() {
    return records.TheWorkSpace().Renderers().RendererInfoFor(
        RendererIndex::POV);
  }
  Scene &TheScene() { return records.TheScene(); }

  // The Render button of the dialog, the export going to the scenes
  // directory under the name.
  void RenderFromDialog(const std::string &name = "DEMO.pov") {
    // The path and the script are queued first, since the dialog asks for both while
    // RunRenderDialog() is running. That call returns when the dialog has closed, with the render
    // possibly still going on.
    files.Choose((root_ / "scenes" / name).string());
    test::AddShownScript(scripts, [](TemplateDialog &shown) {
      QTest::mouseClick(shown.Item(RenderDialog::kRender), Qt::LeftButton);
    });
    RunRenderDialog(nullptr, TheScene(), records.TheWorkSpace());
  }

  // A render that takes long enough to be stopped.
  void MakeRenderLong() {
    // 4000 x 3000 is 12 million pixels, and a threshold of 0 with many samples adds work to each,
    // so the run is still going when the test acts on it.
    RenderSettings &settings = TheScene().RenderSettings;
    settings.ImageWidth = 4000;
    settings.ImageHeight = 3000;
    settings.AntiAlias = 1;
    settings.AntiAliasThreshold = 0.0f;
    settings.AntiAliasSamples = 81;
  }

  // Until POV-Ray gives its first count; before it, the status line names
  // no count ("Rendering..." while the first block of a large picture is
  // traced).
  bool WaitUntilRendering() {
    (void)QTest::qWaitFor(
        [this] {
          const QString status = window.StatusText();
          EXPECT_FALSE(status.contains(" of 0 pixels")) << status.toStdString();
          return !window.Running() || status.startsWith("Rendering:");
        },
        kRenderTimeout);
    return window.Running();
  }

  fs::path root_ = test::MakeTempDirectory();
  ScopedRecordsWithoutViews records;
  platform::ScopedMessageBoxRecorder boxes;
  platform::ScopedDialogScripts scripts;
  platform::ScopedFileDialogScript files;
  RenderWindow window;
  ScopedRenderFollower follower{
      [this](platform::WindowHandle, const RenderJob &job) {
        window.Start(job);
      }};
  QSignalSpy ended{&window, &RenderWindow::renderEnded};
};

TEST_F(RenderWindowTest, TheDemoSceneEndsWithItsPictureInTheWindow) {
  RenderFromDialog();
  // The dialog has returned by now; the window has to be open without blocking the rest of the
  // program.
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(window.isModal());
  EXPECT_EQ(window.windowTitle(), "Render");
  // Runs the event loop until the signal comes, which the window needs to follow the process.
  ASSERT_TRUE(ended.wait(kRenderTimeout));
  ASSERT_FALSE(window.Image().isNull()) << window.ErrorText().toStdString();
  EXPECT_EQ(window.Image().size(), QSize(64, 48));
  EXPECT_EQ(window.StatusText(), "Rendered 64 x 48 pixels");
  EXPECT_EQ(window.Progress(), 100);
  EXPECT_TRUE(window.ErrorText().isEmpty());
  EXPECT_FALSE(window.CancelButton()->isEnabled());
  // The picture is not one colour: the scene's objects are in it.
  const QImage &image = window.Image();
  EXPECT_NE(image.pixel(32, 40), image.pixel(2, 2));

  // Save image as... writes it as PNG where the file dialog says.
  const fs::path copy = root_ / "copy.png";
  files.Choose(copy.string());
  // A click on a disabled button does nothing, so the load below would fail without showing why.
  ASSERT_TRUE(window.SaveButton()->isEnabled());
  QTest::mouseClick(window.SaveButton(), Qt::LeftButton);
  QImage saved;
  ASSERT_TRUE(saved.load(QString::fromStdString(copy.string()), "PNG"));
  EXPECT_EQ(saved.size(), QSize(64, 48));
  // The last request is the one for saving the picture; the one before it was for the export.
  EXPECT_EQ(files.Records().back().request.defaultExtension, "png");
  EXPECT_TRUE(boxes.Records().empty());
}

// A failed run ends with the same signal as a good one, but leaves no picture. The error text has
// to name both the missing file and the exported scene with its line, so that the user can find
// the spot.
TEST_F(RenderWindowTest, AMissingIncludeFileShowsPovRaysError) {
  TheScene().SetIncludeText("#include \"no_such_file_here.inc\"");
  RenderFromDialog();
  ASSERT_TRUE(ended.wait(kRenderTimeout));
  EXPECT_TRUE(window.Image().isNull());
  EXPECT_EQ(window.StatusText(), "Render failed");
  const std::string error = window.ErrorText().toStdString();
  EXPECT_NE(error.find("no_such_file_here.inc"), std::string::npos) << error;
  EXPECT_NE(error.find("DEMO.pov' line"), std::string::npos) << error;
  EXPECT_FALSE(window.SaveButton()->isEnabled());
}

// A povray.ini that turns verbose output off leaves POV-Ray without pixel
// counts, unless the command line turns it on again.
TEST_F(RenderWindowTest, ALargeRenderCountsItsPixelsWhateverPovrayIniSays) {
  const fs::path system = "/etc/povray/3.7/povray.ini";
  std::ifstream in(system);
  if (!in)
    GTEST_SKIP() << "no " << system;
  const fs::path quiet = root_ / "quiet.ini";
  {
    std::ofstream out(quiet);
    out << in.rdbuf() << "\nVerbose=Off\n";
  }
  const char *previous = std::getenv("POVINI");
  const std::string kept = previous != nullptr ? previous : "";
  setenv("POVINI", quiet.c_str(), 1);
  MakeRenderLong();
  RenderFromDialog();
  EXPECT_TRUE(WaitUntilRendering()) << window.ErrorText().toStdString();
  EXPECT_TRUE(window.StatusText().startsWith("Rendering: "))
      << window.StatusText().toStdString();
  if (previous != nullptr)
    setenv("POVINI", kept.c_str(), 1);
  else
    unsetenv("POVINI");
  QTest::mouseClick(window.CancelButton(), Qt::LeftButton);
  ASSERT_TRUE(ended.wait(kRenderTimeout));
}

// Three renders are asked for: the first runs, the second is declined, and the third replaces the
// first and is then cancelled.
TEST_F(RenderWindowTest, CancelStopsTheRunAndAnotherRenderAsksFirst) {
  MakeRenderLong();
  RenderFromDialog();
  ASSERT_TRUE(WaitUntilRendering()) << window.ErrorText().toStdString();
  const qint64 first = window.ProcessId();
  ASSERT_NE(first, 0);

  // Another render while this one runs: No keeps it and starts nothing.
  boxes.Answer(platform::IdNo);
  RenderFromDialog("SECOND.pov");
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].text,
            "A render is still running.\n\rStop it and start the new one ?");
  EXPECT_EQ(boxes.Records()[0].caption, "Render");
  // The same process id shows that the first run was neither stopped nor restarted.
  EXPECT_EQ(window.ProcessId(), first);

  // Yes stops it for the new one.
  boxes.Answer(platform::IdYes);
  RenderFromDialog("THIRD.pov");
  const qint64 second = window.ProcessId();
  ASSERT_NE(second, 0);
  EXPECT_NE(second, first);
  // The old process may need a moment to go, so its end is waited for and not checked at once.
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return ProcessGone(first); }, kRenderTimeout));
  ASSERT_TRUE(WaitUntilRendering());

  QTest::mouseClick(window.CancelButton(), Qt::LeftButton);
  ASSERT_TRUE(ended.wait(kRenderTimeout));
  EXPECT_EQ(window.StatusText(), "Render cancelled");
  EXPECT_EQ(window.ProcessId(), 0);
  // By the time the end is signalled the process has to be gone already, so this is checked
  // without waiting.
  EXPECT_TRUE(ProcessGone(second));
  EXPECT_TRUE(window.Image().isNull());
  // Only the cancelled run signals its end; the first one, stopped in favour of the third, does
  // not.
  EXPECT_EQ(ended.count(), 1);
}

} // namespace
} // namespace tav
