#pragma once

#include "representation/b_rep_connectionlist_wire.h"
#include "representation/parametric_surface_info.h"

namespace tav {

// Isoparametric edges: first one polyline of vSteps points (v = 0 .. 1
// evenly spaced) per u value, then one of uSteps points (u = 0 .. 1) per v
// value, consecutive points of one polyline joined by an edge.
class IsoParametricEdgeSurfaceBrep : public B_REP_CONNECTIONLIST_WIRE {
public:
  // Allocates the vertices (zero) and builds the edges.
  explicit IsoParametricEdgeSurfaceBrep(const IsoParametricSurfaceInfo &info);
  IsoParametricEdgeSurfaceBrep(const IsoParametricEdgeSurfaceBrep &) = default;
  IsoParametricEdgeSurfaceBrep &
  operator=(const IsoParametricEdgeSurfaceBrep &) = default;

  std::int16_t TypeId() const override { return kRepIsoParametricEdges; }

  // Evaluates the polylines through the object's grid (local points).
  void Update(const GridSurface &object) override;

  const IsoParametricSurfaceInfo &Info() const { return info_; }
  // Replaces the settings and rebuilds the (zeroed) vertices and edges.
  void SetInfo(const IsoParametricSurfaceInfo &info);

private:
  void BuildEdges();

  IsoParametricSurfaceInfo info_;
};

} // namespace tav
