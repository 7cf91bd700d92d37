// Writes the starter library that TAV installs for a new user:
// make_library [OUT.tav] (default starter.tav).

#include <iostream>

#include "app/starter_library.h"
#include "document/scene.h"
#include "persistence/scene_file.h"

int main(int argc, char **argv) {
  const char *path = argc > 1 ? argv[1] : "starter.tav";
  const std::unique_ptr<tav::Scene> library = tav::MakeStarterLibrary();
  if (!tav::SaveSceneFile(*library, path)) {
    std::cerr << "make_library: cannot write " << path << '\n';
    return 1;
  }
  std::cout << path << '\n';
  return 0;
}
