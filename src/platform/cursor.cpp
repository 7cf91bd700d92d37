#include "platform/cursor.h"

#include <thread>

namespace tav::platform {
namespace {

// The cursor belongs to the thread the program starts on; a wait cursor
// made on another thread (a picture drawn beside others) changes nothing.
const std::thread::id kCursorThread = std::this_thread::get_id();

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

WaitCursor::WaitCursor()
    : counted_(std::this_thread::get_id() == kCursorThread) {
  if (counted_ && Depth()++ == 0 && CurrentHandler())
    CurrentHandler()->ShowWait(true);
}

WaitCursor::~WaitCursor() {
  if (counted_ && --Depth() == 0 && CurrentHandler())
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
