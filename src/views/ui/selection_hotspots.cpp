#include "views/ui/selection_hotspots.h"

#include <utility>

namespace tav {

namespace {

std::unique_ptr<SelectionHotspots> &Installed() {
  static std::unique_ptr<SelectionHotspots> hotspots =
      std::make_unique<SelectionHotspots>();
  return hotspots;
}

} // namespace

SelectionHotspots &TheSelectionHotspots() { return *Installed(); }

std::unique_ptr<SelectionHotspots>
SetSelectionHotspots(std::unique_ptr<SelectionHotspots> hotspots) {
  if (!hotspots)
    hotspots = std::make_unique<SelectionHotspots>();
  std::swap(Installed(), hotspots);
  return hotspots;
}

} // namespace tav
