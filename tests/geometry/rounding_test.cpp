/*
 * Checks rounding to whole numbers and to a grid, the lower limit on the size of scale factors,
 * and the drawable range. Grid snapping counts steps with the same rounding, so an exact half goes
 * toward zero on either side of the origin.
 */
#include <gtest/gtest.h>

#include "geometry/rounding.h"

namespace tav {
namespace {

TEST(RoundingTest, ExactHalvesRoundTowardZero) {
  const struct {
    double x;
    std::int64_t rounded;
  } cases[] = {{2.5, 2},   {-2.5, -2}, {2.51, 3},  {-2.51, -3},      {0.49, 0},
               {-0.49, 0}, {3.0, 3},   {-3.0, -3}, {1e30, INT64_MAX}};
  for (const auto &c : cases)
    EXPECT_EQ(RoundHalfTowardZero(c.x), c.rounded) << c.x;
}

TEST(RoundingTest, SnapToGridUsesTheSameRounding) {
  EXPECT_FLOAT_EQ(SnapToGrid(0.0015f, 0.001f), 0.001f);
  EXPECT_FLOAT_EQ(SnapToGrid(-0.0015f, 0.001f), -0.001f);
  // 12.6 is 2.52 steps and goes up to 3, while 12.4 is 2.48 steps and goes down to 2.
  EXPECT_FLOAT_EQ(SnapToGrid(12.6f, 5.0f), 15.0f);
  EXPECT_FLOAT_EQ(SnapToGrid(12.4f, 5.0f), 10.0f);
  // Large coordinates do not overflow the integer step count.
  EXPECT_FLOAT_EQ(SnapToGrid(3e9f, 0.001f), 3e9f);
  const Vector3 snapped = SnapVectorToGrid(Vector3(1.26f, -7.4f, 0.2f), 0.5f);
  EXPECT_EQ(snapped, Vector3(1.5f, -7.5f, 0.0f));
}

TEST(RoundingTest, ClampMinMagnitudeKeepsScaleFactorsAwayFromZero) {
  // Zero has no direction to keep and becomes +0.1, while small negative values go to -0.1.
  EXPECT_EQ(ClampMinMagnitude(0.0f), 0.1f);
  EXPECT_EQ(ClampMinMagnitude(0.0999f), 0.1f);
  EXPECT_EQ(ClampMinMagnitude(0.1f), 0.1f);
  EXPECT_EQ(ClampMinMagnitude(-0.05f), -0.1f);
  EXPECT_EQ(ClampMinMagnitude(-0.1f), -0.1f);
  EXPECT_EQ(ClampMinMagnitude(-0.2f), -0.2f);
  EXPECT_EQ(ClampMinMagnitude(0.3f), 0.3f);
  EXPECT_EQ(ClampMinMagnitude(Vector3(0, -0.05f, 2)), Vector3(0.1f, -0.1f, 2));
}

TEST(RoundingTest, DrawableRangeLooksAtXAndYOnly) {
  // The limit of 20000 itself is still inside, and the huge z is ignored.
  EXPECT_FALSE(IsOutsideDrawableRange(Vector3(20000, -20000, 1e9f)));
  EXPECT_TRUE(IsOutsideDrawableRange(Vector3(20001, 0, 0)));
  EXPECT_TRUE(IsOutsideDrawableRange(Vector3(0, -20001, 0)));
}

} // namespace
} // namespace tav
