/*
 * Evaluates an object over a grid of u and v values and draws the grid lines in both directions.
 * The point for row i and column j is at index i * nv + j, and Update and Draw both depend on the
 * vertex count being the product of the two list sizes. After SetInfo, Update has to run before
 * Draw so that the points belong to the new lists.
 */
#include "representation/b_rep_parametric_surface.h"

#include "representation/grid_surface.h"
#include "representation/segment_run.h"

namespace tav {

B_Rep_Parametric_Surface::B_Rep_Parametric_Surface(
    const ParametricSurfaceInfo &lists)
    : info_(lists) {
  Allocate(
      static_cast<std::uint32_t>(info_.uValues.size() * info_.vValues.size()));
}

void B_Rep_Parametric_Surface::SetInfo(const ParametricSurfaceInfo &lists) {
  info_ = lists;
  const std::size_t n = info_.uValues.size() * info_.vValues.size();
  // Equal counts keep the old points: going from 3 x 4 to 4 x 3 leaves 12 vertices, still laid out
  // for the old grid until Update.
  if (n != vertices_.size())
    Allocate(static_cast<std::uint32_t>(n));
}

void B_Rep_Parametric_Surface::Update(const GridSurface &object) {
  const std::size_t n = info_.uValues.size() * info_.vValues.size();
  if (n != vertices_.size() && !Allocate(static_cast<std::uint32_t>(n)))
    return;
  if (n > 0)
    object.EvaluateGrid(vertices_, info_.uValues, info_.vValues);
  InvalidateProjections();
}

bool B_Rep_Parametric_Surface::Draw(CANVAS &canvas, const DetailLevel &detail) {
  if (!PrepareViewport(canvas))
    return false;
  const std::size_t nu = info_.uValues.size();
  const std::size_t nv = info_.vValues.size();
  // A grid that does not match the vertices (not yet updated) draws nothing.
  if (nu * nv != vertices_.size())
    return false;
  const ViewPoint *points = projected_[canvas.index].data();
  const std::uint8_t *out = outside_[canvas.index].data();
  const std::size_t s = StrideFor(detail, 0, false, true);
  SegmentRun run(canvas);
  // An outside end yields false, so only a true result from Add stops the drawing.
  const auto segment = [&](std::size_t p, std::size_t q) {
    return !out[p] && !out[q] && run.Add(points[p], points[q]);
  };
  for (std::size_t i = 0; i < nu; i += s) {
    // The step thins out whole lines, while each drawn line keeps all its points. Writing j + 1 <
    // nv avoids the unsigned wrap of nv - 1 for an empty list.
    for (std::size_t j = 0; j + 1 < nv; ++j) {
      if (segment(i * nv + j, i * nv + j + 1))
        return true;
    }
  }
  for (std::size_t j = 0; j < nv; j += s) {
    for (std::size_t i = 0; i + 1 < nu; ++i) {
      // Neighbours in a column are nv apart: with nv = 4, row 1 and column 2 joins points 6 and
      // 10.
      if (segment(i * nv + j, (i + 1) * nv + j))
        return true;
    }
  }
  return run.Flush();
}

} // namespace tav
