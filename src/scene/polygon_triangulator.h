#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "geometry/vector3.h"

namespace tav {

// Splits a polygon of any corner count into triangles by ear clipping in
// the polygon's best-fit plane (Newell's normal), so a concave polygon gives
// triangles inside it only. corners index points; the triangles' corners are
// appended to out as index triples, in the polygon's winding. A polygon that
// is not simple (or degenerate) still gives corners.size() - 2 triangles:
// when no ear is left, or a hostile polygon has taken long, the rest is cut
// as a fan.
void TriangulatePolygon(std::span<const Vector3> points,
                        std::span<const std::uint32_t> corners,
                        std::vector<std::uint32_t> &out);

} // namespace tav
