#pragma once

#include <memory>

namespace tav {

class Viewport;

// What the viewport windows and the viewing area ask of the hot-spot windows
// of the selection's manipulators: they go before a view is replaced, come
// for the new view, follow a view after it changed and follow every view
// after the layout changed. The manipulators install their implementation;
// until then nothing happens.
class SelectionHotspots {
public:
  virtual ~SelectionHotspots() = default;

  virtual void RemoveFromView(Viewport &view) { (void)view; }
  virtual void CreateInView(Viewport &view) { (void)view; }
  virtual void RefreshInView(Viewport &view) { (void)view; }
  virtual void UpdateAllViews() {}
};

// The installed hot spots (ones that do nothing until others are installed).
SelectionHotspots &TheSelectionHotspots();
// Installs hot spots and returns the previous; null installs the idle ones.
std::unique_ptr<SelectionHotspots>
SetSelectionHotspots(std::unique_ptr<SelectionHotspots> hotspots);

} // namespace tav
