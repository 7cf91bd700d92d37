// Writes the bundled demo scene: make_demo [OUT.tav] (default demo.tav).

#include <iostream>

#include "demo_scene.h"
#include "document/scene.h"
#include "persistence/scene_file.h"

int main(int argc, char **argv) {
  const char *path = argc > 1 ? argv[1] : "demo.tav";
  const std::unique_ptr<tav::Scene> scene = tav::MakeDemoScene();
  if (!tav::SaveSceneFile(*scene, path)) {
    std::cerr << "make_demo: cannot write " << path << '\n';
    return 1;
  }
  std::cout << path << '\n';
  return 0;
}
