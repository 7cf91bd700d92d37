#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "platform/device_context.h"
#include "representation/triangle_collection.h"
#include "scene/has_texture.h"
#include "scene/world.h"
#include "views/hidden_surface.h"
#include "views/user_view.h"

namespace tav {
namespace {

// Counts the polygons it is asked to paint.
class CountingDeviceContext : public platform::DeviceContext {
public:
  void MoveTo(int, int) override {}
  void LineTo(int, int) override {}
  void Polygon(std::span<const platform::Point> points) override {
    ++polygons;
    benchmark::DoNotOptimize(points.data());
  }
  void Rectangle(int, int, int, int) override {}
  void TextOut(int, int, std::string_view) override {}
  platform::Pen SelectPen(const platform::Pen &) override { return {}; }
  platform::StockBrush SelectBrush(platform::StockBrush) override {
    return platform::StockBrush::White;
  }
  platform::RasterOp SetRasterOp(platform::RasterOp) override {
    return platform::RasterOp::Copy;
  }
  platform::Point SetViewportOrigin(platform::Point) override { return {}; }
  platform::ColorRef SetTextColor(platform::ColorRef) override { return 0; }
  platform::BackgroundMode
  SetBackgroundMode(platform::BackgroundMode) override {
    return platform::BackgroundMode::Opaque;
  }
  int DeviceWidth() const override { return 800; }
  int DeviceHeight() const override { return 600; }

  std::int64_t polygons = 0;
};

// One object delivering a fixed soup of triangles, as a polyhedral surface
// read from a triangle file would.
class TriangleSoup : public HAS_TEXTURE {
public:
  explicit TriangleSoup(std::uint32_t count) {
    std::mt19937 random(12345);
    std::uniform_real_distribution<float> at(-300.0f, 300.0f);
    std::uniform_real_distribution<float> near(-5.0f, 5.0f);
    vertices_.reserve(3 * std::size_t{count});
    for (std::uint32_t i = 0; i < count; ++i) {
      const Vector3 c{at(random), at(random), at(random)};
      for (int k = 0; k < 3; ++k)
        vertices_.push_back(
            {c.x + near(random), c.y + near(random), c.z + near(random)});
    }
  }

  void Evaluate(TriangleCollection &c) override {
    const auto count = static_cast<std::uint32_t>(vertices_.size() / 3);
    if (!c.CountsOnly()) {
      for (std::uint32_t i = 0; i < vertices_.size(); ++i)
        c.vertices[c.vertexCount + i] = vertices_[i];
      for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t v = c.vertexCount + 3 * i;
        c.triangles[c.triangleCount + i] = {v, v + 1, v + 2};
      }
    }
    c.vertexCount += static_cast<std::uint32_t>(vertices_.size());
    c.triangleCount += count;
  }

private:
  std::vector<Vector3> vertices_;
};

// The hidden-surface picture of a million triangles in a turned user view:
// both evaluation passes, projection in place, depth sort and painting.
void BM_PaintHiddenSurface(benchmark::State &state) {
  const auto count = static_cast<std::uint32_t>(state.range(0));
  World world;
  auto soup = std::make_unique<TriangleSoup>(count);
  world.Link(soup.release());
  UserView view;
  view.SetClientRect({0, 0, 800, 600});
  view.SetAngles({0.4f, 0.7f, 0.0f});
  for (auto _ : state) {
    CountingDeviceContext dc;
    if (!PaintHiddenSurface(view, world, dc))
      state.SkipWithError("out of memory");
    benchmark::DoNotOptimize(dc.polygons);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) *
                          state.range(0));
  state.SetLabel("items = triangles");
}
BENCHMARK(BM_PaintHiddenSurface)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

} // namespace
} // namespace tav
