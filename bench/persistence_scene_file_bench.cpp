#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "bench_program.h"
#include "document/scene.h"
#include "mesh_scene.h"
#include "persistence/scene_file.h"
#include "representation/polyhedral_container.h"
#include "scene/polyhedral.h"
#include "scene/world.h"

namespace tav {
namespace {

using bench::MeshScene;

std::vector<std::uint8_t> FileOf(const Scene &scene) {
  std::string refusal;
  return SceneFileBytes(scene, refusal).value();
}

// The baseline of memory speed: the same number of bytes copied into a new
// buffer, as a save fills a new one.
double CopySeconds(const std::vector<std::uint8_t> &bytes) {
  return bench::TimeOf([&] {
    std::unique_ptr<std::uint8_t[]> copy(new std::uint8_t[bytes.size()]);
    std::memcpy(copy.get(), bytes.data(), bytes.size());
    benchmark::DoNotOptimize(copy.get());
  });
}

void ReportSpeeds(benchmark::State &state, std::size_t bytes,
                  const bench::Fastest &figure, const bench::Fastest &copy,
                  const char *name) {
  state.SetBytesProcessed(
      static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
  state.counters[std::string(name) + "_GB_per_s"] =
      static_cast<double>(bytes) / figure.Value() / 1e9;
  state.counters["memcpy_baseline_GB_per_s"] =
      static_cast<double>(bytes) / copy.Value() / 1e9;
}

// The scene file of the mesh scene in memory, beside a copy of as many
// bytes (the fastest of each).
void BM_SaveMeshScene(benchmark::State &state) {
  const std::unique_ptr<Scene> scene = MeshScene();
  const std::vector<std::uint8_t> reference = FileOf(*scene);
  bench::Fastest save, copy;
  for (auto _ : state) {
    const double seconds = bench::TimeOf([&] {
      std::vector<std::uint8_t> file = FileOf(*scene);
      benchmark::DoNotOptimize(file.data());
    });
    save.Add(seconds);
    state.SetIterationTime(seconds);
    copy.Add(CopySeconds(reference));
  }
  ReportSpeeds(state, reference.size(), save, copy, "save");
}
BENCHMARK(BM_SaveMeshScene)->Unit(benchmark::kMillisecond)->UseManualTime();

// Loading the scene from its bytes, beside a copy of as many bytes. A load
// builds no projection caches: nothing is drawn yet (eager caches would
// take 36 bytes a vertex).
void BM_LoadMeshScene(benchmark::State &state) {
  const std::vector<std::uint8_t> file = FileOf(*MeshScene());
  bench::Fastest load, copy;
  std::size_t cacheBytes = 0;
  std::size_t vertices = 0;
  for (auto _ : state) {
    SceneLoadResult loaded;
    const double seconds =
        bench::TimeOf([&] { loaded = LoadScene(file, "GRID.TAV"); });
    load.Add(seconds);
    state.SetIterationTime(seconds);
    copy.Add(CopySeconds(file));
    const auto &children = loaded.scene->World().Children();
    if (children.Count() > 0)
      if (const B_REP *rep = children.Get(0)->GetRepresentation()) {
        vertices = rep->VertexCount();
        cacheBytes = 0;
        for (int k = 0; k < kViewportSlots; ++k)
          cacheBytes +=
              rep->Projected(k).size_bytes() + rep->Outside(k).size_bytes();
      }
  }
  ReportSpeeds(state, file.size(), load, copy, "load");
  state.counters["cache_MB_after_load"] = static_cast<double>(cacheBytes) / 1e6;
  state.counters["eager_cache_MB"] = 36.0 * static_cast<double>(vertices) / 1e6;
}
BENCHMARK(BM_LoadMeshScene)->Unit(benchmark::kMillisecond)->UseManualTime();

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
