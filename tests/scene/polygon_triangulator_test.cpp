#include "scene/polygon_triangulator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tav {
namespace {

// The summed area of the triangles, and whether each turns as the polygon
// does (no triangle folds back over a notch).
struct Split {
  double area = 0;
  bool sameWinding = true;
  std::size_t triangles = 0;
};

Split SplitOf(const std::vector<Vector3> &points, const Vector3 &normal) {
  std::vector<std::uint32_t> corners(points.size());
  for (std::size_t i = 0; i < points.size(); ++i)
    corners[i] = static_cast<std::uint32_t>(i);
  std::vector<std::uint32_t> out;
  TriangulatePolygon(points, corners, out);
  Split split;
  split.triangles = out.size() / 3;
  for (std::size_t k = 0; k + 2 < out.size(); k += 3) {
    const Vector3 &a = points[out[k]], &b = points[out[k + 1]],
                  &c = points[out[k + 2]];
    const Vector3 n = Cross(Vector3{b.x - a.x, b.y - a.y, b.z - a.z},
                            Vector3{c.x - a.x, c.y - a.y, c.z - a.z});
    split.area += Length(n) / 2;
    if (Dot(n, normal) < 0)
      split.sameWinding = false;
  }
  return split;
}

TEST(PolygonTriangulator, ConcavePolygonsSplitIntoTrianglesOfTheirArea) {
  struct Case {
    const char *name;
    std::vector<Vector3> points;
    Vector3 normal;
    double area;
  };
  const Case cases[] = {
      {"square", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {0, 0, 1}, 1},
      // An L of three unit squares: a fan from the first corner would fold
      // a triangle over the notch.
      {"L",
       {{0, 2, 0}, {0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}},
       {0, 0, 1},
       3},
      // An arrow head in the x-z plane, facing +y.
      {"arrow in x-z",
       {{0, 0, 0}, {1, 0, 2}, {2, 0, 0}, {1, 0, 1}},
       {0, 1, 0},
       1},
      // A comb with two deep notches, tilted out of every axis plane.
      {"tilted comb",
       {{0, 0, 0},
        {5, 0, 0},
        {5, 3, 3},
        {4, 3, 3},
        {4, 1, 1},
        {3, 1, 1},
        {3, 3, 3},
        {2, 3, 3},
        {2, 1, 1},
        {1, 1, 1},
        {1, 3, 3},
        {0, 3, 3}},
       {0, -1, 1},
       (5 * 1 + 3 * 2) * std::sqrt(2.0)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const Split split = SplitOf(c.points, c.normal);
    EXPECT_EQ(split.triangles, c.points.size() - 2);
    EXPECT_NEAR(split.area, c.area, 1e-5);
    EXPECT_TRUE(split.sameWinding);
  }
}

} // namespace
} // namespace tav
