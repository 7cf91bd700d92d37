/*
 * Forwards help requests to one process-wide handler, which the recorder scope replaces for its
 * lifetime and then restores.
 */
#include "platform/help.h"

namespace tav::platform {
namespace {

std::unique_ptr<HelpHandler> &CurrentHandler() {
  static std::unique_ptr<HelpHandler> handler;
  return handler;
}

} // namespace

std::unique_ptr<HelpHandler> SetHelpHandler(std::unique_ptr<HelpHandler> h) {
  std::swap(CurrentHandler(), h);
  return h;
}

void ShowHelp(std::string_view file, std::string_view keyword) {
  if (auto &handler = CurrentHandler())
    handler->Show(file, keyword);
}

ScopedHelpRecorder::ScopedHelpRecorder() {
  auto handler = std::make_unique<RecordingHelpHandler>();
  // Kept for reading the records, since ownership moves to the installed handler on the next line.
  handler_ = handler.get();
  previous_ = SetHelpHandler(std::move(handler));
}

ScopedHelpRecorder::~ScopedHelpRecorder() {
  SetHelpHandler(std::move(previous_));
}

} // namespace tav::platform
