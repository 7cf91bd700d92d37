#pragma once

#include "representation/b_rep_connectionlist_wire.h"

namespace tav {

// A square outline through a centre, normal to X (plane 0), Y (plane 1) or
// Z (plane 2). Its corners are at +-h in the other two coordinates, taken in
// order (first, second): (-,-) (+,-) (+,+) (-,+); plane 0 uses (y, z),
// plane 1 (x, z), plane 2 (x, y). Edges (0,1) (1,2) (2,3) (3,0).
class SquareEdgeBrep : public B_REP_CONNECTIONLIST_WIRE {
public:
  SquareEdgeBrep(int plane = 2, const Vector3 &centre = {},
                 float halfSize = 1.0f);
  SquareEdgeBrep(const SquareEdgeBrep &) = default;
  SquareEdgeBrep &operator=(const SquareEdgeBrep &) = default;

  std::int16_t TypeId() const override { return kRepSquare; }
  // A plane other than 0, 1 or 2 leaves the corners as they were.
  void UpdateSquare(int plane, const Vector3 &centre, float halfSize) override;
};

} // namespace tav
