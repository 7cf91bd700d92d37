#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "document/pov_info.h"
#include "document/program_records.h"
#include "document/renderer_choice.h"
#include "document/scene.h"
#include "document/tav_include_path.h"
#include "document/work_space.h"
#include "export/crlf_stream.h"
#include "export/pov/pov_scene.h"
#include "export/pov_support.h"
#include "export/scene_export.h"
#include "golden_scene.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "platform/safe_write.h"
#include "platform/user_directories.h"
#include "scene/camera.h"
#include "scene/sphere.h"
#include "scene/world.h"
#include "support/temp_environment.h"

namespace tav {
namespace {

namespace fs = std::filesystem;

TEST(ChangeExtensionTest, KeepsToDosNames) {
  struct Case {
    const char *name, *extension;
    bool changed;
    const char *result;
  } cases[] = {
      {"MYSCENE.TAV", "pi", true, "MYSCENE.pi"},
      {"UNNAMED.pov", "tga", true, "UNNAMED.tga"},
      {"A.B.C", "pov", true, "A.pov"},
      {"ABCDEFGH", "r", true, "ABCDEFGH.r"},
      {"ABCDEFGHI", "r", false, "old"},           // 9 characters, no '.'
      {"ABCDEFGH.TAVX", "v", true, "ABCDEFGH.v"}, // 13 characters
      {"ABCDEFGHI.TAVX", "v", false, "old"},      // 14 characters
      {"", "pov", false, "old"},
  };
  for (const Case &c : cases) {
    std::string dest = "old";
    EXPECT_EQ(ChangeExtension(dest, c.name, c.extension), c.changed) << c.name;
    EXPECT_EQ(dest, c.result) << c.name;
  }
  EXPECT_EQ(ReplaceExtension("a_long_scene_name.tav", "tga"),
            "a_long_scene_name.tga");
  EXPECT_EQ(ReplaceExtension("no_extension", "pov"), "no_extension.pov");
}

TEST(CrlfStreamTest, EveryLineFeedBecomesAPairAcrossBufferEnds) {
  std::ostringstream bytes;
  std::string text;
  for (int i = 0; i < 20000; ++i)
    text += "line\n";
  text += "typed\r\n";
  {
    CrlfOstream out(bytes.rdbuf());
    out << text;
  }
  std::string expected;
  for (int i = 0; i < 20000; ++i)
    expected += "line\r\n";
  expected += "typed\r\r\n";
  EXPECT_EQ(bytes.str(), expected);
}

// A scene and the renderer descriptions with their directories in a fresh
// place, and the dialogs scripted.
class SceneExportTest : public testing::Test {
protected:
  void SetUp() override {
    fs::remove(platform::ProfilePath("TAV.INI"));
    RendererDirectoryDefaults defaults;
    defaults.executableDirectory = (root_ / "bin/").string();
    defaults.includeDirectory = (root_ / "include/").string();
    defaults.imagesDirectory = (root_ / "images/").string();
    defaults.scenesDirectory = (root_ / "scenes/").string();
    renderers_ = std::make_unique<RendererTable>(defaults);
  }
  void TearDown() override {
    fs::remove(platform::ProfilePath("TAV.INI"));
    fs::remove_all(root_);
  }

  std::string Text(RendererIndex renderer) {
    std::ostringstream out;
    WriteSceneText(out, scene_, renderer);
    return out.str();
  }

  // A camera whose axes have the lengths 4, 3 and 3, looking along +Z from
  // (1, 2, 3).
  Camera *AddCamera() {
    auto *camera = new Camera({0, 0, 0}, {0, 0, 1}, 1.0f, 0.0f);
    const double widthScale = 4.0 / camera->FilmWidth();
    camera->Transform(
        Matrix4(widthScale, 0, 0, 0, 0, 3, 0, 0, 0, 0, 3, 0, 1, 2, 3, 1));
    scene_.World().Link(camera);
    scene_.Cameras.Add(camera);
    return camera;
  }

  ScopedProgramRecords records_;
  fs::path root_ = test::MakeTempDirectory();
  std::unique_ptr<RendererTable> renderers_;
  Scene scene_;
};

TEST_F(SceneExportTest, WithoutACameraNoCameraIsWritten) {
  scene_.IncludeText[0] = "#include \"x.inc\"";
  EXPECT_EQ(Text(RendererIndex::POV),
            "// Persistence of Vision data file created with a demo of TAV: "
            "The Demo\n#version 3.7;\n\n#include \"x.inc\"\n"
            "\nglobal_settings { max_trace_level 5 assumed_gamma 1.0 }\n"
            "\nbackground { color rgb <0.8, 0.8, 0.8> }\n");
  for (RendererIndex r : {RendererIndex::Polyray, RendererIndex::Rayce})
    EXPECT_EQ(Text(r).find("camera"), std::string::npos);
  EXPECT_EQ(Text(RendererIndex::Polyray).find("viewpoint"), std::string::npos);

  // A camera index beyond the list writes no camera either.
  AddCamera();
  scene_.ExportCamera = 1;
  EXPECT_EQ(Text(RendererIndex::POV).find("camera"), std::string::npos);
  scene_.ExportCamera = 0;
  EXPECT_NE(Text(RendererIndex::POV).find("\ncamera \n{"), std::string::npos);
}

TEST_F(SceneExportTest, TheCameraInPolyrayAndRayce) {
  AddCamera();
  // The up vector carries the rounding of the camera's rotation.
  const std::string polyray = Text(RendererIndex::Polyray);
  EXPECT_NE(polyray.find("\nviewpoint \n{\n   from < 1, 2, 3 >\n"
                         "   at < 1, 2, 6 >\n   up < "),
            std::string::npos)
      << polyray;
  EXPECT_NE(polyray.find(" >\n   angle 90\n\n   resolution 320, 240\n"
                         "   aspect 1.33333\n\n   max_trace_depth 5\n}\n"),
            std::string::npos)
      << polyray;
  scene_.Cameras.Get(0)->UseFocus = true;
  EXPECT_NE(Text(RendererIndex::Polyray)
                .find("   max_trace_depth 5\n\n   focal_distance 100\n"
                      "   aperture 3\n}\n"),
            std::string::npos);

  scene_.RenderSettings.AntiAlias = 2; // Jitter samples
  const std::string rayce = Text(RendererIndex::Rayce);
  EXPECT_NE(rayce.find("\n\ncamera \n{\n   location < 1, 2, 3 >\n"
                       "   direction < 0, 0, 1 >\n   look_at < 1, 2, 6 >\n"
                       "   sky < "),
            std::string::npos)
      << rayce;
  EXPECT_NE(rayce.find(" >\n\n   aspect 1.33333\n}\n"
                       "\noptions\n{\n   cutoff 0.15\n   depth 5\n"
                       "   tolerance 0.001\n"
                       "   background color rgb <0.8, 0.8, 0.8>\n"
                       "   antialias 4\n}\n"),
            std::string::npos)
      << rayce;
}

TEST_F(SceneExportTest, HazeOnlyWhenSwitchedOn) {
  scene_.IncludeText[0] = "";
  std::string pov = Text(RendererIndex::POV);
  EXPECT_NE(pov.find("}\n\nbackground { color rgb <0.8, 0.8, 0.8> }\n"),
            std::string::npos);
  EXPECT_EQ(pov.find("fog"), std::string::npos);
  scene_.UseHaze = true;
  pov = Text(RendererIndex::POV);
  EXPECT_NE(pov.find("<0.8, 0.8, 0.8> }\nfog { color rgb <0.8, 0.8, 0.8> "
                     "distance 100 }\n"),
            std::string::npos);
  // Rayce never gets its haze text.
  scene_.HazeText[3] = "haze-text";
  EXPECT_EQ(Text(RendererIndex::Rayce).find("haze-text"), std::string::npos);
}

TEST_F(SceneExportTest, TheLanguageSettingChoosesThePovRayHeader) {
  EXPECT_EQ(ReadPovLanguage().version, "3.7");
  EXPECT_FALSE(ReadPovLanguage().Classic());
  ASSERT_TRUE(platform::WriteProfileString("POV", "POV_Language_Version", "2",
                                           "TAV.INI"));
  EXPECT_TRUE(ReadPovLanguage().Classic());
  const std::string pov = Text(RendererIndex::POV);
  EXPECT_EQ(pov.find("#version"), std::string::npos);
  EXPECT_NE(pov.find("\n#max_trace_level 5\n#max_intersections 64\n"),
            std::string::npos);
  EXPECT_EQ(pov.rfind("// Persistence of Vision data file created with a "
                      "demo of TAV: The Demo\n\n",
                      0),
            0u);
}

TEST_F(SceneExportTest, ExportOffersTheSceneNameInTheScenesDirectory) {
  platform::ScopedFileDialogScript dialogs;
  scene_.FileName = "MYSCENE.TAV";
  scene_.Renderer = RendererIndex::Polyray;
  dialogs.Cancel();
  std::string title;
  EXPECT_FALSE(ExportScene(scene_, *renderers_, title));
  ASSERT_EQ(dialogs.Records().size(), 1u);
  const platform::FileDialogRequest &request = dialogs.Records()[0].request;
  EXPECT_EQ(dialogs.Records()[0].kind, platform::FileDialogKind::Save);
  EXPECT_EQ(request.fileName, "MYSCENE.pi");
  EXPECT_EQ(request.initialDirectory, (root_ / "scenes").string());
  EXPECT_EQ(request.defaultExtension, "pi");
  EXPECT_EQ(request.filters, (std::vector<platform::FileFilter>{
                                 {"Polyray Files (*.PI)", "*.pi"}}));
  EXPECT_EQ(request.flags, platform::OfnHideReadOnly |
                               platform::OfnOverwritePrompt |
                               platform::OfnPathMustExist);
  // Cancel writes nothing at all.
  EXPECT_FALSE(fs::exists(root_ / "scenes" / "MYSCENE.pi"));

  scene_.FileName = "NINECHARS";
  dialogs.Cancel();
  ExportScene(scene_, *renderers_, title);
  EXPECT_EQ(dialogs.Records()[1].request.fileName, "noname");
}

TEST_F(SceneExportTest, ExportWritesCrlfTextAndWhatPovRayNeeds) {
  platform::ScopedFileDialogScript dialogs;
  scene_.Renderer = RendererIndex::POV;
  scene_.World().SetComments("one\ntwo");
  const fs::path path = root_ / "scenes" / "out.pov";
  dialogs.Choose(path.string());
  std::string title;
  ASSERT_TRUE(ExportScene(scene_, *renderers_, title));
  EXPECT_EQ(title, "out.pov");
  const std::string bytes = test::ReadBytes(path);
  EXPECT_NE(bytes.find("\r\n/*\r\none\r\ntwo\r\n*/\r\n"), std::string::npos);
  EXPECT_EQ(bytes.find("\n\n"), std::string::npos);
  // The include text names the installed file, which is there now, and the
  // option file of the command line is in the scenes directory.
  EXPECT_NE(bytes.find(TavIncludePath().string()), std::string::npos);
  EXPECT_EQ(test::ReadBytes(TavIncludePath()), TavIncludeText());
  EXPECT_NE(test::ReadBytes(root_ / "scenes" / "POV_TAV.DEF")
                .find("\r\nOutput_File_Type=T\r\n"),
            std::string::npos);
  EXPECT_TRUE(fs::is_directory(root_ / "images"));
}

// A failed export names the path and the reason and leaves an earlier
// export as it was.
TEST_F(SceneExportTest, AFailedExportKeepsTheOldFile) {
  const fs::path old = root_ / "scenes" / "old.pi";
  fs::create_directories(old.parent_path());
  std::ofstream(old, std::ios::binary) << "earlier export";
  const struct {
    fs::path path;
    std::string reason;
  } cases[] = {
      {old, "No space left on device"},
      {root_ / "missing" / "dir" / "x.pi", "No such file or directory"},
  };
  for (const auto &c : cases) {
    platform::ScopedFileDialogScript dialogs;
    platform::ScopedMessageBoxRecorder boxes;
    platform::ScopedWriteFault full(ENOSPC, 100);
    dialogs.Choose(c.path.string());
    std::string title;
    EXPECT_FALSE(ExportScene(scene_, *renderers_, title));
    ASSERT_EQ(boxes.Records().size(), 1u);
    EXPECT_EQ(boxes.Records()[0].text, "Could not write this file: " +
                                           c.path.string() + "\n\r" + c.reason);
    EXPECT_EQ(boxes.Records()[0].caption, "TAV: The Demo");
    EXPECT_EQ(boxes.Records()[0].Icon(), platform::MbIconExclamation);
  }
  EXPECT_EQ(test::ReadBytes(old), "earlier export");
  EXPECT_EQ(std::distance(fs::directory_iterator(old.parent_path()), {}), 1);
}

// The files POV-Ray needs are written only when missing, so a cut-short
// one would stay for good: a failed write leaves none.
TEST_F(SceneExportTest, WhatPovRayNeedsIsWrittenWholeOrNotAtAll) {
  const RendererInfo &pov = renderers_->RendererInfoFor(RendererIndex::POV);
  const fs::path option = fs::path(pov.ScenesDirectory()) / kPovOptionFileName;
  fs::remove(TavIncludePath());
  {
    platform::ScopedWriteFault full(ENOSPC, 10);
    EXPECT_FALSE(PreparePovDirectories(pov));
  }
  EXPECT_FALSE(fs::exists(TavIncludePath()));
  EXPECT_FALSE(fs::exists(option));
  EXPECT_TRUE(PreparePovDirectories(pov));
  EXPECT_EQ(test::ReadBytes(TavIncludePath()), TavIncludeText());
  EXPECT_NE(test::ReadBytes(option).find("\r\nOutput_File_Type=T\r\n"),
            std::string::npos);
}

// The export writes what it can and then says what it left out or changed.
TEST_F(SceneExportTest, TheNotesOfTheTextAreShownAfterWriting) {
  platform::ScopedFileDialogScript dialogs;
  platform::ScopedMessageBoxRecorder boxes;
  scene_.Renderer = RendererIndex::Polyray;
  auto *ball = new Sphere;
  ball->SetName("Ball");
  ball->SetTexture("red; sphere");
  scene_.World().Link(ball);
  const fs::path path = root_ / "scenes" / "out.pi";
  dialogs.Choose(path.string());
  std::string title;
  ASSERT_TRUE(ExportScene(scene_, *renderers_, title));
  EXPECT_NE(test::ReadBytes(path).find("\r\n   shiny_red\r\n"),
            std::string::npos);
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].text,
            "The scene text differs from the scene:\n\rBall (Sphere): the "
            "texture name is no renderer identifier; the inherited texture is "
            "used");
  EXPECT_EQ(boxes.Records()[0].caption, "TAV: The Demo");
  EXPECT_EQ(boxes.Records()[0].Icon(), platform::MbIconExclamation);

  // A scene that is written as it is shows nothing.
  ball->SetTexture("shiny_blue");
  dialogs.Choose(path.string());
  ASSERT_TRUE(ExportScene(scene_, *renderers_, title));
  EXPECT_EQ(boxes.Records().size(), 1u);
}

TEST_F(SceneExportTest, ANewSceneIncludesTavIncForPovRay) {
  EXPECT_EQ(Scene::DefaultIncludeText(RendererIndex::POV),
            "#include \"colors.inc\"\r\n#include \"textures.inc\"\r\n"
            "#include \"" +
                (platform::DataDirectory() / "pov" / "tav.inc").string() +
                "\"");
  EXPECT_EQ(Scene().IncludeText[0],
            Scene::DefaultIncludeText(RendererIndex::POV));
  // The built-in text is the shipped file.
  const fs::path shipped =
      fs::path(__FILE__).parent_path() / "../../share/pov/tav.inc";
  EXPECT_EQ(test::ReadBytes(shipped), TavIncludeText());
  EXPECT_NE(TavIncludeText().find("#declare shiny_red = texture"),
            std::string::npos);
}

TEST_F(SceneExportTest, TheRendererOfANewScene) {
  POVInfo found(RendererDirectoryDefaults{"/", "/", "/", "/"});
  found.SetExecutableDirectory((root_ / "bin/").string());
  found.SetExecutableName("povray-here");
  fs::create_directories(root_ / "bin");
  POVInfo missing = found;
  missing.SetExecutableName("no-such-povray-anywhere");
  EXPECT_EQ(DefaultSceneRenderer(missing), RendererIndex::Polyray);
  {
    std::ofstream(root_ / "bin" / "povray-here") << "#!/bin/sh\n";
    fs::permissions(root_ / "bin" / "povray-here", fs::perms::owner_all);
  }
  EXPECT_EQ(DefaultSceneRenderer(found), RendererIndex::POV);
  platform::WriteProfileString("Render_Defaults", "Renderer", "Rayce",
                               "TAV.INI");
  EXPECT_EQ(DefaultSceneRenderer(found), RendererIndex::Rayce);
  platform::WriteProfileString("Render_Defaults", "Renderer", "nonsense",
                               "TAV.INI");
  EXPECT_EQ(DefaultSceneRenderer(missing), RendererIndex::Polyray);

  RendererIndex r{};
  EXPECT_TRUE(ParseRendererName("POV-Ray", r));
  EXPECT_EQ(r, RendererIndex::POV);
  EXPECT_TRUE(ParseRendererName(" 1 ", r));
  EXPECT_EQ(r, RendererIndex::Polyray);
  EXPECT_FALSE(ParseRendererName("4", r));
}

} // namespace
} // namespace tav
