#include <QTest>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "app/directories_dialog.h"
#include "app/main_menu.h"
#include "app/ui/main_window.h"
#include "document/program_records.h"
#include "document/scene.h"
#include "document/work_space.h"
#include "export/render_command.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "platform/safe_write.h"
#include "platform/user_directories.h"
#include "shown_dialog.h"
#include "support/temp_environment.h"
#include "views/scoped_records_without_views.h"

namespace tav {
namespace {

using test::AddShownScript;
using test::ClickItem;
using test::TemplateDialog;
using test::TypeInto;
using D = DirectoriesDialog;
namespace fs = std::filesystem;

constexpr int kPov = D::kFirstRenderer;
constexpr int kPolyray = D::kFirstRenderer + 1;

// The main window with a TAV.INI of the test's own, which it removes.
class DirectoriesDialogTest : public ::testing::Test {
protected:
  DirectoriesDialogTest() {
    std::filesystem::remove(ini);
    window = std::make_unique<MainWindow>();
    records.TheScene().Renderer = RendererIndex::Polyray;
  }
  ~DirectoriesDialogTest() override {
    std::error_code ignored;
    std::filesystem::remove(ini, ignored);
    std::filesystem::remove_all(scratch, ignored);
  }

  void Run(std::function<void(TemplateDialog &)> steps) {
    AddShownScript(scripts, std::move(steps));
    window->Commands().Execute(kCmdDirectories);
  }
  RendererInfo &Info(RendererIndex index) {
    return records.TheWorkSpace().RendererInfoFor(index);
  }
  static std::string Ini(std::string_view section, std::string_view key) {
    return platform::ReadProfileString(section, key, "(missing)", "TAV.INI");
  }

  const std::filesystem::path ini = platform::ProfilePath("TAV.INI");
  const std::filesystem::path scratch = test::MakeTempDirectory();
  ScopedRecordsWithoutViews records;
  platform::ScopedMessageBoxRecorder boxes;
  platform::ScopedDialogScripts scripts;
  std::unique_ptr<MainWindow> window;
};

// The four renderers are edited at once; OK writes them all to TAV.INI and
// the next export opens in the new scenes directory.
TEST_F(DirectoriesDialogTest, OkWritesTavIniAndExportUsesTheNewDirectory) {
  const std::string scenes = (scratch / "polyray scenes").string() + "/";
  const std::string povImages = Info(RendererIndex::POV).ImagesDirectory();
  const std::string povName = Info(RendererIndex::POV).ExecutableName();
  const std::string polyrayName = Info(RendererIndex::Polyray).ExecutableName();
  Run([&](TemplateDialog &dialog) {
    EXPECT_EQ(dialog.Title(), "Directories");
    EXPECT_TRUE(dialog.IsButtonChecked(kPolyray));
    EXPECT_FALSE(dialog.IsItemEnabled(D::kImageViewer));
    EXPECT_EQ(dialog.GetItemText(D::kExecutableName), polyrayName);
    TypeInto(dialog, D::kScenesDirectory, QString::fromStdString(scenes));
    ClickItem(dialog, kPov);
    EXPECT_EQ(dialog.GetItemText(D::kExecutableName), povName);
    EXPECT_EQ(dialog.GetItemText(D::kImagesDirectory), povImages);
    TypeInto(dialog, D::kExecutableName, "povray37");
    ClickItem(dialog, kPolyray);
    // What was typed for each renderer stays while another is shown.
    EXPECT_EQ(dialog.GetItemText(D::kScenesDirectory), scenes);
    EXPECT_EQ(dialog.GetItemText(D::kExecutableName), polyrayName);
    ClickItem(dialog, platform::kIdOk);
  });
  EXPECT_TRUE(boxes.Records().empty());
  EXPECT_EQ(records.TheScene().Renderer, RendererIndex::Polyray);
  EXPECT_EQ(Info(RendererIndex::Polyray).ScenesDirectory(), scenes);
  EXPECT_EQ(Info(RendererIndex::POV).ExecutableName(), "povray37");

  ASSERT_TRUE(std::filesystem::exists(ini));
  EXPECT_EQ(Ini("Polyray", "Polyray_Scenes_Directory"), scenes);
  EXPECT_EQ(Ini("POV", "POV_Executable_Name"), "povray37");
  EXPECT_EQ(Ini("POV", "POV_Images_Directory"), povImages);
  for (std::string_view section : {"POV", "Polyray", "Vivid", "Rayce"})
    for (std::string_view key :
         {"_Executable_Directory", "_Include_Directory", "_Images_Directory",
          "_Scenes_Directory", "_Executable_Name"})
      EXPECT_NE(Ini(section, std::string(section) + std::string(key)),
                "(missing)")
          << section << key;

  platform::ScopedFileDialogScript files;
  files.Cancel();
  window->Commands().Execute(kCmdExport);
  ASSERT_EQ(files.Records().size(), 1u);
  EXPECT_EQ(files.Records()[0].request.initialDirectory,
            scenes.substr(0, scenes.size() - 1));
}

// Directories typed without their '/' are stored with it, so that the batch
// file of the next render lands inside the scenes directory.
TEST_F(DirectoriesDialogTest, TypedDirectoriesAreStoredWithTheirSlash) {
  const fs::path scenes = scratch / "polyray scenes";
  fs::create_directories(scenes);
  Run([&](TemplateDialog &dialog) {
    TypeInto(dialog, D::kScenesDirectory,
             QString::fromStdString(scenes.string()));
    TypeInto(dialog, D::kImagesDirectory, "/tmp/images");
    TypeInto(dialog, D::kExecutableDirectory, "/opt/polyray/bin");
    ClickItem(dialog, platform::kIdOk);
  });
  const RendererInfo &info = Info(RendererIndex::Polyray);
  EXPECT_EQ(info.ScenesDirectory(), scenes.string() + "/");
  EXPECT_EQ(info.ImagesDirectory(), "/tmp/images/");
  EXPECT_EQ(info.ExecutableDirectory(), "/opt/polyray/bin/");
  EXPECT_EQ(Ini("Polyray", "Polyray_Scenes_Directory"), scenes.string() + "/");
  EXPECT_EQ(Ini("Polyray", "Polyray_Images_Directory"), "/tmp/images/");

  ASSERT_TRUE(WriteRenderBatch(records.TheScene(),
                               records.TheWorkSpace().Renderers(), "A.pi"));
  EXPECT_TRUE(fs::is_regular_file(scenes / "trace.bat"));
  EXPECT_FALSE(fs::exists(scratch / "polyray scenestrace.bat"));
}

TEST_F(DirectoriesDialogTest, CancelKeepsEveryValueAndWritesNothing) {
  const std::string before = Info(RendererIndex::Rayce).IncludeDirectory();
  Run([](TemplateDialog &dialog) {
    ClickItem(dialog, D::kFirstRenderer + 3);
    TypeInto(dialog, D::kIncludeDirectory, "/elsewhere/");
    ClickItem(dialog, platform::kIdCancel);
  });
  EXPECT_EQ(Info(RendererIndex::Rayce).IncludeDirectory(), before);
  EXPECT_FALSE(std::filesystem::exists(ini));
}

// Browse starts the system's directory chooser at the shown directory (its
// nearest existing parent when it does not exist yet) and puts the chosen
// one in the field with the slash that file names follow.
TEST_F(DirectoriesDialogTest, BrowseChoosesADirectory) {
  platform::ScopedFileDialogScript files;
  files.Choose(scratch.string());
  files.Cancel();
  Info(RendererIndex::Polyray)
      .SetImagesDirectory((scratch / "not" / "yet" / "images").string() + "/");
  Run([&](TemplateDialog &dialog) {
    ClickItem(dialog, D::kFirstBrowse + 2);
    EXPECT_EQ(dialog.GetItemText(D::kImagesDirectory), scratch.string() + "/");
    ClickItem(dialog, D::kFirstBrowse + 3);
    EXPECT_EQ(dialog.GetItemText(D::kScenesDirectory),
              Info(RendererIndex::Polyray).ScenesDirectory());
    ClickItem(dialog, platform::kIdOk);
  });
  ASSERT_EQ(files.Records().size(), 2u);
  EXPECT_EQ(files.Records()[0].kind, platform::FileDialogKind::Directory);
  EXPECT_EQ(files.Records()[0].request.initialDirectory, scratch.string());
  EXPECT_EQ(Info(RendererIndex::Polyray).ImagesDirectory(),
            scratch.string() + "/");
}

// Typing stops at 115 characters (12 for the name), but a longer value
// that came from TAV.INI is shown and kept whole.
TEST_F(DirectoriesDialogTest, TheTypingLimitCutsNoStoredValue) {
  const std::string stored = "/" + std::string(124, 'd') + "/";
  Info(RendererIndex::Polyray).SetIncludeDirectory(stored);
  Run([&](TemplateDialog &dialog) {
    EXPECT_EQ(dialog.GetItemText(D::kIncludeDirectory), stored);
    TypeInto(dialog, D::kImagesDirectory, QString(130, QLatin1Char('i')));
    TypeInto(dialog, D::kExecutableName, "abcdefghijklmnop");
    EXPECT_EQ(dialog.GetItemText(D::kImagesDirectory), std::string(115, 'i'));
    EXPECT_EQ(dialog.GetItemText(D::kExecutableName), "abcdefghijkl");
    ClickItem(dialog, platform::kIdOk);
  });
  EXPECT_EQ(Info(RendererIndex::Polyray).IncludeDirectory(), stored);
  EXPECT_EQ(Ini("Polyray", "Polyray_Include_Directory"), stored);
}

// A full disk keeps the old TAV.INI and says why.
TEST_F(DirectoriesDialogTest, AFailedWriteIsReported) {
  platform::WriteProfileString("Vivid", "Vivid_Executable_Name", "old.exe",
                               "TAV.INI");
  {
    platform::ScopedWriteFault full(ENOSPC, 2);
    Run([](TemplateDialog &dialog) { ClickItem(dialog, platform::kIdOk); });
  }
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].text,
            "Could not write this file: " + ini.string() +
                "\n\rNo space left on device");
  EXPECT_EQ(boxes.Records()[0].caption, "Error");
  EXPECT_EQ(boxes.Records()[0].Icon(), platform::MbIconExclamation);
  EXPECT_EQ(Ini("Vivid", "Vivid_Executable_Name"), "old.exe");
  EXPECT_EQ(Ini("POV", "POV_Executable_Name"), "(missing)");
}

} // namespace
} // namespace tav
