#include <QApplication>
#include <QPaintEvent>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <vector>

#include "bench_mesh_file.h"
#include "bench_program.h"
#include "document/program_records.h"
#include "document/scene.h"
#include "document/state.h"
#include "edge_list_object.h"
#include "offscreen_application.h"
#include "representation/edge_container.h"
#include "scene/has_texture.h"
#include "scene/polyhedral.h"
#include "scene/world.h"
#include "views/draw_scene.h"
#include "views/hidden_surface.h"
#include "views/scoped_records_without_views.h"
#include "views/ui/viewing_area.h"
#include "views/ui/viewport_window.h"
#include "views/viewport.h"
#include "views/viewport_table.h"

namespace tav {
namespace {

QApplication &Application() { return bench::OffscreenApplication(); }

// An object drawn as a soup of short edges (2 to 12 units long) inside the
// square of the given size at (x, y) on the front view's plane.
class EdgeSoup : public bench::EdgeListObject {
public:
  EdgeSoup(std::mt19937 &random, float x, float y, float size,
           std::uint32_t edges) {
    std::uniform_real_distribution<float> at(0.0f, size), step(-6.0f, 6.0f);
    std::vector<Vector3> vertices;
    std::vector<Edge> list;
    vertices.reserve(2 * edges);
    for (std::uint32_t i = 0; i < edges; ++i) {
      const Vector3 a{x + at(random), y + at(random), 0.0f};
      vertices.push_back(a);
      vertices.push_back(a + Vector3{step(random), step(random), 0.0f});
      list.push_back({2 * i, 2 * i + 1});
    }
    UseEdges(vertices, list);
    UpdateSpeedBrep();
  }
};

// A 1000 x 800 front view in a viewport window with the scene's world.
class ViewportBench {
public:
  explicit ViewportBench(ViewKind kind = ViewKind::Front) {
    Viewports().Clear();
    Viewports().Replace(0, CreateView(kind));
    window_.resize(1000, 800);
    window_.BindView();
    View().SetClientRect({0, 0, 1000, 800});
    window_.RedrawNow();
  }
  ~ViewportBench() { Viewports().Clear(); }

  Viewport &View() { return *Viewports().Get(0); }
  ViewportWindow &Window() { return window_; }
  World &Root() { return records_.TheScene().World(); }

private:
  QApplication &application_ = Application();
  ScopedRecordsWithoutViews records_;
  ViewportWindow window_{0};
};

// A full repaint (erase, grid, every edge) of a window showing 1,000,000
// edges: 1000 objects of 1000 edges tiling the window.
void BM_ViewportFullRepaint(benchmark::State &state) {
  ViewportBench bench;
  std::mt19937 random(11);
  for (int row = 0; row < 25; ++row)
    for (int column = 0; column < 40; ++column)
      bench.Root().Link(new EdgeSoup(random, -500.0f + 25.0f * column,
                                     -400.0f + 32.0f * row, 28.0f, 1000));
  bench.Root().Draw(bench.View(), kStaticDetail);
  for (auto _ : state) {
    bench.Window().RedrawNow();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_ViewportFullRepaint)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// One frame of an XOR drag of a 100,000-edge object at "Skip" level 3: the
// old picture XORed away, the object moved and projected, the new picture
// XORed in.
void BM_ViewportXorDragFrame(benchmark::State &state) {
  ViewportBench bench;
  std::mt19937 random(13);
  auto *object = new EdgeSoup(random, -200.0f, -200.0f, 400.0f, 100000);
  bench.Root().Link(object);
  const DetailLevel skip{DetailLevel::kSkip, 3};
  object->Draw(bench.View(), skip);
  DrawInView(bench.View(), *object, DrawMode::RubberBand, 1, skip, false);
  float dx = 1.0f;
  for (auto _ : state) {
    DrawInView(bench.View(), *object, DrawMode::RubberBand, 1, skip, false);
    object->Translate({dx, 0.0f, 0.0f});
    object->Draw(bench.View(), skip);
    DrawInView(bench.View(), *object, DrawMode::RubberBand, 1, skip, false);
    dx = -dx;
    benchmark::ClobberMemory();
  }
  state.counters["frames_per_second"] = benchmark::Counter(
      static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ViewportXorDragFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The hidden-surface picture of the 1,000,000-triangle mesh fitted into a
// 1000 x 800 user view, beside the wireframe picture of the same view in the
// same iterations (projection and drawing, as a snapshot draws it; the
// fastest of each).
void BM_HiddenSurfaceAgainstWireframe(benchmark::State &state) {
  ViewportBench bench(ViewKind::User);
  {
    std::ifstream in(bench::TheMeshFile().Path());
    bench.Root().Link(new Polyhedral(in, "bench.raw", "bench"));
  }
  bench.Window().FitScene();
  bench::Fastest wireframe, hidden, collect;
  for (auto _ : state) {
    wireframe.Add(bench::TimeOf([&] {
      bench.Root().Draw(bench.View(), kStaticDetail);
      bench.Window().RedrawNow();
    }));
    collect.Add(bench::TimeOf([&] {
      benchmark::DoNotOptimize(
          CollectHiddenSurface(bench.View(), bench.Root()));
    }));
    const double seconds =
        bench::TimeOf([&] { bench.Window().PaintHiddenSurfaceNow(); });
    hidden.Add(seconds);
    state.SetIterationTime(seconds);
    benchmark::ClobberMemory();
  }
  state.counters["wireframe_s"] = wireframe.Value();
  state.counters["hidden_surface_s"] = hidden.Value();
  state.counters["collect_s"] = collect.Value();
  state.counters["hidden_per_wireframe"] = hidden.Value() / wireframe.Value();
}
BENCHMARK(BM_HiddenSurfaceAgainstWireframe)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

// The four views of a viewing area (1000 x 800 in all) showing the
// 1,000,000-triangle mesh, repainted after a change all four show: the
// first paint event paints the four at once. Beside it, in the same
// iterations, the four painted one after another.
void BM_FourViewsRepaint(benchmark::State &state) {
  Application();
  ScopedRecordsWithoutViews records;
  {
    std::ifstream in(bench::TheMeshFile().Path());
    records.TheScene().World().Link(new Polyhedral(in, "bench.raw", "bench"));
  }
  Viewports().CreateStartupViews();
  bench::Fastest together, apart;
  {
    ViewingArea area;
    area.setAttribute(Qt::WA_DontShowOnScreen);
    area.resize(1000, 800);
    area.show();
    for (int slot = 0; slot < kViewportSlots; ++slot)
      area.Window(slot).FitScene();
    for (auto _ : state) {
      const double seconds = bench::TimeOf([&] {
        area.RepaintViews();
        QPaintEvent paint(area.Window(0).rect());
        QCoreApplication::sendEvent(&area.Window(0), &paint);
      });
      together.Add(seconds);
      state.SetIterationTime(seconds);
      apart.Add(bench::TimeOf([&] {
        for (int slot = 0; slot < kViewportSlots; ++slot)
          area.Window(slot).RedrawNow();
      }));
    }
  }
  state.counters["together_s"] = together.Value();
  state.counters["one_after_another_s"] = apart.Value();
  state.counters["together_per_apart"] = together.Value() / apart.Value();
}
BENCHMARK(BM_FourViewsRepaint)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

} // namespace
} // namespace tav
