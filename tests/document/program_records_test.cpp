/*
 * Checks how the program's records (state, work space, scene and settings) are installed, replaced
 * and shut down, and how TAV.INI feeds them. ScopedProgramRecords puts fresh records in place and
 * brings the former ones back when it ends, so nested scopes stand for separate starts of the
 * program. SceneWorld and DisplaySettings are reached apart from the records and have to follow
 * whichever set is in force.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "document/program_records.h"
#include "document/render_defaults_ini.h"
#include "document/renderer_table.h"
#include "document/scene.h"
#include "document/settings.h"
#include "document/state.h"
#include "document/work_space.h"
#include "platform/profile.h"
#include "platform/user_directories.h"
#include "scene/object_selection.h"
#include "scene/scene_context.h"
#include "scene/world.h"

namespace tav {
namespace {

class ProgramRecordsTest : public testing::Test {
protected:
  // Removing a file that is not there is no error for std::filesystem::remove, so neither step has
  // to look first.
  void SetUp() override { std::filesystem::remove(ini_); }
  void TearDown() override { std::filesystem::remove(ini_); }

  std::filesystem::path ini_ = platform::ProfilePath("TAV.INI");
};

TEST_F(ProgramRecordsTest, AScopeInstallsFreshRecordsAndRestoresTheOldOnes) {
  State &outerState = TheState();
  ASSERT_EQ(TheScene(), nullptr);
  {
    // The argument is the path of the executable; the program directory is what remains up to its
    // last slash, so "/opt/tav/tav" gives "/opt/tav/".
    ScopedProgramRecords records("/opt/tav/tav");
    ASSERT_NE(TheWorkSpace(), nullptr);
    ASSERT_NE(TheScene(), nullptr);
    ASSERT_NE(TheSettings(), nullptr);
    EXPECT_NE(&TheState(), &outerState);
    EXPECT_EQ(&records.TheScene(), TheScene());
    EXPECT_EQ(TheWorkSpace()->ProgramDirectory(), "/opt/tav/");
    EXPECT_EQ(SceneWorld(), &TheScene()->World());

    TheState().SnapOn = true;
    TheSettings()->ShowSolids = false;
    // Published so that the inner scope finds a display value other than the default, which it
    // must replace and later bring back.
    TheSettings()->PublishDisplaySettings();
    {
      ScopedProgramRecords inner;
      EXPECT_FALSE(TheState().SnapOn);
      EXPECT_TRUE(TheSettings()->ShowSolids);
      EXPECT_TRUE(DisplaySettings().showSolids);
      EXPECT_EQ(SceneWorld(), &TheScene()->World());
    }
    EXPECT_TRUE(TheState().SnapOn);
    EXPECT_FALSE(DisplaySettings().showSolids);
    EXPECT_EQ(SceneWorld(), &TheScene()->World());
  }
  EXPECT_EQ(TheScene(), nullptr);
  EXPECT_EQ(TheWorkSpace(), nullptr);
  EXPECT_EQ(TheSettings(), nullptr);
  EXPECT_EQ(&TheState(), &outerState);
  EXPECT_EQ(SceneWorld(), nullptr);
  EXPECT_TRUE(DisplaySettings().showSolids);
}

TEST_F(ProgramRecordsTest, StartUpAndShutDown) {
  ScopedProgramRecords outer; // keeps the program's own records untouched
  StartUpRecords("/usr/games/tav");
  EXPECT_EQ(TheWorkSpace()->ProgramDirectory(), "/usr/games/");
  EXPECT_EQ(TheWorkSpace()->ScenesDirectory(),
            (platform::DataDirectory() / "scenes").string() + "/");
  EXPECT_EQ(TheScene()->FileName, "UNNAMED.TAV");
  EXPECT_EQ(SceneWorld(), &TheScene()->World());

  // Makes a selection first, so that the null check after the shutdown has something to prove.
  TheState().EnsureSelection();
  ShutDownRecords();
  EXPECT_EQ(TheWorkSpace(), nullptr);
  EXPECT_EQ(TheScene(), nullptr);
  EXPECT_EQ(TheSettings(), nullptr);
  // TheState() can still be called after the shutdown, unlike the other records, whose pointers
  // are null by then.
  EXPECT_EQ(TheState().Selection(), nullptr);
  EXPECT_EQ(SceneWorld(), nullptr);
  EXPECT_FALSE(std::filesystem::exists(ini_)); // nothing is saved at exit

  StartUpRecords(); // the running executable
  EXPECT_FALSE(TheWorkSpace()->ProgramDirectory().empty());
  EXPECT_EQ(TheWorkSpace()->ProgramDirectory().back(), '/');
}

TEST_F(ProgramRecordsTest, ReplacingTheSceneDropsTheSelectionObject) {
  ScopedProgramRecords records;
  // A value other than the default, to show further down that replacing the scene leaves the
  // settings alone.
  TheSettings()->GridSpacing = 20.0f;
  TheScene()->FileName = "OLD.TAV";
  TheState().EnsureSelection();

  auto loaded = std::make_unique<Scene>();
  loaded->FileName = "LOADED.TAV";
  // Ownership passes to the program here. SceneWorld must move to the new scene's world in the
  // same step, or it would still point into the old scene.
  ReplaceScene(std::move(loaded));
  EXPECT_EQ(TheScene()->FileName, "LOADED.TAV");
  EXPECT_EQ(TheState().Selection(), nullptr);
  EXPECT_EQ(SceneWorld(), &TheScene()->World());
  EXPECT_EQ(TheSettings()->GridSpacing, 20.0f);

  ReplaceScene(nullptr); // File New
  EXPECT_EQ(TheScene()->FileName, "UNNAMED.TAV");
  EXPECT_EQ(SceneWorld(), &TheScene()->World());
}

TEST_F(ProgramRecordsTest, MainWindowCreationReadsTheIni) {
  ScopedProgramRecords records;
  // Without TAV.INI everything keeps its defaults.
  LoadIniSettings();
  EXPECT_EQ(TheScene()->RenderSettings.ImageWidth, 320);
  EXPECT_EQ(TheScene()->RenderSettings.ImageHeight, 240);
  // ... the same as descriptions that never saw a file.
  const RendererTable fresh;
  // The expected values come from a fresh table and not from literals, because the directory
  // defaults depend on the machine the test runs on.
  for (int i = 0; i < kRendererCount; ++i) {
    const auto index = static_cast<RendererIndex>(i);
    const RendererInfo &info = TheWorkSpace()->RendererInfoFor(index);
    const RendererInfo &expected = fresh.RendererInfoFor(index);
    EXPECT_EQ(info.ExecutableDirectory(), expected.ExecutableDirectory());
    EXPECT_EQ(info.IncludeDirectory(), expected.IncludeDirectory());
    EXPECT_EQ(info.ImagesDirectory(), expected.ImagesDirectory());
    EXPECT_EQ(info.ScenesDirectory(), expected.ScenesDirectory());
    EXPECT_EQ(info.ExecutableName(), expected.ExecutableName());
  }

  // "Save Settings" writes the image size; the next start reads it back
  // together with the renderer settings.
  TheScene()->RenderSettings.ImageWidth = 640;
  TheScene()->RenderSettings.ImageHeight = 480;
  ASSERT_TRUE(SaveRenderDefaults());
  platform::WriteProfileString("Vivid", "Vivid_Include_Directory",
                               "/srv/vivid/", "TAV.INI");
  // Plays the next start: its scene begins at 320 by 240 again, and the 640 by 480 saved above can
  // reach it only through the file.
  ScopedProgramRecords next;
  EXPECT_EQ(TheScene()->RenderSettings.ImageWidth, 320);
  LoadIniSettings();
  EXPECT_EQ(TheScene()->RenderSettings.ImageWidth, 640);
  EXPECT_EQ(TheScene()->RenderSettings.ImageHeight, 480);
  EXPECT_EQ(
      TheWorkSpace()->RendererInfoFor(RendererIndex::Vivid).IncludeDirectory(),
      "/srv/vivid/");
}

TEST_F(ProgramRecordsTest, WithoutRecordsTheIniStepsDoNothing) {
  // The null scene is the precondition of this test. Loading must then return without touching a
  // scene or work space, and saving must report failure without creating the file.
  ASSERT_EQ(TheScene(), nullptr);
  LoadIniSettings();
  EXPECT_FALSE(SaveRenderDefaults());
  EXPECT_FALSE(std::filesystem::exists(ini_));
}

} // namespace
} // namespace tav
