#include "representation/iso_parametric_edge_surface_brep.h"

#include "geometry/uniform_parameters.h"
#include "representation/grid_surface.h"

namespace tav {

IsoParametricEdgeSurfaceBrep::IsoParametricEdgeSurfaceBrep(
    const IsoParametricSurfaceInfo &info)
    : info_(info) {
  BuildEdges();
}

void IsoParametricEdgeSurfaceBrep::SetInfo(
    const IsoParametricSurfaceInfo &info) {
  info_ = info;
  BuildEdges();
}

void IsoParametricEdgeSurfaceBrep::BuildEdges() {
  Allocate(info_.EdgeVertexCount());
  edges_.clear();
  edges_.reserve(info_.EdgeCount());
  // One polyline per value, each of `points` consecutive vertices.
  std::uint32_t first = 0;
  const auto addPolylines = [&](std::size_t lines, std::uint32_t points) {
    for (std::size_t l = 0; l < lines; ++l, first += points) {
      for (std::uint32_t k = 1; k < points; ++k)
        edges_.push_back({first + k - 1, first + k});
    }
  };
  addPolylines(info_.uValues.size(), info_.vSteps);
  addPolylines(info_.vValues.size(), info_.uSteps);
}

void IsoParametricEdgeSurfaceBrep::Update(const GridSurface &object) {
  if (vertices_.size() != info_.EdgeVertexCount())
    BuildEdges();
  const std::size_t nu = info_.uValues.size();
  const std::size_t nv = info_.vValues.size();
  const std::size_t uEdgePoints = nu * info_.vSteps;
  // Edges of constant u: the grid (u values) x (vSteps values of v) is
  // already one polyline per u value.
  if (uEdgePoints > 0) {
    const std::vector<float> v = UniformParameters(info_.vSteps);
    object.EvaluateGrid(std::span(vertices_).first(uEdgePoints), info_.uValues,
                        v);
  }
  // Edges of constant v: one column of the grid per v value, so that each
  // polyline's points stay consecutive.
  if (nv > 0 && info_.uSteps > 0) {
    const std::vector<float> u = UniformParameters(info_.uSteps);
    for (std::size_t j = 0; j < nv; ++j) {
      object.EvaluateGrid(std::span(vertices_).subspan(
                              uEdgePoints + j * info_.uSteps, info_.uSteps),
                          u, std::span(info_.vValues).subspan(j, 1));
    }
  }
  InvalidateProjections();
}

} // namespace tav
