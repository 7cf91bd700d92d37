#pragma once

#include "scene/has_texture.h"

namespace tav {

// An open sheet that the renderers draw as it is (Bezier patch, height field,
// polyhedral surface). Surfaces are no CSG operands; a solid cuts one only
// through a trimmed-surface group.
class SURFACE : public HAS_TEXTURE {
public:
  SURFACE *AsSurface() override { return this; }

  // After the common behaviour the parent hears that a child's shape
  // changed, which switches the evaluated display of a trimmed surface off.
  void Changed() override;

protected:
  SURFACE() = default;
  SURFACE(const SURFACE &other) = default;
};

} // namespace tav
