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
#include "scene/polyhedral.h"

namespace tav {
namespace {

namespace fs = std::filesystem;

// The same rippled grid as the export benchmark: 1000 x 500 cells, two
// triangles each, 1,000,000 triangles on 501,501 shared vertices.
constexpr int kCellsX = 1000;
constexpr int kCellsZ = 500;

std::string Corner(int i, int j) {
  const double x = -136.55 + 0.0731 * i;
  const double z = -134.275 + 0.1371 * j;
  const double y = 30.0 * std::sin(0.05 * i) * std::cos(0.07 * j);
  std::ostringstream text;
  text.precision(6);
  text << x << ' ' << y << ' ' << z;
  return text.str();
}

Polyhedral &Mesh() {
  static const std::unique_ptr<Polyhedral> mesh = [] {
    std::string file;
    for (int i = 0; i < kCellsX; ++i) {
      for (int j = 0; j < kCellsZ; ++j) {
        const std::string a = Corner(i, j), b = Corner(i + 1, j),
                          c = Corner(i + 1, j + 1), d = Corner(i, j + 1);
        file += a + ' ' + b + ' ' + c + '\n';
        file += a + ' ' + c + ' ' + d + '\n';
      }
    }
    std::istringstream in(file);
    return std::make_unique<Polyhedral>(in, "grid.tri", "Grid");
  }();
  return *mesh;
}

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
