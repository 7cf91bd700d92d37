#include <QImage>
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

#include "platform/qt/qt_device_context.h"

namespace tav::platform::qt {
namespace {

struct Setting {
  Pen pen;
  StockBrush brush;
  RasterOp op;
};

// Pens of one pixel, none and wider, brushes full and hollow, both
// operations.
const Setting kSettings[] = {
    {{PenStyle::Solid, 1, Rgb(200, 0, 40)},
     StockBrush::LightGray,
     RasterOp::Copy},
    {{PenStyle::Solid, 1, Rgb(0, 90, 255)},
     StockBrush::DarkGray,
     RasterOp::Xor},
    {{PenStyle::Null, 1, Rgb(0, 0, 0)}, StockBrush::LightGray, RasterOp::Copy},
    {{PenStyle::Solid, 3, Rgb(10, 200, 10)},
     StockBrush::Hollow,
     RasterOp::Copy},
};

// A picture drawn on a fresh image with the setting and the origin moved.
template <class Draw> QImage Picture(const Setting &setting, Draw draw) {
  QImage image(90, 70, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QtDeviceContext dc(image);
    dc.SelectPen(setting.pen);
    dc.SelectBrush(setting.brush);
    dc.SetRasterOp(setting.op);
    dc.SetViewportOrigin({45, 35});
    draw(dc);
    // The current position is where the last line ended.
    dc.LineTo(3, -20);
  }
  return image;
}

TEST(QtDeviceContextTest, RunsOfLinesAndTrianglesDrawAsEachOneWould) {
  // Short and long lines, of no length, across the edges and far beyond;
  // triangles inside, across the edges and too large for the filler.
  std::mt19937 random(3);
  std::uniform_int_distribution<int> near(-60, 60), far(-30000, 30000);
  std::vector<Point> ends;
  for (int i = 0; i < 400; ++i)
    ends.push_back(i % 9 == 0 ? Point{far(random), far(random)}
                              : Point{near(random), near(random)});
  ends.push_back(ends.back());
  ends.push_back(ends.back()); // a line of no length last
  std::vector<std::array<Point, 3>> triangles;
  for (int i = 0; i < 200; ++i) {
    std::array<Point, 3> t;
    for (Point &p : t)
      p = i % 13 == 0 ? Point{far(random), far(random)}
                      : Point{near(random), near(random)};
    triangles.push_back(t);
  }
  for (const Setting &setting : kSettings) {
    SCOPED_TRACE(static_cast<int>(setting.op) * 10 + setting.pen.width);
    const QImage oneByOne = Picture(setting, [&](QtDeviceContext &dc) {
      for (std::size_t i = 0; i + 1 < ends.size(); i += 2) {
        dc.MoveTo(ends[i].x, ends[i].y);
        dc.LineTo(ends[i + 1].x, ends[i + 1].y);
      }
    });
    EXPECT_EQ(Picture(setting, [&](QtDeviceContext &dc) { dc.Segments(ends); }),
              oneByOne);
    const QImage polygons = Picture(setting, [&](QtDeviceContext &dc) {
      for (const auto &t : triangles)
        dc.Polygon(t);
    });
    EXPECT_EQ(
        Picture(setting, [&](QtDeviceContext &dc) { dc.Triangles(triangles); }),
        polygons);
  }
}

} // namespace
} // namespace tav::platform::qt
