#pragma once

#include <cstddef>

#include "platform/dialog.h"

namespace tav {

class State;

// The "Edit String" dialog (template "EditString"): edit 101, OK and Cancel.
// It shows the state's EditStringText, takes at most 40 typed characters,
// and OK stores the first 39 of them back.
const platform::DialogTemplate &EditStringDialogTemplate();

class EditStringDialog : public platform::DialogProcedure {
public:
  static constexpr int kText = 101;
  static constexpr int kMaxTyped = 40;
  static constexpr std::size_t kMaxStored = 39;

  explicit EditStringDialog(State &state) : state_(state) {}

  bool OnInitDialog(platform::Dialog &dialog) override;
  void OnCommand(platform::Dialog &dialog, int id,
                 platform::Notification code) override;

private:
  State &state_;
};

// True when OK stored the text.
bool RunEditStringDialog(platform::WindowHandle owner, State &state);

} // namespace tav
