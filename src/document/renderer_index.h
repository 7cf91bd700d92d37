#pragma once

#include <cstdint>

namespace tav {

// The renderers, numbered as the scene, the dialogs and the scene file number
// them.
enum class RendererIndex : std::uint16_t {
  POV = 0,
  Polyray = 1,
  Vivid = 2,
  Rayce = 3,
};

inline constexpr int kRendererCount = 4;

} // namespace tav
