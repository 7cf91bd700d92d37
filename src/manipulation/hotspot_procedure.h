#pragma once

#include "geometry/vector3.h"
#include "manipulation/hotspot_window.h"
#include "platform/device_context.h"
#include "platform/window.h"

namespace tav {

// What the hot-spot windows do with the mouse, for every control class: a
// press captures the mouse; moves show the cursor's point on the
// manipulator's drag plane in the message bar and, with the left button held
// after a press in the same hot spot, drag: the object is erased, shown as
// an XOR image that follows the manipulator's changes (in the other views too
// with "Multiple Viewport"), and drawn normally when the button is released.
// A double click opens the properties of the hot spot's object (not of the
// whole selection). Pixels are client pixels of the viewport window, y
// downward.
//
// window is the hot-spot window as a platform window (for the capture; may
// be null).
void HotspotLeftDown(platform::WindowHandle window, const HotspotTarget &target,
                     platform::Point pixel);
void HotspotMouseMove(const HotspotTarget &target, platform::Point pixel,
                      bool leftHeld);
void HotspotLeftUp(const HotspotTarget &target);
void HotspotDoubleClick(platform::WindowHandle window,
                        const HotspotTarget &target);

// The drag shared by all hot-spot windows: the press point, the last world
// drag point and whether no move has happened since the press.
struct HotspotDragState {
  platform::Point press;
  Vector3 dragPoint;
  bool firstMove = true;
  // The hot spot that received the press; null while the button is up.
  const MANIPULATOR *pressed = nullptr;
  int pressedSlot = -1;
};

HotspotDragState &TheHotspotDrag();

} // namespace tav
