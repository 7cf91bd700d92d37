/*
 * Checks the angle helpers: unit conversion, the signed arc cosine, the change between directions
 * and angles, and the angle between two vectors. Much of it concerns edges where plain
 * trigonometry would fail or be ambiguous, such as cosines just past 1 and a vector pointing
 * straight up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "geometry/angles.h"
#include "geometry_matchers.h"

namespace tav {
namespace {

using std::numbers::pi;
using test::NearVector;

TEST(AnglesTest, DegreesAndRadiansConvertBothWays) {
  EXPECT_DOUBLE_EQ(DegreesToRadians(90), pi / 2);
  EXPECT_DOUBLE_EQ(RadiansToDegrees(pi), 180.0);
  // The second argument supplies the sign of the result, and zero counts as positive: (0, -1)
  // gives -pi/2 while (-1, 0) gives +pi.
  EXPECT_DOUBLE_EQ(SignedArcCos(0, -1), -pi / 2);
  EXPECT_DOUBLE_EQ(SignedArcCos(-1, 0), pi);
  // Rounding just past 1 does not give NaN.
  EXPECT_EQ(SignedArcCos(1.0000001, 1), 0.0);
}

TEST(AnglesTest, DirectionToAnglesMeasuresAzimuthFromXAndElevationFromY) {
  const struct {
    Vector3 v;
    Vector3 angles;
  } cases[] = {
      {{1, 0, 0}, {0, pi / 2, 0}},
      {{0, 0, 2}, {pi / 2, pi / 2, 0}},
      {{0, 0, -2}, {-pi / 2, pi / 2, 0}},
      {{0, 5, 0}, {pi / 2, 0, 0}}, // straight up: x / 1e-4 = 0
      {{1, 1, 0}, {0, pi / 4, 0}},
  };
  for (const auto &c : cases)
    EXPECT_TRUE(NearVector(DirectionToAngles(c.v), c.angles, 1e-6))
        << c.v.x << ", " << c.v.y << ", " << c.v.z;
}

TEST(AnglesTest, AnglesToDirectionGivesUnitVectors) {
  // Zero angles mean the X axis here, whereas DirectionToAngles gives X a second angle of pi/2.
  // The two functions are therefore not inverses of each other.
  EXPECT_TRUE(NearVector(AnglesToDirection(0, 0, 0), Vector3(1, 0, 0), 1e-7));
  EXPECT_TRUE(
      NearVector(AnglesToDirection(pi / 2, pi / 2, 0), Vector3(0, 1, 0), 1e-7));
  EXPECT_TRUE(
      NearVector(AnglesToDirection(0, 0.3, pi / 2), Vector3(0, 0, 1), 1e-7));
  EXPECT_NEAR(Length(AnglesToDirection(0.7, -1.1, 2.3)), 1.0, 1e-6);
}

TEST(AnglesTest, AngleBetweenAndNearlyPerpendicular) {
  EXPECT_DOUBLE_EQ(AngleBetween(kUnitX, Vector3(0, 3, 0)), pi / 2);
  EXPECT_EQ(AngleBetween(Vector3(1, 1, 1), Vector3(2, 2, 2)), 0.0);
  EXPECT_DOUBLE_EQ(AngleBetween(kUnitX, Vector3(-4, 0, 0)), pi);

  // The cosine is 0.19 / sqrt(1 + 0.19 * 0.19), about 0.187, which is inside the 0.2 limit. The
  // length 5 of the first vector plays no part.
  EXPECT_TRUE(IsNearlyPerpendicular(Vector3(5, 0, 0), Vector3(0.19f, 1, 0)));
  EXPECT_FALSE(IsNearlyPerpendicular(Vector3(5, 0, 0), Vector3(1, 1, 0)));
  // A cosine of exactly +-0.2 lies outside the open interval.
  const float side = std::sqrt(1.0f - 0.2f * 0.2f);
  EXPECT_FALSE(IsNearlyPerpendicular(kUnitX, Vector3(0.2f, side, 0)));
  EXPECT_FALSE(IsNearlyPerpendicular(kUnitX, Vector3(-0.2f, side, 0)));
}

} // namespace
} // namespace tav
