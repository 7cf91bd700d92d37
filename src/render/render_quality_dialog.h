#pragma once

#include "export/render_dialog_logic.h"
#include "platform/dialog.h"

namespace tav {

class Scene;

// The "Render Quality Settings" dialog (template "SceneQuality"): the
// render method (radio buttons 200..203), the shading options (check boxes
// 100..104) and the colour depth (radio buttons 400..404), which only
// Polyray uses and which are disabled for the other renderers, and the
// anti-aliasing method (radio buttons 300..304) with its threshold (305)
// and maximum samples (306). OK stores them in the scene's render
// settings; a value of the disabled groups stays as it was. Help opens the
// topic "Render quality".
const platform::DialogTemplate &RenderQualityDialogTemplate();

class RenderQualityDialog : public platform::DialogProcedure {
public:
  static constexpr int kFirstShading = 100;
  static constexpr int kFirstMethod = 200;
  static constexpr int kFirstAntiAlias = 300;
  static constexpr int kThreshold = 305;
  static constexpr int kSamples = 306;
  static constexpr int kFirstDepth = 400;

  explicit RenderQualityDialog(Scene &scene);

  bool OnInitDialog(platform::Dialog &dialog) override;
  void OnCommand(platform::Dialog &dialog, int id,
                 platform::Notification code) override;

private:
  Scene &scene_;
  QualityDialogFields working_;
};

// Runs the dialog owned by the window; -1 when it could not be made.
int RunRenderQualityDialog(platform::WindowHandle owner, Scene &scene);

} // namespace tav
