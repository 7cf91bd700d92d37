#pragma once

#include "platform/dialog.h"

namespace tav {

// "General Settings" (template "GeneralSettings"): two texts naming settings
// still to come; OK and Cancel close, Help says "Help not yet implemented".
// Its menu item is grayed.
const platform::DialogTemplate &GeneralSettingsTemplate();

class GeneralSettingsDialog : public platform::DialogProcedure {
public:
  void OnCommand(platform::Dialog &dialog, int id,
                 platform::Notification code) override;
};

void RunGeneralSettingsDialog(platform::WindowHandle owner);

} // namespace tav
