#pragma once

#include <span>

#include "geometry/vector3.h"

namespace tav {

// A wire that can fill a polyline with points along itself.
class CurveSource {
public:
  virtual ~CurveSource() = default;

  // Fills every point of points (their number is the point count asked for).
  virtual void EvaluateCurve(std::span<Vector3> points) const = 0;
};

} // namespace tav
