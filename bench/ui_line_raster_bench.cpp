#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "platform/qt/qt_device_context.h"

namespace {

using tav::platform::Point;

// Short segments as a wireframe view draws them: 2 to 20 pixels long,
// spread over a 800 x 600 window, some reaching past its edges.
std::vector<std::pair<Point, Point>> ShortLines() {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> x(-20, 819), y(-20, 619), d(-14, 14);
  std::vector<std::pair<Point, Point>> lines(4096);
  for (auto &[a, b] : lines) {
    a = {x(random), y(random)};
    b = {a.x + d(random), a.y + d(random)};
  }
  return lines;
}

void LinesThroughTheDeviceContext(benchmark::State &state,
                                  tav::platform::RasterOp op) {
  QImage image(800, 600, QImage::Format_RGB32);
  image.fill(Qt::white);
  const auto lines = ShortLines();
  tav::platform::qt::QtDeviceContext dc(image);
  dc.SetRasterOp(op);
  dc.SetViewportOrigin({0, 0});
  for (auto _ : state) {
    for (const auto &[a, b] : lines) {
      dc.MoveTo(a.x, a.y);
      dc.LineTo(b.x, b.y);
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() *
                          static_cast<std::int64_t>(lines.size()));
}

void BM_DeviceContextCopyLines(benchmark::State &state) {
  LinesThroughTheDeviceContext(state, tav::platform::RasterOp::Copy);
}
void BM_DeviceContextXorLines(benchmark::State &state) {
  LinesThroughTheDeviceContext(state, tav::platform::RasterOp::Xor);
}

// The same lines drawn by QPainter's raster engine, for comparison.
void BM_QPainterXorLines(benchmark::State &state) {
  QImage image(800, 600, QImage::Format_RGB32);
  image.fill(Qt::white);
  const auto lines = ShortLines();
  QPainter painter(&image);
  painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  painter.setPen(QPen(Qt::red, 0));
  for (auto _ : state) {
    for (const auto &[a, b] : lines)
      painter.drawLine(a.x, a.y, b.x, b.y);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() *
                          static_cast<std::int64_t>(lines.size()));
}

} // namespace

BENCHMARK(BM_DeviceContextCopyLines);
BENCHMARK(BM_DeviceContextXorLines);
BENCHMARK(BM_QPainterXorLines);
