#pragma once

#include "representation/info_block.h"
#include "representation/surface_info.h"

namespace tav {

// The block of the implicit solids (polynomial, blob): three sampling counts,
// 10 each by default.
class SolidBlock : public InfoBlock {
public:
  SolidInfo info;
};

} // namespace tav
