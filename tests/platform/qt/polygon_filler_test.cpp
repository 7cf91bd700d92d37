#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/polygon_filler.h"

namespace tav::platform {
namespace {

constexpr int kWidth = 61;
constexpr int kHeight = 47;
const QColor kFill(192, 192, 192);

std::string Text(const std::vector<Point> &points) {
  std::ostringstream text;
  for (const Point &p : points)
    text << '(' << p.x << ',' << p.y << ')';
  return text.str();
}

// The polygon as the painter fills it without pen or antialiasing.
QImage PainterFill(const std::vector<Point> &points) {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kFill);
  QPolygon polygon;
  for (const Point &p : points)
    polygon << QPoint(p.x, p.y);
  painter.drawPolygon(polygon);
  return image;
}

// The polygon as the filler fills it, through its entry for triangles when
// it has three corners; false when it leaves it to the painter.
bool OwnFill(const std::vector<Point> &points, QImage &image,
             bool asTriangle = false) {
  image = QImage(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  const PixelSurface surface{reinterpret_cast<std::uint32_t *>(image.bits()),
                             image.width(), image.height(),
                             static_cast<int>(image.bytesPerLine() / 4)};
  if (asTriangle)
    return RasterFillTriangle(surface, {points[0], points[1], points[2]},
                              kFill.rgb(), RasterOp::Copy);
  return RasterFillPolygon(surface, points, kFill.rgb(), RasterOp::Copy);
}

// Polygons of three to six corners drawn from a range: inside, across every
// side of the picture and far beyond, tiny, thin and flat, crossing
// themselves, with corners repeated.
TEST(PolygonFillerTest, FillsThePixelsThePainterFills) {
  std::mt19937 random(2024);
  const struct {
    int low, high;
  } ranges[] = {{5, 20}, {-15, 75}, {-200, 260}, {-16000, 16000}};
  std::uniform_int_distribution<int> corners(3, 6);
  int filled = 0;
  for (int i = 0; i < 40000; ++i) {
    const auto range = ranges[i % 4];
    std::uniform_int_distribution<int> coordinate(range.low, range.high);
    std::vector<Point> points(static_cast<std::size_t>(corners(random)));
    for (Point &p : points)
      p = {coordinate(random), coordinate(random)};
    if (i % 7 == 0)
      points[1] = points[0]; // a corner twice
    if (i % 11 == 0)
      points[2] = {2 * points[1].x - points[0].x,
                   2 * points[1].y - points[0].y}; // three in a line
    QImage own;
    if (!OwnFill(points, own))
      continue;
    ++filled;
    const QImage painted = PainterFill(points);
    ASSERT_EQ(own, painted) << Text(points);
    if (points.size() == 3) {
      ASSERT_TRUE(OwnFill(points, own, true));
      ASSERT_EQ(own, painted) << "as a triangle " << Text(points);
    }
  }
  EXPECT_GT(filled, 30000);
}

TEST(PolygonFillerTest, LeavesCoordinatesBeyondItsReachToThePainter) {
  QImage own;
  EXPECT_FALSE(OwnFill({{0, 0}, {40000, 3}, {5, 20}}, own));
  EXPECT_FALSE(OwnFill({{-20000, 0}, {14000, 3}, {5, 20}}, own));
  EXPECT_FALSE(OwnFill({{0, -40000}, {10, 3}, {5, 20}}, own));
  EXPECT_TRUE(OwnFill({{-16000, 0}, {16000, 30}, {5, 20}}, own));
  EXPECT_EQ(own, PainterFill({{-16000, 0}, {16000, 30}, {5, 20}}));
}

} // namespace
} // namespace tav::platform
