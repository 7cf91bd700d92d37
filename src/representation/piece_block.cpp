#include "representation/piece_block.h"

#include "representation/parametric_surface_block.h"
#include "scene/has_texture.h"

namespace tav {

const ParametricSurfaceBlock *ParametricBlockOf(HAS_TEXTURE &piece) {
  // The block classes have no type query of their own.
  return dynamic_cast<const ParametricSurfaceBlock *>(piece.GetBlock());
}

} // namespace tav
