#pragma once

#include "representation/find_boundary_point.h"

namespace tav {

class EdgeContainer;
class GROUP;
class HAS_TEXTURE;

// The evaluated CSG display of a piece as edges, in three passes over the
// piece's isoparametric settings that share one vertex and one edge list:
// 1. the trim curve: the boundary between kept and removed samples of a
//    uSteps x vSteps grid (uSteps x uSteps when vSteps is below 3), one or
//    two edges per cut cell;
// 2. the kept parts of the lines of constant u at the isoparametric u
//    values, sampled at the v values of pass 1;
// 3. the kept parts of the lines of constant v at the isoparametric v
//    values, sampled at uSteps u values.
// Lines that are straight (PieceKind 1 or 2 for constant u, 1 for constant
// v) keep each kept run as one edge. The container is replaced by the
// result; it is left as it is when the piece has no parametric evaluation
// block.
void TrimEdges(GROUP *group, HAS_TEXTURE &piece, EdgeContainer &container,
               float tolerance = kBoundaryTolerance);

} // namespace tav
