#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window.h"

namespace tav::platform {

// Style bits of a message box: one button set and at most one icon.
enum MessageBoxStyle : unsigned {
  MbOk = 0x0000,
  MbOkCancel = 0x0001,
  MbYesNoCancel = 0x0003,
  MbYesNo = 0x0004,
  // Save, Discard and Cancel: the question before unsaved work is lost.
  MbSaveDiscardCancel = 0x0007,
  MbButtonMask = 0x000F,

  MbIconStop = 0x0010, // also the error icon
  MbIconQuestion = 0x0020,
  MbIconExclamation = 0x0030,
  MbIconInformation = 0x0040,
  MbIconMask = 0x00F0,
};

// The button that closed the box.
enum MessageBoxResult : int {
  IdOk = 1,
  IdCancel = 2,
  IdYes = 6,
  IdNo = 7,
  IdSave = 20,
  IdDiscard = 21,
};

class MessageBoxHandler {
public:
  virtual ~MessageBoxHandler() = default;
  virtual int Show(WindowHandle owner, std::string_view text,
                   std::string_view caption, unsigned style) = 0;
};

// Installs the handler every message box goes through and returns the previous
// one. Without a handler a box is answered with the first button of its set.
std::unique_ptr<MessageBoxHandler>
SetMessageBoxHandler(std::unique_ptr<MessageBoxHandler> handler);

// Shows a modal message box and returns the button pressed.
int MessageBox(WindowHandle owner, std::string_view text,
               std::string_view caption, unsigned style);

// The default answer of a box: OK for OK sets, Yes for Yes/No sets, Save
// for Save/Discard/Cancel.
int FirstButtonOf(unsigned style);

// Records every box and answers from a queue (the default answer when the
// queue is empty). Tests install it with ScopedMessageBoxRecorder.
class RecordingMessageBoxHandler : public MessageBoxHandler {
public:
  struct Record {
    WindowHandle owner;
    std::string text;
    std::string caption;
    unsigned style;

    unsigned Icon() const { return style & MbIconMask; }
    unsigned Buttons() const { return style & MbButtonMask; }
  };

  int Show(WindowHandle owner, std::string_view text, std::string_view caption,
           unsigned style) override;

  std::vector<Record> records;
  std::deque<int> answers;
};

// Installs a recording handler for its lifetime and restores the previous one.
class ScopedMessageBoxRecorder {
public:
  ScopedMessageBoxRecorder();
  ~ScopedMessageBoxRecorder();
  ScopedMessageBoxRecorder(const ScopedMessageBoxRecorder &) = delete;
  ScopedMessageBoxRecorder &
  operator=(const ScopedMessageBoxRecorder &) = delete;

  RecordingMessageBoxHandler &operator*() const { return *handler_; }
  RecordingMessageBoxHandler *operator->() const { return handler_; }

  const std::vector<RecordingMessageBoxHandler::Record> &Records() const {
    return handler_->records;
  }
  void Answer(int button) { handler_->answers.push_back(button); }

private:
  RecordingMessageBoxHandler *handler_;
  std::unique_ptr<MessageBoxHandler> previous_;
};

} // namespace tav::platform
