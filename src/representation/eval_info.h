#pragma once

#include <cstdint>

namespace tav {

// The CSG evaluation state of a solid.
struct EvalInfo {
  static constexpr std::int16_t kEvaluateSurface = 0;   // polygons
  static constexpr std::int16_t kEvaluateWireframe = 1; // edges

  std::int16_t evaluatedMode = kEvaluateWireframe;
  // 1 while the object is shown as a piece of an evaluated CSG group.
  std::uint8_t evaluated = 0;

  friend constexpr bool operator==(const EvalInfo &,
                                   const EvalInfo &) = default;
};

} // namespace tav
