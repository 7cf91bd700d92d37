#include "platform/cursor.h"

namespace tav::platform {
namespace {

std::unique_ptr<CursorHandler> &CurrentHandler() {
  static std::unique_ptr<CursorHandler> handler;
  return handler;
}

int &Depth() {
  static int depth = 0;
  return depth;
}

WindowHandle &Captured() {
  static WindowHandle window = nullptr;
  return window;
}

} // namespace

WaitCursor::WaitCursor() {
  if (Depth()++ == 0 && CurrentHandler())
    CurrentHandler()->ShowWait(true);
}

WaitCursor::~WaitCursor() {
  if (--Depth() == 0 && CurrentHandler())
    CurrentHandler()->ShowWait(false);
}

int WaitCursorDepth() { return Depth(); }

void SetCapture(WindowHandle window) {
  Captured() = window;
  if (CurrentHandler())
    CurrentHandler()->Capture(window);
}

void ReleaseCapture() { SetCapture(nullptr); }

WindowHandle CaptureWindow() { return Captured(); }

void ReleaseCaptureOf(WindowHandle window) {
  if (window != nullptr && Captured() == window)
    ReleaseCapture();
}

std::unique_ptr<CursorHandler>
SetCursorHandler(std::unique_ptr<CursorHandler> handler) {
  std::swap(CurrentHandler(), handler);
  return handler;
}

} // namespace tav::platform
