#pragma once

#include <cstdint>

namespace tav {

// What a text-block library offers; each category has include files of its
// own extension.
enum class TextBlockCategory : std::uint16_t {
  Textures = 0,
  Shapes = 1,
  HeightFields = 2,
  Objects = 3,
};

inline constexpr int kTextBlockCategoryCount = 4;

} // namespace tav
