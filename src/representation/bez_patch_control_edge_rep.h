#pragma once

#include <span>

#include "representation/b_rep_connectionlist_wire.h"

namespace tav {

// The control net of a bicubic patch: 16 points, control point (r, c) at
// index 4 r + c; first the 12 edges along the rows ((4r + c, 4r + c + 1),
// row by row), then the 12 along the columns ((4r + c, 4(r + 1) + c), column
// by column).
class BezPatchControlEdgeRep : public B_REP_CONNECTIONLIST_WIRE {
public:
  // Sixteen zero points.
  BezPatchControlEdgeRep();
  explicit BezPatchControlEdgeRep(std::span<const Vector3, 16> points);
  BezPatchControlEdgeRep(const BezPatchControlEdgeRep &) = default;
  BezPatchControlEdgeRep &operator=(const BezPatchControlEdgeRep &) = default;

  std::int16_t TypeId() const override { return kRepPatchControl; }
  void UpdatePatchControls(std::span<const Vector3, 16> points) override;
};

} // namespace tav
