#pragma once

#include <cstdint>

#include "geometry/vector3.h"
#include "representation/canvas.h"

namespace tav {

class ViewportWindow;

// A mouse position in client pixels with y negated, (x, -y), as the
// viewport windows keep it.
struct MousePoint {
  std::int16_t x = 0;
  std::int16_t y = 0;

  friend constexpr bool operator==(const MousePoint &,
                                   const MousePoint &) = default;
};

// The mouse state the four viewport windows share: a drag starts in one of
// them and the capture keeps it there. Whether a view change is in progress
// is the State's ViewChangeActive.
struct ViewportMouseState {
  MousePoint current;
  MousePoint previous;
  // The client position (x, -y) of the last button press.
  ViewPoint press;
  // trunc(current - press) and current - previous, y upward.
  MousePoint totalDelta;
  MousePoint stepDelta;
  // PixelToView of the current and previous point.
  ViewPoint currentView;
  ViewPoint previousView;
  // The snapped world point on the working plane under the cursor.
  Vector3 currentWorld;
  bool leftDown = false;
  bool rightDown = false;
  bool middleDown = false;
  // The view's zoom and angles at the left press.
  float pressZoom = 1.0f;
  Vector3 pressAngles;
  // The window the left button went down in.
  const ViewportWindow *leftPressWindow = nullptr;
  // The window the middle button went down in.
  const ViewportWindow *middlePressWindow = nullptr;
  // The window the mouse is over (the view the keys act on).
  ViewportWindow *hoverWindow = nullptr;
};

// The program's mouse state.
ViewportMouseState &TheViewportMouse();

} // namespace tav
