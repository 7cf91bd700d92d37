#pragma once

#include <memory>

namespace tav {

class HotspotWindowFactory;
class SelectionHotspots;

// Connects the manipulators to the viewport windows: hot-spot windows become
// real child windows of the viewport windows, and the viewing area's
// requests (view switches, view changes, layout changes) move the
// selection's hot spots. Installed for the lifetime of this object; the
// previous connections come back afterwards.
class ManipulatorWindows {
public:
  ManipulatorWindows();
  ~ManipulatorWindows();
  ManipulatorWindows(const ManipulatorWindows &) = delete;
  ManipulatorWindows &operator=(const ManipulatorWindows &) = delete;

private:
  std::unique_ptr<HotspotWindowFactory> previousFactory_;
  std::unique_ptr<SelectionHotspots> previousHotspots_;
};

} // namespace tav
