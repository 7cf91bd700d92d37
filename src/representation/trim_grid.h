#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "geometry/vector3.h"

namespace tav {

class GROUP;
class HAS_TEXTURE;

// The question every sample and every bisection step of an evaluated CSG
// display asks: does the group remove this world point of the piece's
// surface? Without a group nothing is removed.
bool IsRemovedFromPiece(GROUP *group, HAS_TEXTURE &piece, const Vector3 &point);

// The sample grid of one evaluation: the piece's surface over a u list and a
// v list in world coordinates (the point of u value i and v value j at
// i x nv + j, v fastest) and, per point, whether the group removes it. The
// storage is kept from one sampling to the next, so it ends up as large as
// the largest grid sampled.
class TrimGrid {
public:
  // Fills the grid through the piece's EvaluateGrid, brings the points into
  // world coordinates by its Lcs unless HasFreeLcs answers true, and asks the
  // group once per point.
  void Sample(GROUP *group, HAS_TEXTURE &piece, std::span<const float> uValues,
              std::span<const float> vValues);

  std::size_t UCount() const { return uCount_; }
  std::size_t VCount() const { return vCount_; }
  std::size_t Index(std::size_t i, std::size_t j) const {
    return i * vCount_ + j;
  }
  const Vector3 &Point(std::size_t index) const { return points_[index]; }
  bool Removed(std::size_t index) const { return removed_[index] != 0; }

private:
  std::size_t uCount_ = 0;
  std::size_t vCount_ = 0;
  std::vector<Vector3> points_;
  std::vector<std::uint8_t> removed_;
};

} // namespace tav
