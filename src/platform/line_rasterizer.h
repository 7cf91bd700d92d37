#pragma once

#include <cstdint>

#include "platform/device_context.h"

namespace tav::platform {

// A surface of 32-bit pixels 0xAARRGGBB, rows of `stride` pixels apart: the
// bits of a window's back-buffer image.
struct PixelSurface {
  std::uint32_t *pixels = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;
};

// The opaque pixel value of a colour.
constexpr std::uint32_t PixelOf(ColorRef color) {
  return 0xFF000000u | (static_cast<std::uint32_t>(RedOf(color)) << 16) |
         (static_cast<std::uint32_t>(GreenOf(color)) << 8) |
         static_cast<std::uint32_t>(BlueOf(color));
}

// One-pixel lines as the drawing code expects them: from `from` towards `to`
// in integer device pixels, the pixel at `to` not drawn (so that the segments
// of a polyline meet without overlapping and an XOR polyline has no holes),
// a zero-length line draws nothing. Along the major axis every step draws one
// pixel; the minor coordinate at step i is the exact rational position
// rounded, halves away from the start. Clipped to the surface without
// changing which pixels the visible part covers. Copy writes the pixel; Xor
// flips the colour bits that are set in it, so that drawing a line twice
// restores the surface.
void RasterLine(const PixelSurface &surface, Point from, Point to,
                std::uint32_t pixel, RasterOp op);

// Fills the pixels from (left, top) up to, not including, (right, bottom).
void RasterFillRect(const PixelSurface &surface, const Rect &rect,
                    std::uint32_t pixel, RasterOp op);

// The one-pixel outline of the same pixels, each pixel touched once.
void RasterFrameRect(const PixelSurface &surface, const Rect &rect,
                     std::uint32_t pixel, RasterOp op);

} // namespace tav::platform
