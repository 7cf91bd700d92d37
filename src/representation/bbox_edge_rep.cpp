/*
 * Turns a bounding box into eight corners joined by a fixed edge table, which the inherited wire
 * Draw then displays. Both constructors end in UpdateBox, which sets up the arrays when their
 * sizes do not fit and otherwise just moves the corners.
 */
#include "representation/bbox_edge_rep.h"

#include <array>

#include "geometry/bounding_box.h"

namespace tav {

namespace {

// Four edges round the bottom, four round the top, then the uprights joining corner i to i + 4.
// The corner order in UpdateBox must match.
constexpr std::array<Edge, 12> kBoxEdges{{{0, 1},
                                          {1, 2},
                                          {2, 3},
                                          {3, 0},
                                          {4, 5},
                                          {5, 6},
                                          {6, 7},
                                          {7, 4},
                                          {0, 4},
                                          {1, 5},
                                          {2, 6},
                                          {3, 7}}};

} // namespace

BBoxEdgeRep::BBoxEdgeRep() : BBoxEdgeRep(BoundingBox{}) {}

BBoxEdgeRep::BBoxEdgeRep(const BoundingBox &box) { UpdateBox(box); }

void BBoxEdgeRep::UpdateBox(const BoundingBox &box) {
  if (vertices_.size() != 8 || edges_.size() != kBoxEdges.size()) {
    Allocate(8);
    edges_.assign(kBoxEdges.begin(), kBoxEdges.end());
  }
  const Vector3 &lo = box.min;
  const Vector3 &hi = box.max;
  vertices_[0] = {lo.x, lo.y, lo.z};
  vertices_[1] = {hi.x, lo.y, lo.z};
  vertices_[2] = {hi.x, lo.y, hi.z};
  vertices_[3] = {lo.x, lo.y, hi.z};
  // The top corners repeat the bottom ones with y raised: for a box from (0, 0, 0) to (2, 3, 4),
  // corner 2 is (2, 0, 4) and corner 6 is (2, 3, 4).
  for (int i = 0; i < 4; ++i) {
    vertices_[4 + i] = vertices_[i];
    vertices_[4 + i].y = hi.y;
  }
  InvalidateProjections();
}

} // namespace tav
