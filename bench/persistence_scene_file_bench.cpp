#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/scene.h"
#include "persistence/scene_file.h"
#include "representation/polyhedral_container.h"
#include "scene/polyhedral.h"
#include "scene/world.h"

namespace tav {
namespace {

// A scene whose one polyhedral surface holds a grid of 708 x 708 vertices
// and its 999,698 triangles: the stored container is nearly all of the
// file (about 24 MB).
std::unique_ptr<Scene> MeshScene() {
  constexpr std::uint32_t kSide = 708;
  std::vector<Vector3> vertices;
  vertices.reserve(kSide * kSide);
  for (std::uint32_t i = 0; i < kSide; ++i)
    for (std::uint32_t j = 0; j < kSide; ++j)
      vertices.push_back({static_cast<float>(i), static_cast<float>(i ^ j),
                          static_cast<float>(j)});
  std::vector<Triangle> triangles;
  triangles.reserve(2 * (kSide - 1) * (kSide - 1));
  for (std::uint32_t i = 0; i + 1 < kSide; ++i) {
    for (std::uint32_t j = 0; j + 1 < kSide; ++j) {
      const std::uint32_t d = i * kSide + j;
      triangles.push_back({d, d + kSide, d + kSide + 1});
      triangles.push_back({d, d + kSide + 1, d + 1});
    }
  }
  auto container = std::make_unique<PolyhedralContainer>();
  container->Assign(vertices, triangles);
  std::istringstream none;
  auto mesh = std::make_unique<Polyhedral>(none, "grid.tri", "grid");
  mesh->SetRepresentation(std::move(container));
  mesh->SetRepresentationUse(kUseRepresentation);
  auto scene = std::make_unique<Scene>();
  scene->World().Link(mesh.release());
  return scene;
}

std::vector<std::uint8_t> FileOf(const Scene &scene) {
  std::string refusal;
  return SceneFileBytes(scene, refusal).value();
}

void BM_SaveMeshScene(benchmark::State &state) {
  const std::unique_ptr<Scene> scene = MeshScene();
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::vector<std::uint8_t> file = FileOf(*scene);
    bytes = file.size();
    benchmark::DoNotOptimize(file.data());
  }
  state.SetBytesProcessed(
      static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_SaveMeshScene)->Unit(benchmark::kMillisecond);

void BM_LoadMeshScene(benchmark::State &state) {
  const std::vector<std::uint8_t> file = FileOf(*MeshScene());
  for (auto _ : state) {
    SceneLoadResult loaded = LoadScene(file, "GRID.TAV");
    benchmark::DoNotOptimize(loaded.scene.get());
  }
  state.SetBytesProcessed(
      static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_LoadMeshScene)->Unit(benchmark::kMillisecond);

// The same through a file in the temporary directory: the save writes a
// new file, flushes it to the disk and renames it over the old one.
void BM_SaveMeshSceneFile(benchmark::State &state) {
  const std::unique_ptr<Scene> scene = MeshScene();
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / "tav-bench-grid.tav";
  for (auto _ : state)
    SaveSceneFile(*scene, path);
  state.SetBytesProcessed(static_cast<std::int64_t>(
      state.iterations() * std::filesystem::file_size(path)));
  std::filesystem::remove(path);
}
BENCHMARK(BM_SaveMeshSceneFile)->Unit(benchmark::kMillisecond);

void BM_LoadMeshSceneFile(benchmark::State &state) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / "tav-bench-grid-load.tav";
  SaveSceneFile(*MeshScene(), path);
  for (auto _ : state) {
    std::optional<SceneLoadResult> loaded = LoadSceneFile(path);
    benchmark::DoNotOptimize(loaded->scene.get());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(
      state.iterations() * std::filesystem::file_size(path)));
  std::filesystem::remove(path);
}
BENCHMARK(BM_LoadMeshSceneFile)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tav
