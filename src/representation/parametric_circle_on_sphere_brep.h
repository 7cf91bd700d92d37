#pragma once

#include <cstdint>

#include "representation/b_rep_parametric_wire.h"

namespace tav {

// A great circle of the unit sphere, drawn from the shared sine/cosine table.
// The table step is trunc(720 / (n - 1)); the last point is set onto the
// first so the circle is closed.
class ParametricCircleOnSphereBrep : public B_REP_PARAMETRIC_WIRE {
public:
  ParametricCircleOnSphereBrep(std::uint32_t pointCount, float tilt = 0.0f,
                               float turn = 0.0f);
  ParametricCircleOnSphereBrep(const ParametricCircleOnSphereBrep &) = default;
  ParametricCircleOnSphereBrep &
  operator=(const ParametricCircleOnSphereBrep &) = default;

  std::int16_t TypeId() const override { return kRepCircleOnSphere; }

  // Point i, with (s, c) the table entry at 720-cyclic index i k:
  // (c cos q - s cos p sin q, s sin p, c sin q + s cos p cos q) for tilt p and
  // turn q.
  void UpdateCircle(float tilt, float turn) override;

  // The table step k for a circle of pointCount points (0 below two points).
  static std::uint32_t TableStep(std::uint32_t pointCount);
};

} // namespace tav
