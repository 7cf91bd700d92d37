#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/device_context.h"

namespace tav {

class HAS_TEXTURE;
class Viewport;

// The text shown when the hidden-surface picture cannot get its memory.
inline constexpr std::string_view kHiddenSurfaceMemoryText =
    "Unable to perform painters algoritm, out of memory ?";

// The triangles of a hidden-surface picture in painting order, farthest
// first, as device points relative to the window centre (y downward).
// Triangles with a vertex that cannot be drawn are left out.
struct HiddenSurfacePicture {
  std::vector<std::array<platform::Point, 3>> triangles;
};

// Collects the triangles of every visible object under root (a counting
// pass, then a filling pass), projects their vertices in place in the view,
// and orders them by the depth of their centroids. Nullopt when the memory
// cannot be had.
std::optional<HiddenSurfacePicture> CollectHiddenSurface(Viewport &view,
                                                         HAS_TEXTURE &root);

// Paints the picture on dc, a freshly erased context of the view's window:
// origin at the view's centre, the light grey stock brush, the context's own
// pen. The origin and brush are restored afterwards.
void PaintHiddenSurface(const Viewport &view,
                        const HiddenSurfacePicture &picture,
                        platform::DeviceContext &dc);

// Both steps; false when the memory could not be had (nothing is painted
// and the caller shows kHiddenSurfaceMemoryText).
bool PaintHiddenSurface(Viewport &view, HAS_TEXTURE &root,
                        platform::DeviceContext &dc);

// The error box for a failed picture: the text above, titled "Error".
void ReportHiddenSurfaceFailure();

} // namespace tav
