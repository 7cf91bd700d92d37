#pragma once

#include <iosfwd>
#include <memory>

#include "platform/message_box.h"

namespace tav {

// While it lives, the message boxes of the scene code become lines on an
// error stream ("tav: CAPTION: TEXT", the two lines of a two-line text
// joined by a blank), each answered with its first button: the commands of
// the command line run without windows.
class ScopedErrorStreamMessages {
public:
  explicit ScopedErrorStreamMessages(std::ostream &err);
  ~ScopedErrorStreamMessages();
  ScopedErrorStreamMessages(const ScopedErrorStreamMessages &) = delete;
  ScopedErrorStreamMessages &
  operator=(const ScopedErrorStreamMessages &) = delete;

  // The number of boxes shown so far.
  int Count() const;

private:
  class Handler;
  Handler *handler_;
  std::unique_ptr<platform::MessageBoxHandler> previous_;
};

} // namespace tav
