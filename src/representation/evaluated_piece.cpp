/*
 * Chooses the trimming routine by the container's own type queries, TrimPolygons for polygons and
 * TrimEdges for edges, and passes both the piece's parent group and the same boundary tolerance.
 */
#include "representation/evaluated_piece.h"

#include "representation/edge_container.h"
#include "representation/polyhedral_container.h"
#include "representation/trim_edges.h"
#include "representation/trim_polygons.h"
#include "scene/group.h"

namespace tav {

void EvaluatePiece(HAS_TEXTURE &piece, B_REP &container) {
  GROUP *group = piece.GetParent();
  if (PolyhedralContainer *polygons = container.AsPolyhedralContainer())
    TrimPolygons(group, piece, *polygons, kBoundaryTolerance);
  else if (EdgeContainer *edges = container.AsEdgeContainer())
    TrimEdges(group, piece, *edges, kBoundaryTolerance);
}

} // namespace tav
