#include "scene/paraboloid.h"

#include <cmath>

namespace tav {

Paraboloid::Paraboloid() {
  SetDefaultSettings(15, 10, {0.0f, 0.25f, 0.5f, 0.75f}, {0.5f, 1.0f}, 15, 10);
  RepresentationUse = kUseRepresentation;
  BuildDisplay();
}

Paraboloid::Paraboloid(const Paraboloid &other)
    : HAS_TEXTURE(other), SOLID_W_PAR_SURF(other) {
  BuildDisplay();
}

void Paraboloid::EvaluateGrid(std::span<Vector3> points,
                              std::span<const float> uValues,
                              std::span<const float> vValues) const {
  FillGrid(points, uValues, vValues, [](float u, float v) {
    const double theta = FullTurn(u);
    // Values below 0 (the lists are not range-checked) give the apex, not
    // the root of a negative number.
    const double r = v > 0.0f ? std::sqrt(double{v}) : 0.0;
    return Vector3{static_cast<float>(r * std::cos(theta)), v,
                   static_cast<float>(r * std::sin(theta))};
  });
}

BoundingBox Paraboloid::LocalBounds() {
  return CacheLocalBox({{-1.0f, 0.0f, -1.0f}, {1.0f, 1.0f, 1.0f}});
}

bool Paraboloid::IsInside(const Vector3 &point) {
  if (!SOLID::IsInside(point))
    return false;
  const Vector3 p = ToLocal(point);
  return p.y >= 0.0f && p.y <= 1.0f &&
         double{p.x} * p.x + double{p.z} * p.z <= p.y;
}

} // namespace tav
