#pragma once

#include <memory>
#include <string_view>

#include "platform/window.h"

namespace tav::platform {

// Cursor names: the program's own cursor resources and the system cursors
// that window classes name.
namespace cursor_names {
inline constexpr std::string_view kArrow = "Arrow";
inline constexpr std::string_view kWait = "Wait";
inline constexpr std::string_view kSizeNeSw = "SizeNESW";
inline constexpr std::string_view kUpArrow = "UpArrow";
inline constexpr std::string_view kPosition = "PositionCursor";
inline constexpr std::string_view kVertexPosition = "VertexPositionCursor";
inline constexpr std::string_view kRotate = "RotateCursor";
inline constexpr std::string_view kScale = "ScaleCursor";
} // namespace cursor_names

// Shows the wait cursor over the whole program for its lifetime; nests.
// Only on the thread the program started on; elsewhere it does nothing.
class WaitCursor {
public:
  WaitCursor();
  ~WaitCursor();
  WaitCursor(const WaitCursor &) = delete;
  WaitCursor &operator=(const WaitCursor &) = delete;

private:
  bool counted_;
};

// How many WaitCursor objects are alive.
int WaitCursorDepth();

// Mouse capture: while a window holds it, every mouse event goes to that
// window, wherever the pointer is.
void SetCapture(WindowHandle window);
void ReleaseCapture();
WindowHandle CaptureWindow();
// Releases the capture when this window holds it (a window being destroyed).
void ReleaseCaptureOf(WindowHandle window);

// What the Qt layer does when the wait cursor comes and goes and when the
// capture changes hands. Without one only the bookkeeping above happens.
class CursorHandler {
public:
  virtual ~CursorHandler() = default;
  virtual void ShowWait(bool shown) = 0;
  virtual void Capture(WindowHandle window) = 0; // null: release
};

std::unique_ptr<CursorHandler>
SetCursorHandler(std::unique_ptr<CursorHandler> handler);

} // namespace tav::platform
