#pragma once

#include <span>

#include "representation/b_rep_connectionlist_wire.h"

namespace tav {

// The control polygon P0 - P1 - P2 - P3 of a cubic Bezier segment.
class CBezCurveControlEdgeRep : public B_REP_CONNECTIONLIST_WIRE {
public:
  // Four zero points.
  CBezCurveControlEdgeRep();
  explicit CBezCurveControlEdgeRep(std::span<const Vector3, 4> points);
  CBezCurveControlEdgeRep(const CBezCurveControlEdgeRep &) = default;
  CBezCurveControlEdgeRep &operator=(const CBezCurveControlEdgeRep &) = default;

  std::int16_t TypeId() const override { return kRepCurveControl; }
  void UpdateCurveControls(std::span<const Vector3, 4> points) override;
};

} // namespace tav
