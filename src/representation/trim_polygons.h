#pragma once

#include "representation/find_boundary_point.h"

namespace tav {

class GROUP;
class HAS_TEXTURE;
class PolyhedralContainer;

// The evaluated CSG display of a piece as triangles: the part of the piece's
// square mesh that the group keeps, each cell cut along the boundary between
// its kept and removed corners. The container is replaced by the result
// (kept samples first, in grid order, then the crossings); it is left as it
// is when the piece has no parametric evaluation block. A v list of fewer
// than three values is replaced by as many evenly spaced values as the u list
// has (15 when that has fewer than two), so that a shape sampled only at its
// two ends (a cylinder) is still cut along its length.
void TrimPolygons(GROUP *group, HAS_TEXTURE &piece,
                  PolyhedralContainer &container,
                  float tolerance = kBoundaryTolerance);

} // namespace tav
