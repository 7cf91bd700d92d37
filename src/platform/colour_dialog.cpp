/*
 * Sends each colour choice to one replaceable handler shared by the whole program. A scripted
 * handler can take its place for a scope, which holds the previous handler and puts it back at the
 * end.
 */
#include "platform/colour_dialog.h"

namespace tav::platform {
namespace {

std::unique_ptr<ColourDialogHandler> &CurrentHandler() {
  static std::unique_ptr<ColourDialogHandler> handler;
  return handler;
}

} // namespace

std::unique_ptr<ColourDialogHandler>
SetColourDialogHandler(std::unique_ptr<ColourDialogHandler> handler) {
  std::swap(CurrentHandler(), handler);
  return handler;
}

std::optional<ColorRef> ChooseColor(ColourRequest &request) {
  auto &handler = CurrentHandler();
  if (!handler)
    return std::nullopt;
  std::optional<ColorRef> chosen = handler->Choose(request);
  if (chosen)
    request.colour = *chosen;
  return chosen;
}

std::optional<ColorRef>
ScriptedColourDialogHandler::Choose(ColourRequest &request) {
  records.push_back(request);
  if (answers.empty())
    return std::nullopt;
  std::optional<ColorRef> answer = answers.front();
  answers.pop_front();
  return answer;
}

ScopedColourDialogScript::ScopedColourDialogScript() {
  auto handler = std::make_unique<ScriptedColourDialogHandler>();
  // The plain pointer is taken before ownership moves away; it stays valid only while this handler
  // is installed, so nested scopes must end in reverse order.
  handler_ = handler.get();
  previous_ = SetColourDialogHandler(std::move(handler));
}

ScopedColourDialogScript::~ScopedColourDialogScript() {
  SetColourDialogHandler(std::move(previous_));
}

} // namespace tav::platform
