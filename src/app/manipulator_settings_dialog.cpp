#include "app/manipulator_settings_dialog.h"

#include "app/settings_entries.h"
#include "app/state.h"
#include "platform/dialog_common.h"

namespace tav {
namespace {

using platform::ControlKind;
using E = ManipulatorEntries;

platform::DialogTemplate BuildTemplate() {
  platform::DialogTemplate t;
  t.name = "ManipulatorSettings";
  t.caption = "Manipulator Settings";
  t.width = 200;
  t.height = 64;
  t.controls = {
      {ControlKind::Static, -1, "Manipulator &handle size", 6, 10, 90, 8},
      {ControlKind::Edit, E::kHandleSize, "", 98, 8, 40, 12},
      {ControlKind::Static, -1, "Manipulator h&otspot size", 6, 28, 90, 8},
      {ControlKind::Edit, E::kHotspotSize, "", 98, 26, 40, 12},
  };
  platform::AddOkCancelHelp(t.controls, 146, 6);
  return t;
}

} // namespace

const platform::DialogTemplate &ManipulatorSettingsTemplate() {
  static const platform::DialogTemplate t = BuildTemplate();
  return t;
}

bool ManipulatorSettingsDialog::OnInitDialog(platform::Dialog &dialog) {
  const ManipulatorEntries shown = ShownManipulatorEntries(settings_);
  dialog.SetItemText(E::kHotspotSize, shown.hotspotSize);
  dialog.SetItemText(E::kHandleSize, shown.handleSize);
  return true;
}

void ManipulatorSettingsDialog::OnCommand(platform::Dialog &dialog, int id,
                                          platform::Notification) {
  if (platform::CancelOrHelp(dialog, id, "Manipulators"))
    return;
  switch (id) {
  case platform::kIdOk: {
    const ManipulatorEntries typed{dialog.GetItemText(E::kHandleSize),
                                   dialog.GetItemText(E::kHotspotSize)};
    if (const auto refused =
            StoreManipulatorEntries(typed, settings_, state_)) {
      platform::RefuseEntry(dialog, refused->field, refused->message);
      return;
    }
    dialog.EndDialog(1);
    break;
  }
  default:
    break;
  }
}

bool RunManipulatorSettingsDialog(platform::WindowHandle owner,
                                  Settings &settings, State &state) {
  state.ManipulatorsChanged = false;
  ManipulatorSettingsDialog procedure(settings, state);
  platform::DialogBox(owner, ManipulatorSettingsTemplate(), procedure);
  return state.ManipulatorsChanged;
}

} // namespace tav
