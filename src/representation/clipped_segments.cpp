/*
 * Turns each segment of a sampled line into vertices and edges for its kept part. The two removed
 * flags choose the case, and a segment with one removed end is cut where FindBoundaryPoint places
 * the boundary. chainContinues_ and lastKept_ carry the chain from one call to the next, so
 * segments must come in order and ResetChain must precede each new line.
 */
#include "representation/clipped_segments.h"

#include "representation/find_boundary_point.h"
#include "representation/trim_grid.h"

namespace tav {

ClippedSegments::ClippedSegments(std::vector<Vector3> &vertices,
                                 std::vector<Edge> &edges, float tolerance,
                                 GROUP *group, HAS_TEXTURE &piece)
    : vertices_(vertices), edges_(edges), tolerance_(tolerance), group_(group),
      piece_(piece) {}

std::uint32_t ClippedSegments::Append(const Vector3 &point) {
  vertices_.push_back(point);
  return static_cast<std::uint32_t>(vertices_.size() - 1);
}

std::uint32_t ClippedSegments::EdgeStart(const TrimGrid &grid, std::size_t a) {
  return chainContinues_ ? lastKept_ : Append(grid.Point(a));
}

void ClippedSegments::AddClippedSegment(const TrimGrid &grid, std::size_t a,
                                        std::size_t b, bool mergeStraight) {
  const bool aRemoved = grid.Removed(a);
  const bool bRemoved = grid.Removed(b);
  if (aRemoved && bRemoved) {
    chainContinues_ = false;
    return;
  }
  if (aRemoved || bRemoved) {
    const Vector3 boundary = FindBoundaryPoint(
        grid.Point(a), aRemoved, grid.Point(b), tolerance_, group_, piece_);
    if (aRemoved) {
      const std::uint32_t start = Append(boundary);
      lastKept_ = Append(grid.Point(b));
      edges_.push_back({start, lastKept_});
      chainContinues_ = true;
      return;
    }
    if (mergeStraight && chainContinues_) {
      // The chain's edge ends at its last vertex (a): move it out to the
      // boundary.
      vertices_[lastKept_] = boundary;
    } else {
      const std::uint32_t start = EdgeStart(grid, a);
      edges_.push_back({start, Append(boundary)});
    }
    // The next segment starts at a removed sample, so it must not reuse lastKept_.
    chainContinues_ = false;
    return;
  }
  if (mergeStraight && chainContinues_) {
    // Moving the end vertex lengthens the stored edge: with samples 0, 1 and 2 kept, the first
    // call stores edge 0-1 and the second moves its end to 2.
    vertices_[lastKept_] = grid.Point(b);
    return;
  }
  const std::uint32_t start = EdgeStart(grid, a);
  lastKept_ = Append(grid.Point(b));
  edges_.push_back({start, lastKept_});
  chainContinues_ = true;
}

} // namespace tav
