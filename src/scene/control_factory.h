#pragma once

#include <cstdint>
#include <memory>

#include "scene/object_control.h"

namespace tav {

// The controls an object makes for itself. The scene only declares them:
// they are defined with the controls' manipulators, above the scene.

// Moves the object.
std::unique_ptr<ObjectControl> MakePositionControl(BASE3D *object);
// Scales the object along its own axes.
std::unique_ptr<ObjectControl> MakeScaleControl(BASE3D *object);
// Turns the object about its own axes.
std::unique_ptr<ObjectControl> MakeRotationControl(BASE3D *object);
// Moves control point (i, j, k) of the object, in the object's own terms.
std::unique_ptr<ObjectControl> MakeVertexPositionControl(BASE3D *object,
                                                         std::int16_t i,
                                                         std::int16_t j = 0,
                                                         std::int16_t k = 0);

} // namespace tav
