#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/device_context.h"
#include "platform/line_rasterizer.h"

namespace tav::platform {

// Paints triangles in their order, each filled with the fill pixel (when
// there is one) and then outlined with the pen pixel (when there is one),
// as RasterFillTriangle and RasterLine paint one triangle after another:
// the same pixels, written by several threads for a large picture, each
// thread a band of rows. The corners are moved by offset first.
//
// False, and nothing painted, when a filled triangle lies beyond the
// filler's reach: the caller then paints them one by one. Threads 0 means
// as many as the machine has (at most 16).
bool RasterTriangles(const PixelSurface &surface,
                     std::span<const std::array<Point, 3>> triangles,
                     Point offset, std::optional<std::uint32_t> fill,
                     std::optional<std::uint32_t> pen, unsigned threads = 0);

} // namespace tav::platform
