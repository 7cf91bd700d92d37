#pragma once

#include "representation/b_rep_connectionlist_wire.h"

namespace tav {

// Three axis lines through a centre: vertices c - h X, c + h X, c - h Y,
// c + h Y, c - h Z, c + h Z; edges (0,1) (2,3) (4,5).
class AxesEdgeBrep : public B_REP_CONNECTIONLIST_WIRE {
public:
  AxesEdgeBrep(const Vector3 &centre = {}, float halfLength = 1.0f);
  AxesEdgeBrep(const AxesEdgeBrep &) = default;
  AxesEdgeBrep &operator=(const AxesEdgeBrep &) = default;

  std::int16_t TypeId() const override { return kRepAxes; }
  void UpdateAxes(const Vector3 &centre, float halfLength) override;
};

} // namespace tav
