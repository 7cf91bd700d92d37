#pragma once

#include <span>

#include <cstdint>

#include "platform/device_context.h"
#include "representation/detail_level.h"

namespace tav {

class BASE3D;
class Viewport;

// The two fixed records of the viewport windows: normal repaints and
// metafile export.
inline constexpr DetailLevel kStaticDetail{DetailLevel::kFull, 1};
inline constexpr DetailLevel kExportDetail{DetailLevel::kFull, 1};

// The grid of the view's plane through the world origin: n lines each way,
// n = trunc(2 max(extent, 1) / max(spacing, 1)), from -extent up to the last
// line before +extent. Nothing is drawn in camera views or when a corner of
// the grid lies outside the drawable range. Drawn on dc in view coordinates
// (the origin already at the window centre) with a solid pen of the width
// in colour.
// Projects the scene into each view (root.Draw at static detail), the views
// at once on threads of their own: each view keeps its own projections, and
// what the views share is settled before they start.
void ProjectInViews(std::span<Viewport *const> views, BASE3D &root);

void DrawGrid(Viewport &view, platform::DeviceContext &dc, float spacing,
              float extent, int width, platform::ColorRef colour);
// The same with the grid colour of the settings.
void DrawGrid(Viewport &view, platform::DeviceContext &dc, float spacing,
              float extent, int width);

// The grid when asked for (spacing and extent of the settings, width 1),
// then the objects under root in the pen of the mode. The view's hdc must be
// set.
void DrawScene(Viewport &view, BASE3D &root, DrawMode mode, int width,
               const DetailLevel &detail, bool drawGrid);

// One complete pass into dc: dc becomes the view's hdc with its origin at
// the view's centre for the pass, and both are restored afterwards.
void DrawInView(Viewport &view, BASE3D &root, DrawMode mode, int width,
                const DetailLevel &detail, bool drawGrid,
                platform::DeviceContext &dc);
// The same into a context of the view's window; false when the view has
// no window.
bool DrawInView(Viewport &view, BASE3D &root, DrawMode mode, int width,
                const DetailLevel &detail, bool drawGrid);

// The control net and the shown manipulators of object (controls in mask)
// drawn now into the view's window; false when the view has no window.
bool DrawObjectMarks(Viewport &view, BASE3D &object, DrawMode mode, int width,
                     std::uint32_t shownControls);

} // namespace tav
