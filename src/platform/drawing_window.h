#pragma once

#include <memory>

#include "platform/device_context.h"
#include "platform/window.h"

namespace tav::platform {

// A window the core can draw on at any time, not only when it paints: the
// viewport windows. What is drawn outside painting shows as soon as the
// event loop runs; XOR drawing works on what is on screen.
class DrawingWindow : public Window {
public:
  // A context for drawing now (GetDC); the drawing is shown once the context
  // is destroyed. Origin at the top left of the client area.
  virtual std::unique_ptr<DeviceContext> GetDC() = 0;
  // Asks for a repaint from the event loop; the area is first erased with the
  // class background.
  virtual void Invalidate() = 0;
  // Erases and repaints at once, before returning.
  virtual void RedrawNow() = 0;
  virtual int ClientWidth() const = 0;
  virtual int ClientHeight() const = 0;
};

} // namespace tav::platform
