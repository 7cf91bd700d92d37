/*
 * Checks intersection with planes, mirroring at a working plane, and the crossing of a segment
 * with an axis-parallel line. A working plane is a matrix plus an index from 0 to 2 that selects
 * which of its rows is the normal, while row 3 gives a point on the plane. Degenerate input yields
 * a marker value, a zero vector or false.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "geometry/matrix_builders.h"
#include "geometry/plane_geometry.h"
#include "geometry_matchers.h"

namespace tav {
namespace {

using test::NearMatrix;
using test::NearVector;

TEST(PlaneGeometryTest, IntersectLinePlaneInBothFormsAndWhenParallel) {
  const Vector3 n(0, 0, 2);
  const Vector3 p(1, 2, 3), d(1, 0, -1);
  // The plane z = 1: 2z - 2 = 0.
  EXPECT_EQ(IntersectLinePlane(n, -2.0, p, d), Vector3(3, 2, 1));
  EXPECT_EQ(IntersectLinePlane(n, Vector3(5, 5, 1), p, d), Vector3(3, 2, 1));
  // n.d = 2 * 4e-5 = 8e-5 counts as parallel.
  EXPECT_EQ(IntersectLinePlane(n, -2.0, p, Vector3(1, 0, 4e-5f)),
            kParallelLinePoint);
  EXPECT_EQ(kParallelLinePoint, Vector3(999, 999, 999));
}

TEST(PlaneGeometryTest, PlaneNormalOfEachWorkingPlaneCode) {
  EXPECT_EQ(PlaneNormal(0), kUnitZ);
  EXPECT_EQ(PlaneNormal(1), kUnitY);
  EXPECT_EQ(PlaneNormal(2), kUnitX);
  EXPECT_EQ(PlaneNormal(3), kOrigin);
  EXPECT_EQ(PlaneNormal(-1), kOrigin);
}

TEST(PlaneGeometryTest, MirrorPointUsesTheRowNormalToThePlaneIndex) {
  // A working plane turned a quarter about Z and moved to (0, 0, 5).
  const Matrix4 plane = RotationZ(std::numbers::pi / 2) * Translation(0, 0, 5);
  const Vector3 p(1, 2, 3);
  // Index 0 uses row 2, the normal (0, 0, 1), with the plane at z = 5, so z goes from 3 to 2 * 5 -
  // 3 = 7. Index and row run in opposite order.
  EXPECT_TRUE(NearVector(MirrorPoint(p, plane, 0), Vector3(1, 2, 7)));
  // Index 1: normal = row 1 = (-1, 0, 0), plane x = 0.
  EXPECT_TRUE(NearVector(MirrorPoint(p, plane, 1), Vector3(-1, 2, 3)));
  // Index 2: normal = row 0 = (0, 1, 0), plane y = 0.
  EXPECT_TRUE(NearVector(MirrorPoint(p, plane, 2), Vector3(1, -2, 3)));
}

TEST(PlaneGeometryTest, MirrorMatrixMirrorsAxesAsDirections) {
  const Matrix4 plane = Translation(0, 0, 5); // the plane z = 5
  const Matrix4 m = RotationX(0.3) * Translation(1, 2, 3);
  const Matrix4 mirrored = MirrorMatrix(m, plane, 0);
  // The axes just change the sign of z, while the origin is also shifted by twice the plane's
  // height: (1, 2, 3) goes to (1, 2, 7). Adding the shift to the axes as well would distort them.
  const Matrix4 expected = m * Scaling(1, 1, -1) * Translation(0, 0, 10);
  EXPECT_TRUE(NearMatrix(mirrored, expected));
}

TEST(PlaneGeometryTest, CrossingTestsUseOpenBoundsAndClosedParameterRange) {
  struct Case {
    const char *name;
    Vector3 p, d;
    float xLow, xHigh, tMax;
    bool crosses;
  } cases[] = {
      {"inside", {0, 0, 0}, {2, 2, 0}, 0, 4, 1, true},
      {"at the bound", {0, 0, 0}, {2, 2, 0}, 1, 4, 1, false},
      {"before the start", {0, 2, 0}, {1, 1, 0}, -4, 4, 1, false},
      {"at tMax", {0, 0, 0}, {1, 1, 0}, -4, 4, 1, true},
      {"past tMax", {0, 0, 0}, {1, 0.5f, 0}, -4, 4, 1, false},
      {"parallel", {0, 0, 0}, {1, 1e-4f, 0}, -4, 4, 1e9f, false},
  };
  for (const Case &c : cases) {
    float t = -1;
    EXPECT_EQ(CrossesHorizontal(c.p, c.d, 1, c.xLow, c.xHigh, c.tMax, t),
              c.crosses)
        << c.name;
    // The same segment with x and y exchanged crosses x = 1.
    const Vector3 p(c.p.y, c.p.x, 0), d(c.d.y, c.d.x, 0);
    float u = -1;
    EXPECT_EQ(CrossesVertical(p, d, 1, c.xLow, c.xHigh, c.tMax, u), c.crosses)
        << c.name;
    // Both start at -1, so they must agree whether or not a rejected case writes its parameter.
    EXPECT_EQ(t, u) << c.name;
  }
  float t = 0;
  CrossesHorizontal({0, 0, 0}, {1, 4, 0}, 1, -4, 4, 1, t);
  EXPECT_EQ(t, 0.25f);
}

} // namespace
} // namespace tav
