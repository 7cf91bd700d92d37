#pragma once

#include "representation/solid_block.h"
#include "scene/solid_prim.h"

namespace tav {

// A primitive with an implicit surface that only the renderer evaluates (the
// polynomial); it is displayed through its bounding representation.
class SOLID_W_IMP_SURF : public SOLID_PRIM {
public:
  SolidBlock *GetBlock() override { return &block; }
  const SolidBlock &Block() const { return block; }

protected:
  SOLID_W_IMP_SURF() = default;
  SOLID_W_IMP_SURF(const SOLID_W_IMP_SURF &other)
      : HAS_TEXTURE(other), SOLID_PRIM(other), block(other.block) {}

  SolidBlock block;
};

} // namespace tav
