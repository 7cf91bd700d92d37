#pragma once

#include "representation/info_block.h"
#include "representation/surface_info.h"

namespace tav {

// The block of the box: the subdivision of each face when the box is
// evaluated as a piece of a CSG group (10 x 10 by default).
class PiecewiseBlock : public InfoBlock {
public:
  SurfaceInfo info;
};

} // namespace tav
