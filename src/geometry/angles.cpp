#include "geometry/angles.h"

#include <algorithm>
#include <cmath>

namespace tav {
namespace {

double ClampedArcCos(double c) { return std::acos(std::clamp(c, -1.0, 1.0)); }

} // namespace

double SignedArcCos(double c, double s) {
  const double a = ClampedArcCos(c);
  return s < 0.0 ? -a : a;
}

Vector3 DirectionToAngles(const Vector3 &v) {
  const double length = Length(v);
  const double x = v.x, y = v.y, z = v.z;
  const double r = std::max(std::sqrt(x * x + z * z), 1e-4);
  const double azimuth = SignedArcCos(x / r, z);
  const double elevation = ClampedArcCos(y / length);
  return {static_cast<float>(azimuth), static_cast<float>(elevation), 0.0f};
}

Vector3 AnglesToDirection(double p, double q, double r) {
  const double cp = std::cos(p), sp = std::sin(p);
  const double cq = std::cos(q), sq = std::sin(q);
  const double cr = std::cos(r), sr = std::sin(r);
  return {static_cast<float>(cp * cr - cq * sp * sr),
          static_cast<float>(sq * sp),
          static_cast<float>(cp * sr + cr * cq * sp)};
}

double AngleBetween(const Vector3 &u, const Vector3 &v) {
  return ClampedArcCos(Dot(u, v) / (Length(u) * Length(v)));
}

bool IsNearlyPerpendicular(const Vector3 &u, const Vector3 &v) {
  const double c = Dot(Normalized(u), Normalized(v));
  return -0.2 < c && c < 0.2;
}

} // namespace tav
