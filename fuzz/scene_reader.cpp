// libFuzzer target: the scene file reader on arbitrary bytes. Whatever it
// makes of them must be destroyed cleanly, must be writable (unless a number
// computed from it is not finite), and the file written from it must read
// back without a problem.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "document/scene.h"
#include "persistence/scene_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data,
                                      std::size_t size) {
  // Without a message box handler every box is answered at once.
  tav::SceneLoadResult loaded =
      tav::LoadScene(std::span(data, size), "FUZZ.TAV");
  std::string refusal;
  const std::optional<std::vector<std::uint8_t>> bytes =
      tav::SceneFileBytes(*loaded.scene, refusal);
  if (!bytes) {
    // The numbers of a file are finite, but what an object computes from
    // extreme ones (an evaluated display) may not be: such a scene is
    // refused rather than written.
    if (refusal.ends_with("holds a number that is not finite."))
      return 0;
    std::fprintf(stderr, "refused: %s\n", refusal.c_str());
    __builtin_trap(); // everything else read fits the format again
  }
  const tav::SceneLoadResult again = tav::LoadScene(*bytes, "FUZZ.TAV");
  if (again.problem != tav::SceneReadProblem::kNone)
    __builtin_trap(); // a written file reads back whole
  return 0;
}
