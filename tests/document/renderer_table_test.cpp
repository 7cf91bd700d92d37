/*
 * Checks the descriptions of the four renderers: which one an index selects, which directories and
 * executable name it reads from and saves to TAV.INI, and which keywords it gives a
 * TextBlockLibrary. RendererTable owns the descriptions, and each of their settings is a
 * ProfileString with a key and a value. Loading replaces the values whose keys are in the file and
 * saving writes every one, so a test plants its keys before it loads. The rules for long values
 * and directory separators are tested on ProfileString alone, without the file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "document/renderer_table.h"
#include "document/text_block_library.h"
#include "platform/profile.h"
#include "platform/user_directories.h"
#include "support/temp_environment.h"

namespace tav {
namespace {

namespace fs = std::filesystem;

// The load and save tests walk this list, so a renderer missing here would go unchecked by them.
constexpr RendererIndex kAll[] = {RendererIndex::POV, RendererIndex::Polyray,
                                  RendererIndex::Vivid, RendererIndex::Rayce};

// Every test starts without TAV.INI and leaves none behind.
class RendererTableTest : public testing::Test {
protected:
  void SetUp() override { fs::remove(IniPath()); }
  void TearDown() override { fs::remove(IniPath()); }
  static fs::path IniPath() { return platform::ProfilePath("TAV.INI"); }
};

TEST_F(RendererTableTest, EveryIndexGivesItsDescriptionAndOthersPolyray) {
  const RendererTable table;
  struct Case {
    int index;
    std::string_view name, extension, executable, executableKey;
  };
  const Case cases[] = {
      {0, "POV", "pov", "povray", "POV_Executable_Name"},
      {1, "Polyray", "pi", "polyray", "Polyray_Executable_Name"},
      {2, "Vivid", "v", "vivid287", "Vivid_Executable_Name"},
      {3, "Rayce", "r", "rayce", "Rayce_Executable_Name"},
      {4, "Polyray", "pi", "polyray", "Polyray_Executable_Name"},
      {65535, "Polyray", "pi", "polyray", "Polyray_Executable_Name"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.index);
    const RendererInfo &info =
        table.RendererInfoFor(static_cast<RendererIndex>(c.index));
    EXPECT_EQ(info.RendererName(), c.name);
    // The description reports its own index and not the one asked for: 4 and 65535 both give
    // Polyray, which answers 1.
    EXPECT_EQ(static_cast<int>(info.Index()), c.index > 3 ? 1 : c.index);
    EXPECT_EQ(info.Extension(), c.extension);
    EXPECT_EQ(info.ExecutableName(), c.executable);
    EXPECT_EQ(info.ExecutableNameSetting().Key(), c.executableKey);
    // Four keys are the renderer's name plus a fixed ending. The prefix keeps them distinct from
    // one renderer to the next even though each also has its own section.
    const std::string prefix(c.name);
    EXPECT_EQ(info.ExecutableDirectorySetting().Key(),
              prefix + "_Executable_Directory");
    EXPECT_EQ(info.IncludeDirectorySetting().Key(),
              prefix + "_Include_Directory");
    EXPECT_EQ(info.ImagesDirectorySetting().Key(),
              prefix + "_Images_Directory");
    EXPECT_EQ(info.ScenesDirectorySetting().Key(),
              prefix + "_Scenes_Directory");
  }
}

TEST_F(RendererTableTest, WithoutIniAllRenderersShareTheDirectoryDefaults) {
  RendererTable table;
  table.LoadAllRendererSettings();
  const std::string data = platform::DataDirectory().string();
  // Repeats the choice behind the default, the 3.7 directory if it exists and the plain one
  // otherwise, so the test holds on machines with either or neither.
  const std::string include = fs::is_directory("/usr/share/povray-3.7/include")
                                  ? "/usr/share/povray-3.7/include/"
                                  : "/usr/share/povray/include/";
  for (RendererIndex index : kAll) {
    const RendererInfo &info = table.RendererInfoFor(index);
    SCOPED_TRACE(info.RendererName());
    EXPECT_EQ(info.IncludeDirectory(), include);
    EXPECT_EQ(info.ImagesDirectory(), data + "/images/");
    EXPECT_EQ(info.ScenesDirectory(), data + "/scenes/");
    EXPECT_EQ(info.ExecutableDirectory().back(), '/');
    // Where the executable lies depends on the machine's search path, so the test asks only that
    // all four renderers agree and that the value ends in a slash.
    EXPECT_EQ(info.ExecutableDirectory(),
              table.RendererInfoFor(RendererIndex::POV).ExecutableDirectory());
  }
  // Loading with nothing to read must not create the file.
  EXPECT_FALSE(fs::exists(IniPath()));
}

TEST(RendererDefaultsTest, ExecutableDirectoryIsWherePovrayIsOnThePath) {
  const fs::path dir = test::MakeTempDirectory();
  const fs::path bin = dir / "bin";
  fs::create_directories(bin);
  fs::create_directories(dir / "other");
  std::ofstream(bin / "povray") << "#!/bin/sh\n";
  // Five entries: a relative one, a directory without the program, an empty one, the right one,
  // and one that does not exist. The search has to pass over the first three to reach bin.
  const std::string path = "relative:" + (dir / "other").string() +
                           "::" + bin.string() + ":/nonexistent";
  // The file is there but has no execute permission yet, so it does not count as found. After the
  // permissions change the same search succeeds, and the result carries a closing slash.
  EXPECT_EQ(FindOnPath("povray", path), "");
  fs::permissions(bin / "povray", fs::perms::owner_all);
  EXPECT_EQ(FindOnPath("povray", path), bin.string() + "/");
  EXPECT_EQ(FindOnPath("povray", ""), "");
  fs::remove_all(dir);
}

TEST_F(RendererTableTest, IniValuesWinAndSaveWritesEveryKey) {
  platform::WriteProfileString("POV", "POV_Include_Directory", "/opt/pov/inc/",
                               "TAV.INI");
  platform::WriteProfileString("Rayce", "Rayce_Executable_Name", "rayce2",
                               "TAV.INI");
  platform::WriteProfileString("Vivid", "Vivid_Scenes_Directory",
                               std::string(200, 's'), "TAV.INI");
  RendererTable table;
  table.LoadAllRendererSettings();
  const RendererInfo &pov = table.RendererInfoFor(RendererIndex::POV);
  EXPECT_EQ(pov.IncludeDirectory(), "/opt/pov/inc/");
  // Polyray has no key in the file, so loading must leave it with the value that a table which
  // never loaded starts with.
  EXPECT_EQ(table.RendererInfoFor(RendererIndex::Polyray).IncludeDirectory(),
            RendererTable()
                .RendererInfoFor(RendererIndex::Polyray)
                .IncludeDirectory());
  EXPECT_EQ(table.RendererInfoFor(RendererIndex::Rayce).ExecutableName(),
            "rayce2");
  // Cut to the longest value, then given its separator.
  EXPECT_EQ(table.RendererInfoFor(RendererIndex::Vivid).ScenesDirectory(),
            std::string(127, 's') + "/");

  // Changed in memory after loading, so the second table can see "/img/" only if saving wrote the
  // current value.
  table.RendererInfoFor(RendererIndex::Polyray).SetImagesDirectory("/img/");
  ASSERT_TRUE(table.SaveAllRendererSettings());
  RendererTable reread;
  reread.LoadAllRendererSettings();
  for (RendererIndex index : kAll) {
    const RendererInfo &saved = table.RendererInfoFor(index);
    const RendererInfo &loaded = reread.RendererInfoFor(index);
    SCOPED_TRACE(saved.RendererName());
    // Pointers to the accessors let one loop body check all five settings. The braced list
    // compiles only while they share one signature.
    for (auto setting : {&RendererInfo::ExecutableDirectorySetting,
                         &RendererInfo::IncludeDirectorySetting,
                         &RendererInfo::ImagesDirectorySetting,
                         &RendererInfo::ScenesDirectorySetting,
                         &RendererInfo::ExecutableNameSetting}) {
      // The parentheses are needed because a call binds more tightly than the .* operator.
      const ProfileString &value = (saved.*setting)();
      // None of the settings has the value "missing", so a key that was not written shows up as a
      // mismatch.
      EXPECT_EQ(platform::ReadProfileString(saved.RendererName(), value.Key(),
                                            "missing", "TAV.INI"),
                value.Value());
      // This includes the Vivid scenes directory, 127 letters and a slash, whose 128 characters
      // must come back unchanged from the file.
      EXPECT_EQ((loaded.*setting)().Value(), value.Value());
    }
  }
}

// A directory in TAV.INI without its '/' (written by hand) is read with it,
// so that file names land inside it.
TEST_F(RendererTableTest, DirectoriesAreReadWithTheirSeparator) {
  // Each directory is named after its key, so a value read into the wrong setting would be
  // noticed.
  for (std::string_view key :
       {"POV_Executable_Directory", "POV_Include_Directory",
        "POV_Images_Directory", "POV_Scenes_Directory"})
    platform::WriteProfileString("POV", key, "/opt/" + std::string(key),
                                 "TAV.INI");
  // The executable name is plain text and must come back without a slash.
  platform::WriteProfileString("POV", "POV_Executable_Name", "povray",
                               "TAV.INI");
  // A key that is present but empty is a value of its own and must not fall back to the default
  // scenes directory.
  platform::WriteProfileString("Rayce", "Rayce_Scenes_Directory", "",
                               "TAV.INI");
  platform::WriteProfileString("Vivid", "Vivid_Scenes_Directory", "c:\\ray\\",
                               "TAV.INI");
  RendererTable table;
  table.LoadAllRendererSettings();
  const RendererInfo &pov = table.RendererInfoFor(RendererIndex::POV);
  EXPECT_EQ(pov.ExecutableDirectory(), "/opt/POV_Executable_Directory/");
  EXPECT_EQ(pov.IncludeDirectory(), "/opt/POV_Include_Directory/");
  EXPECT_EQ(pov.ImagesDirectory(), "/opt/POV_Images_Directory/");
  EXPECT_EQ(pov.ScenesDirectory(), "/opt/POV_Scenes_Directory/");
  EXPECT_EQ(pov.ExecutableName(), "povray");
  // An empty directory (the working directory) stays empty, and a DOS one
  // keeps its own separator.
  EXPECT_EQ(table.RendererInfoFor(RendererIndex::Rayce).ScenesDirectory(), "");
  EXPECT_EQ(table.RendererInfoFor(RendererIndex::Vivid).ScenesDirectory(),
            "c:\\ray\\");
  // Saved with the separator, read back the same.
  ASSERT_TRUE(table.SaveAllRendererSettings());
  // Read straight from the file, to show that the separator was stored there and not just added
  // again on loading.
  EXPECT_EQ(
      platform::ReadProfileString("POV", "POV_Scenes_Directory", "", "TAV.INI"),
      "/opt/POV_Scenes_Directory/");
  RendererTable reread;
  reread.LoadAllRendererSettings();
  EXPECT_EQ(reread.RendererInfoFor(RendererIndex::POV).ScenesDirectory(),
            "/opt/POV_Scenes_Directory/");
}

TEST(ProfileStringTest, DirectoriesEndInTheirSeparator) {
  using Kind = ProfileString::Kind;
  // The limit of 127 applies to the name without its separator. A slash and 126 letters make
  // exactly 127, so nothing is cut and the value becomes 128 long; the same name given with its
  // slash yields the same value. Of 200 letters 127 remain, and then the slash is added.
  const struct {
    std::string set;
    Kind kind;
    std::string value;
  } cases[] = {
      {"/a/b", Kind::Directory, "/a/b/"},
      {"/a/b/", Kind::Directory, "/a/b/"},
      {"/", Kind::Directory, "/"},
      {"rel", Kind::Directory, "rel/"},
      {"", Kind::Directory, ""},
      {"c:\\ray\\", Kind::Directory, "c:\\ray\\"},
      // The separator goes beyond the longest value rather than in place of
      // the name's last character.
      {"/" + std::string(126, 'd'), Kind::Directory,
       "/" + std::string(126, 'd') + "/"},
      {"/" + std::string(126, 'd') + "/", Kind::Directory,
       "/" + std::string(126, 'd') + "/"},
      {std::string(200, 'd'), Kind::Directory, std::string(127, 'd') + "/"},
      {"/a/b", Kind::Text, "/a/b"},
  };
  for (const auto &c : cases) {
    ProfileString setting("Key", "", c.kind);
    setting.SetValue(c.set);
    EXPECT_EQ(setting.Value(), c.value) << c.set;
  }
  // A default given to the constructor follows the same rule as a value set later.
  EXPECT_EQ(ProfileString("Key", "/default", Kind::Directory).Value(),
            "/default/");
}

TEST(ProfileStringTest, LongValuesAreCutTo127WithoutSplittingACharacter) {
  // \xC3\xA9 is one UTF-8 character of two bytes, here the 127th and 128th. A plain cut at 127
  // would keep half of it, so the whole character goes and 126 letters remain.
  ProfileString setting("Key", std::string(126, 'a') + "\xC3\xA9" + "tail");
  EXPECT_EQ(setting.Value(), std::string(126, 'a'));
  // With single-byte characters the cut falls exactly at 127. No kind was given, so no separator
  // is added.
  setting.SetValue(std::string(130, 'b'));
  EXPECT_EQ(setting.Value(), std::string(127, 'b'));
}

TEST(InitLibraryTest, KeywordTablesPerRendererAndCategory) {
  using C = TextBlockCategory;
  // One case for each pairing of the four renderers with the four categories. The name "Error"
  // marks a pairing without a keyword table, for which both lists stay empty.
  struct Case {
    RendererIndex renderer;
    TextBlockCategory category;
    std::string_view name;
    std::vector<std::string> types, others;
  };
  const std::vector<Case> cases = {
      {RendererIndex::POV,
       C::Textures,
       "a.tex",
       {"texture", "pigment", "normal", "finish"},
       {"version", "color"}},
      {RendererIndex::POV,
       C::Shapes,
       "a.ply",
       {"poly", "quadric", "cubic", "quartic"},
       {"version", "object"}},
      {RendererIndex::POV,
       C::Objects,
       "a.inc",
       {"object", "merge", "union", "intersection", "composite"},
       {"version"}},
      {RendererIndex::POV, C::HeightFields, "Error", {}, {}},
      {RendererIndex::Polyray,
       C::Textures,
       "a.tex",
       {"texture", "surface"},
       {"define", "static", "<"}},
      {RendererIndex::Polyray,
       C::Shapes,
       "a.ply",
       {"polynomial", "function", "object"},
       {"define", "static", "<"}},
      {RendererIndex::Polyray,
       C::HeightFields,
       "a.ihf",
       {"height_fn"},
       {"define", "static", "<"}},
      {RendererIndex::Polyray,
       C::Objects,
       "a.inc",
       {"object"},
       {"define", "static", "<"}},
      {RendererIndex::Vivid, C::Textures, "a.tex", {"surf"}, {}},
      {RendererIndex::Vivid, C::Shapes, "Error", {}, {}},
      {RendererIndex::Vivid, C::HeightFields, "Error", {}, {}},
      {RendererIndex::Vivid, C::Objects, "Error", {}, {}},
      {RendererIndex::Rayce, C::Textures, "a.tex", {"texture"}, {}},
      {RendererIndex::Rayce,
       C::Shapes,
       "a.ply",
       {"quadric", "algebraic", "superq"},
       {"object"}},
      {RendererIndex::Rayce,
       C::Objects,
       "a.inc",
       {"object", "union", "intersection", "composite"},
       {}},
      {RendererIndex::Rayce, C::HeightFields, "Error", {}, {}},
  };
  // What depends on the renderer alone, whatever the category. Polyray is the one that marks block
  // ends, with the same \x7F that NormaliseIncludeText writes after top-level blocks.
  struct Fixed {
    std::string_view declare;
    char end;
    bool mark;
  };
  // Looked up by the number of the RendererIndex, so the order must stay POV, Polyray, Vivid,
  // Rayce.
  const Fixed fixed[] = {{"#declare", '#', false},
                         {"define", '\x7F', true},
                         {"#define", '#', false},
                         {"#declare", '#', false}};
  const RendererTable table;
  for (const Case &c : cases) {
    const RendererInfo &info = table.RendererInfoFor(c.renderer);
    SCOPED_TRACE(std::string(info.RendererName()) + " " +
                 std::to_string(static_cast<int>(c.category)));
    // A new library for each case, so that no keywords from the previous one can hide a table that
    // was not filled in.
    TextBlockLibrary library;
    // Where a table exists the library takes the file name as its own name. The error cases pass a
    // different name, which shows that "Error" comes from InitLibrary and not from the argument.
    const std::string fileName =
        c.name == "Error" ? "a.xyz" : std::string(c.name);
    info.InitLibrary(library, c.category, fileName);
    EXPECT_EQ(library.Name(), c.name);
    EXPECT_EQ(library.TypeKeywords(), c.types);
    EXPECT_EQ(library.OtherKeywords(), c.others);
    const Fixed &f = fixed[static_cast<int>(c.renderer)];
    EXPECT_EQ(library.DeclareKeyword(), f.declare);
    EXPECT_EQ(library.BlockEndChar(), f.end);
    EXPECT_EQ(library.MarkBlockEnds(), f.mark);
  }
}

// A plain RendererInfo has no name and no keyword tables. Its InitLibrary must leave the
// placeholders in the library, which also differ from the "Error" of a known renderer without a
// table.
TEST(InitLibraryTest, TheBaseDescriptionLeavesTheLibraryUninitialised) {
  const RendererInfo base;
  TextBlockLibrary library;
  base.InitLibrary(library, TextBlockCategory::Textures, "a.tex");
  EXPECT_EQ(library.Name(), "UnInitialized");
  EXPECT_EQ(library.BlockEndChar(), '?');
  EXPECT_EQ(base.RendererName(), "");
}

} // namespace
} // namespace tav
