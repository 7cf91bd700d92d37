/*
 * Joins four control points by three edges, leaving the polygon open between the last and the
 * first.
 */
#include "representation/cbez_curve_control_edge_rep.h"

#include <algorithm>
#include <array>

namespace tav {

namespace {

constexpr std::array<Edge, 3> kPolygonEdges{{{0, 1}, {1, 2}, {2, 3}}};

} // namespace

CBezCurveControlEdgeRep::CBezCurveControlEdgeRep() {
  Allocate(4);
  edges_.assign(kPolygonEdges.begin(), kPolygonEdges.end());
}

CBezCurveControlEdgeRep::CBezCurveControlEdgeRep(
    std::span<const Vector3, 4> points)
    : CBezCurveControlEdgeRep() {
  UpdateCurveControls(points);
}

void CBezCurveControlEdgeRep::UpdateCurveControls(
    std::span<const Vector3, 4> points) {
  // The edges are rebuilt only if an array size no longer fits; the copy below needs room for four
  // points.
  if (vertices_.size() != 4 || edges_.size() != kPolygonEdges.size()) {
    Allocate(4);
    edges_.assign(kPolygonEdges.begin(), kPolygonEdges.end());
  }
  std::copy(points.begin(), points.end(), vertices_.begin());
  InvalidateProjections();
}

} // namespace tav
