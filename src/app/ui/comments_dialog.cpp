#include "app/ui/comments_dialog.h"

#include "scene/real_object.h"

namespace tav {
namespace {

using platform::ControlKind;

platform::DialogTemplate BuildTemplate() {
  platform::DialogTemplate t;
  t.name = "ObjPropComments";
  t.caption = "Comments";
  t.width = 220;
  t.height = 132;
  t.controls = {
      {ControlKind::Edit, CommentsDialog::kText, "", 6, 6, 208, 100,
       platform::CsMultiLine | platform::CsWantReturn},
      {ControlKind::PushButton, platform::kIdOk, "Ok", 58, 112, 46, 14,
       platform::CsDefault},
      {ControlKind::PushButton, platform::kIdCancel, "Cancel", 116, 112, 46,
       14},
  };
  return t;
}

} // namespace

const platform::DialogTemplate &CommentsDialogTemplate() {
  static const platform::DialogTemplate t = BuildTemplate();
  return t;
}

bool CommentsDialog::OnInitDialog(platform::Dialog &dialog) {
  dialog.SetItemText(kText, object_.GetComments());
  // Compared with what the edit gives back, whose lines end in "\r\n".
  shown_ = dialog.GetItemText(kText);
  return true;
}

void CommentsDialog::OnCommand(platform::Dialog &dialog, int id,
                               platform::Notification) {
  switch (id) {
  case platform::kIdOk: {
    const std::string text = dialog.GetItemText(kText).substr(0, kMaxComments);
    if (text != shown_.substr(0, kMaxComments) &&
        text != object_.GetComments()) {
      object_.SetComments(text);
      changed_ = true;
    }
    dialog.EndDialog(1);
    break;
  }
  case platform::kIdCancel:
    dialog.EndDialog(0);
    break;
  default:
    break;
  }
}

bool RunCommentsDialog(platform::WindowHandle owner, REAL_OBJECT &object) {
  bool changed = false;
  CommentsDialog procedure(object, changed);
  platform::DialogBox(owner, CommentsDialogTemplate(), procedure);
  return changed;
}

} // namespace tav
