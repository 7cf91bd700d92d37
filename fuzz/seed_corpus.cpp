// Writes the seed corpora of the fuzzers, one directory each:
//   scene/    valid scene files: the empty scene, the sample scene holding
//             every class, and one scene per top-level object of the
//             sample, so that each record starts small;
//   mesh/     small triangle files in the number forms the reader takes;
//   include/  small include files of every renderer, each behind the byte
//             that chooses its renderer and category (renderer + 4 x
//             category), and the program's own include file.
//   seed_corpus DIRECTORY

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/renderer_index.h"
#include "document/scene.h"
#include "document/text_block_category.h"
#include "export/pov_support.h"
#include "persistence/sample_scene.h"
#include "persistence/scene_file.h"
#include "scene/world.h"

namespace {

bool WriteText(std::string_view text, const std::filesystem::path &path) {
  std::ofstream out(path, std::ios::binary);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  return static_cast<bool>(out);
}

constexpr std::string_view kMeshes[] = {
    "0 0 0 1 0 0 0 1 0\n1 0 0 1 1 2 0 1 0\n",
    "-1.5 +2.25\t3e2 .5 5. -.25E-1 1e-50 -0 123456\r\n\n  \r\n"
    "1 2 3 4 5 6 7 8 9\r\n",
    "0 0 0 1 0 0 0 1 0\n0 0 0 1 0 0 0 1 0\n0 0 0 1 0 0 0 0 1",
    "3e38 -3.4e38 1e-45 3.4e38 3e38 -1e-38 1 2 3\n",
};

struct IncludeSeed {
  tav::RendererIndex renderer;
  tav::TextBlockCategory category;
  std::string_view text;
};

constexpr IncludeSeed kIncludes[] = {
    {tav::RendererIndex::POV, tav::TextBlockCategory::Textures,
     "#declare Red_Marble = texture {\n  pigment { marble }\n}\n"
     "#declare Next = 1;\n// a comment\n/* and { another } */\n"
     "#declare Jade =\n\n  pigment\n  { marble }\n"},
    {tav::RendererIndex::POV, tav::TextBlockCategory::Shapes,
     "#declare Q = quadric { <1, 1, 1>, <0, 0, 0>, <0, 0, 0>, -1 }\n"
     "#declare O = object { Q }\n"},
    {tav::RendererIndex::Polyray, tav::TextBlockCategory::Textures,
     "define shiny_red\ntexture {\n  surface { color red }\n}\n"
     "define blue <0, 0, 1>\n"},
    {tav::RendererIndex::Polyray, tav::TextBlockCategory::Objects,
     "define thing object { sphere <0, 0, 0>, 1 }\n"},
    {tav::RendererIndex::Vivid, tav::TextBlockCategory::Textures,
     "#define shiny surf { diffuse 1 }\n"},
    {tav::RendererIndex::Rayce, tav::TextBlockCategory::Shapes,
     "#declare Q = quadric { 1 }\n#declare O = object { Q }\n"},
};

std::string IncludeBytes(tav::RendererIndex renderer,
                         tav::TextBlockCategory category,
                         std::string_view text) {
  std::string bytes(1, static_cast<char>(static_cast<int>(renderer) +
                                         4 * static_cast<int>(category)));
  bytes += text;
  return bytes;
}

bool Write(const tav::Scene &scene, const std::filesystem::path &path) {
  std::string refusal;
  const std::optional<std::vector<std::uint8_t>> bytes =
      tav::SceneFileBytes(scene, refusal);
  if (!bytes) {
    std::fprintf(stderr, "seed_corpus: %s\n", refusal.c_str());
    return false;
  }
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char *>(bytes->data()),
            static_cast<std::streamsize>(bytes->size()));
  return static_cast<bool>(out);
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: seed_corpus DIRECTORY\n");
    return 2;
  }
  const std::filesystem::path root = argv[1];
  const std::filesystem::path dir = root / "scene";
  for (const char *name : {"scene", "mesh", "include"})
    std::filesystem::create_directories(root / name);
  bool ok = true;
  int index = 0;
  for (const std::string_view mesh : kMeshes) {
    ok = WriteText(mesh, root / "mesh" /
                             ("mesh" + std::to_string(index++) + ".tri")) &&
         ok;
  }
  index = 0;
  for (const IncludeSeed &seed : kIncludes) {
    ok = WriteText(IncludeBytes(seed.renderer, seed.category, seed.text),
                   root / "include" /
                       ("include" + std::to_string(index++) + ".inc")) &&
         ok;
  }
  ok = WriteText(IncludeBytes(tav::RendererIndex::POV,
                              tav::TextBlockCategory::Textures,
                              tav::TavIncludeText()),
                 root / "include" / "tav.inc") &&
       ok;

  ok = Write(tav::Scene(), dir / "empty.tav") && ok;
  ok = Write(*tav::test::MakeSampleScene(), dir / "sample.tav") && ok;

  std::unique_ptr<tav::Scene> sample = tav::test::MakeSampleScene();
  tav::World &world = sample->World();
  index = 0;
  while (world.ChildCount() > 0) {
    tav::REAL_OBJECT *object = world.Child(0);
    world.Unlink(object);
    tav::Scene single;
    single.World().Link(object);
    ok = Write(single, dir / ("object" + std::to_string(index++) + ".tav")) &&
         ok;
  }
  return ok ? 0 : 1;
}
