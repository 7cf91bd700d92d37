#pragma once

#include <memory>
#include <string_view>

#include "platform/device_context.h"

namespace tav {

class MANIPULATOR;
class REAL_OBJECT;
class Viewport;

// What a hot-spot window knows of its hot spot: the viewport slot it lies
// over, the object the drag changes and the manipulator that turns cursor
// positions into changes. The slot rather than the view is kept because a
// view switch replaces the view object while the window's owner stays.
struct HotspotTarget {
  int slot = 0;
  REAL_OBJECT *object = nullptr;
  MANIPULATOR *manipulator = nullptr;
};

// One hot-spot window as the manipulators see it: a small square over a
// viewport window that is moved without repainting. This base keeps only
// the square (what the views without a window and the tests get); the
// window layer derives the real, transparent child windows from it.
// Destroying it destroys the window.
class HotspotWindow {
public:
  explicit HotspotWindow(const HotspotTarget &target) : target_(target) {}
  HotspotWindow(const HotspotWindow &) = delete;
  HotspotWindow &operator=(const HotspotWindow &) = delete;
  virtual ~HotspotWindow() = default;

  // Moves and sizes the window; in client pixels of the viewport window.
  void Place(const platform::Rect &rect) {
    rect_ = rect;
    Placed();
  }
  const platform::Rect &Rect() const { return rect_; }
  const HotspotTarget &Target() const { return target_; }

protected:
  virtual void Placed() {}

private:
  HotspotTarget target_;
  platform::Rect rect_;
};

// Makes the hot-spot windows: one of the window class className (the
// control's GetHotspotClass) with child id childId over the window of view.
class HotspotWindowFactory {
public:
  virtual ~HotspotWindowFactory() = default;
  virtual std::unique_ptr<HotspotWindow>
  Create(std::string_view className, int childId, Viewport &view,
         const HotspotTarget &target) = 0;
};

// A window of the given class and id for the hot spot, from the installed
// factory; without one (or for a view without a window) a plain HotspotWindow
// that only keeps its square.
std::unique_ptr<HotspotWindow> CreateHotspotWindow(std::string_view className,
                                                   int childId, Viewport &view,
                                                   const HotspotTarget &target);

// Installs a factory and returns the previous one; null goes back to the
// plain squares.
std::unique_ptr<HotspotWindowFactory>
SetHotspotWindowFactory(std::unique_ptr<HotspotWindowFactory> factory);

} // namespace tav
