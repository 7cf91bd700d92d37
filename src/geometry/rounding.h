#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "geometry/vector3.h"

namespace tav {

// Rounds to the nearest integer with exact halves going toward zero: 2.5 -> 2,
// -2.5 -> -2, 2.51 -> 3. The result is returned as an integral double so that
// large values do not overflow.
inline double RoundHalfTowardZeroValue(double x) {
  const double i = std::trunc(x);
  const double f = x - i;
  if (x >= 0.0)
    return f > 0.5 ? i + 1.0 : i;
  return f < -0.5 ? i - 1.0 : i;
}

// The same as an integer; values beyond the 64-bit range saturate and NaN
// gives 0.
inline std::int64_t RoundHalfTowardZero(double x) {
  constexpr double kLimit = 9223372036854775808.0; // 2^63
  const double r = RoundHalfTowardZeroValue(x);
  if (std::isnan(r))
    return 0;
  if (r >= kLimit)
    return std::numeric_limits<std::int64_t>::max();
  if (r < -kLimit)
    return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(r);
}

// The nearest multiple of step, exact halves toward zero.
inline float SnapToGrid(float x, float step) {
  return static_cast<float>(RoundHalfTowardZeroValue(double{x} / step) * step);
}

// Snaps x, y and z; the result has w = 0.
inline Vector3 SnapVectorToGrid(const Vector3 &v, float step) {
  return {SnapToGrid(v.x, step), SnapToGrid(v.y, step), SnapToGrid(v.z, step)};
}

// Keeps a scale factor at least 0.1 in magnitude: [0, 0.1) becomes 0.1 and
// [-0.1, 0) becomes -0.1.
inline float ClampMinMagnitude(float s) {
  if (s >= 0.0f && s < 0.1f)
    return 0.1f;
  if (s >= -0.1f && s < 0.0f)
    return -0.1f;
  return s;
}

// Per component; the result has w = 0.
inline Vector3 ClampMinMagnitude(const Vector3 &s) {
  return {ClampMinMagnitude(s.x), ClampMinMagnitude(s.y),
          ClampMinMagnitude(s.z)};
}

// True when a projected point lies outside the range the drawing calls
// accept: x or y beyond +-20000 (z is not looked at).
inline bool IsOutsideDrawableRange(const Vector3 &p) {
  return p.x < -20000.0f || p.x > 20000.0f || p.y < -20000.0f || p.y > 20000.0f;
}

} // namespace tav
