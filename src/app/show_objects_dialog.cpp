#include "app/show_objects_dialog.h"

#include <array>

#include "document/settings.h"
#include "platform/help.h"

namespace tav {
namespace {

using platform::ControlKind;
using platform::CsDefault;

// The flags in the order of their check boxes.
constexpr std::array<bool Settings::*, 5> kFlags = {
    &Settings::ShowSolids, &Settings::ShowSurfaces, &Settings::ShowWires,
    &Settings::ShowCameras, &Settings::ShowLights};

platform::DialogTemplate BuildTemplate() {
  platform::DialogTemplate t;
  t.name = "ShowObjects";
  t.caption = "Show objects";
  t.width = 150;
  t.height = 84;
  t.controls = {
      {ControlKind::GroupBox, -1, "Show", 6, 4, 82, 76},
      {ControlKind::CheckBox, ShowObjectsDialog::kSolids, "&Solid objects", 14,
       16, 70, 10},
      {ControlKind::CheckBox, ShowObjectsDialog::kSurfaces, "S&urface objects",
       14, 28, 70, 10},
      {ControlKind::CheckBox, ShowObjectsDialog::kWires, "&Wire objects", 14,
       40, 70, 10},
      {ControlKind::CheckBox, ShowObjectsDialog::kCameras, "&Cameras", 14, 52,
       70, 10},
      {ControlKind::CheckBox, ShowObjectsDialog::kLights, "&Lights", 14, 64, 70,
       10},
      {ControlKind::PushButton, platform::kIdOk, "OK", 96, 8, 48, 14,
       CsDefault},
      {ControlKind::PushButton, platform::kIdCancel, "Cancel", 96, 26, 48, 14},
      {ControlKind::PushButton, platform::kIdHelp, "&Help", 96, 44, 48, 14},
  };
  return t;
}

} // namespace

const platform::DialogTemplate &ShowObjectsTemplate() {
  static const platform::DialogTemplate t = BuildTemplate();
  return t;
}

bool ShowObjectsDialog::OnInitDialog(platform::Dialog &dialog) {
  for (std::size_t i = 0; i < kFlags.size(); ++i)
    dialog.CheckButton(kSolids + static_cast<int>(i), settings_.*kFlags[i]);
  return true;
}

void ShowObjectsDialog::OnCommand(platform::Dialog &dialog, int id,
                                  platform::Notification) {
  switch (id) {
  case platform::kIdOk:
    for (std::size_t i = 0; i < kFlags.size(); ++i)
      settings_.*kFlags[i] =
          dialog.IsButtonChecked(kSolids + static_cast<int>(i));
    ShowObjectsChanged = true;
    dialog.EndDialog(1);
    break;
  case platform::kIdCancel:
    ShowObjectsChanged = false;
    dialog.EndDialog(0);
    break;
  case platform::kIdHelp:
    platform::ShowHelp(platform::kHelpFile, "Show objects");
    break;
  default:
    break;
  }
}

void RunShowObjectsDialog(platform::WindowHandle owner, Settings &settings) {
  ShowObjectsDialog procedure(settings);
  platform::DialogBox(owner, ShowObjectsTemplate(), procedure);
}

} // namespace tav
