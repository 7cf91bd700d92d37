#pragma once

#include "representation/b_rep_connectionlist_wire.h"

namespace tav {

// The camera symbol in camera coordinates: a pyramid with its apex at the
// eye and a viewing arrow along +Z. The camera transforms it by its matrix.
class CameraEdgeRep : public B_REP_CONNECTIONLIST_WIRE {
public:
  CameraEdgeRep();
  CameraEdgeRep(const CameraEdgeRep &) = default;
  CameraEdgeRep &operator=(const CameraEdgeRep &) = default;

  std::int16_t TypeId() const override { return kRepCamera; }
};

} // namespace tav
