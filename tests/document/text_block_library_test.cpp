#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "document/pov_info.h"
#include "document/renderer_table.h"
#include "document/text_block_library.h"
#include "support/temp_environment.h"

namespace tav {
namespace {

using Blocks = std::vector<std::pair<std::string, std::string>>;

Blocks BlocksOf(const TextBlockLibrary &library) {
  Blocks blocks;
  for (std::size_t i = 0; i < library.BlockCount(); ++i)
    blocks.emplace_back(library.Block(i).Name(), library.Block(i).Text());
  return blocks;
}

Blocks Parse(RendererIndex renderer, TextBlockCategory category,
             const std::string &source) {
  const RendererTable table;
  TextBlockLibrary library;
  table.RendererInfoFor(renderer).InitLibrary(library, category, "test");
  std::istringstream in(source);
  library.Parse(in, {});
  return BlocksOf(library);
}

TEST(TextBlockLibraryTest, DeclarationsOfTheCategoryBecomeBlocks) {
  using C = TextBlockCategory;
  const std::string name50(50, 'n');
  struct Case {
    const char *what;
    RendererIndex renderer;
    TextBlockCategory category;
    std::string source;
    Blocks expected;
  };
  const Case cases[] = {
      {"texture with blanks",
       RendererIndex::POV,
       C::Textures,
       "#declare Red_Marble = texture {\n  pigment { marble }\n}\n"
       "#declare Next = 1;\n",
       {{"Red_Marble", "texture {\r\n  pigment { marble }\r\n}\r\n\r\n"}}},
      {"texture without blanks",
       RendererIndex::POV,
       C::Textures,
       "#declare Red_Marble=texture{\n  pigment { marble }\n}",
       {{"Red_Marble", "texture{\r\n  pigment { marble }\r\n}\r\n"}}},
      {"one-line texture",
       RendererIndex::POV,
       C::Textures,
       "#declare T_A = texture { pigment { P } finish { F } }\n",
       {{"T_A", "texture { pigment { P } finish { F } }\r\n\r\n"}}},
      {"colour dropped",
       RendererIndex::POV,
       C::Textures,
       "#declare Red = color red 1;\n#declare Map = color_map { [0 rgb 1] }\n",
       {}},
      {"kind on a later line",
       RendererIndex::POV,
       C::Textures,
       "#declare Jade =\n// stone\n\n  pigment\n  { marble }\n",
       {{"Jade", "pigment  {\r\n marble }\r\n\r\n"}}},
      {"later lines are consumed",
       RendererIndex::POV,
       C::Textures,
       "#declare A = 1 +\n  finish_x texture { t }\n",
       {{"A", "texture { t }\r\n\r\n"}}},
      {"a following declaration ends the search",
       RendererIndex::POV,
       C::Textures,
       "#declare Count = 3;\n#declare Tex = texture { t }\n",
       {{"Tex", "texture { t }\r\n\r\n"}}},
      {"version dropped",
       RendererIndex::POV,
       C::Textures,
       "#declare V = version;\n",
       {}},
      {"50-character name cut to 39",
       RendererIndex::POV,
       C::Textures,
       "#declare " + name50 + " = finish { f }",
       {{std::string(39, 'n'), "finish { f }\r\n"}}},
      {"declare keyword alone names nothing",
       RendererIndex::POV,
       C::Textures,
       "#declare\n  texture { t }\n",
       {}},
      {"file ends before a kind",
       RendererIndex::POV,
       C::Textures,
       "#declare X =\n",
       {}},
      {"Polyray block ends at the mark",
       RendererIndex::Polyray,
       C::Textures,
       "define shiny_red\ntexture {\n  surface { color red }\n}\n"
       "define blue <0, 0, 1>\n",
       {{"shiny_red", "texture {\r\n  surface { color red }\r\n}\r\n"}}},
      {"Polyray shapes include objects",
       RendererIndex::Polyray,
       C::Shapes,
       "define thing object { sphere <0, 0, 0>, 1 }\n",
       {{"thing", "object { sphere <0, 0, 0>, 1 }\r\n"}}},
      {"Vivid surface",
       RendererIndex::Vivid,
       C::Textures,
       "#define shiny surf { diffuse 1 }\n",
       {{"shiny", "surf { diffuse 1 }\r\n\r\n"}}},
      {"Vivid has only textures",
       RendererIndex::Vivid,
       C::Objects,
       "#define shiny surf { diffuse 1 }\n",
       {}},
      {"Rayce shape",
       RendererIndex::Rayce,
       C::Shapes,
       "#declare Q = quadric { 1 }\n#declare O = object { Q }\n",
       {{"Q", "quadric { 1 }\r\n\r\n"}}},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(Parse(c.renderer, c.category, c.source), c.expected) << c.what;
  }
}

TEST(TextBlockLibraryTest, TheTemporaryFileHoldsTheNormalisedText) {
  const std::filesystem::path dir = test::MakeTempDirectory();
  const std::filesystem::path temporary = dir / "tav.tmp";
  std::ofstream(temporary) << "old contents that are longer than the new\n";
  TextBlockLibrary library;
  POVInfo().InitLibrary(library, TextBlockCategory::Textures, "a.inc");
  std::istringstream in("#declare A = pigment { p }\n");
  library.Parse(in, temporary);
  EXPECT_EQ(BlocksOf(library), (Blocks{{"A", "pigment { p }\r\n\r\n"}}));
  std::ifstream written(temporary, std::ios::binary);
  std::stringstream contents;
  contents << written.rdbuf();
  EXPECT_EQ(contents.str(), "#declare A \n=\n pigment {\n p }\n\n");
  std::filesystem::remove_all(dir);
}

TEST(TextBlockLibraryTest, ErrorLibIsNamedAgainOnEveryLookUp) {
  ErrorLib().SetName("changed");
  EXPECT_EQ(ErrorLib().Name(), "ErrorLib");
  EXPECT_EQ(ErrorLib().BlockCount(), 0u);
  EXPECT_EQ(&ErrorLib(), &ErrorLib());
}

TEST(TextBlockTest, NamesKeepFortyCharacters) {
  TextBlock block(std::string(45, 'x'), "text");
  EXPECT_EQ(block.Name(), std::string(40, 'x'));
  TextBlock copy = block;
  copy.SetText("other");
  EXPECT_EQ(copy.Name(), block.Name());
  EXPECT_EQ(block.Text(), "text");
}

} // namespace
} // namespace tav
