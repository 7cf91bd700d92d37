#include "app/render_advanced_dialog.h"

#include "app/render_settings.h"
#include "export/render_dialog_logic.h"
#include "platform/dialog_common.h"

namespace tav {
namespace {

using platform::ControlKind;
using platform::CsDefault;
using Advanced = RenderAdvancedDialog;

platform::DialogTemplate BuildTemplate() {
  platform::DialogTemplate t;
  t.name = "SceneAdvanced";
  t.caption = "Advanced Scene Settings";
  t.width = 190;
  t.height = 78;
  t.controls = {
      {ControlKind::Static, -1, "Max. &recursion depth", 6, 8, 84, 8},
      {ControlKind::Edit, Advanced::kMaxRecursion, "", 92, 6, 36, 12},
      {ControlKind::Static, -1, "Max. &queue size", 6, 28, 84, 8},
      {ControlKind::Edit, Advanced::kMaxQueue, "", 92, 26, 36, 12},
      {ControlKind::Static, -1, "&Shadow Tolerance", 6, 48, 84, 8},
      {ControlKind::Edit, Advanced::kShadowTolerance, "", 92, 46, 36, 12},
      {ControlKind::PushButton, platform::kIdOk, "Ok", 134, 6, 50, 14,
       CsDefault},
      {ControlKind::PushButton, platform::kIdCancel, "Cancel", 134, 24, 50, 14},
      {ControlKind::PushButton, platform::kIdHelp, "&Help", 134, 42, 50, 14},
  };
  return t;
}

int FieldOf(AdvancedDialogField field) {
  switch (field) {
  case AdvancedDialogField::MaxRecursion:
    return Advanced::kMaxRecursion;
  case AdvancedDialogField::MaxQueue:
    return Advanced::kMaxQueue;
  case AdvancedDialogField::ShadowTolerance:
    return Advanced::kShadowTolerance;
  case AdvancedDialogField::None:
    break;
  }
  return 0;
}

} // namespace

const platform::DialogTemplate &RenderAdvancedDialogTemplate() {
  static const platform::DialogTemplate t = BuildTemplate();
  return t;
}

RenderAdvancedDialog::RenderAdvancedDialog(RenderSettings &settings)
    : settings_(settings) {}

bool RenderAdvancedDialog::OnInitDialog(platform::Dialog &dialog) {
  const AdvancedDialogFields fields = OpenAdvancedDialog(settings_);
  dialog.SetItemText(kMaxRecursion, fields.maxRecursion);
  dialog.SetItemText(kMaxQueue, fields.maxQueue);
  dialog.SetItemText(kShadowTolerance, fields.shadowTolerance);
  return true;
}

void RenderAdvancedDialog::OnCommand(platform::Dialog &dialog, int id,
                                     platform::Notification) {
  if (platform::CancelOrHelp(dialog, id, "Advanced render settings"))
    return;
  switch (id) {
  case platform::kIdOk: {
    const AdvancedDialogField refused = ApplyAdvancedDialog(
        &dialog, settings_,
        {dialog.GetItemText(kMaxRecursion), dialog.GetItemText(kMaxQueue),
         dialog.GetItemText(kShadowTolerance)});
    if (refused == AdvancedDialogField::None)
      dialog.EndDialog(1);
    else
      dialog.SetFocus(FieldOf(refused));
    break;
  }
  default:
    break;
  }
}

int RunRenderAdvancedDialog(platform::WindowHandle owner,
                            RenderSettings &settings) {
  RenderAdvancedDialog procedure(settings);
  return platform::DialogBox(owner, RenderAdvancedDialogTemplate(), procedure);
}

} // namespace tav
