#include "views/ui/viewing_area_snapshot.h"

#include <array>

#include "document/program_records.h"
#include "document/settings.h"
#include "platform/window_class.h"
#include "views/ui/viewing_area.h"
#include "views/ui/viewport_window.h"

namespace tav {

namespace {

// Sets the background of the settings and the viewport class for its
// lifetime.
class ScopedBackground {
public:
  explicit ScopedBackground(platform::StockBrush brush)
      : previousClass_(platform::ClassBackground(ViewportWindow::kClassName)) {
    platform::SetClassBackground(ViewportWindow::kClassName, brush);
    if (Settings *settings = TheSettings()) {
      previousSettings_ = settings->Background;
      settings->Background = brush;
      settings->PublishDisplaySettings();
    }
  }
  ~ScopedBackground() {
    platform::SetClassBackground(ViewportWindow::kClassName, previousClass_);
    if (Settings *settings = TheSettings()) {
      settings->Background = previousSettings_;
      settings->PublishDisplaySettings();
    }
  }
  ScopedBackground(const ScopedBackground &) = delete;
  ScopedBackground &operator=(const ScopedBackground &) = delete;

private:
  platform::StockBrush previousClass_;
  platform::StockBrush previousSettings_ = platform::StockBrush::White;
};

} // namespace

QImage RenderViewingAreaSnapshot(int width, int height, bool hiddenSurface,
                                 platform::StockBrush background) {
  ScopedBackground scopedBackground(background);
  ViewingArea area;
  area.setAttribute(Qt::WA_DontShowOnScreen);
  area.resize(width, height);
  // Showing the area delivers the resize events of its layout. The repaint
  // it posts stays undelivered: each view is drawn once below, and the grab
  // only copies the pictures.
  area.show();
  // The views only read the scene while they draw (their projections were
  // made when they got their sizes): the four at once.
  if (hiddenSurface) {
    std::array<ViewportWindow *, kViewportSlots> windows;
    for (int slot = 0; slot < kViewportSlots; ++slot)
      windows[slot] = &area.Window(slot);
    ViewportWindow::PaintHiddenSurfaceTogether(windows);
  } else {
    area.RedrawViews();
  }
  return area.grab().toImage();
}

} // namespace tav
