#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "geometry/vector3.h"

namespace tav {

class GROUP;
class HAS_TEXTURE;
class TrimGrid;

// The corners c0 = (i, j), c1 = (i + 1, j), c2 = (i, j + 1), c3 = (i + 1,
// j + 1) of a grid cell and the vertex indices of the crossings on its
// sides B (c0-c1), T (c2-c3), L (c0-c2) and R (c1-c3). A crossing index is
// meaningful only for a side whose two corners differ in being removed.
struct GridCell {
  // removed(c0) + 2 removed(c1) + 4 removed(c2) + 8 removed(c3).
  int code = 0;
  std::size_t c0 = 0, c1 = 0, c2 = 0, c3 = 0; // grid indices
  std::uint32_t b = 0, t = 0, l = 0, r = 0;   // crossing vertex indices
};

// Walks the cells of a sampled grid (u outer, v inner) and locates the
// boundary on each cell side whose corners differ. Every crossing is located
// once and appended to the vertex list; the cell on its other side takes it
// from the cache: the crossing on a cell's far u side (R) is kept per grid
// column for the next row of cells (their L), the one on its far v side (T)
// for the next cell of the row (its B).
class CrossingCache {
public:
  CrossingCache(const TrimGrid &grid, std::vector<Vector3> &vertices,
                float tolerance, GROUP *group, HAS_TEXTURE &piece);

  // Calls f(cell) for every cell in walking order.
  template <typename F> void WalkCells(F &&f) {
    for (std::size_t i = 0; i + 1 < UCount(); ++i) {
      for (std::size_t j = 0; j + 1 < VCount(); ++j)
        f(Cell(i, j));
    }
  }

private:
  std::size_t UCount() const;
  std::size_t VCount() const;
  GridCell Cell(std::size_t i, std::size_t j);
  // The crossing between grid points a and b, appended to the vertices.
  std::uint32_t Locate(std::size_t a, std::size_t b);

  const TrimGrid &grid_;
  std::vector<Vector3> &vertices_;
  float tolerance_;
  GROUP *group_;
  HAS_TEXTURE &piece_;
  std::vector<std::uint32_t> column_; // R of the previous row, per column j
  std::uint32_t previous_ = 0;        // T of the previous cell of the row
};

} // namespace tav
