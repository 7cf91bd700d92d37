#include "scene/cylinder.h"

#include <cmath>

namespace tav {

Cylinder::Cylinder() {
  SetDefaultSettings(15, 2, {0.0f, 0.25f, 0.5f, 0.75f}, {0.0f, 1.0f}, 15, 2);
  RepresentationUse = kUseRepresentation;
  BuildDisplay();
}

Cylinder::Cylinder(const Cylinder &other)
    : HAS_TEXTURE(other), SOLID_W_PAR_SURF(other) {
  BuildDisplay();
}

void Cylinder::EvaluateGrid(std::span<Vector3> points,
                            std::span<const float> uValues,
                            std::span<const float> vValues) const {
  FillGrid(points, uValues, vValues, [](float u, float v) {
    const double theta = FullTurn(u);
    return Vector3{static_cast<float>(std::cos(theta)), v,
                   static_cast<float>(std::sin(theta))};
  });
}

BoundingBox Cylinder::LocalBounds() {
  return CacheLocalBox({{-1.0f, 0.0f, -1.0f}, {1.0f, 1.0f, 1.0f}});
}

bool Cylinder::IsInside(const Vector3 &point) {
  if (!SOLID::IsInside(point))
    return false;
  const Vector3 p = ToLocal(point);
  return p.y >= 0.0f && p.y <= 1.0f &&
         double{p.x} * p.x + double{p.z} * p.z <= 1.0;
}

} // namespace tav
