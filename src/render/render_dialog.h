#pragma once

#include "platform/dialog.h"

namespace tav {

class Scene;
class WorkSpace;

// The "Render" dialog: the scene's cameras (list 133) with the chosen
// one's aspect ratio and focus, the image size (129, 130) with "^^^" (131)
// and "vvv" (136), which fit one side to the other by the camera's aspect
// ratio, and the haze (140, used while 135 is checked) and background (134)
// texts of the current renderer. "Quality" (1200) and "Advanced" (1202)
// open their dialogs. OK takes the settings; "Render" (1201, only with a
// camera) takes them, exports the scene, writes the batch file and starts
// the renderer (StartRender). Help opens the topic "Render".
const platform::DialogTemplate &RenderDialogTemplate();

class RenderDialog : public platform::DialogProcedure {
public:
  static constexpr int kWidth = 129;
  static constexpr int kHeight = 130;
  static constexpr int kWidthFromHeight = 131;
  static constexpr int kCameras = 133;
  static constexpr int kBackground = 134;
  static constexpr int kUseHaze = 135;
  static constexpr int kHeightFromWidth = 136;
  static constexpr int kHaze = 140;
  static constexpr int kAspectLabel = 1100;
  static constexpr int kFocalDistanceLabel = 1101;
  static constexpr int kApertureLabel = 1102;
  static constexpr int kFocusLabel = 1103;
  static constexpr int kQuality = 1200;
  static constexpr int kRender = 1201;
  static constexpr int kAdvanced = 1202;

  RenderDialog(Scene &scene, WorkSpace &workSpace);

  bool OnInitDialog(platform::Dialog &dialog) override;
  void OnCommand(platform::Dialog &dialog, int id,
                 platform::Notification code) override;

private:
  void OnCameraChosen(platform::Dialog &dialog);
  bool Apply(platform::Dialog &dialog);
  void Render(platform::Dialog &dialog);

  Scene &scene_;
  WorkSpace &workSpace_;
};

// Runs the dialog owned by the window.
void RunRenderDialog(platform::WindowHandle owner, Scene &scene,
                     WorkSpace &workSpace);

} // namespace tav
