/*
 * Checks how two detail levels merge, and how a canvas projects points in bulk and flags those out
 * of range. FlatCanvas overrides both projection hooks with simple arithmetic, so the results show
 * which hook ProjectPoints called. The base canvas is then used by itself, where drawing and
 * projecting do nothing.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "representation/canvas.h"
#include "representation/detail_level.h"

namespace tav {
namespace {

// The higher level wins and brings its own step. Between two Skip records the larger step wins,
// read as unsigned 16 bits, so -1 counts as 65535 and beats 2.
TEST(CombineDetail, CoarserRecordWins) {
  struct Case {
    DetailLevel requested, own, expected;
  };
  const std::vector<Case> cases = {
      {{0, 1}, {0, 3}, {0, 1}}, // equal levels keep the requested record
      {{0, 1}, {1, 3}, {1, 3}}, // Skip over Full
      {{1, 5}, {0, 3}, {1, 5}},
      {{1, 2}, {1, 4}, {1, 4}}, // both Skip: the larger step
      {{1, 4}, {1, 2}, {1, 4}},
      {{1, 4}, {1, 4}, {1, 4}},
      {{1, 2}, {1, -1}, {1, -1}}, // steps compared unsigned
      {{1, 9}, {2, 1}, {2, 1}},   // Box over Skip, with its own step
      {{2, 7}, {1, 20}, {2, 7}},
      {{2, 7}, {2, 3}, {2, 7}},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(CombineDetail(c.requested, c.own), c.expected)
        << c.requested.level << "/" << c.requested.step << " with "
        << c.own.level << "/" << c.own.step;
  }
}

// Drops z; ProjectInPlace writes (x, y, depth = z) back.
class FlatCanvas : public CANVAS {
public:
  ViewPoint Project(const Vector3 &p) override { return {p.x, p.y}; }
  ViewPoint ProjectInPlace(Vector3 &p) override {
    // The added 100 marks this hook: z = 5 becomes 105 only when the points are projected in
    // place.
    p = {p.x, p.y, p.z + 100.0f};
    return {p.x, p.y};
  }
};

TEST(Canvas, ProjectPointsFlagsPointsBeyondTheDrawableRange) {
  // The limit is inclusive: 20000 on both axes gets flag 0, while 20000.5 on one axis is enough
  // for flag 1.
  std::vector<Vector3> points = {{20000.0f, -20000.0f, 0},
                                 {20000.5f, 0, 0},
                                 {0, -20000.5f, 0},
                                 {-20001.0f, 20001.0f, 0},
                                 {3, 4, 5}};
  std::vector<ViewPoint> out(points.size());
  // Filled with 9 so that an entry ProjectPoints failed to write would show, including those that
  // must become 0.
  std::vector<std::uint8_t> flags(points.size(), 9);
  FlatCanvas canvas;
  canvas.ProjectPoints(points.data(), out.data(), flags.data(),
                       static_cast<std::uint32_t>(points.size()), false);
  EXPECT_EQ(flags, (std::vector<std::uint8_t>{0, 1, 1, 1, 0}));
  EXPECT_EQ(out[4], (ViewPoint{3, 4}));
  EXPECT_EQ(points[4], (Vector3{3, 4, 5})); // left alone

  canvas.ProjectPoints(points.data(), out.data(), flags.data(),
                       static_cast<std::uint32_t>(points.size()), true);
  EXPECT_EQ(points[4], (Vector3{3, 4, 105})); // overwritten in place
}

TEST(Canvas, TheBaseCanvasDrawsAndProjectsNothing) {
  CANVAS canvas;
  EXPECT_EQ(canvas.DrawLine({0, 0}, {1, 1}), 0);
  Vector3 p{1, 2, 3};
  EXPECT_EQ(canvas.Project(p), (ViewPoint{}));
  EXPECT_EQ(canvas.ProjectInPlace(p), (ViewPoint{}));
  EXPECT_EQ(p, (Vector3{1, 2, 3}));
  EXPECT_EQ(canvas.index, 0);
}

} // namespace
} // namespace tav
