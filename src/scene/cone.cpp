#include "scene/cone.h"

#include <algorithm>
#include <cmath>

namespace tav {

Cone::Cone(float startRadius, float endRadius)
    : startRadius_(startRadius), endRadius_(endRadius) {
  SetDefaultSettings(15, 2, {0.0f, 0.25f, 0.5f, 0.75f}, {0.0f, 1.0f}, 15, 2);
  RepresentationUse = kUseRepresentation;
  BuildDisplay();
}

Cone::Cone(const Cone &other)
    : HAS_TEXTURE(other), SOLID_W_PAR_SURF(other),
      startRadius_(other.startRadius_), endRadius_(other.endRadius_) {
  BuildDisplay();
}

void Cone::SetRadii(float startRadius, float endRadius) {
  startRadius_ = startRadius;
  endRadius_ = endRadius;
  evalInfo.evaluated = 0;
  InvalidateExtents();
}

void Cone::GetRadii(float &startRadius, float &endRadius) const {
  startRadius = startRadius_;
  endRadius = endRadius_;
}

void Cone::EvaluateGrid(std::span<Vector3> points,
                        std::span<const float> uValues,
                        std::span<const float> vValues) const {
  FillGrid(points, uValues, vValues, [this](float u, float v) {
    const double theta = FullTurn(u);
    const float r = startRadius_ + v * (endRadius_ - startRadius_);
    return Vector3{static_cast<float>(r * std::cos(theta)), v,
                   static_cast<float>(r * std::sin(theta))};
  });
}

BoundingBox Cone::LocalBounds() {
  const float m = std::max(startRadius_, endRadius_);
  return CacheLocalBox({{-m, 0.0f, -m}, {m, 1.0f, m}});
}

bool Cone::IsInside(const Vector3 &point) {
  if (!SOLID::IsInside(point))
    return false;
  const Vector3 p = ToLocal(point);
  const float m = std::max(startRadius_, endRadius_);
  if (p.x < -m || p.x > m || p.z < -m || p.z > m)
    return false;
  if (!(p.y > 0.0f && p.y < 1.0f))
    return false;
  const double r =
      double{startRadius_} * (1.0 - p.y) + double{endRadius_} * p.y;
  return double{p.x} * p.x + double{p.z} * p.z < r * r;
}

} // namespace tav
