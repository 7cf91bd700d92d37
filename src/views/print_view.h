#pragma once

#include <string_view>

#include "platform/window.h"
#include "representation/detail_level.h"

namespace tav {

class BASE3D;
class ObjectSelection;
class PrinterDeviceContext;
class Viewport;

inline constexpr std::string_view kPrintDocumentName = "Printing TAV Viewport";

// What a print or a metafile export covers.
enum class DrawingScope { Cancelled, WholeScene, Selection };

// The question before printing: none for an existing but empty selection,
// "Print this viewport ?" (OK, Cancel) without a selection object, "Print
// only selected objects ?" (Yes, No, Cancel) with selected objects. Both are
// titled "Print" and owned by owner.
DrawingScope AskPrintScope(platform::WindowHandle owner,
                           const ObjectSelection *selection);

// Prints one page: the view is zoomed by the smaller of the page-to-view
// width and height ratios so that it fills the page, centred, then drawRoot
// is drawn (the grid first when asked for) and the zoom is undone; root is
// the scene root whose cached projections follow the zoom. True when the
// page was printed; a view without size or a failing escape gives false.
bool PrintView(Viewport &view, BASE3D &root, BASE3D &drawRoot, DrawMode mode,
               int width, const DetailLevel &detail, bool drawGrid,
               PrinterDeviceContext &printer);

} // namespace tav
