/*
 * Derives the torus's surface points, bounds and point test from its two radii. The constructors
 * set the radii before building the display, because the sampling reads them.
 */
#include "scene/torus.h"

#include <cmath>

namespace tav {

Torus::Torus(float majorRadius, float minorRadius)
    : majorRadius_(majorRadius), minorRadius_(minorRadius) {
  SetDefaultSettings(15, 12, {0.0f, 0.25f, 0.5f, 0.75f},
                     {0.0f, 0.25f, 0.5f, 0.75f}, 20, 12);
  RepresentationUse = kUseRepresentation;
  BuildDisplay();
}

Torus::Torus(const Torus &other)
    : HAS_TEXTURE(other), SOLID_W_PAR_SURF(other),
      majorRadius_(other.majorRadius_), minorRadius_(other.minorRadius_) {
  BuildDisplay();
}

void Torus::SetRadii(float majorRadius, float minorRadius) {
  majorRadius_ = majorRadius;
  minorRadius_ = minorRadius;
  // The evaluated piece was made for the old radii, so the torus goes back to showing itself.
  evalInfo.evaluated = 0;
  InvalidateExtents();
}

void Torus::GetRadii(float &majorRadius, float &minorRadius) const {
  majorRadius = majorRadius_;
  minorRadius = minorRadius_;
}

void Torus::EvaluateGrid(std::span<Vector3> points,
                         std::span<const float> uValues,
                         std::span<const float> vValues) const {
  FillGrid(points, uValues, vValues, [this](float u, float v) {
    const double theta = FullTurn(u);
    const double phi = FullTurn(v);
    // The distance from the Y axis: with radii 0.75 and 0.25, v = 0 gives 1 and v = 0.5 gives 0.5.
    const double ring = majorRadius_ + minorRadius_ * std::cos(phi);
    return Vector3{static_cast<float>(ring * std::cos(theta)),
                   static_cast<float>(minorRadius_ * std::sin(phi)),
                   static_cast<float>(ring * std::sin(theta))};
  });
}

BoundingBox Torus::LocalBounds() {
  const float s = majorRadius_ + minorRadius_;
  const float r = minorRadius_;
  return CacheLocalBox({{-s, -r, -s}, {s, r, s}});
}

bool Torus::IsInside(const Vector3 &point) {
  if (!SOLID::IsInside(point))
    return false;
  const Vector3 p = ToLocal(point);
  const float R = majorRadius_;
  const float r = minorRadius_;
  const float s = R + r;
  if (std::fabs(p.x) > s || std::fabs(p.y) > r || std::fabs(p.z) > s)
    return false;
  const float x2 = p.x * p.x;
  const float y2 = p.y * p.y;
  const float z2 = p.z * p.z;
  const float R2 = R * R;
  const float r2 = r * r;
  const float sum = x2 + y2 + z2 - R2 - r2;
  const float first = sum * sum;
  const float second = 4.0f * R2 * (r2 - y2);
  // With radii 0.75 and 0.25, the tube centre (0.75, 0, 0) gives 0.0039 - 0.1406, which is
  // negative and so inside. The origin gives 0.3906 - 0.1406 and is outside, in the hole. At (1,
  // 0, 0) the difference is 0, so a point on the surface counts as outside, unlike on the sphere.
  return first - second < 0.0f;
}

} // namespace tav
