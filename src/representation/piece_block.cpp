#include "representation/piece_block.h"

#include "representation/parametric_surface_block.h"
#include "scene/has_texture.h"

namespace tav {

const ParametricSurfaceBlock *ParametricBlockOf(HAS_TEXTURE &piece) {
  const InfoBlock *block = piece.GetBlock();
  return block ? block->AsParametricSurfaceBlock() : nullptr;
}

} // namespace tav
