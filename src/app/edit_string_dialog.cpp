#include "app/edit_string_dialog.h"

#include "document/state.h"

namespace tav {
namespace {

using platform::ControlKind;

platform::DialogTemplate BuildTemplate() {
  platform::DialogTemplate t;
  t.name = "EditString";
  t.caption = "Edit String";
  t.width = 160;
  t.height = 48;
  t.controls = {
      {ControlKind::Edit, EditStringDialog::kText, "", 6, 6, 148, 12},
      {ControlKind::PushButton, platform::kIdOk, "OK", 26, 28, 50, 14,
       platform::CsDefault},
      {ControlKind::PushButton, platform::kIdCancel, "Cancel", 84, 28, 50, 14},
  };
  return t;
}

} // namespace

const platform::DialogTemplate &EditStringDialogTemplate() {
  static const platform::DialogTemplate t = BuildTemplate();
  return t;
}

bool EditStringDialog::OnInitDialog(platform::Dialog &dialog) {
  dialog.LimitText(kText, kMaxTyped);
  dialog.SetItemText(kText, state_.EditStringText);
  return true;
}

void EditStringDialog::OnCommand(platform::Dialog &dialog, int id,
                                 platform::Notification) {
  switch (id) {
  case platform::kIdOk:
    state_.EditStringText = dialog.GetItemText(kText).substr(0, kMaxStored);
    dialog.EndDialog(1);
    break;
  case platform::kIdCancel:
    dialog.EndDialog(0);
    break;
  default:
    break;
  }
}

bool RunEditStringDialog(platform::WindowHandle owner, State &state) {
  EditStringDialog procedure(state);
  return platform::DialogBox(owner, EditStringDialogTemplate(), procedure) == 1;
}

} // namespace tav
