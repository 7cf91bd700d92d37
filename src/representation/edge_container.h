#pragma once

#include "representation/b_rep_connectionlist_wire.h"

namespace tav {

// The edges of an evaluated CSG display; also the kind of edge
// representation the scene file stores and copies carry over.
class EdgeContainer : public B_REP_CONNECTIONLIST_WIRE {
public:
  EdgeContainer() = default;
  EdgeContainer(const EdgeContainer &) = default;
  EdgeContainer &operator=(const EdgeContainer &) = default;

  EdgeContainer *AsEdgeContainer() override { return this; }
  std::int16_t TypeId() const override { return kRepEdgeContainer; }
};

} // namespace tav
