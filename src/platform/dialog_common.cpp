/*
 * Supplies shared pieces of modal dialogs: a button column for the template, handling of its
 * Cancel and Help commands, and the answer to a bad entry.
 */
#include "platform/dialog_common.h"

#include "platform/help.h"
#include "platform/message_box.h"

namespace tav::platform {

// With y = 4 the tops are at 4, 22 and 40, so the column ends at 54.
void AddOkCancelHelp(std::vector<ControlTemplate> &controls, int x, int y,
                     int width) {
  controls.push_back(
      {ControlKind::PushButton, kIdOk, "OK", x, y, width, 14, CsDefault});
  controls.push_back(
      {ControlKind::PushButton, kIdCancel, "Cancel", x, y + 18, width, 14});
  controls.push_back(
      {ControlKind::PushButton, kIdHelp, "&Help", x, y + 36, width, 14});
}

bool CancelOrHelp(Dialog &dialog, int id, std::string_view helpTopic) {
  if (id == kIdCancel) {
    dialog.EndDialog(0);
    return true;
  }
  if (id == kIdHelp) {
    ShowHelp(kHelpFile, helpTopic);
    return true;
  }
  return false;
}

void RefuseEntry(Dialog &dialog, int field, std::string_view message) {
  MessageBox(&dialog, message, "Error", MbOk | MbIconExclamation);
  // Focus moves only after the message box call has returned.
  dialog.SetFocus(field);
}

} // namespace tav::platform
