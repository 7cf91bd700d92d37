#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "document/renderer_defaults.h"
#include "export/object_writers.h"
#include "export/pov/pov_text_mode.h"
#include "export/pov_support.h"
#include "rippled_grid_mesh.h"
#include "scene/polyhedral.h"

namespace tav {
namespace {

namespace fs = std::filesystem;

Polyhedral &Mesh() { return bench::RippledGridMesh(); }

// A scene of the mesh alone: the classic language writes it as a union of
// triangles, POV-Ray 3.7 as mesh2.
fs::path WriteScene(const char *language) {
  const fs::path path = fs::temp_directory_path() /
                        ("tav_mesh_parse_" + std::string(language) + ".pov");
  std::ofstream out(path, std::ios::binary);
  out << "#version 3.7;\nglobal_settings { assumed_gamma 1.0 }\n"
         "camera { location < 0, 150, -300 > look_at < 0, 0, 0 > }\n"
         "light_source { < 0, 500, -500 > color rgb 1 }\n";
  const ScopedPovLanguage objects(out, PovLanguage{language});
  WriteObjectText(out, Mesh(), "pigment { rgb 1 }", RendererIndex::POV);
  return path;
}

struct Run {
  bool ok = false;
  double seconds = 0;
  double peakMB = 0;
};

// POV-Ray reads the scene and traces a picture of 8 x 8 pixels, which
// costs next to nothing beside the parse and the bounding: the time and
// the peak memory are the reading's.
Run RunPovRay(const fs::path &scene) {
  const std::string input = "+I" + scene.string();
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    execlp("povray", "povray", input.c_str(), "-D", "-F", "+W8", "+H8", "-V",
           static_cast<char *>(nullptr));
    _exit(127);
  }
  Run run;
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) != child)
    return run;
  run.seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
          .count();
  run.peakMB = static_cast<double>(usage.ru_maxrss) / 1024.0;
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

// Both forms in one run, so that the figures stand side by side.
void BM_PovRayReadsAMillionTriangleMesh(benchmark::State &state) {
  const char *path = std::getenv("PATH");
  if (FindOnPath("povray", path ? path : "").empty()) {
    state.SkipWithError("povray is not installed");
    return;
  }
  const fs::path unionScene = WriteScene("2");
  const fs::path meshScene = WriteScene("3.7");
  Run unionRun, meshRun;
  for (auto _ : state) {
    unionRun = RunPovRay(unionScene);
    meshRun = RunPovRay(meshScene);
  }
  fs::remove(unionScene);
  fs::remove(meshScene);
  if (!unionRun.ok || !meshRun.ok) {
    state.SkipWithError("povray failed");
    return;
  }
  state.counters["union_s"] = unionRun.seconds;
  state.counters["union_MB"] = unionRun.peakMB;
  state.counters["mesh2_s"] = meshRun.seconds;
  state.counters["mesh2_MB"] = meshRun.peakMB;
}
BENCHMARK(BM_PovRayReadsAMillionTriangleMesh)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
} // namespace tav
