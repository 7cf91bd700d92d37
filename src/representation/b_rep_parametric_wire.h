#pragma once

#include <cstdint>

#include "representation/b_rep.h"

namespace tav {

// A polyline through all vertices in order.
class B_REP_PARAMETRIC_WIRE : public B_REP_PARAMETRIC {
public:
  // A polyline of pointCount zeroed points.
  explicit B_REP_PARAMETRIC_WIRE(std::uint32_t pointCount = 0);
  B_REP_PARAMETRIC_WIRE(const B_REP_PARAMETRIC_WIRE &) = default;
  B_REP_PARAMETRIC_WIRE &operator=(const B_REP_PARAMETRIC_WIRE &) = default;

  // Draws the segments f -> f + s for f = 0, s, 2s, ... while
  // f < vertex count - s, each when both ends are inside; s is the Skip step
  // capped at the vertex count. Fewer than two vertices draw nothing.
  bool Draw(CANVAS &canvas, const DetailLevel &detail) override;

  // The number of points the polyline was made with.
  std::uint32_t PointCount() const { return pointCount_; }

protected:
  std::uint32_t pointCount_ = 0;
};

} // namespace tav
