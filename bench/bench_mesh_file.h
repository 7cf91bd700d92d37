#pragma once

// The 1,000,000-triangle RAW mesh the import, scene-file and drawing
// benchmarks share, written to the temporary directory and removed when the
// program ends.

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

namespace tav::bench {

// A rippled grid of 1000 x 500 cells, two triangles each: 1,000,000
// triangles over 501,501 vertices. Every coordinate is written with 6
// significant digits, the same text wherever a corner is shared, so the
// corners repeat exactly.
inline constexpr int kMeshCellsX = 1000;
inline constexpr int kMeshCellsZ = 500;
inline constexpr std::int64_t kMeshTriangles = 2 * kMeshCellsX * kMeshCellsZ;

inline std::string MeshNumber(double value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value,
                                 std::chars_format::general, 6)
                       .ptr;
  return std::string(text, end);
}

inline void WriteMeshFile(const std::filesystem::path &path) {
  std::vector<std::string> corners;
  corners.reserve((kMeshCellsX + 1) * (kMeshCellsZ + 1));
  for (int i = 0; i <= kMeshCellsX; ++i) {
    for (int j = 0; j <= kMeshCellsZ; ++j) {
      const double x = -136.55 + 0.0731 * i;
      const double z = -134.275 + 0.1371 * j;
      const double y = 30.0 * std::sin(0.05 * i) * std::cos(0.07 * j);
      corners.push_back(MeshNumber(x) + ' ' + MeshNumber(y) + ' ' +
                        MeshNumber(z));
    }
  }
  const auto at = [&](int i, int j) -> const std::string & {
    return corners[i * (kMeshCellsZ + 1) + j];
  };
  std::ofstream out(path, std::ios::binary);
  std::string line;
  for (int i = 0; i < kMeshCellsX; ++i) {
    for (int j = 0; j < kMeshCellsZ; ++j) {
      line = at(i, j) + ' ' + at(i + 1, j) + ' ' + at(i + 1, j + 1) + '\n';
      line += at(i, j) + ' ' + at(i + 1, j + 1) + ' ' + at(i, j + 1) + '\n';
      out << line;
    }
  }
}

// A file in the temporary directory, removed with the object.
class TemporaryFile {
public:
  explicit TemporaryFile(std::string_view name)
      : path_(std::filesystem::temp_directory_path() /
              (std::string(name) + '_' + std::to_string(getpid()))) {}
  ~TemporaryFile() {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }
  TemporaryFile(const TemporaryFile &) = delete;
  TemporaryFile &operator=(const TemporaryFile &) = delete;

  const std::filesystem::path &Path() const { return path_; }
  std::uintmax_t Size() const {
    std::error_code ignored;
    return std::filesystem::file_size(path_, ignored);
  }

private:
  std::filesystem::path path_;
};

// The mesh file, written by a child process, so that the memory of writing
// it does not count in the peak memory of the benchmarks.
class MeshFile : public TemporaryFile {
public:
  MeshFile() : TemporaryFile("tav_bench_mesh.raw") {
    const pid_t child = fork();
    if (child == 0) {
      WriteMeshFile(Path());
      _exit(0);
    }
    int status = 0;
    if (child > 0)
      waitpid(child, &status, 0);
    else
      WriteMeshFile(Path());
  }
};

// The one mesh file of the program.
inline const TemporaryFile &TheMeshFile() {
  static const MeshFile file;
  return file;
}

} // namespace tav::bench
