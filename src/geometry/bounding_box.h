#pragma once

#include <algorithm>
#include <span>

#include "geometry/vector3.h"

namespace tav {

// An axis-aligned box; a fresh box is the unit box (0, 0, 0) - (1, 1, 1).
struct BoundingBox {
  Vector3 min{0.0f, 0.0f, 0.0f};
  Vector3 max{1.0f, 1.0f, 1.0f};

  friend constexpr bool operator==(const BoundingBox &,
                                   const BoundingBox &) = default;
};

static_assert(sizeof(BoundingBox) == 32);

// The smallest box around the points: min and max start as the first point
// and take the per-coordinate extremes of the rest. No points give the empty
// box at the origin.
inline BoundingBox BoundsOf(std::span<const Vector3> points) {
  if (points.empty())
    return {kOrigin, kOrigin};
  BoundingBox box{points[0], points[0]};
  for (const Vector3 &p : points.subspan(1)) {
    box.min.x = std::min(box.min.x, p.x);
    box.min.y = std::min(box.min.y, p.y);
    box.min.z = std::min(box.min.z, p.z);
    box.max.x = std::max(box.max.x, p.x);
    box.max.y = std::max(box.max.y, p.y);
    box.max.z = std::max(box.max.z, p.z);
  }
  return box;
}

// Widens a to enclose b.
inline void Union(BoundingBox &a, const BoundingBox &b) {
  a.min.x = std::min(a.min.x, b.min.x);
  a.min.y = std::min(a.min.y, b.min.y);
  a.min.z = std::min(a.min.z, b.min.z);
  a.max.x = std::max(a.max.x, b.max.x);
  a.max.y = std::max(a.max.y, b.max.y);
  a.max.z = std::max(a.max.z, b.max.z);
}

} // namespace tav
