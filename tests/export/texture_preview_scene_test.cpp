#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "document/renderer_table.h"
#include "export/texture_preview_scene.h"
#include "scoped_cache_home.h"
#include "support/temp_environment.h"

namespace tav {
namespace {

namespace fs = std::filesystem;
using Kind = TexturePreviewKind;

TEST(TexturePreviewSceneTest, TheBlockTextSaysHowItGoesOnTheSphere) {
  struct Case {
    const char *definition;
    std::optional<Kind> kind;
    const char *onSphere;
  } cases[] = {
      {"texture{T_Grnt7 scale 2}", Kind::Texture, "texture { T_X }"},
      {"pigment { Red }", Kind::Pigment, "pigment { T_X }"},
      {"normal { bumps 0.4 }", Kind::Normal, "normal { T_X }"},
      {"finish { phong 1 }", Kind::Finish, "finish { T_X }"},
      {"texture_map { [0 T1] }", std::nullopt, nullptr},
      {"color red 1", std::nullopt, nullptr},
      {"", std::nullopt, nullptr},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(TexturePreviewKindOf(c.definition), c.kind) << c.definition;
    const auto request =
        MakeTexturePreviewRequest("/inc/my lib.inc", "T_X", c.definition);
    ASSERT_EQ(request.has_value(), c.kind.has_value()) << c.definition;
    if (!request)
      continue;
    const std::string scene = TexturePreviewSceneText(*request);
    EXPECT_NE(scene.find("#include \"my lib.inc\"\n"), std::string::npos);
    EXPECT_NE(scene.find(c.onSphere), std::string::npos) << scene;
    EXPECT_NE(scene.find("checker"), std::string::npos);
  }
  // The library's directory is on the library path; the picture is PNG.
  const auto request =
      MakeTexturePreviewRequest("/inc/my lib.inc", "T_X", "texture {}");
  const auto arguments = TexturePreviewArguments(*request);
  EXPECT_NE(std::find(arguments.begin(), arguments.end(), "+L/inc"),
            arguments.end());
  EXPECT_NE(std::find(arguments.begin(), arguments.end(), "+FN"),
            arguments.end());
  // POV-Ray would end the option at the blank.
  const auto spaced = TexturePreviewArguments(
      *MakeTexturePreviewRequest("/my inc/a.inc", "T_X", "texture {}"));
  EXPECT_EQ(spaced.back(), "+L\"/my inc\"");
}

// Names go into the scene text: what could end the statement or the string
// is refused rather than written.
TEST(TexturePreviewSceneTest, RefusesNamesThatCouldBreakTheSceneText) {
  struct Case {
    const char *library;
    const char *block;
  } cases[] = {
      {"/inc/a.inc", "T X"},
      {"/inc/a.inc", "T}sphere{"},
      {"/inc/a.inc", "1T"},
      {"/inc/a.inc", ""},
      {"/inc/a\".inc", "T_X"},
      {"/inc/a\\b.inc", "T_X"},
      {"/inc/a\n.inc", "T_X"},
      {"/inc/", "T_X"},
      // The directory goes into POV-Ray's configuration.
      {"/in\"c/a.inc", "T_X"},
      {"/in;c/a.inc", "T_X"},
      {"/in\nc/a.inc", "T_X"},
      {"/%HOME%/a.inc", "T_X"},
      {"/%INSTALLDIR%/a.inc", "T_X"},
  };
  for (const Case &c : cases)
    EXPECT_FALSE(MakeTexturePreviewRequest(c.library, c.block, "texture {}"))
        << c.library << " " << c.block;
}

// POV-Ray may read the library's directory and its own include files and
// write only where it runs; it may start no other program.
TEST(TexturePreviewSceneTest, TheConfigurationRestrictsFileIo) {
  const auto request =
      MakeTexturePreviewRequest("/my inc/50%/a.inc", "T_X", "texture {}");
  ASSERT_TRUE(request);
  EXPECT_EQ(TexturePreviewConfiguration(*request),
            "[File I/O Security]\n"
            "restricted\n"
            "[Shellout Security]\n"
            "forbidden\n"
            "[Permitted Paths]\n"
            "read* = %INSTALLDIR%/include\n"
            "read = \"/my inc/50%\"\n"
            "read+write = .\n");
}

// What POV-Ray says when a render fails, as the preview shows it.
TEST(TexturePreviewSceneTest, TheFailureIsPovRaysMessage) {
  struct Case {
    const char *output;
    const char *failure;
  } cases[] = {
      {"Persistence of Vision(tm) Ray Tracer\n"
       "==== [Parsing...] =====\n"
       "File '/lib/evil.inc' line 2: Parse Error: Cannot open user file\n"
       " /var/tmp/out.txt (write).\n"
       "Fatal error in parser: Cannot parse input.\n"
       "Render failed\n",
       "Parse Error: Cannot open user file /var/tmp/out.txt (write)."},
      {"povray: writing to '/home/me/x.txt' is not permitted; check the\r\n",
       "povray: writing to '/home/me/x.txt' is not permitted; check the"},
      // A warning is no failure; the error after it is.
      {"Possible Parse Error: assumed_gamma not specified\n"
       " scene.\n"
       "File 'preview.pov' line 9: Parse Error: No matching } in 'texture'\n",
       "Parse Error: No matching } in 'texture'"},
      {"POV-Ray finished\n", ""},
      {"", ""},
  };
  for (const Case &c : cases)
    EXPECT_EQ(TexturePreviewFailure(c.output), c.failure) << c.output;
}

TEST(TexturePreviewSceneTest, TheCacheNameFollowsTheFileAndTheBlock) {
  test::ScopedCacheHome cache;
  const fs::path dir = test::MakeTempDirectory();
  const fs::path library = dir / "stones.inc";
  std::ofstream(library) << "#declare T_A = texture { }\n";
  auto request = [&](const char *block) {
    return *MakeTexturePreviewRequest(library, block, "texture { }");
  };
  const auto first = TexturePreviewCachePath(request("T_A"));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->parent_path(), cache.TavCache() / "texture-previews");
  EXPECT_TRUE(first->filename().string().starts_with("T_A-"));
  EXPECT_EQ(TexturePreviewCachePath(request("T_A")), first);
  EXPECT_NE(TexturePreviewCachePath(request("T_B")), first);

  // A changed file, or one only touched, gets new pictures.
  std::ofstream(library, std::ios::app) << "#declare T_B = texture { }\n";
  const auto grown = TexturePreviewCachePath(request("T_A"));
  EXPECT_NE(grown, first);
  fs::last_write_time(library,
                      fs::last_write_time(library) + std::chrono::hours(1));
  EXPECT_NE(TexturePreviewCachePath(request("T_A")), grown);

  // A file that cannot be examined has no picture.
  EXPECT_FALSE(TexturePreviewCachePath(
      *MakeTexturePreviewRequest(dir / "gone.inc", "T_A", "texture { }")));
  fs::remove_all(dir);
}

TEST(TexturePreviewSceneTest, PovRayIsThereWhenItsProgramIsExecutable) {
  const fs::path dir = test::MakeTempDirectory();
  RendererTable table(RendererDirectoryDefaults{dir.string() + "/", "/inc/",
                                                "/images/", "/scenes/"});
  RendererInfo &pov = table.RendererInfoFor(RendererIndex::POV);
  pov.SetExecutableName("fake-povray");
  EXPECT_EQ(PovProgram(pov), dir.string() + "/fake-povray");
  EXPECT_FALSE(PovProgramAvailable(pov));
  std::ofstream(dir / "fake-povray") << "#!/bin/sh\n";
  EXPECT_FALSE(PovProgramAvailable(pov)); // not executable
  fs::permissions(dir / "fake-povray", fs::perms::owner_all);
  EXPECT_TRUE(PovProgramAvailable(pov));
  // A bare name is looked for on the search path.
  pov.SetExecutableDirectory("");
  pov.SetExecutableName("sh");
  EXPECT_TRUE(PovProgramAvailable(pov));
  pov.SetExecutableName("no-such-program-anywhere");
  EXPECT_FALSE(PovProgramAvailable(pov));
  fs::remove_all(dir);
}

} // namespace
} // namespace tav
