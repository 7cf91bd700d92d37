#include "platform/message_box.h"

namespace tav::platform {
namespace {

std::unique_ptr<MessageBoxHandler> &CurrentHandler() {
  static std::unique_ptr<MessageBoxHandler> handler;
  return handler;
}

} // namespace

std::unique_ptr<MessageBoxHandler>
SetMessageBoxHandler(std::unique_ptr<MessageBoxHandler> handler) {
  std::swap(CurrentHandler(), handler);
  return handler;
}

int FirstButtonOf(unsigned style) {
  switch (style & MbButtonMask) {
  case MbYesNo:
  case MbYesNoCancel:
    return IdYes;
  case MbSaveDiscardCancel:
    return IdSave;
  default:
    return IdOk;
  }
}

int MessageBox(WindowHandle owner, std::string_view text,
               std::string_view caption, unsigned style) {
  if (auto &handler = CurrentHandler())
    return handler->Show(owner, text, caption, style);
  return FirstButtonOf(style);
}

int RecordingMessageBoxHandler::Show(WindowHandle owner, std::string_view text,
                                     std::string_view caption, unsigned style) {
  records.push_back({owner, std::string(text), std::string(caption), style});
  if (answers.empty())
    return FirstButtonOf(style);
  int answer = answers.front();
  answers.pop_front();
  return answer;
}

ScopedMessageBoxRecorder::ScopedMessageBoxRecorder() {
  auto handler = std::make_unique<RecordingMessageBoxHandler>();
  handler_ = handler.get();
  previous_ = SetMessageBoxHandler(std::move(handler));
}

ScopedMessageBoxRecorder::~ScopedMessageBoxRecorder() {
  SetMessageBoxHandler(std::move(previous_));
}

} // namespace tav::platform
