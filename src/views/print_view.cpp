#include "views/print_view.h"

#include <algorithm>

#include "platform/message_box.h"
#include "platform/printer_device_context.h"
#include "scene/object_selection.h"
#include "views/draw_scene.h"
#include "views/viewport.h"

namespace tav {

DrawingScope AskPrintScope(platform::WindowHandle owner,
                           const ObjectSelection *selection) {
  if (!selection) {
    const int answer =
        platform::MessageBox(owner, "Print this viewport ?", "Print",
                             platform::MbOkCancel | platform::MbIconQuestion);
    return answer == platform::IdOk ? DrawingScope::WholeScene
                                    : DrawingScope::Cancelled;
  }
  if (selection->ChildCount() == 0)
    return DrawingScope::WholeScene;
  switch (platform::MessageBox(owner, "Print only selected objects ?", "Print",
                               platform::MbYesNoCancel)) {
  case platform::IdYes:
    return DrawingScope::Selection;
  case platform::IdNo:
    return DrawingScope::WholeScene;
  default:
    return DrawingScope::Cancelled;
  }
}

bool PrintView(Viewport &view, BASE3D &root, BASE3D &drawRoot, DrawMode mode,
               int width, const DetailLevel &detail, bool drawGrid,
               PrinterDeviceContext &printer) {
  const int viewWidth = view.ClientRect().right;
  const int viewHeight = view.ClientRect().bottom;
  // A view without size has no scale to fill the page with.
  if (viewWidth <= 0 || viewHeight <= 0)
    return false;
  if (printer.StartDoc(kPrintDocumentName) < 1)
    return false;
  const int pageWidth = printer.DeviceWidth();
  const int pageHeight = printer.DeviceHeight();
  const float factor = static_cast<float>(
      std::min(static_cast<double>(pageWidth) / viewWidth,
               static_cast<double>(pageHeight) / viewHeight));

  platform::DeviceContext *previousDc = view.hdc;
  const platform::Point previousOrigin =
      printer.SetViewportOrigin({pageWidth / 2, pageHeight / 2});
  view.hdc = &printer;
  if (factor > 0.0f) {
    view.Zoom(&root, factor);
    DrawScene(view, drawRoot, mode, width, detail, drawGrid);
    view.Zoom(&root, 1.0f / factor);
  }
  view.hdc = previousDc;
  printer.SetViewportOrigin(previousOrigin);

  if (printer.NewFrame() < 1)
    return false;
  // Ending the document is what writes a file.
  return printer.EndDoc() >= 1;
}

} // namespace tav
