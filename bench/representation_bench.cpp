#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/uniform_parameters.h"
#include "representation/b_rep.h"
#include "representation/b_rep_connectionlist_wire.h"
#include "representation/canvas.h"
#include "representation/grid_surface.h"
#include "representation/parametric_surface_block.h"

namespace tav {
namespace {

// A parallel front view (zoom and pan) that only counts the lines it is
// given.
class CountingCanvas : public CANVAS {
public:
  std::uint8_t DrawLine(const ViewPoint &, const ViewPoint &) override {
    ++lines;
    return 0;
  }
  void ProjectPoints(Vector3 *points, ViewPoint *out, std::uint8_t *flags,
                     std::uint32_t count, bool) override {
    for (std::uint32_t i = 0; i < count; ++i) {
      out[i] = {zoom * points[i].x + 3.0f, zoom * points[i].y - 2.0f};
      flags[i] = IsOutsideDrawableRange(out[i]) ? OUT_OF_RANGE : 0;
    }
  }
  ViewPoint Project(const Vector3 &p) override {
    return {zoom * p.x + 3.0f, zoom * p.y - 2.0f};
  }

  float zoom = 2.0f;
  std::uint64_t lines = 0;
};

// A million edges over a million points scattered over the drawable range.
B_REP_CONNECTIONLIST_WIRE MillionEdges() {
  constexpr std::uint32_t kCount = 1'000'000;
  std::vector<Vector3> points(kCount);
  std::vector<Edge> edges(kCount);
  std::uint32_t seed = 12345;
  for (std::uint32_t i = 0; i < kCount; ++i) {
    seed = seed * 1664525u + 1013904223u;
    const float x = static_cast<float>(seed % 12000) - 6000.0f;
    seed = seed * 1664525u + 1013904223u;
    const float y = static_cast<float>(seed % 12000) - 6000.0f;
    points[i] = {x, y, 0.0f};
    edges[i] = {i, (i * 7919u + 1u) % kCount};
  }
  return B_REP_CONNECTIONLIST_WIRE(points, edges);
}

void BM_ProjectAndDrawMillionEdges(benchmark::State &state) {
  auto rep = MillionEdges();
  CountingCanvas canvas;
  const DetailLevel full{DetailLevel::kFull, 1};
  for (auto _ : state) {
    rep.InvalidateProjections();
    benchmark::DoNotOptimize(rep.Draw(canvas, full));
  }
  state.SetItemsProcessed(state.iterations() * rep.EdgeCount());
}
BENCHMARK(BM_ProjectAndDrawMillionEdges)->Unit(benchmark::kMillisecond);

void BM_DrawMillionEdgesFromCache(benchmark::State &state) {
  auto rep = MillionEdges();
  CountingCanvas canvas;
  const DetailLevel full{DetailLevel::kFull, 1};
  rep.Project(canvas);
  for (auto _ : state)
    benchmark::DoNotOptimize(rep.Draw(canvas, full));
  state.SetItemsProcessed(state.iterations() * rep.EdgeCount());
}
BENCHMARK(BM_DrawMillionEdgesFromCache)->Unit(benchmark::kMillisecond);

// A unit sphere sampled as the primitives do.
class SphereGrid : public GridSurface {
public:
  void EvaluateGrid(std::span<Vector3> points, std::span<const float> u,
                    std::span<const float> v) const override {
    for (std::size_t i = 0; i < u.size(); ++i) {
      const float theta = u[i] * 6.283185307f;
      const double ct = std::cos(theta), st = std::sin(theta);
      for (std::size_t j = 0; j < v.size(); ++j) {
        const float phi = v[j] * 3.14159265f;
        const double sp = std::sin(phi);
        points[i * v.size() + j] = {static_cast<float>(sp * ct),
                                    static_cast<float>(std::cos(phi)),
                                    static_cast<float>(sp * st)};
      }
    }
  }
  bool HasFreeLcs() const override { return false; }
  Matrix4 GetLcs() const override {
    Matrix4 m(20.0);
    m(3, 3) = 1.0;
    m(3, 0) = 5.0;
    return m;
  }
};

ParametricSurfaceBlock MeshBlock(std::size_t n) {
  ParametricSurfaceBlock block;
  block.representation = ParametricSurfaceBlock::kSquareMesh;
  block.squareMesh.uValues = UniformParameters(n);
  block.squareMesh.vValues = UniformParameters(n);
  return block;
}

void BM_BuildSquareMesh200x200(benchmark::State &state) {
  const auto block = MeshBlock(200);
  const SphereGrid sphere;
  for (auto _ : state) {
    std::unique_ptr<B_REP> rep;
    block.BuildRepresentation(rep, sphere);
    benchmark::DoNotOptimize(rep->Vertices().data());
  }
  state.SetItemsProcessed(state.iterations() * 200 * 200);
}
BENCHMARK(BM_BuildSquareMesh200x200)->Unit(benchmark::kMicrosecond);

void BM_RefreshSquareMesh200x200(benchmark::State &state) {
  const auto block = MeshBlock(200);
  const SphereGrid sphere;
  std::unique_ptr<B_REP> rep;
  block.BuildRepresentation(rep, sphere);
  for (auto _ : state) {
    block.BuildRepresentation(rep, sphere);
    benchmark::DoNotOptimize(rep->Vertices().data());
  }
  state.SetItemsProcessed(state.iterations() * 200 * 200);
}
BENCHMARK(BM_RefreshSquareMesh200x200)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tav
