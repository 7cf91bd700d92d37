#pragma once

#include <cstdint>
#include <vector>

#include "representation/surface_info.h"

namespace tav {

// Two parameter lists, in the order given. Values are normally in [0, 1],
// the parameter range of every evaluable object, but are not checked. A new
// record has both lists empty.
struct ParametricSurfaceInfo {
  std::vector<float> uValues;
  std::vector<float> vValues;

  std::uint16_t uCount() const {
    return static_cast<std::uint16_t>(uValues.size());
  }
  std::uint16_t vCount() const {
    return static_cast<std::uint16_t>(vValues.size());
  }

  friend bool operator==(const ParametricSurfaceInfo &,
                         const ParametricSurfaceInfo &) = default;
};

// The u and v values at which isoparametric edges are drawn, and how many
// points each edge has (an edge of constant u has vSteps points, one of
// constant v uSteps points).
struct IsoParametricSurfaceInfo : ParametricSurfaceInfo, SurfaceInfo {
  // Vertex count nu vSteps + nv uSteps and edge count
  // nu (vSteps - 1) + nv (uSteps - 1) of the edges these settings give.
  std::uint32_t EdgeVertexCount() const;
  std::uint32_t EdgeCount() const;

  friend bool operator==(const IsoParametricSurfaceInfo &,
                         const IsoParametricSurfaceInfo &) = default;
};

} // namespace tav
