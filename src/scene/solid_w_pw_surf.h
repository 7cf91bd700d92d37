#pragma once

#include "representation/piecewise_block.h"
#include "scene/solid_prim.h"

namespace tav {

// A primitive made of flat pieces (the box): its block holds only the
// subdivision of each face for the evaluated CSG display.
class SOLID_W_PW_SURF : public SOLID_PRIM {
public:
  PiecewiseBlock *GetBlock() override { return &block; }
  const PiecewiseBlock &Block() const { return block; }

protected:
  SOLID_W_PW_SURF() = default;
  SOLID_W_PW_SURF(const SOLID_W_PW_SURF &other)
      : HAS_TEXTURE(other), SOLID_PRIM(other), block(other.block) {}

  PiecewiseBlock block;
};

} // namespace tav
