#include "scene/tube_light.h"

namespace tav {

TubeLight::TubeLight() { UpdateSpeedBrep(); }

} // namespace tav
