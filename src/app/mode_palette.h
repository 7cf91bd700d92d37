#pragma once

#include "platform/dialog.h"

namespace tav {

class SELECTION;

// The mode palette's buttons: the control check boxes (their numbers are
// the control kinds 0 to 7), the frame of the controls, the working plane
// and the view mode.
enum ModePaletteButton : int {
  kFirstControlBox = 0,
  kLastControlBox = 7,
  kWcsButton = 20,
  kLcsButton = 21,
  kPanButton = 50,
  kZoomButton = 51,
  kRotateButton = 52,
  kFrontPlaneButton = 100,
  kRightPlaneButton = 101,
  kTopPlaneButton = 102,
};

// The template "ControlBox".
const platform::DialogTemplate &ModePaletteTemplate();

// What the control check boxes show for a selection (null is none): box k
// enabled when the selection offers its kinds, checked when they are shown.
struct ControlBoxState {
  bool enabled = false;
  bool checked = false;
  friend bool operator==(const ControlBoxState &,
                         const ControlBoxState &) = default;
};
ControlBoxState ControlBoxStateFor(int box, const SELECTION *selection);
// The control kinds a checked box switches on.
std::uint32_t ControlBoxBits(int box);

// The mode palette "ControlBox": the control check boxes follow the
// selection ("Selection Changed") and switch its shown controls; the
// working-plane buttons F, R and T set the working plane's axis and refresh
// the views; the view-mode buttons P, Z and V set the view mode with its
// prompt. It starts with F, P and LCS checked (or the state's plane and
// view mode) and the focus on P.
class ModePalette : public platform::DialogProcedure {
public:
  bool OnInitDialog(platform::Dialog &dialog) override;
  void OnCommand(platform::Dialog &dialog, int id,
                 platform::Notification code) override;
  platform::LResult OnMessage(platform::Dialog &dialog, unsigned message,
                              platform::WParam wParam,
                              platform::LParam lParam) override;
  // Its background is the toolbox pages' brush.
  std::optional<platform::StockBrush>
  OnControlBrush(platform::Dialog &dialog,
                 std::optional<platform::ControlKind> kind) override;

private:
  void ShowControlBoxes(platform::Dialog &dialog);
  void SwitchControls(platform::Dialog &dialog);
};

} // namespace tav
