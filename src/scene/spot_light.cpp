/*
 * Builds spot lights and aims them by turning the local Z axis towards a target.
 */
#include "scene/spot_light.h"

#include <cmath>

namespace tav {

SpotLight::SpotLight() { UpdateSpeedBrep(); }

SpotLight::SpotLight(const SpotLight &other) : LIGHT(other) {
  UpdateSpeedBrep();
}

std::unique_ptr<SpotLight> SpotLight::Aimed(const Vector3 &location,
                                            const Vector3 &target, float size) {
  Vector3 z = target - location;
  // Nearly coinciding points give no usable direction to normalise.
  if (Length(z) < kMinNormalizableLength)
    z = {0.0f, -1.0f, 0.0f};
  Normalize(z);
  // The rotation whose Z row is the direction; its other rows complete a
  // right-handed frame.
  const Vector3 helper = std::abs(z.y) < 0.99f ? Vector3{0.0f, 1.0f, 0.0f}
                                               : Vector3{1.0f, 0.0f, 0.0f};
  // The helper must not be nearly parallel to z, or this cross product would almost vanish.
  // Straight down, z = (0, -1, 0), takes the X helper and gives x = (0, 0, -1) and y = (1, 0, 0).
  const Vector3 x = Normalized(Cross(helper, z));
  const Vector3 y = Cross(z, x);
  Matrix4 rotation = Matrix4::Identity();
  const Vector3 rows[] = {x, y, z};
  for (int r = 0; r < 3; ++r) {
    rotation(r, 0) = rows[r].x;
    rotation(r, 1) = rows[r].y;
    rotation(r, 2) = rows[r].z;
  }
  auto light = std::make_unique<SpotLight>();
  light->Scale({size, size, size});
  light->Transform(rotation);
  light->Translate(location);
  light->SetName("'Spot' Light #1");
  // The SpeedBrep from the constructor predates the scaling, turning and moving.
  light->UpdateSpeedBrep();
  return light;
}

} // namespace tav
