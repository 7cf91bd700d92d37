#pragma once

#include <QImage>

#include "platform/device_context.h"

namespace tav {

// The viewing area as it would look at width x height pixels on the given
// background (white or black), the four views with their captions, each in
// wireframe or as its hidden-surface picture. It is drawn by a viewing area
// that is never shown on screen, with the views of the viewport table (the
// start-up views when the table is empty), so it is meant for a run without
// a main window: the table's views are left without windows afterwards. A
// view that never had a window keeps its zoom; one that had takes the new
// width as a resize. The background of the settings and of the viewport
// windows comes back afterwards. Needs a QApplication.
QImage RenderViewingAreaSnapshot(int width, int height, bool hiddenSurface,
                                 platform::StockBrush background);

} // namespace tav
