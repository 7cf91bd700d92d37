#pragma once

#include "export/render_dialog_logic.h"
#include "platform/dialog.h"
#include "platform/entry_fields_dialog.h"

namespace tav {

struct RenderSettings;

// The "Advanced Scene Settings" dialog (template "SceneAdvanced"): the
// maximum recursion depth (102) and queue size (106), each 2 to 255, and the
// shadow tolerance (107), above 0. OK checks and stores them in this order
// and stays open, the field in error focused, at the first one refused;
// what was stored before it stays. Help opens the topic "Advanced render
// settings".
const platform::DialogTemplate &RenderAdvancedDialogTemplate();

class RenderAdvancedDialog : public EntryFieldsDialog<AdvancedDialogFields> {
public:
  static constexpr int kMaxRecursion = 102;
  static constexpr int kMaxQueue = 106;
  static constexpr int kShadowTolerance = 107;

  explicit RenderAdvancedDialog(RenderSettings &settings);
};

// Runs the dialog owned by the window; -1 when it could not be made.
int RunRenderAdvancedDialog(platform::WindowHandle owner,
                            RenderSettings &settings);

} // namespace tav
