#pragma once

#include <string_view>

#include "geometry/vector3.h"

namespace tav {

// The object named, textured, scaled and then moved as the toolbox and the
// properties dialog would leave it; an empty texture inherits its group's.
template <typename T>
T *Placed(T *object, std::string_view name, std::string_view texture,
          const Vector3 &scale, const Vector3 &at) {
  object->SetName(name);
  object->SetTexture(texture);
  object->Scale(scale);
  object->Translate(at);
  return object;
}

} // namespace tav
