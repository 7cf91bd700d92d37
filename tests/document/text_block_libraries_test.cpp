#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "document/pov_info.h"
#include "export/include_directory_fixture.h"

namespace tav {
namespace {

using test::IncludeDirectoryFixture;
using C = TextBlockCategory;
using Names = std::vector<std::string>;

class TextBlockLibrariesTest : public IncludeDirectoryFixture {};

TEST_F(TextBlockLibrariesTest, PatternAndFilesOfEachCategory) {
  struct Case {
    RendererIndex renderer;
    TextBlockCategory category;
    std::string pattern;
    Names files;
  };
  const Case cases[] = {
      {RendererIndex::POV,
       C::Textures,
       "*.tex;*.inc",
       {"a.tex", "b.inc", "C.TEX"}},
      {RendererIndex::POV, C::Shapes, "*.ply;*.inc", {"b.inc"}},
      {RendererIndex::Polyray, C::Shapes, "*.ply", {}},
      {RendererIndex::POV, C::Objects, "*.inc", {"b.inc"}},
      {RendererIndex::Polyray, C::Textures, "*.tex", {"a.tex", "C.TEX"}},
      {RendererIndex::Polyray, C::HeightFields, "*.ihf", {}},
      {RendererIndex::Rayce, C::Textures, "*.tex", {"a.tex", "C.TEX"}},
  };
  for (const Case &c : cases) {
    const RendererInfo &info = renderers_.RendererInfoFor(c.renderer);
    SCOPED_TRACE(std::string(info.RendererName()) + " " + c.pattern);
    libraries_.SetCurrentCategory(c.category);
    EXPECT_EQ(libraries_.LibraryPattern(info), dir_.string() + "/" + c.pattern);
    EXPECT_EQ(libraries_.LibraryFileNames(info), c.files);
  }
  RendererInfo &pov = renderers_.RendererInfoFor(RendererIndex::POV);
  pov.SetIncludeDirectory(dir_.string() + "/missing/");
  EXPECT_TRUE(libraries_.LibraryFileNames(pov).empty());
}

TEST_F(TextBlockLibrariesTest, ScanFindAndRelease) {
  const Names files = {"a.tex", "b.inc", "missing.tex"};
  libraries_.ScanLibraries(files, POV());
  EXPECT_TRUE(CacheIsEmpty());
  ASSERT_TRUE(libraries_.LibrariesLoaded(C::Textures));
  ASSERT_EQ(libraries_.LibraryCount(C::Textures), 3u);
  EXPECT_EQ(libraries_.FindLibrary(1).Name(), "b.inc");
  EXPECT_EQ(libraries_.FindLibrary(1).BlockCount(), 2u);
  EXPECT_EQ(libraries_.FindLibrary(2).BlockCount(), 0u);
  EXPECT_EQ(&libraries_.FindLibrary(3), &ErrorLib());

  struct Look {
    std::string name;
    bool found;
    std::size_t library, block;
  };
  const Look looks[] = {{"A1", true, 0, 0}, {"B2", true, 1, 1},
                        {"A2", true, 0, 1}, {"b2", false, 0, 0},
                        {"B", false, 0, 0}, {"", false, 0, 0}};
  for (const Look &look : looks) {
    std::size_t library = 9, block = 9;
    EXPECT_EQ(libraries_.FindTextBlock(look.name, library, block), look.found)
        << look.name;
    EXPECT_EQ(library, look.library) << look.name;
    EXPECT_EQ(block, look.block) << look.name;
  }

  // Other categories are untouched until all are released.
  libraries_.SetCurrentCategory(C::Objects);
  EXPECT_EQ(&libraries_.FindLibrary(0), &ErrorLib());
  libraries_.ScanLibraries(Names{"b.inc"}, POV());
  libraries_.SetCurrentCategory(C::Textures);
  libraries_.ReleaseCategoryLibraries();
  EXPECT_FALSE(libraries_.LibrariesLoaded(C::Textures));
  EXPECT_EQ(libraries_.LibraryCount(C::Textures), 0u);
  EXPECT_EQ(&libraries_.FindLibrary(0), &ErrorLib());
  EXPECT_TRUE(libraries_.LibrariesLoaded(C::Objects));
  libraries_.ReleaseAllLibraries();
  EXPECT_FALSE(libraries_.LibrariesLoaded(C::Objects));
}

TEST_F(TextBlockLibrariesTest, UnsupportedCategoriesGiveErrorLibraries) {
  Write("s.inc", "#declare S = texture { s }\n#define V surf { v }\n");
  struct Case {
    RendererIndex renderer;
    TextBlockCategory category;
  };
  for (const Case c : {Case{RendererIndex::Vivid, C::Objects},
                       Case{RendererIndex::POV, C::HeightFields},
                       Case{RendererIndex::Rayce, C::HeightFields}}) {
    TextBlockLibraries libraries;
    libraries.SetCurrentCategory(c.category);
    libraries.ScanLibraries(Names{"s.inc"},
                            renderers_.RendererInfoFor(c.renderer));
    EXPECT_EQ(libraries.FindLibrary(0).Name(), "Error");
    EXPECT_EQ(libraries.FindLibrary(0).BlockCount(), 0u);
  }
}

// The renderer's own include files, as installed with POV-Ray 3.7.
TEST(InstalledIncludeFilesTest, PovRayTexturesAreOffered) {
  const std::filesystem::path installed = "/usr/share/povray-3.7/include";
  if (!std::filesystem::is_directory(installed))
    GTEST_SKIP() << "no POV-Ray include directory installed";
  test::ScopedCacheHome cache;
  POVInfo pov;
  pov.SetIncludeDirectory(installed.string() + "/");
  TextBlockLibraries libraries;
  const Names files = libraries.LibraryFileNames(pov);
  for (const char *name :
       {"textures.inc", "metals.inc", "woods.inc", "stones.inc", "glass.inc"})
    EXPECT_NE(std::find(files.begin(), files.end(), name), files.end()) << name;
  libraries.ScanLibraries(files, pov);

  auto blocksOf = [&](const std::string &file) {
    std::set<std::string> names;
    const auto at = std::find(files.begin(), files.end(), file);
    const TextBlockLibrary &library =
        libraries.FindLibrary(static_cast<std::size_t>(at - files.begin()));
    for (std::size_t i = 0; i < library.BlockCount(); ++i)
      names.insert(library.Block(i).Name());
    return names;
  };
  const auto textures = blocksOf("textures.inc");
  for (const char *name : {"Red_Marble", "Jade", "Chrome_Texture"})
    EXPECT_TRUE(textures.count(name)) << name;
  EXPECT_FALSE(textures.count("Red_Marble_Map")); // a colour map
  const auto metals = blocksOf("metals.inc");
  for (const char *name :
       {"T_Brass_1A", "T_Copper_5E", "T_Chrome_1A", "T_Silver_5E"})
    EXPECT_TRUE(metals.count(name)) << name;
  const auto woods = blocksOf("woods.inc");
  for (int i = 1; i <= 35; ++i)
    EXPECT_TRUE(woods.count("T_Wood" + std::to_string(i))) << i;

  std::size_t library = 0, block = 0;
  ASSERT_TRUE(libraries.FindTextBlock("Red_Marble", library, block));
  const std::string &text = libraries.FindLibrary(library).Block(block).Text();
  EXPECT_EQ(text.rfind("pigment {\r\n", 0), 0u) << text;
  EXPECT_NE(text.find("color_map { Red_Marble_Map }"), std::string::npos);
  EXPECT_EQ(text.find('#'), std::string::npos);

  // The polynomial shapes of shapesq.inc, for the polynomial button.
  TextBlockLibraries shapes;
  shapes.SetCurrentCategory(C::Shapes);
  const Names shapeFiles = shapes.LibraryFileNames(pov);
  shapes.ScanLibraries(shapeFiles, pov);
  for (const char *name : {"Bicorn", "Piriform", "Steiner_Surface"}) {
    std::size_t at = 0, index = 0;
    EXPECT_TRUE(shapes.FindTextBlock(name, at, index)) << name;
  }
}

} // namespace
} // namespace tav
