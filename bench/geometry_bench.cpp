#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "geometry/matrix4.h"
#include "geometry/matrix_builders.h"
#include "geometry/transform_components.h"

namespace tav {
namespace {

// Every vertex of every representation goes through TransformPoint on each
// redraw.
void BM_TransformPoints(benchmark::State &state) {
  constexpr std::size_t kPoints = 10'000'000;
  std::vector<Vector3> points(kPoints);
  for (std::size_t i = 0; i < kPoints; ++i) {
    const auto f = static_cast<float>(i % 1000);
    points[i] = Vector3(f, f * 0.5f, -f);
  }
  const Matrix4 m =
      Scaling(2, 3, 4) * RotationXYZ(0.1, 0.2, 0.3) * Translation(1, 2, 3);
  std::vector<Vector3> transformed(kPoints);
  for (auto _ : state) {
    for (std::size_t i = 0; i < kPoints; ++i)
      transformed[i] = TransformPoint(points[i], m);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(kPoints));
}
BENCHMARK(BM_TransformPoints)->Unit(benchmark::kMillisecond);

// The properties dialog and the renderer export decompose every object
// transform.
void BM_DecomposeMatrices(benchmark::State &state) {
  constexpr std::size_t kMatrices = 1'000'000;
  std::vector<Matrix4> matrices;
  matrices.reserve(kMatrices);
  for (std::size_t i = 0; i < kMatrices; ++i) {
    const double a = static_cast<double>(i % 628) * 0.01;
    matrices.push_back(Scaling(1 + a, 2, 0.5) * Shearing(0.1, 0.2, 0.3) *
                       RotationXYZ(a, -a, 0.5 * a) * Translation(a, 1, 2));
  }
  for (auto _ : state) {
    for (const Matrix4 &m : matrices)
      benchmark::DoNotOptimize(Decompose(m));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(kMatrices));
}
BENCHMARK(BM_DecomposeMatrices)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tav
