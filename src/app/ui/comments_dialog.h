#pragma once

#include <cstddef>
#include <string>

#include "platform/dialog.h"

namespace tav {

class REAL_OBJECT;

// "Comments" (template "ObjPropComments"): a multi-line edit that takes
// returns, OK and Cancel, on the comments of one object. OK keeps at most
// 4095 characters; a text the user changed replaces the comments and is
// reported through `changed`. An untouched text leaves them as they were.
const platform::DialogTemplate &CommentsDialogTemplate();

class CommentsDialog : public platform::DialogProcedure {
public:
  static constexpr int kText = 101;
  static constexpr std::size_t kMaxComments = 4095;

  CommentsDialog(REAL_OBJECT &object, bool &changed)
      : object_(object), changed_(changed) {}

  bool OnInitDialog(platform::Dialog &dialog) override;
  void OnCommand(platform::Dialog &dialog, int id,
                 platform::Notification code) override;

private:
  REAL_OBJECT &object_;
  bool &changed_;
  std::string shown_;
};

// Runs the dialog; true when the comments changed.
bool RunCommentsDialog(platform::WindowHandle owner, REAL_OBJECT &object);

} // namespace tav
