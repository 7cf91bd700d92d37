/*
 * Computes the disc's surface points, box and inside test from the two radii. Both constructors
 * store the radii before BuildDisplay, while SetRadii only clears the evaluated mark and the
 * cached extents.
 */
#include "scene/disc.h"

#include <algorithm>
#include <cmath>

namespace tav {

Disc::Disc(float innerRadius, float outerRadius)
    : innerRadius_(innerRadius), outerRadius_(outerRadius) {
  SetDefaultSettings(15, 2, {0.0f, 0.25f, 0.5f, 0.75f}, {0.0f, 1.0f}, 15, 2);
  RepresentationUse = kUseRepresentation;
  BuildDisplay();
}

Disc::Disc(const Disc &other)
    : HAS_TEXTURE(other), SOLID_W_PAR_SURF(other),
      innerRadius_(other.innerRadius_), outerRadius_(other.outerRadius_) {
  BuildDisplay();
}

void Disc::SetRadii(float innerRadius, float outerRadius) {
  innerRadius_ = innerRadius;
  outerRadius_ = outerRadius;
  evalInfo.evaluated = 0;
  InvalidateExtents();
}

void Disc::GetRadii(float &innerRadius, float &outerRadius) const {
  innerRadius = innerRadius_;
  outerRadius = outerRadius_;
}

void Disc::EvaluateGrid(std::span<Vector3> points,
                        std::span<const float> uValues,
                        std::span<const float> vValues) const {
  FillGrid(points, uValues, vValues, [this](float u, float v) {
    const double theta = FullTurn(u);
    // Linear between the edges: with radii 0.5 and 2, v = 0.25 gives r = 0.5 + 0.25 * 1.5 = 0.875.
    const float r = innerRadius_ + v * (outerRadius_ - innerRadius_);
    return Vector3{static_cast<float>(r * std::cos(theta)), 0.0f,
                   static_cast<float>(r * std::sin(theta))};
  });
}

BoundingBox Disc::LocalBounds() {
  // Nothing here orders the radii, so the larger one bounds the disc; the height of 0.001 keeps
  // the box from being flat.
  const float m = std::max(innerRadius_, outerRadius_);
  return CacheLocalBox({{-m, 0.0f, -m}, {m, 0.001f, m}});
}

bool Disc::IsInside(const Vector3 &point) { return ToLocal(point).y < 0.0f; }

} // namespace tav
