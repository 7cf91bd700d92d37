#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "representation/b_rep.h"

namespace tav {

class GROUP;
class HAS_TEXTURE;
class TrimGrid;

// Turns the segments of sampled iso lines into the edges of their kept
// parts. The segments of one line are given in order; consecutive kept
// segments form a chain that shares its vertices. With mergeStraight (the
// line is straight) a chain stays a single edge that grows to each new kept
// end, so a fully kept line becomes one edge from its first to its last
// sample.
class ClippedSegments {
public:
  ClippedSegments(std::vector<Vector3> &vertices, std::vector<Edge> &edges,
                  float tolerance, GROUP *group, HAS_TEXTURE &piece);

  // Starts a new iso line: the chain is cleared.
  void ResetChain() { chainContinues_ = false; }

  // Adds the kept part of the grid segment from sample a to sample b:
  // nothing when both are removed; from the boundary to b when only a is
  // removed; from a to the boundary when only b is removed; all of it when
  // both are kept.
  void AddClippedSegment(const TrimGrid &grid, std::size_t a, std::size_t b,
                         bool mergeStraight);

private:
  std::uint32_t Append(const Vector3 &point);
  // The start of a new edge at grid point a: the chain's last vertex when the
  // chain continues, else a new copy of a.
  std::uint32_t EdgeStart(const TrimGrid &grid, std::size_t a);

  std::vector<Vector3> &vertices_;
  std::vector<Edge> &edges_;
  float tolerance_;
  GROUP *group_;
  HAS_TEXTURE &piece_;
  // The last segment ended at a kept vertex that starts the next one.
  bool chainContinues_ = false;
  std::uint32_t lastKept_ = 0;
};

} // namespace tav
