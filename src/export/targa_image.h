#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tav {

// A picture as rows of 8-bit RGBA pixels from the top row down.
struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels; // width * height * 4 bytes
};

// Reads a Targa file as the renderers write it: true colour or grey, plain
// or run-length encoded, 8, 24 or 32 bits a pixel, either row order.
// Nothing for any other file or one cut short.
std::optional<RgbaImage> DecodeTarga(std::span<const std::uint8_t> bytes);

} // namespace tav
