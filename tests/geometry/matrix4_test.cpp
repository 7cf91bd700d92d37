/*
 * Checks the matrix conventions that the rest of the geometry code builds on, along with the cubic
 * Bezier basis and bounding boxes. Points are row vectors multiplied from the left, so a matrix
 * holds its axes in rows 0 to 2 and its origin in row 3, and the left factor of a product acts
 * first. Most cases use small integers or quarter turns, so the expected results can be worked out
 * by hand.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "geometry/bezier_basis.h"
#include "geometry/bounding_box.h"
#include "geometry/matrix4.h"
#include "geometry/matrix_builders.h"
#include "geometry_matchers.h"

namespace tav {
namespace {

using test::NearMatrix;
using test::NearVector;

constexpr double kHalfPi = std::numbers::pi / 2;

TEST(Matrix4Test, FromRowsAndRowVectorUseRowsAsAxesAndOrigin) {
  const Matrix4 m =
      Matrix4::FromRows({1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12});
  EXPECT_EQ(m, Matrix4(1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 10, 11, 12, 1));
  EXPECT_EQ(RowVector(m, 2), Vector3(7, 8, 9));
  EXPECT_EQ(RowVector(m, 3), Vector3(10, 11, 12));
  EXPECT_EQ(Matrix4(), Matrix4::Identity());
  // The single number goes on the whole diagonal, including the corner element. Scaling leaves
  // that corner at 1, so a second factor is needed to make it 2.
  EXPECT_EQ(Matrix4(2.0), Scaling(2, 2, 2) * Matrix4(1, 0, 0, 0, 0, 1, 0, 0, 0,
                                                     0, 1, 0, 0, 0, 0, 2));
}

TEST(Matrix4Test, TransformPointDividesByH3OnlyWhenItIsNonZero) {
  const Vector3 p(1, 2, 3);
  // Affine: h3 = 1, the translation is simply added.
  EXPECT_EQ(TransformPoint(p, Translation(10, 20, 30)), Vector3(11, 22, 33));
  // Column 3 = (0, 0, 0, 2): everything is halved.
  Matrix4 halving;
  halving(3, 3) = 2.0;
  EXPECT_EQ(TransformPoint(p, halving), Vector3(0.5f, 1, 1.5f));
  // Column 3 = (1, 0, 0, -1) gives h3 = 0: the undivided values come back.
  Matrix4 vanishing;
  // The divisor is 1 * 1 + (-1) = 0 for this point. Dividing would give infinities, so the point
  // is returned as it stands before the division.
  vanishing(0, 3) = 1.0;
  vanishing(3, 3) = -1.0;
  EXPECT_EQ(TransformPoint(p, vanishing), p);

  Vector3 q(1, 2, 3, 5);
  TransformPointInPlace(q, Translation(1, 1, 1));
  EXPECT_EQ(q, Vector3(2, 3, 4, 5));
}

TEST(Matrix4Test, ProductsApplyTheLeftFactorFirst) {
  const Vector3 p(1, 0, 0);
  // Moving first gives 1 + 1 = 2, then scaling gives 6. PostMultiply below adds the move after the
  // scaling instead, which gives 3 + 1 = 4.
  EXPECT_EQ(TransformPoint(p, Translation(1, 0, 0) * Scaling(3, 1, 1)),
            Vector3(6, 0, 0));
  Matrix4 m = Scaling(3, 1, 1);
  PostMultiply(m, Translation(1, 0, 0));
  EXPECT_EQ(TransformPoint(p, m), Vector3(4, 0, 0));
}

TEST(Matrix4Test, RotationsTurnAboutFixedAxesInTheirOrder) {
  struct Case {
    const char *name;
    Matrix4 m;
    Vector3 in, out;
  } cases[] = {
      {"Z turns X to Y", RotationZ(kHalfPi), kUnitX, kUnitY},
      {"X turns Y to Z", RotationX(kHalfPi), kUnitY, kUnitZ},
      {"Y turns Z to X", RotationY(kHalfPi), kUnitZ, kUnitX},
      // About X first (Y to Z), then about Y (Z to X).
      {"XYZ", RotationXYZ(Vector3(kHalfPi, kHalfPi, 0)), kUnitY, kUnitX},
      {"inverse XYZ", InverseRotationXYZ(Vector3(kHalfPi, kHalfPi, 0)), kUnitX,
       kUnitY},
      // First angle about Z (X to Y), then the second about X (Y to Z).
      {"ZXY", RotationZXY(Vector3(kHalfPi, kHalfPi, 0)), kUnitX, kUnitZ},
      // RotationY(b) first (Z to X), then RotationX(a) (X stays).
      {"YX", RotationYX(kHalfPi, kHalfPi), kUnitZ, kUnitX},
      {"axis Z", AxisAngleRotation(Vector3(0, 0, 2), kHalfPi), kUnitX, kUnitY},
      {"axis diagonal", AxisAngleRotation(Vector3(1, 1, 1), 2 * kHalfPi / 1.5),
       kUnitX, kUnitY},
  };
  for (const Case &c : cases) {
    EXPECT_TRUE(NearVector(TransformPoint(c.in, c.m), c.out, 1e-6)) << c.name;
  }
  EXPECT_TRUE(NearMatrix(AxisAngleRotation(Vector3(0, 1, 0), 0.7),
                         RotationY(0.7), 1e-12));
}

TEST(Matrix4Test, ShearingTakesItsFactorsInTheOrderXyYzXz) {
  const Vector3 sheared =
      TransformPoint(Vector3(1, 1, 1), Shearing(0.5, 0.25, 0.125));
  // X collects shares of both others, 1 + 0.5 * 1 + 0.125 * 1 = 1.625. Y takes 1 + 0.25 * 1 from
  // Z, and Z stays as it was.
  EXPECT_EQ(sheared, Vector3(1.625f, 1.25f, 1));
}

TEST(Matrix4Test, BezierBasisGivesThePowerCoefficientsOfACubic) {
  // One coordinate of four control points; w carries the fourth.
  const Vector3 g(0.0f, 2.0f, -1.0f, 4.0f);
  const Vector3 a = TransformHomogeneous(g, kCubicBezierBasis);
  for (float t : {0.0f, 0.3f, 1.0f}) {
    const float s = 1 - t;
    // The term for the first control point is left out because g.x is 0. For these points the
    // coefficients are 13, -15, 6 and 0, highest power first, and both forms give 0.801 at t =
    // 0.3.
    const float bernstein =
        3 * t * s * s * g.y + 3 * t * t * s * g.z + t * t * t * g.w;
    EXPECT_NEAR(t * t * t * a.x + t * t * a.y + t * a.z + a.w, bernstein, 1e-5)
        << t;
  }
}

TEST(BoundingBoxTest, BoundsAndUnionTakeComponentwiseExtremes) {
  EXPECT_EQ(BoundingBox(), (BoundingBox{kOrigin, Vector3(1, 1, 1)}));
  const Vector3 points[] = {{1, 5, -2}, {-3, 2, 4}, {0, 7, 0}};
  const BoundingBox box = BoundsOf(points);
  EXPECT_EQ(box.min, Vector3(-3, 2, -2));
  EXPECT_EQ(box.max, Vector3(1, 7, 4));
  // One point gives a box of zero size at that point. No points give a box of zero size at the
  // origin, which differs from the default box reaching from the origin to (1, 1, 1).
  EXPECT_EQ(BoundsOf(std::span(points, 1)),
            (BoundingBox{points[0], points[0]}));
  EXPECT_EQ(BoundsOf({}), (BoundingBox{kOrigin, kOrigin}));

  BoundingBox a = box;
  Union(a, BoundingBox{{-5, 3, 0}, {0, 9, 1}});
  EXPECT_EQ(a.min, Vector3(-5, 2, -2));
  EXPECT_EQ(a.max, Vector3(1, 9, 4));
}

} // namespace
} // namespace tav
