#include "representation/parametric_surface_info.h"

namespace tav {

namespace {

// Edges of a polyline of n points; none for fewer than two.
std::uint32_t SegmentsOf(std::uint32_t n) { return n > 1 ? n - 1 : 0; }

} // namespace

std::uint32_t IsoParametricSurfaceInfo::EdgeVertexCount() const {
  return static_cast<std::uint32_t>(uValues.size()) * vSteps +
         static_cast<std::uint32_t>(vValues.size()) * uSteps;
}

std::uint32_t IsoParametricSurfaceInfo::EdgeCount() const {
  return static_cast<std::uint32_t>(uValues.size()) * SegmentsOf(vSteps) +
         static_cast<std::uint32_t>(vValues.size()) * SegmentsOf(uSteps);
}

} // namespace tav
