#include "scene/spot_light.h"

namespace tav {

SpotLight::SpotLight() { UpdateSpeedBrep(); }

SpotLight::SpotLight(const SpotLight &other) : LIGHT(other) {
  UpdateSpeedBrep();
}

} // namespace tav
