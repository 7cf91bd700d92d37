#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "platform/line_rasterizer.h"

namespace tav::platform {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

class Canvas {
public:
  Canvas(int width, int height)
      : width_(width), height_(height),
        pixels_(static_cast<std::size_t>(width * height), kWhite) {}
  PixelSurface Surface() { return {pixels_.data(), width_, height_, width_}; }
  std::uint32_t At(int x, int y) const {
    return pixels_[static_cast<std::size_t>(y * width_ + x)];
  }
  // The pixels that are no longer white.
  std::set<std::pair<int, int>> Marked() const {
    std::set<std::pair<int, int>> marked;
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x)
        if (At(x, y) != kWhite)
          marked.insert({x, y});
    return marked;
  }
  const std::vector<std::uint32_t> &Pixels() const { return pixels_; }

private:
  int width_;
  int height_;
  std::vector<std::uint32_t> pixels_;
};

using Pixels = std::set<std::pair<int, int>>;

TEST(LineRasterizerTest, LinesStopBeforeTheirEndPixel) {
  struct Case {
    Point from, to;
    Pixels expected;
  } cases[] = {
      {{1, 1}, {5, 1}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
      {{5, 1}, {1, 1}, {{5, 1}, {4, 1}, {3, 1}, {2, 1}}},
      {{2, 0}, {2, 3}, {{2, 0}, {2, 1}, {2, 2}}},
      {{0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
      {{3, 0}, {0, 3}, {{3, 0}, {2, 1}, {1, 2}}},
      // Shallow slope: the minor step comes at the rounded half.
      {{0, 0}, {4, 1}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
      {{0, 0}, {1, 4}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
      {{2, 2}, {2, 2}, {}}, // zero length: nothing
      {{1, 0}, {2, 0}, {{1, 0}}},
  };
  for (const Case &c : cases) {
    Canvas canvas(8, 8);
    RasterLine(canvas.Surface(), c.from, c.to, PixelOf(0), RasterOp::Copy);
    EXPECT_EQ(canvas.Marked(), c.expected)
        << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;
  }
}

TEST(LineRasterizerTest, PolylineSegmentsMeetWithoutGapOrOverlap) {
  // A closed XOR square: every pixel of the outline flipped exactly once.
  Canvas canvas(10, 10);
  Point corners[] = {{1, 1}, {6, 1}, {6, 5}, {1, 5}};
  for (int i = 0; i < 4; ++i)
    RasterLine(canvas.Surface(), corners[i], corners[(i + 1) % 4],
               PixelOf(0xFFFFFF), RasterOp::Xor);
  Pixels marked = canvas.Marked();
  EXPECT_EQ(marked.size(), 18u); // 2 * (5 + 4)
  for (auto [x, y] : marked)
    EXPECT_EQ(canvas.At(x, y), 0xFF000000u) << x << "," << y;
}

TEST(LineRasterizerTest, XorTwiceRestoresAndCopyOverwrites) {
  Canvas canvas(64, 48);
  // A background that is not plain.
  auto surface = canvas.Surface();
  for (int i = 0; i < 64 * 48; ++i)
    surface.pixels[i] =
        0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8);
  std::vector<std::uint32_t> before = canvas.Pixels();
  const std::uint32_t pen = PixelOf(Rgb(200, 40, 90));
  std::vector<std::pair<Point, Point>> lines = {
      {{-30, -7}, {90, 60}}, {{5, 5}, {40, 9}},    {{63, 0}, {0, 47}},
      {{10, 40}, {10, -20}}, {{-5, 20}, {70, 20}}, {{3, 4}, {5, 30}}};
  for (auto [a, b] : lines)
    RasterLine(surface, a, b, pen, RasterOp::Xor);
  EXPECT_NE(canvas.Pixels(), before);
  for (auto [a, b] : lines)
    RasterLine(surface, a, b, pen, RasterOp::Xor);
  EXPECT_EQ(canvas.Pixels(), before);

  RasterLine(surface, {0, 10}, {64, 10}, pen, RasterOp::Copy);
  for (int x = 0; x < 64; ++x)
    EXPECT_EQ(canvas.At(x, 10), pen);
}

// The pixels of a line walked in full without clipping, pixel by pixel,
// keeping what lands on a surface of the size.
Pixels ReferenceWalk(Point from, Point to, int width, int height) {
  Pixels pixels;
  std::int64_t dx = to.x - from.x, dy = to.y - from.y;
  std::int64_t adx = std::llabs(dx), ady = std::llabs(dy);
  std::int64_t n = std::max(adx, ady);
  for (std::int64_t i = 0; i < n; ++i) {
    std::int64_t minor =
        (2 * i * std::min(adx, ady) + n) / (2 * n); // rounded, halves up
    std::int64_t x = adx >= ady ? from.x + i * (dx < 0 ? -1 : 1)
                                : from.x + minor * (dx < 0 ? -1 : 1);
    std::int64_t y = adx >= ady ? from.y + minor * (dy < 0 ? -1 : 1)
                                : from.y + i * (dy < 0 ? -1 : 1);
    if (x >= 0 && x < width && y >= 0 && y < height)
      pixels.insert({int(x), int(y)});
  }
  return pixels;
}

TEST(LineRasterizerTest, ClippingKeepsTheVisiblePixelsOfTheWholeLine) {
  // Lines far outside a small surface cover the same pixels as on a large
  // surface seen through a window onto it; lines wholly on it (drawn
  // without clipping) follow the same rule.
  struct Case {
    Point from, to;
  } cases[] = {{{-20000, -15000}, {20000, 16000}},
               {{-100, 3}, {250, 17}},
               {{7, -300}, {12, 400}},
               {{150, -40}, {-60, 70}},
               {{-1, -1}, {40, 30}},
               {{3, 2}, {31, 21}},
               {{30, 1}, {2, 20}},
               {{5, 23}, {6, 0}},
               {{0, 12}, {31, 9}}};
  for (const Case &c : cases) {
    Canvas small(32, 24);
    RasterLine(small.Surface(), c.from, c.to, PixelOf(0), RasterOp::Copy);
    EXPECT_EQ(small.Marked(), ReferenceWalk(c.from, c.to, 32, 24))
        << c.from.x << "," << c.from.y;
  }
}

TEST(LineRasterizerTest, LinesInsideAndAcrossTheEdgesFollowTheSameWalk) {
  // Lines with both ends on the surface take a shorter way than clipped
  // ones; every line, short or long, in any direction, inside, across an
  // edge or outside, covers the pixels of the reference walk.
  std::mt19937 random(5);
  std::uniform_int_distribution<int> x(-40, 71), y(-30, 53), d(-6, 6);
  for (int i = 0; i < 4000; ++i) {
    const Point from{x(random), y(random)};
    const Point to = i % 2 == 0 ? Point{x(random), y(random)}
                                : Point{from.x + d(random), from.y + d(random)};
    Canvas small(32, 24);
    RasterLine(small.Surface(), from, to, PixelOf(0), RasterOp::Copy);
    ASSERT_EQ(small.Marked(), ReferenceWalk(from, to, 32, 24))
        << from.x << "," << from.y << " -> " << to.x << "," << to.y;
  }
}

// The pixels of the reference walk for end points anywhere in the int
// range: only the steps that land on the major axis of the surface are
// looked at, in 128-bit arithmetic.
Pixels ReferenceWalkOnSurface(Point from, Point to, int width, int height) {
  __extension__ using Wide = __int128;
  const Wide dx = Wide{to.x} - from.x, dy = Wide{to.y} - from.y;
  const Wide adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  const bool xMajor = adx >= ady;
  const Wide n = xMajor ? adx : ady, minorSteps = xMajor ? ady : adx;
  const Wide majorStart = xMajor ? from.x : from.y;
  const Wide minorStart = xMajor ? from.y : from.x;
  const int majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const int minorSign = (xMajor ? dy : dx) < 0 ? -1 : 1;
  Pixels pixels;
  for (int c = 0; c < (xMajor ? width : height); ++c) {
    const Wide i = (c - majorStart) * majorSign;
    if (i < 0 || i >= n)
      continue;
    const Wide minor =
        minorStart + (2 * i * minorSteps + n) / (2 * n) * minorSign;
    const int limit = xMajor ? height : width;
    if (minor >= 0 && minor < limit)
      pixels.insert(xMajor ? std::pair{c, int(minor)}
                           : std::pair{int(minor), c});
  }
  return pixels;
}

TEST(LineRasterizerTest, EndPointsAtTheEndsOfTheIntRange) {
  // A damaged scene can put view points anywhere; the steps between them
  // and their products go beyond 32 and 64 bits.
  constexpr int kMin = INT_MIN, kMax = INT_MAX;
  struct Case {
    Point from, to;
  } cases[] = {{{kMin, kMin}, {kMax, kMax}}, {{kMax, kMax}, {kMin, kMin}},
               {{kMin, 5}, {kMax, 7}},       {{kMax, 20}, {kMin, 3}},
               {{3, kMin}, {10, kMax}},      {{30, kMax}, {1, kMin}},
               {{kMin, kMax}, {kMax, kMin}}, {{kMin, 0}, {0, kMax}},
               {{10, 10}, {kMin, kMin + 5}}, {{5, 5}, {kMax, 6}},
               {{kMin, kMin}, {kMin, kMax}}, {{kMin, 12}, {kMax, 12}}};
  for (const Case &c : cases) {
    for (RasterOp op : {RasterOp::Copy, RasterOp::Xor}) {
      Canvas small(32, 24);
      RasterLine(small.Surface(), c.from, c.to, 0xFF123456u, op);
      EXPECT_EQ(small.Marked(), ReferenceWalkOnSurface(c.from, c.to, 32, 24))
          << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;
    }
  }
  // The long diagonal crosses the surface on its own diagonal.
  Canvas small(32, 24);
  RasterLine(small.Surface(), {kMin, kMin}, {kMax, kMax}, PixelOf(0),
             RasterOp::Copy);
  Pixels diagonal;
  for (int k = 0; k < 24; ++k)
    diagonal.insert({k, k});
  EXPECT_EQ(small.Marked(), diagonal);
  // The reference agrees with the full walk where that can be taken.
  EXPECT_EQ(ReferenceWalkOnSurface({-20000, -15000}, {20000, 16000}, 32, 24),
            ReferenceWalk({-20000, -15000}, {20000, 16000}, 32, 24));
  EXPECT_EQ(ReferenceWalkOnSurface({30, 1}, {2, 20}, 32, 24),
            ReferenceWalk({30, 1}, {2, 20}, 32, 24));
}

TEST(LineRasterizerTest, RectanglesCoverUpToTheirRightAndBottomEdge) {
  Canvas canvas(10, 10);
  RasterFrameRect(canvas.Surface(), {2, 3, 6, 7}, PixelOf(0xFFFFFF),
                  RasterOp::Xor);
  Pixels marked = canvas.Marked();
  EXPECT_EQ(marked.size(), 12u); // 4 x 4 outline, each pixel once
  EXPECT_TRUE(marked.count({2, 3}) && marked.count({5, 6}));
  EXPECT_FALSE(marked.count({6, 6}) || marked.count({5, 7}));
  for (auto [x, y] : marked)
    EXPECT_EQ(canvas.At(x, y), 0xFF000000u);
  RasterFrameRect(canvas.Surface(), {2, 3, 6, 7}, PixelOf(0xFFFFFF),
                  RasterOp::Xor);
  EXPECT_TRUE(canvas.Marked().empty());

  RasterFillRect(canvas.Surface(), {-5, 8, 3, 20}, PixelOf(0), RasterOp::Copy);
  EXPECT_EQ(canvas.Marked().size(), 6u); // x 0..2, y 8..9
}

} // namespace
} // namespace tav::platform
