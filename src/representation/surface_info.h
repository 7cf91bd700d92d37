#pragma once

#include <cstdint>

namespace tav {

// The subdivision of an edge: how many sample points an isoparametric edge of
// constant v (uSteps) or of constant u (vSteps) has.
struct SurfaceInfo {
  std::uint16_t uSteps = 10;
  std::uint16_t vSteps = 10;

  friend constexpr bool operator==(const SurfaceInfo &,
                                   const SurfaceInfo &) = default;
};

// Adds a third sampling count; it is stored and copied with the object but
// no display evaluation reads it.
struct SolidInfo : SurfaceInfo {
  std::uint16_t wSteps = 10;

  friend constexpr bool operator==(const SolidInfo &,
                                   const SolidInfo &) = default;
};

} // namespace tav
