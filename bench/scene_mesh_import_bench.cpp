#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "representation/b_rep_connectionlist_surface.h"
#include "scene/polyhedral.h"
#include "scene/triangle_file_reader.h"

namespace tav {
namespace {

namespace fs = std::filesystem;

// A rippled grid of 1000 x 500 cells, two triangles each: 1,000,000
// triangles over 501,501 vertices. Every coordinate is written with 6
// significant digits, the same text wherever a corner is shared, so the
// corners repeat exactly.
constexpr int kCellsX = 1000;
constexpr int kCellsZ = 500;
constexpr std::int64_t kTriangles = 2 * kCellsX * kCellsZ;

std::string Number(double value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value,
                                 std::chars_format::general, 6)
                       .ptr;
  return std::string(text, end);
}

void WriteMeshFile(const fs::path &path) {
  std::vector<std::string> corners;
  corners.reserve((kCellsX + 1) * (kCellsZ + 1));
  for (int i = 0; i <= kCellsX; ++i) {
    for (int j = 0; j <= kCellsZ; ++j) {
      const double x = -136.55 + 0.0731 * i;
      const double z = -134.275 + 0.1371 * j;
      const double y = 30.0 * std::sin(0.05 * i) * std::cos(0.07 * j);
      corners.push_back(Number(x) + ' ' + Number(y) + ' ' + Number(z));
    }
  }
  const auto at = [&](int i, int j) -> const std::string & {
    return corners[i * (kCellsZ + 1) + j];
  };
  std::ofstream out(path, std::ios::binary);
  std::string line;
  for (int i = 0; i < kCellsX; ++i) {
    for (int j = 0; j < kCellsZ; ++j) {
      line = at(i, j) + ' ' + at(i + 1, j) + ' ' + at(i + 1, j + 1) + '\n';
      line += at(i, j) + ' ' + at(i + 1, j + 1) + ' ' + at(i, j + 1) + '\n';
      out << line;
    }
  }
}

// The generated file, removed when the program ends. It is written by a
// child process, so that the memory of writing it does not count in the
// peak memory of the import.
class MeshFile {
public:
  MeshFile()
      : path_(fs::temp_directory_path() /
              ("mesh_import_bench_" + std::to_string(getpid()) + ".raw")) {
    const pid_t child = fork();
    if (child == 0) {
      WriteMeshFile(path_);
      _exit(0);
    }
    int status = 0;
    if (child > 0)
      waitpid(child, &status, 0);
    else
      WriteMeshFile(path_);
    size_ = fs::file_size(path_);
  }
  ~MeshFile() {
    std::error_code ignored;
    fs::remove(path_, ignored);
  }
  MeshFile(const MeshFile &) = delete;
  MeshFile &operator=(const MeshFile &) = delete;

  const fs::path &Path() const { return path_; }
  std::uintmax_t Size() const { return size_; }

private:
  fs::path path_;
  std::uintmax_t size_ = 0;
};

const MeshFile &TheMeshFile() {
  static const MeshFile file;
  return file;
}

double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

void Report(benchmark::State &state, double peakBefore) {
  const MeshFile &file = TheMeshFile();
  state.SetItemsProcessed(state.iterations() * kTriangles);
  state.SetBytesProcessed(state.iterations() *
                          static_cast<std::int64_t>(file.Size()));
  state.counters["file_MB"] = static_cast<double>(file.Size()) / 1e6;
  state.counters["peak_RSS_MB"] = PeakResidentMegabytes();
  state.counters["RSS_before_MB"] = peakBefore;
}

// The whole import: parse, merge, representation, boxes and frame.
void BM_ImportMillionTriangleRaw(benchmark::State &state) {
  const MeshFile &file = TheMeshFile();
  const double before = PeakResidentMegabytes();
  std::uint32_t vertices = 0;
  for (auto _ : state) {
    std::ifstream in(file.Path());
    Polyhedral mesh(in, "bench.raw", "bench");
    vertices = mesh.GetRepresentation()->VertexCount();
    benchmark::DoNotOptimize(mesh.GetLocation());
  }
  Report(state, before);
  state.counters["vertices"] = vertices;
}
BENCHMARK(BM_ImportMillionTriangleRaw)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// Parse and merge alone.
void BM_ReadMillionTriangleRaw(benchmark::State &state) {
  const MeshFile &file = TheMeshFile();
  const double before = PeakResidentMegabytes();
  for (auto _ : state) {
    std::ifstream in(file.Path());
    const TriangleFileResult result = ReadTriangleFile(in);
    benchmark::DoNotOptimize(result.mesh.vertices.data());
  }
  Report(state, before);
}
BENCHMARK(BM_ReadMillionTriangleRaw)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace
} // namespace tav
