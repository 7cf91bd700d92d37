#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "edge_list_object.h"
#include "representation/edge_container.h"
#include "scene/has_texture.h"
#include "scene/world.h"
#include "views/draw_scene.h"
#include "views/parallel_views.h"
#include "views/selection_finder.h"

namespace tav {
namespace {

// An object whose representation is a comb of edges in a cell of the grid.
class Comb : public bench::EdgeListObject {
public:
  Comb(float x, float y, std::uint32_t teeth) {
    std::vector<Vector3> vertices;
    std::vector<Edge> edges;
    for (std::uint32_t i = 0; i < teeth; ++i) {
      const float dx = x + 0.01f * static_cast<float>(i);
      vertices.push_back({dx, y, 0});
      vertices.push_back({dx, y + 5, 0});
      edges.push_back({2 * i, 2 * i + 1});
    }
    UseEdges(vertices, edges);
  }
};

// A click in a scene of a million edges (1000 objects of 1000 edges) that
// hits nothing, so that every edge is tested, and one that hits the last
// object in tree order.
void BM_PickClick(benchmark::State &state) {
  constexpr int kObjects = 1000;
  constexpr std::uint32_t kEdges = 1000;
  World world;
  for (int i = 0; i < kObjects; ++i)
    world.Link(new Comb(static_cast<float>(i % 40) * 20.0f - 400.0f,
                        static_cast<float>(i / 40) * 20.0f - 250.0f, kEdges));
  FrontView view;
  view.SetClientRect({0, 0, 800, 600});
  world.Draw(view, kStaticDetail);
  SELECTION_FINDER finder;
  const bool hit = state.range(0) != 0;
  // The last comb starts at (380, 230); a miss clicks between the rows.
  const ViewPoint click =
      hit ? ViewPoint{380.0f, 232.0f} : ViewPoint{0.0f, -237.5f};
  std::size_t found = 0;
  for (auto _ : state) {
    finder.Prepare(click, click, SELECTION_FINDER::kCollectObjects, true, 5,
                   view.index, &view);
    found = finder.Search(world, kStaticDetail);
    benchmark::DoNotOptimize(found);
  }
  if (found != (hit ? 1u : 0u))
    state.SkipWithError("unexpected pick result");
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) *
                          kObjects * kEdges);
  state.SetLabel(hit ? "hit last object; items = edges"
                     : "miss; items = edges");
}
BENCHMARK(BM_PickClick)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tav
