#include "scene/spot_light.h"

#include "geometry/angles.h"
#include "geometry/matrix_builders.h"

namespace tav {

SpotLight::SpotLight() { UpdateSpeedBrep(); }

SpotLight::SpotLight(const SpotLight &other) : LIGHT(other) {
  UpdateSpeedBrep();
}

std::unique_ptr<SpotLight> SpotLight::Aimed(const Vector3 &location,
                                            const Vector3 &target, float size) {
  constexpr double kHalfPi = 1.5707963267948966;
  Vector3 direction = target - location;
  if (Length(direction) < kMinNormalizableLength)
    direction = {0.0f, -1.0f, 0.0f};
  // The rotation that turns the local Z axis into the direction, as a
  // camera's does.
  const Vector3 angles = DirectionToAngles(direction);
  auto light = std::make_unique<SpotLight>();
  light->Scale({size, size, size});
  light->Transform(RotationZXY(0.0, angles.y - kHalfPi, kHalfPi - angles.x));
  light->Translate(location);
  light->SetName("'Spot' Light #1");
  light->UpdateSpeedBrep();
  return light;
}

} // namespace tav
