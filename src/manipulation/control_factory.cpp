// The definitions of the scene's control factory: the controls with their
// manipulators.
#include "scene/control_factory.h"

#include "manipulation/position_control.h"
#include "manipulation/rotation_control.h"
#include "manipulation/scale_control.h"
#include "manipulation/vertex_position_control.h"

namespace tav {

std::unique_ptr<ObjectControl> MakePositionControl(BASE3D *object) {
  return std::make_unique<PositionControl>(object);
}

std::unique_ptr<ObjectControl> MakeScaleControl(BASE3D *object) {
  return std::make_unique<ScaleControl>(object);
}

std::unique_ptr<ObjectControl> MakeRotationControl(BASE3D *object) {
  return std::make_unique<RotationControl>(object);
}

std::unique_ptr<ObjectControl> MakeVertexPositionControl(BASE3D *object,
                                                         std::int16_t i,
                                                         std::int16_t j,
                                                         std::int16_t k) {
  return std::make_unique<VertexPositionControl>(object, i, j, k);
}

} // namespace tav
