#pragma once

#include "representation/b_rep_connectionlist_surface.h"
#include "representation/parametric_surface_info.h"

namespace tav {

// The square-mesh grid split into triangles: for the cell (i, j) with
// d = i vCount + j, (d, d + nv, d + nv + 1) and (d, d + nv + 1, d + 1).
class PolyhedralSurface : public B_REP_CONNECTIONLIST_SURFACE {
public:
  // Allocates the zeroed grid and its triangles; Update fills the points.
  explicit PolyhedralSurface(const ParametricSurfaceInfo &lists);
  PolyhedralSurface(const PolyhedralSurface &) = default;
  PolyhedralSurface &operator=(const PolyhedralSurface &) = default;

  std::int16_t TypeId() const override { return kRepPolyhedralSurface; }

  // Evaluates the object's grid over the own lists (local points).
  void Update(const GridSurface &object) override;

  const ParametricSurfaceInfo &Info() const { return info_; }
  // Replaces the lists and rebuilds the zeroed grid and its triangles.
  void SetInfo(const ParametricSurfaceInfo &lists);

private:
  void BuildGrid();

  ParametricSurfaceInfo info_;
};

} // namespace tav
