#include "app/simple_text_dialog.h"

#include "document/scene.h"
#include "platform/dialog_common.h"

namespace tav {

using platform::ControlKind;

platform::DialogTemplate SimpleTextDialogTemplate(std::string_view caption) {
  platform::DialogTemplate t;
  t.name = "SimpleText";
  t.caption = caption;
  t.width = 240;
  t.height = 140;
  t.controls = {
      {ControlKind::Edit, SimpleTextDialog::kTextEdit, "", 6, 6, 228, 106,
       platform::CsMultiLine | platform::CsWantReturn},
      {ControlKind::PushButton, platform::kIdOk, "OK", 6, 120, 50, 14,
       platform::CsDefault},
      {ControlKind::PushButton, platform::kIdCancel, "Cancel", 62, 120, 50, 14},
      {ControlKind::PushButton, platform::kIdHelp, "&Help", 184, 120, 50, 14},
  };
  return t;
}

SimpleTextDialog::SimpleTextDialog(std::string text, std::size_t maxLength,
                                   std::string helpKeyword)
    : text_(std::move(text)), maxLength_(maxLength),
      helpKeyword_(std::move(helpKeyword)) {}

bool SimpleTextDialog::OnInitDialog(platform::Dialog &dialog) {
  dialog.LimitText(kTextEdit, static_cast<int>(maxLength_));
  dialog.SetItemText(kTextEdit, text_);
  return true;
}

void SimpleTextDialog::OnCommand(platform::Dialog &dialog, int id,
                                 platform::Notification) {
  if (platform::CancelOrHelp(dialog, id, helpKeyword_))
    return;
  switch (id) {
  case platform::kIdOk: {
    std::string text = dialog.GetItemText(kTextEdit);
    if (text.size() > maxLength_)
      text.resize(maxLength_);
    result_ = std::move(text);
    dialog.EndDialog(1);
    break;
  }
  default:
    break;
  }
}

std::optional<std::string> RunSimpleTextDialog(platform::WindowHandle owner,
                                               std::string_view caption,
                                               std::string text,
                                               std::size_t maxLength,
                                               std::string helpKeyword) {
  SimpleTextDialog procedure(std::move(text), maxLength,
                             std::move(helpKeyword));
  platform::DialogBox(owner, SimpleTextDialogTemplate(caption), procedure);
  return procedure.Result();
}

void EditIncludeText(platform::WindowHandle owner, Scene &scene) {
  std::optional<std::string> text =
      RunSimpleTextDialog(owner, "Include Files", scene.CurrentIncludeText(),
                          Scene::kMaxIncludeText, "Include files");
  if (text)
    scene.SetIncludeText(*text);
}

} // namespace tav
