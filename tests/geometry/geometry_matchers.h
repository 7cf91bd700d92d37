/*
 * Supplies comparisons with a tolerance for vectors and matrices, for use inside EXPECT_TRUE. The
 * tolerance is absolute and applies to each component separately, so large values need a wider
 * one. On failure the message gives the values that differ.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/matrix4.h"
#include "geometry/vector3.h"

namespace tav::test {

inline testing::AssertionResult NearVector(const Vector3 &actual,
                                           const Vector3 &expected,
                                           double tolerance = 1e-5) {
  for (int i = 0; i < 3; ++i) {
    const double a = i == 0 ? actual.x : i == 1 ? actual.y : actual.z;
    const double e = i == 0 ? expected.x : i == 1 ? expected.y : expected.z;
    // Written as a negated "<=" so that a NaN, for which each comparison is false, counts as a
    // mismatch. The fourth component w is not looked at.
    if (!(std::abs(a - e) <= tolerance))
      return testing::AssertionFailure()
             << "(" << actual.x << ", " << actual.y << ", " << actual.z
             << ") != (" << expected.x << ", " << expected.y << ", "
             << expected.z << ")";
  }
  return testing::AssertionSuccess();
}

inline testing::AssertionResult NearMatrix(const Matrix4 &actual,
                                           const Matrix4 &expected,
                                           double tolerance = 1e-5) {
  for (int i = 0; i < 16; ++i) {
    if (!(std::abs(actual.e[i] - expected.e[i]) <= tolerance))
      return testing::AssertionFailure()
             << "element (" << i / 4 << ", " << i % 4 << ") is " << actual.e[i]
             << ", expected " << expected.e[i];
  }
  return testing::AssertionSuccess();
}

} // namespace tav::test
