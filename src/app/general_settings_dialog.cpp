#include "app/general_settings_dialog.h"

#include "platform/dialog_common.h"
#include "platform/message_box.h"

namespace tav {
namespace {

using platform::ControlKind;

platform::DialogTemplate BuildTemplate() {
  platform::DialogTemplate t;
  t.name = "GeneralSettings";
  t.caption = "General Settings";
  t.width = 200;
  t.height = 64;
  t.controls = {
      {ControlKind::Static, -1, "Viewport setup ? (unlock, set, lock, store)",
       6, 8, 132, 18},
      {ControlKind::Static, -1, "Object colors", 6, 30, 132, 8},
  };
  platform::AddOkCancelHelp(t.controls, 146, 6);
  return t;
}

} // namespace

const platform::DialogTemplate &GeneralSettingsTemplate() {
  static const platform::DialogTemplate t = BuildTemplate();
  return t;
}

void GeneralSettingsDialog::OnCommand(platform::Dialog &dialog, int id,
                                      platform::Notification) {
  switch (id) {
  case platform::kIdOk:
    dialog.EndDialog(1);
    break;
  case platform::kIdCancel:
    dialog.EndDialog(0);
    break;
  case platform::kIdHelp:
    platform::MessageBox(&dialog, "Help not yet implemented",
                         platform::kAppTitle, platform::MbOk);
    break;
  default:
    break;
  }
}

void RunGeneralSettingsDialog(platform::WindowHandle owner) {
  GeneralSettingsDialog procedure;
  platform::DialogBox(owner, GeneralSettingsTemplate(), procedure);
}

} // namespace tav
