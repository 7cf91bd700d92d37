#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/device_context.h"
#include "platform/line_rasterizer.h"

namespace tav::platform {

// Fills a polygon of integer device points, closed from its last point to
// its first, with the even-odd rule, pixel for pixel as Qt's raster engine
// fills it without antialiasing: a pixel is filled when its centre lies
// inside, and the edges are walked and clipped to the surface in the
// engine's 16.16 fixed-point steps, so that the same rounding decides the
// pixels on an edge. Copy writes the pixel, Xor flips the colour bits that
// are set in it.
//
// False, and nothing filled, when a coordinate or the width of the polygon
// reaches 2^15 pixels, beyond which the engine's fixed-point steps wrap: the
// caller then fills with the painter.
bool RasterFillPolygon(const PixelSurface &surface,
                       std::span<const Point> points, std::uint32_t pixel,
                       RasterOp op);
// The same for a triangle, the polygon of most pictures.
bool RasterFillTriangle(const PixelSurface &surface,
                        const std::array<Point, 3> &corners,
                        std::uint32_t pixel, RasterOp op);

// Rows first to last of a surface, both included.
struct RowWindow {
  int first;
  int last;
};
// The triangle's pixels in those rows only: each row exactly as the fill of
// the whole triangle writes it, so that bands of rows filled apart (and at
// the same time) make the same picture.
bool RasterFillTriangle(const PixelSurface &surface,
                        const std::array<Point, 3> &corners,
                        std::uint32_t pixel, RasterOp op, RowWindow rows);
// Whether RasterFillTriangle can fill the triangle (see above).
bool WithinFillerReach(const PixelSurface &surface,
                       const std::array<Point, 3> &corners);

} // namespace tav::platform
