#include "scene/omni_light.h"

#include <memory>

#include "representation/light_edge_rep.h"

namespace tav {

OmniLight::OmniLight() {
  SetName("'Omni' Light #1");
  UpdateSpeedBrep();
}

OmniLight::OmniLight(const OmniLight &other) : LIGHT(other) {
  UpdateSpeedBrep();
}

void OmniLight::UpdateSpeedBrep() {
  SpeedBrep = std::make_unique<LightEdgeRep>();
  SpeedBrep->TransformAll(Lcs);
  WorldBoxValid = false;
}

} // namespace tav
