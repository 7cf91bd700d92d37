/*
 * Builds each grid cell's corner indices, removal code and side crossings, taking a crossing from
 * the neighbouring cell where one has already located it. Cell depends on the order of WalkCells,
 * because column_ and previous_ hold only the latest results.
 */
#include "representation/crossing_cache.h"

#include "representation/find_boundary_point.h"
#include "representation/trim_grid.h"

namespace tav {

CrossingCache::CrossingCache(const TrimGrid &grid,
                             std::vector<Vector3> &vertices, float tolerance,
                             GROUP *group, HAS_TEXTURE &piece)
    : grid_(grid), vertices_(vertices), tolerance_(tolerance), group_(group),
      piece_(piece), column_(grid.VCount(), 0) {}

std::size_t CrossingCache::UCount() const { return grid_.UCount(); }

std::size_t CrossingCache::VCount() const { return grid_.VCount(); }

GridCell CrossingCache::Cell(std::size_t i, std::size_t j) {
  GridCell cell;
  cell.c0 = grid_.Index(i, j);
  cell.c1 = grid_.Index(i + 1, j);
  cell.c2 = grid_.Index(i, j + 1);
  cell.c3 = grid_.Index(i + 1, j + 1);
  const bool r0 = grid_.Removed(cell.c0);
  const bool r1 = grid_.Removed(cell.c1);
  const bool r2 = grid_.Removed(cell.c2);
  const bool r3 = grid_.Removed(cell.c3);
  // With only c0 and c3 removed, the code is 1 + 8 = 9.
  cell.code = (r0 ? 1 : 0) + (r1 ? 2 : 0) + (r2 ? 4 : 0) + (r3 ? 8 : 0);
  if (r0 != r2) {
    // L is read before R overwrites the same slot. An entry left stale is not read: this cell's c0
    // and c2 are the previous row's c1 and c3, so a differing pair was stored there.
    if (i > 0) {
      cell.l = column_[j];
    } else {
      cell.l = Locate(cell.c0, cell.c2);
      column_[j] = cell.l;
    }
  }
  if (r1 != r3) {
    cell.r = Locate(cell.c1, cell.c3);
    column_[j] = cell.r;
  }
  if (r0 != r1) {
    // B likewise takes the previous cell's T before this cell's T replaces it.
    cell.b = j > 0 ? previous_ : Locate(cell.c0, cell.c1);
    previous_ = cell.b;
  }
  if (r2 != r3) {
    cell.t = Locate(cell.c2, cell.c3);
    previous_ = cell.t;
  }
  return cell;
}

std::uint32_t CrossingCache::Locate(std::size_t a, std::size_t b) {
  vertices_.push_back(FindBoundaryPoint(grid_.Point(a), grid_.Removed(a),
                                        grid_.Point(b), tolerance_, group_,
                                        piece_));
  return static_cast<std::uint32_t>(vertices_.size() - 1);
}

} // namespace tav
