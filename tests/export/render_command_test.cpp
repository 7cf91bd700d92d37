#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "document/program_records.h"
#include "document/renderer_table.h"
#include "document/scene.h"
#include "export/render_command.h"
#include "golden_scene.h"
#include "platform/program_start.h"
#include "platform/safe_write.h"
#include "support/temp_environment.h"

namespace tav {
namespace {

namespace fs = std::filesystem;

// The renderers with the directories of the original installation.
RendererTable DosRenderers() {
  RendererTable table(RendererDirectoryDefaults{
      "c:\\ray\\pov\\", "c:\\ray\\pov\\include\\", "c:\\ray\\pov\\images\\",
      "c:\\ray\\pov\\scenes\\"});
  table.RendererInfoFor(RendererIndex::POV).SetExecutableName("povray.exe");
  table.RendererInfoFor(RendererIndex::Polyray)
      .SetExecutableName("polyray.exe");
  table.RendererInfoFor(RendererIndex::Vivid).SetExecutableName("vivid287.exe");
  table.RendererInfoFor(RendererIndex::Rayce).SetExecutableName("rayce.exe");
  return table;
}

std::string Line(const RenderSettings &settings, RendererIndex renderer,
                 std::string_view title) {
  static const RendererTable table = DosRenderers();
  return BuildRenderCommand(settings, renderer, table.RendererInfoFor(renderer),
                            title)
      .text;
}

std::string After(const std::string &text, std::string_view mark) {
  const std::size_t at = text.find(mark);
  return at == std::string::npos ? "<no " + std::string(mark) + ">"
                                 : text.substr(at + mark.size());
}

TEST(RenderCommandTest, TheWorkedExamples) {
  RenderSettings pov;
  pov.AntiAlias = 1;
  pov.AntiAliasThreshold = 0.15f;
  pov.AntiAliasSamples = 9;
  EXPECT_EQ(Line(pov, RendererIndex::POV, "UNNAMED.pov"),
            "'c:\\ray\\pov\\povray.exe' '-ic:\\ray\\pov\\scenes\\UNNAMED.pov' "
            "'-oc:\\ray\\pov\\images\\UNNAMED.tga'  -w320 -h240 +A0.15 -R3 "
            "POV_TAV.DEF");

  RenderSettings polyray;
  polyray.AntiAliasSamples = 4;
  const std::string line = Line(polyray, RendererIndex::Polyray, "UNNAMED.pi");
  EXPECT_EQ(line,
            "'c:\\ray\\pov\\polyray.exe' 'c:\\ray\\pov\\scenes\\UNNAMED.pi' "
            "'-oc:\\ray\\pov\\images\\UNNAMED.tga' -p24 -r0 -q31 -S4 ");
  EXPECT_EQ(line.substr(line.size() - 31), "UNNAMED.tga' -p24 -r0 -q31 -S4 ");
}

TEST(RenderCommandTest, TheSampleRule) {
  struct Case {
    std::uint8_t samples;
    const char *pov, *polyray;
  } cases[] = {
      {0, " -R1 POV_TAV.DEF", "-S0 "},
      {1, " -R1 POV_TAV.DEF", "-S1 "},
      {10, " -R3 POV_TAV.DEF", "-S10 "},
  };
  for (const Case &c : cases) {
    RenderSettings settings;
    settings.AntiAliasSamples = c.samples;
    EXPECT_EQ(After(Line(settings, RendererIndex::POV, "A.pov"), "-h240"),
              c.pov);
    EXPECT_EQ(After(Line(settings, RendererIndex::Polyray, "A.pi"), "-q31 "),
              c.polyray);
  }
}

TEST(RenderCommandTest, PolyrayDepthMethodAndAntiAliasOptions) {
  struct Case {
    std::uint16_t bits, method, antiAlias;
    const char *options;
  } cases[] = {
      {1, 1, 8, "-p32 -r0 -q31 -S4 "},
      {2, 2, 8, "-p24 -r1 -q31 -S4 "},
      {4, 4, 8, "-p16 -r2 -q31 -S4 "},
      {8, 8, 8, "-p15 -r3 -q31 -S4 "},
      {16, 16, 8, "-p8 -r0 -q31 -S4 "}, // the "8" button
      {0, 0, 8, "-p8 -r0 -q31 -S4 "},
      {2, 1, 1, "-p24 -r0 -q31 -a 3 -T0.15 -S4 "},
      {2, 1, 2, "-p24 -r0 -q31 -J -S4 "},
      {2, 1, 4, "-p24 -r0 -q31 -a 1 -S4 "},
      {2, 1, 16, "-p24 -r0 -q31 -S4 "}, // Quick: nothing
  };
  for (const Case &c : cases) {
    RenderSettings settings;
    settings.BitsPerPixel = c.bits;
    settings.RenderMethod = c.method;
    settings.AntiAlias = c.antiAlias;
    EXPECT_EQ(After(Line(settings, RendererIndex::Polyray, "A.pi"), "A.tga' "),
              c.options)
        << c.bits << " " << c.method << " " << c.antiAlias;
  }
  // POV-Ray takes anti-aliasing only when it is adaptive, and its
  // threshold only with a decimal point.
  for (const auto &[threshold, option] :
       {std::pair{0.0f, " +A0.0 "}, std::pair{1.0f, " +A1.0 "},
        std::pair{0.3f, " +A0.3 "}}) {
    RenderSettings settings;
    settings.AntiAlias = 1;
    settings.AntiAliasThreshold = threshold;
    EXPECT_NE(Line(settings, RendererIndex::POV, "A.pov").find(option),
              std::string::npos)
        << option;
  }
  for (std::uint16_t antiAlias : {2, 4, 8, 16}) {
    RenderSettings settings;
    settings.AntiAlias = antiAlias;
    EXPECT_EQ(Line(settings, RendererIndex::POV, "A.pov").find("+A"),
              std::string::npos);
  }
}

TEST(RenderCommandTest, VividEndsAfterTheOutputAndRayceGetsTheSize) {
  const RenderSettings settings;
  EXPECT_EQ(Line(settings, RendererIndex::Vivid, "UNNAMED.v"),
            "'c:\\ray\\pov\\vivid287.exe' 'c:\\ray\\pov\\scenes\\UNNAMED.v' "
            "'-oc:\\ray\\pov\\images\\UNNAMED.tga' ");
  EXPECT_EQ(Line(settings, RendererIndex::Rayce, "UNNAMED.r"),
            "'c:\\ray\\pov\\rayce.exe' '-ic:\\ray\\pov\\scenes\\UNNAMED.r' "
            "'-oc:\\ray\\pov\\images\\UNNAMED.tga'  -w320 -h240");
  // A renderer number of no renderer: Polyray's program, no options.
  EXPECT_EQ(
      After(Line(settings, static_cast<RendererIndex>(9), "A.pi"), "A.tga'"),
      " ");
}

TEST(RenderCommandTest, TheArgumentsAreTheWordsOfTheLine) {
  RendererTable table(RendererDirectoryDefaults{
      "/usr/bin/", "/inc/", "/home/a b/images/", "/home/a b/scenes/"});
  RenderSettings settings;
  settings.AntiAlias = 1;
  const RenderCommand pov =
      BuildRenderCommand(settings, RendererIndex::POV,
                         table.RendererInfoFor(RendererIndex::POV), "S.pov");
  EXPECT_EQ(pov.program, "/usr/bin/povray");
  EXPECT_EQ(pov.workingDirectory, "/home/a b/scenes/");
  // A directory with a blank stays one argument.
  EXPECT_EQ(pov.arguments, (std::vector<std::string>{"-i/home/a b/scenes/S.pov",
                                                     "-o/home/a b/images/S.tga",
                                                     "-w320", "-h240", "+A0.15",
                                                     "-R2", "POV_TAV.DEF"}));
  settings.AntiAlias = 1;
  const RenderCommand polyray = BuildRenderCommand(
      settings, RendererIndex::Polyray,
      table.RendererInfoFor(RendererIndex::Polyray), "a_long_scene_name.pi");
  EXPECT_EQ(polyray.arguments,
            (std::vector<std::string>{
                "/home/a b/scenes/a_long_scene_name.pi",
                "-o/home/a b/images/a_long_scene_name.tga", "-p24", "-r0",
                "-q31", "-a", "3", "-T0.15", "-S4"}));

  EXPECT_EQ(pov.image, "/home/a b/images/S.tga");

  // A scene file saved elsewhere than the scenes directory is read from
  // there; the renderer still runs where its option file is.
  const RenderCommand elsewhere = BuildRenderCommand(
      settings, RendererIndex::POV, table.RendererInfoFor(RendererIndex::POV),
      "S.pov", "/tmp/other/");
  EXPECT_EQ(elsewhere.arguments.front(), "-i/tmp/other/S.pov");
  EXPECT_EQ(
      elsewhere.text.find("-i/tmp/other/S.pov '-o/home/a b/images/S.tga'"),
      std::string("/usr/bin/povray ").size());
  EXPECT_EQ(elsewhere.workingDirectory, "/home/a b/scenes/");

  platform::ScopedProgramStartRecorder starts;
  EXPECT_TRUE(StartRenderer(pov));
  ASSERT_EQ(starts.Records().size(), 1u);
  EXPECT_EQ(starts.Records()[0].path, pov.program);
  EXPECT_EQ(starts.Records()[0].arguments, pov.arguments);
  EXPECT_EQ(starts.Records()[0].workingDirectory, pov.workingDirectory);
}

TEST(RenderCommandTest, TheThresholdStepAndForm) {
  struct Case {
    float typed;
    const char *shown;
  } cases[] = {
      {0.15f, "0.15"},      {0.0125f, "0.012"}, {0.0126f, "0.013"},
      {-0.0125f, "-0.012"}, {0.0005f, "0"},     {2.5f, "2.5"},
      {0.3f, "0.3"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(ThresholdText(RoundToThresholdStep(c.typed)), c.shown) << c.typed;
  EXPECT_EQ(ThresholdText(1.0f), "1");
  EXPECT_EQ(ThresholdText(123456.0f), "1.2346e+05");
}

TEST(RenderCommandTest, TheBatchFileHoldsTheLineAlone) {
  const fs::path root = test::MakeTempDirectory();
  RendererTable table(RendererDirectoryDefaults{"/usr/bin/", "/inc/",
                                                (root / "images/").string(),
                                                (root / "scenes/").string()});
  const RendererInfo &info = table.RendererInfoFor(RendererIndex::POV);
  RenderCommand command;
  command.text = "povray -iA.pov";
  // A missing directory: nothing is written and nothing is said.
  EXPECT_FALSE(WriteTraceBat(command, info));
  fs::create_directories(root / "scenes");
  ASSERT_TRUE(WriteTraceBat(command, info));
  EXPECT_EQ(test::ReadBytes(root / "scenes" / "trace.bat"), "povray -iA.pov");
  {
    // A full disk keeps the previous batch file whole.
    platform::ScopedWriteFault full(ENOSPC, 3);
    command.text = "povray -iB.pov";
    EXPECT_FALSE(WriteTraceBat(command, info));
  }
  EXPECT_EQ(test::ReadBytes(root / "scenes" / "trace.bat"), "povray -iA.pov");
  // A command the batch file cannot hold is refused and says why.
  command.batchProblem = "a line break";
  const platform::SafeWriteResult refused = WriteTraceBat(command, info);
  EXPECT_FALSE(refused);
  EXPECT_EQ(refused.reason, "a line break");
  EXPECT_EQ(test::ReadBytes(root / "scenes" / "trace.bat"), "povray -iA.pov");

  ScopedProgramRecords records;
  Scene scene;
  scene.Renderer = RendererIndex::Rayce;
  EXPECT_TRUE(WriteRenderBatch(scene, table, "A.r"));
  EXPECT_EQ(test::ReadBytes(root / "scenes" / "trace.bat"),
            "/usr/bin/rayce -i" + (root / "scenes/A.r").string() + " -o" +
                (root / "images/A.tga").string() + "  -w320 -h240");
  fs::remove_all(root);
}

// Directories given without their '/' (typed, or defaults built without
// it) hold the batch file, the scene and the image inside them rather than
// beside them under a longer name.
TEST(RenderCommandTest, DirectoriesWithoutTheirSlashHoldTheirFiles) {
  const fs::path root = test::MakeTempDirectory();
  fs::create_directories(root / "scenes");
  fs::create_directories(root / "typed");
  RendererTable table(RendererDirectoryDefaults{"/usr/bin", "/inc",
                                                (root / "images").string(),
                                                (root / "scenes").string()});
  RendererInfo &info = table.RendererInfoFor(RendererIndex::Rayce);
  const RenderCommand command =
      BuildRenderCommand(RenderSettings{}, RendererIndex::Rayce, info, "A.r");
  EXPECT_EQ(command.program, "/usr/bin/rayce");
  EXPECT_EQ(command.workingDirectory, (root / "scenes/").string());
  EXPECT_EQ(command.image, (root / "images/A.tga").string());
  EXPECT_EQ(command.text, "/usr/bin/rayce -i" + (root / "scenes/A.r").string() +
                              " -o" + (root / "images/A.tga").string() +
                              "  -w320 -h240");
  ASSERT_TRUE(WriteTraceBat(command, info));
  EXPECT_TRUE(fs::is_regular_file(root / "scenes" / "trace.bat"));
  EXPECT_FALSE(fs::exists(root / "scenestrace.bat"));

  info.SetScenesDirectory((root / "typed").string());
  ASSERT_TRUE(WriteTraceBat(command, info));
  EXPECT_TRUE(fs::is_regular_file(root / "typed" / "trace.bat"));
  EXPECT_FALSE(fs::exists(root / "typedtrace.bat"));
  fs::remove_all(root);
}

} // namespace
} // namespace tav
