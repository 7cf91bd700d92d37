#pragma once

#include "platform/dialog.h"

namespace tav {

class Scene;
class WorkSpace;

// The "Renderer Mode" dialog (template "ModeDialog"): radio buttons 100
// "P&oV", 101 "&Polyray", 102 "[&Vivid]" (disabled) and 103 "&Rayce" show
// the scene's renderer; the "Polygon renderer" buttons 106 and 107 are
// disabled. OK with another renderer sets it and releases every text-block
// library, which was cut from the old renderer's include files; the same
// renderer keeps them. Help opens the topic "Renderer mode".
const platform::DialogTemplate &RendererModeDialogTemplate();

class RendererModeDialog : public platform::DialogProcedure {
public:
  static constexpr int kPovButton = 100;
  static constexpr int kPolyrayButton = 101;
  static constexpr int kVividButton = 102;
  static constexpr int kRayceButton = 103;
  static constexpr int kPolygonFirstButton = 106;
  static constexpr int kPolygonSecondButton = 107;

  RendererModeDialog(Scene &scene, WorkSpace &workSpace);

  bool OnInitDialog(platform::Dialog &dialog) override;
  void OnCommand(platform::Dialog &dialog, int id,
                 platform::Notification code) override;

  // Whether OK changed the renderer.
  bool Changed() const { return changed_; }

private:
  Scene &scene_;
  WorkSpace &workSpace_;
  int chosen_ = kPolyrayButton;
  bool changed_ = false;
};

// Runs the dialog owned by the window; true when the renderer changed.
bool RunRendererModeDialog(platform::WindowHandle owner, Scene &scene,
                           WorkSpace &workSpace);

} // namespace tav
