// Writes the seed corpus of the scene reader's fuzzer: valid scene files,
// the empty scene, the sample scene holding every class, and one scene per
// top-level object of the sample, so that each record starts small.
//   seed_corpus DIRECTORY

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/scene.h"
#include "persistence/sample_scene.h"
#include "persistence/scene_file.h"
#include "scene/world.h"

namespace {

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
  const std::filesystem::path dir = argv[1];
  std::filesystem::create_directories(dir);
  bool ok = Write(tav::Scene(), dir / "empty.tav");
  ok = Write(*tav::test::MakeSampleScene(), dir / "sample.tav") && ok;

  std::unique_ptr<tav::Scene> sample = tav::test::MakeSampleScene();
  tav::World &world = sample->World();
  int index = 0;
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
