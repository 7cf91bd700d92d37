#pragma once

#include "scene/real_object.h"

namespace tav {

// The base of cameras and lights: scene objects without a texture.
class SPECIAL : public REAL_OBJECT {
protected:
  SPECIAL() = default;
  SPECIAL(const SPECIAL &other) = default;
};

} // namespace tav
