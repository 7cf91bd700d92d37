#include "scene/area_light.h"

namespace tav {

AreaLight::AreaLight() { UpdateSpeedBrep(); }

} // namespace tav
