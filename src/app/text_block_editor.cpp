#include "app/text_block_editor.h"

#include "app/text_block_editor_dialog.h"
#include "document/program_records.h"
#include "document/scene.h"
#include "document/state.h"
#include "document/work_space.h"
#include "platform/window.h"

namespace tav::app {
namespace {

TextBlockEditorHandler &CurrentHandler() {
  static TextBlockEditorHandler handler;
  return handler;
}

} // namespace

std::string RunTextBlockEditor(tav::TextBlockCategory category,
                               std::string_view initial) {
  WorkSpace *workSpace = TheWorkSpace();
  Scene *scene = TheScene();
  if (workSpace == nullptr || scene == nullptr)
    return {};
  State &state = TheState();
  workSpace->SetCurrentCategory(category);
  state.TextBlockSelection =
      std::string(initial.substr(0, State::kMaxTextBlockSelection));
  const std::string shownFirst = state.TextBlockSelection;
  std::optional<std::string> chosen =
      CurrentHandler() ? CurrentHandler()(category, shownFirst)
                       : RunTextBlockEditorDialog(platform::MainWindow(),
                                                  *workSpace, *scene, state);
  if (!chosen || chosen->empty())
    return {};
  state.TextBlockSelection = chosen->substr(0, State::kMaxTextBlockSelection);
  return state.TextBlockSelection;
}

TextBlockEditorHandler
SetTextBlockEditorHandler(TextBlockEditorHandler handler) {
  std::swap(CurrentHandler(), handler);
  return handler;
}

ScopedTextBlockEditorAnswer::ScopedTextBlockEditorAnswer(std::string name)
    : answer_(std::move(name)) {
  previous_ = SetTextBlockEditorHandler(
      [this](tav::TextBlockCategory category,
             std::string_view initial) -> std::optional<std::string> {
        requests_.push_back({category, std::string(initial)});
        if (answer_.empty())
          return std::nullopt;
        return answer_;
      });
}

ScopedTextBlockEditorAnswer::~ScopedTextBlockEditorAnswer() {
  SetTextBlockEditorHandler(std::move(previous_));
}

} // namespace tav::app
