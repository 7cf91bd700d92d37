#pragma once

namespace tav {

namespace platform {
class MessageTarget;
}

// The buttons of the mode palette that set the view mode and the working
// plane.
enum ModePaletteButton : int {
  kPanButton = 50,
  kZoomButton = 51,
  kRotateButton = 52,
  kFrontPlaneButton = 100,
  kRightPlaneButton = 101,
  kTopPlaneButton = 102,
};

// What pressing a view-mode button does: the view mode with its sub-mode
// (pan, zoom, rotate), its prompt and the mode posted to the message bar.
// What pressing a working-plane button does: the axis (front XY, right ZY,
// top XZ), the views told and the plane posted to the message bar. False
// for other buttons.
bool PressModePaletteButton(int button, platform::MessageTarget *messageBar);

} // namespace tav
