#include "manipulation/hotspot_window.h"

#include <utility>

#include "views/viewport.h"

namespace tav {
namespace {

std::unique_ptr<HotspotWindowFactory> &Installed() {
  static std::unique_ptr<HotspotWindowFactory> factory;
  return factory;
}

} // namespace

std::unique_ptr<HotspotWindow>
CreateHotspotWindow(std::string_view className, int childId, Viewport &view,
                    const HotspotTarget &target) {
  if (Installed() && view.hwnd) {
    if (auto window = Installed()->Create(className, childId, view, target))
      return window;
  }
  return std::make_unique<HotspotWindow>(target);
}

std::unique_ptr<HotspotWindowFactory>
SetHotspotWindowFactory(std::unique_ptr<HotspotWindowFactory> factory) {
  std::swap(Installed(), factory);
  return factory;
}

} // namespace tav
