#include "representation/polyhedral_surface.h"

#include "representation/grid_surface.h"

namespace tav {

PolyhedralSurface::PolyhedralSurface(const ParametricSurfaceInfo &lists)
    : info_(lists) {
  BuildGrid();
}

void PolyhedralSurface::SetInfo(const ParametricSurfaceInfo &lists) {
  info_ = lists;
  BuildGrid();
}

void PolyhedralSurface::BuildGrid() {
  const auto nu = static_cast<std::uint32_t>(info_.uValues.size());
  const auto nv = static_cast<std::uint32_t>(info_.vValues.size());
  if (!Allocate(nu * nv))
    return;
  const std::uint32_t cells = nu > 1 && nv > 1 ? (nu - 1) * (nv - 1) : 0;
  if (!AllocateTriangles(2 * cells))
    return;
  std::size_t t = 0;
  for (std::uint32_t i = 0; i + 1 < nu; ++i) {
    for (std::uint32_t j = 0; j + 1 < nv; ++j) {
      const std::uint32_t d = i * nv + j;
      triangles_[t++] = {d, d + nv, d + nv + 1};
      triangles_[t++] = {d, d + nv + 1, d + 1};
    }
  }
}

void PolyhedralSurface::Update(const GridSurface &object) {
  const std::size_t n = info_.uValues.size() * info_.vValues.size();
  if (n != vertices_.size())
    BuildGrid();
  if (n != vertices_.size())
    return;
  if (n > 0)
    object.EvaluateGrid(vertices_, info_.uValues, info_.vValues);
  InvalidateProjections();
}

} // namespace tav
