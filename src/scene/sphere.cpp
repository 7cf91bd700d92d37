/*
 * Gives the parametric base class the unit sphere's surface points, bounds and point test. Each
 * constructor shown completes the block before building the display, because the build samples the
 * surface from the block's lists.
 */
#include "scene/sphere.h"

#include <cmath>
#include <numbers>

namespace tav {

Sphere::Sphere() {
  SetDefaultSettings(15, 10, {0.0f, 0.25f, 0.5f, 0.75f}, {0.25f, 0.5f, 0.75f},
                     15, 10);
  RepresentationUse = kUseRepresentation;
  BuildDisplay();
}

// HAS_TEXTURE is a virtual base, so this class must copy it itself; otherwise it would be
// default-constructed.
Sphere::Sphere(const Sphere &other)
    : HAS_TEXTURE(other), SOLID_W_PAR_SURF(other) {
  BuildDisplay();
}

void Sphere::EvaluateGrid(std::span<Vector3> points,
                          std::span<const float> uValues,
                          std::span<const float> vValues) const {
  FillGrid(points, uValues, vValues, [](float u, float v) {
    // For u = 0.25 and v = 0.5 both angles are a quarter turn, so s is 1 and the point is about
    // (0, 0, 1).
    const double theta = FullTurn(u);
    const double phi = static_cast<float>(v * std::numbers::pi);
    const double s = std::sin(phi);
    return Vector3{static_cast<float>(s * std::cos(theta)),
                   static_cast<float>(std::cos(phi)),
                   static_cast<float>(s * std::sin(theta))};
  });
}

BoundingBox Sphere::LocalBounds() {
  return CacheLocalBox({{-1.0f, -1.0f, -1.0f}, {1.0f, 1.0f, 1.0f}});
}

bool Sphere::IsInside(const Vector3 &point) {
  if (!SOLID::IsInside(point))
    return false;
  const Vector3 p = ToLocal(point);
  if (p.x < -1.0f || p.x > 1.0f || p.y < -1.0f || p.y > 1.0f || p.z < -1.0f ||
      p.z > 1.0f)
    return false;
  return Dot(p, p) <= 1.0;
}

} // namespace tav
