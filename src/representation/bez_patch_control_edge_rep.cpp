/*
 * Shows a 4 x 4 grid of control points as a wire net. The edges depend only on the grid layout, so
 * UpdatePatchControls normally copies just the points and invalidates the projections, rebuilding
 * the net only when an array size is wrong.
 */
#include "representation/bez_patch_control_edge_rep.h"

#include <algorithm>

namespace tav {

namespace {

constexpr std::size_t kNetEdgeCount = 24;

void BuildNet(std::vector<Edge> &edges) {
  edges.clear();
  edges.reserve(kNetEdgeCount);
  // Row 1, column 2 gives edge 6-7; in the column loop below the same point gives 6-10.
  for (std::uint32_t r = 0; r < 4; ++r)
    for (std::uint32_t c = 0; c < 3; ++c)
      edges.push_back({4 * r + c, 4 * r + c + 1});
  for (std::uint32_t c = 0; c < 4; ++c)
    for (std::uint32_t r = 0; r < 3; ++r)
      edges.push_back({4 * r + c, 4 * (r + 1) + c});
}

} // namespace

BezPatchControlEdgeRep::BezPatchControlEdgeRep() {
  Allocate(16);
  BuildNet(edges_);
}

BezPatchControlEdgeRep::BezPatchControlEdgeRep(
    std::span<const Vector3, 16> points)
    : BezPatchControlEdgeRep() {
  UpdatePatchControls(points);
}

void BezPatchControlEdgeRep::UpdatePatchControls(
    std::span<const Vector3, 16> points) {
  if (vertices_.size() != 16 || edges_.size() != kNetEdgeCount) {
    Allocate(16);
    BuildNet(edges_);
  }
  std::copy(points.begin(), points.end(), vertices_.begin());
  InvalidateProjections();
}

} // namespace tav
