#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <random>
#include <vector>

#include "platform/line_rasterizer.h"
#include "platform/polygon_filler.h"
#include "platform/triangle_raster.h"

namespace tav::platform {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kGrey = 0xFFC0C0C0u;
constexpr std::uint32_t kBlack = 0xFF000000u;

using Triangle = std::array<Point, 3>;

// A picture as painters paint it: small triangles everywhere, some across
// the edges and far beyond them, some spanning many rows (and so many
// bands), some flat or of one point, overlapping so that the order shows.
std::vector<Triangle> Picture(int width, int height, std::size_t count,
                              int firstRow, int lastRow) {
  std::mt19937 random(29);
  std::uniform_int_distribution<int> x(-40, width + 40), y(firstRow, lastRow);
  std::uniform_int_distribution<int> near(-6, 6), far(-3 * height, 3 * height);
  std::uniform_int_distribution<int> kind(0, 99);
  std::vector<Triangle> triangles;
  for (std::size_t i = 0; i < count; ++i) {
    const Point a{x(random), y(random)};
    switch (kind(random)) {
    case 0: // long and thin, across every band
      triangles.push_back({a,
                           {a.x + near(random), far(random)},
                           {a.x + near(random), far(random)}});
      break;
    case 1: // flat
      triangles.push_back({a, {a.x + near(random), a.y}, {a.x - 3, a.y}});
      break;
    case 2: // one point
      triangles.push_back({a, a, a});
      break;
    case 3: // a large one
      triangles.push_back(
          {a, {far(random), far(random)}, {far(random), far(random)}});
      break;
    default:
      triangles.push_back({a,
                           {a.x + near(random), a.y + near(random)},
                           {a.x + near(random), a.y + near(random)}});
    }
  }
  return triangles;
}

// The same painted one triangle after another on one thread.
std::vector<std::uint32_t> OneByOne(int width, int height,
                                    const std::vector<Triangle> &triangles,
                                    Point offset,
                                    std::optional<std::uint32_t> fill,
                                    std::optional<std::uint32_t> pen) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height),
                                    kWhite);
  const PixelSurface surface{pixels.data(), width, height, width};
  for (const Triangle &t : triangles) {
    const Triangle moved{Point{t[0].x + offset.x, t[0].y + offset.y},
                         Point{t[1].x + offset.x, t[1].y + offset.y},
                         Point{t[2].x + offset.x, t[2].y + offset.y}};
    if (fill) {
      EXPECT_TRUE(RasterFillTriangle(surface, moved, *fill, RasterOp::Copy));
    }
    if (pen)
      for (int k = 0; k < 3; ++k)
        if (!(moved[k] == moved[(k + 1) % 3]))
          RasterLine(surface, moved[k], moved[(k + 1) % 3], *pen,
                     RasterOp::Copy);
  }
  return pixels;
}

TEST(TriangleRasterTest, BandsOnThreadsPaintWhatOneThreadPaints) {
  struct Case {
    int width, height;
    unsigned threads;
    std::optional<std::uint32_t> fill, pen;
    // Where the triangles start: all over, or in a few rows (a picture
    // seen from the side, cut into bands of a row or two).
    int firstRow, lastRow;
  } cases[] = {
      {320, 240, 4, kGrey, kBlack, -40, 280},
      {320, 240, 7, kGrey, std::nullopt, -40, 280},
      {320, 240, 3, std::nullopt, kBlack, -40, 280},
      {97, 61, 5, kGrey, kBlack, -40, 100}, // bands of uneven heights
      {320, 240, 1, kGrey, kBlack, -40, 280},
      {320, 240, 8, kGrey, kBlack, 118, 124},
  };
  const Point offset{7, -5};
  for (const Case &c : cases) {
    const std::vector<Triangle> triangles =
        Picture(320, 240, 40000, c.firstRow, c.lastRow);
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " on "
                                    << c.threads << " threads");
    std::vector<std::uint32_t> pixels(
        static_cast<std::size_t>(c.width * c.height), kWhite);
    const PixelSurface surface{pixels.data(), c.width, c.height, c.width};
    ASSERT_TRUE(
        RasterTriangles(surface, triangles, offset, c.fill, c.pen, c.threads));
    EXPECT_EQ(pixels,
              OneByOne(c.width, c.height, triangles, offset, c.fill, c.pen));
  }
}

TEST(TriangleRasterTest, ATriangleBeyondTheFillersReachPaintsNothing) {
  std::vector<Triangle> triangles = Picture(200, 100, 20000, -40, 140);
  triangles[12345] = {Point{0, 0}, Point{40000, 10}, Point{5, 50}};
  std::vector<std::uint32_t> pixels(200 * 100, kWhite);
  const PixelSurface surface{pixels.data(), 200, 100, 200};
  for (const unsigned threads : {1u, 4u}) {
    EXPECT_FALSE(
        RasterTriangles(surface, triangles, {}, kGrey, kBlack, threads));
    EXPECT_EQ(pixels, std::vector<std::uint32_t>(200 * 100, kWhite));
  }
  // Outlines alone have no such limit.
  EXPECT_TRUE(RasterTriangles(surface, triangles, {}, std::nullopt, kBlack, 4));
}

} // namespace
} // namespace tav::platform
