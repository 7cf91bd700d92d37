#pragma once

#include <numbers>

#include "geometry/vector3.h"

namespace tav {

// Pi is std::numbers::pi throughout. The sine table and the parametric
// grids turn by this truncated 2 pi instead; the drawings depend on its
// exact value.
inline constexpr double kTruncatedTwoPi = 6.283185307;

// Angles are radians inside the program and degrees in dialogs.
constexpr double DegreesToRadians(double degrees) {
  return degrees / 180.0f * std::numbers::pi;
}

constexpr double RadiansToDegrees(double radians) {
  return radians / std::numbers::pi * 180.0f;
}

// acos(c), negated when s < 0; c is clamped to [-1, 1] first so that
// rounding never yields NaN.
double SignedArcCos(double c, double s);

// (azimuth about Y measured from +X, negative for z < 0; angle from +Y; 0).
// v must not be the zero vector.
Vector3 DirectionToAngles(const Vector3 &v);

// (cos p cos r - cos q sin p sin r, sin q sin p,
//  cos p sin r + cos r cos q sin p).
Vector3 AnglesToDirection(double p, double q, double r);

// The angle between u and v in [0, pi]; neither may be the zero vector.
double AngleBetween(const Vector3 &u, const Vector3 &v);

// True when the unit vectors of u and v have a cosine strictly between -0.2
// and 0.2 (an axis seen nearly end-on).
bool IsNearlyPerpendicular(const Vector3 &u, const Vector3 &v);

} // namespace tav
