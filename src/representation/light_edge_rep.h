#pragma once

#include "representation/b_rep_connectionlist_wire.h"

namespace tav {

// The light symbol in local coordinates: six lines through the centre along
// the diagonals of the three coordinate planes.
class LightEdgeRep : public B_REP_CONNECTIONLIST_WIRE {
public:
  LightEdgeRep();
  LightEdgeRep(const LightEdgeRep &) = default;
  LightEdgeRep &operator=(const LightEdgeRep &) = default;

  std::int16_t TypeId() const override { return kRepLight; }
};

} // namespace tav
