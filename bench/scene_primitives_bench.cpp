#include <benchmark/benchmark.h>

#include "geometry/uniform_parameters.h"
#include "representation/b_rep.h"
#include "representation/parametric_surface_block.h"
#include "scene/sphere.h"

namespace tav {
namespace {

// A placed sphere whose square mesh has n x n values.
void UseSquareMesh(Sphere &sphere, std::size_t n, std::int16_t mode) {
  sphere.Scale({20, 20, 20});
  sphere.Translate({5, -3, 7});
  ParametricSurfaceBlock &block = *sphere.GetBlock();
  block.representation = mode;
  block.squareMesh.uValues = UniformParameters(n);
  block.squareMesh.vValues = UniformParameters(n);
}

// A new representation each time: allocation, evaluation, transform by Lcs.
void BM_SphereBuildSquareMesh200(benchmark::State &state) {
  Sphere sphere;
  UseSquareMesh(sphere, 200, ParametricSurfaceBlock::kSquareMesh);
  for (auto _ : state) {
    sphere.DeleteRepresentation();
    sphere.BuildRepresentation();
    benchmark::DoNotOptimize(sphere.GetRepresentation()->Vertices().data());
  }
  state.counters["vertices"] = sphere.GetRepresentation()->VertexCount();
  state.SetItemsProcessed(state.iterations() * 200 * 200);
}
BENCHMARK(BM_SphereBuildSquareMesh200)->Unit(benchmark::kMillisecond);

// The same mesh refreshed in place, as after a change of shape with the
// representation kept.
void BM_SphereRefreshSquareMesh200(benchmark::State &state) {
  Sphere sphere;
  UseSquareMesh(sphere, 200, ParametricSurfaceBlock::kSquareMesh);
  sphere.BuildRepresentation();
  for (auto _ : state) {
    sphere.BuildRepresentation();
    benchmark::DoNotOptimize(sphere.GetRepresentation()->Vertices().data());
  }
  state.SetItemsProcessed(state.iterations() * 200 * 200);
}
BENCHMARK(BM_SphereRefreshSquareMesh200)->Unit(benchmark::kMillisecond);

// The triangulated form of the same grid (79 202 triangles).
void BM_SphereBuildPolyhedral200(benchmark::State &state) {
  Sphere sphere;
  UseSquareMesh(sphere, 200, ParametricSurfaceBlock::kPolyhedral);
  for (auto _ : state) {
    sphere.DeleteRepresentation();
    sphere.BuildRepresentation();
    benchmark::DoNotOptimize(sphere.GetRepresentation()->Vertices().data());
  }
  state.SetItemsProcessed(state.iterations() * 200 * 200);
}
BENCHMARK(BM_SphereBuildPolyhedral200)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tav
