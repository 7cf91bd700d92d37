#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "geometry/uniform_parameters.h"
#include "representation/edge_container.h"
#include "representation/evaluated_piece.h"
#include "representation/polyhedral_container.h"
#include "scene/solid_difference.h"
#include "scene/sphere.h"

namespace tav {
namespace {

// A difference that counts the questions its pieces ask.
class CountingDifference : public SolidDifference {
public:
  explicit CountingDifference(const DynArray<REAL_OBJECT *> &objects)
      : SolidDifference(objects) {}
  bool IsPointRemoved(const Vector3 &p, REAL_OBJECT *child) override {
    ++calls;
    return SolidDifference::IsPointRemoved(p, child);
  }
  std::int64_t calls = 0;
};

// Two spheres of radius 20 whose centres are 15 apart, the second cut out
// of the first, each sampled on 60 x 60 grids in both forms.
struct TwoSpheres {
  TwoSpheres() {
    for (Sphere *s : {a, b}) {
      ParametricSurfaceBlock block = s->Block();
      block.squareMesh.uValues = UniformParameters(60);
      block.squareMesh.vValues = UniformParameters(60);
      block.isoEdges.uSteps = 60;
      block.isoEdges.vSteps = 60;
      s->SetBlock(block);
    }
  }
  static Sphere *Placed(const Vector3 &at) {
    auto *s = new Sphere;
    s->Scale({20, 20, 20});
    s->Translate(at);
    return s;
  }
  static DynArray<REAL_OBJECT *> List(Sphere *a, Sphere *b) {
    DynArray<REAL_OBJECT *> list;
    list.Add(a);
    list.Add(b);
    return list;
  }

  Sphere *a = Placed({0, 0, 0});
  Sphere *b = Placed({15, 0, 0});
  CountingDifference group{List(a, b)};
};

// Evaluates both pieces into fresh containers of type C per iteration and
// reports the questions asked per evaluated display: the samples of all
// grids plus the bisection steps of all crossings.
template <typename C>
void EvaluateDifference(benchmark::State &state, std::int64_t samples) {
  TwoSpheres scene;
  std::uint32_t vertices = 0;
  for (auto _ : state) {
    vertices = 0;
    for (Sphere *piece : {scene.a, scene.b}) {
      C container;
      EvaluatePiece(*piece, container);
      vertices += container.VertexCount();
      benchmark::DoNotOptimize(container.Vertices().data());
    }
  }
  const auto runs = static_cast<double>(state.iterations());
  const double questions = static_cast<double>(scene.group.calls) / runs;
  state.counters["IsPointRemoved"] = questions;
  state.counters["samples"] = static_cast<double>(samples);
  state.counters["bisection"] = questions - static_cast<double>(samples);
  state.counters["vertices"] = vertices;
}

void BM_SphereDifferencePolygons60x60(benchmark::State &state) {
  // Two pieces, one 60 x 60 square mesh each.
  EvaluateDifference<PolyhedralContainer>(state, 2 * 60 * 60);
}
BENCHMARK(BM_SphereDifferencePolygons60x60)->Unit(benchmark::kMicrosecond);

void BM_SphereDifferenceEdges60x60(benchmark::State &state) {
  // Per piece: the 60 x 60 trim-curve grid, 4 lines of constant u and 3 of
  // constant v (the sphere's isoparametric values) with 60 samples each.
  EvaluateDifference<EdgeContainer>(state, 2 * (60 * 60 + 4 * 60 + 3 * 60));
}
BENCHMARK(BM_SphereDifferenceEdges60x60)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tav
