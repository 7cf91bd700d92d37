#pragma once

#include "platform/message_box.h"

namespace tav::platform::qt {

// Shows message boxes as modal Qt message boxes.
class QtMessageBoxHandler : public MessageBoxHandler {
public:
  int Show(WindowHandle owner, std::string_view text, std::string_view caption,
           unsigned style) override;
};

} // namespace tav::platform::qt
