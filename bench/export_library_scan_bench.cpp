#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "document/pov_info.h"
#include "document/text_block_libraries.h"
#include "export/number_forms.h"

namespace {

// A scan of every POV-Ray texture library in the installed include
// directory: listing, normalising and parsing each file.
void BM_ScanPovIncludeDirectory(benchmark::State &state) {
  const tav::POVInfo pov;
  if (!std::filesystem::is_directory(pov.IncludeDirectory())) {
    state.SkipWithError("no POV-Ray include directory installed");
    return;
  }
  std::size_t blocks = 0;
  std::size_t files = 0;
  for (auto _ : state) {
    tav::TextBlockLibraries libraries;
    const std::vector<std::string> names = libraries.LibraryFileNames(pov);
    libraries.ScanLibraries(names, pov);
    files = names.size();
    blocks = 0;
    for (std::size_t i = 0; i < names.size(); ++i)
      blocks += libraries.FindLibrary(i).BlockCount();
    benchmark::DoNotOptimize(blocks);
  }
  state.counters["files"] = static_cast<double>(files);
  state.counters["blocks"] = static_cast<double>(blocks);
}
BENCHMARK(BM_ScanPovIncludeDirectory)->Unit(benchmark::kMillisecond);

// Vertices as a mesh export meets them: mixed magnitudes and signs.
std::vector<tav::Vector3> SampleVertices() {
  std::vector<tav::Vector3> vertices;
  std::uint32_t seed = 12345;
  auto next = [&] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / 16777216.0f * 200.0f - 100.0f;
  };
  for (int i = 0; i < 4096; ++i)
    vertices.emplace_back(next(), next() * 0.01f, next() * 1000.0f);
  return vertices;
}

// Vector forms appended to one text buffer, as a mesh exporter writes its
// vertices; counts numbers per second.
void BM_VectorFormThroughput(benchmark::State &state) {
  const std::vector<tav::Vector3> vertices = SampleVertices();
  std::string text;
  text.reserve(vertices.size() * 64);
  for (auto _ : state) {
    text.clear();
    for (const tav::Vector3 &v : vertices)
      tav::AppendVector(text, v);
    benchmark::DoNotOptimize(text.data());
  }
  state.SetItemsProcessed(state.iterations() *
                          static_cast<std::int64_t>(vertices.size() * 3));
}
BENCHMARK(BM_VectorFormThroughput);

// Plain numbers (six digits) written into a caller's buffer.
void BM_NumberFormThroughput(benchmark::State &state) {
  const std::vector<tav::Vector3> vertices = SampleVertices();
  char buffer[tav::kMaxNumberChars];
  for (auto _ : state) {
    for (const tav::Vector3 &v : vertices) {
      benchmark::DoNotOptimize(tav::FormatNumber(buffer, v.x));
      benchmark::DoNotOptimize(tav::FormatNumber(buffer, v.y));
      benchmark::DoNotOptimize(tav::FormatNumber(buffer, v.z));
    }
  }
  state.SetItemsProcessed(state.iterations() *
                          static_cast<std::int64_t>(vertices.size() * 3));
}
BENCHMARK(BM_NumberFormThroughput);

} // namespace
