#include <gtest/gtest.h>

#include "geometry/vector3.h"
#include "geometry_matchers.h"

namespace tav {
namespace {

using test::NearVector;

TEST(Vector3Test, ArithmeticWorksOnXyzAndLeavesWZero) {
  const Vector3 a(1, 2, 3, 7), b(4, 5, 6, 9);
  EXPECT_EQ(a + b, Vector3(5, 7, 9));
  EXPECT_EQ(b - a, Vector3(3, 3, 3));
  EXPECT_EQ(a * 2.0, Vector3(2, 4, 6));
  EXPECT_EQ(Dot(a, b), 32.0);
  EXPECT_EQ(Cross(kUnitX, kUnitY), kUnitZ);
  EXPECT_EQ(Cross(a, b), Vector3(-3, 6, -3));
  EXPECT_EQ(Length(Vector3(3, 4, 0, 100)), 5.0);
}

TEST(Vector3Test, NormalizeSkipsVectorsShorterThanOneMillionth) {
  Vector3 tiny(5e-7f, 0, 0);
  Normalize(tiny);
  EXPECT_EQ(tiny, Vector3(5e-7f, 0, 0));
  EXPECT_TRUE(NearVector(Normalized(Vector3(2e-6f, 0, 0)), kUnitX, 1e-6));
  EXPECT_TRUE(
      NearVector(Normalized(Vector3(0, 3, 4)), Vector3(0, 0.6f, 0.8f), 1e-7));
}

} // namespace
} // namespace tav
