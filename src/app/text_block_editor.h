#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/text_block_category.h"

namespace tav::app {

// Runs the text-block editor modally over the main window: the work space's
// CurrentCategory becomes `category` and the state's TextBlockSelection
// `initial` (the name shown first, cut to what the selection holds). Returns
// the name of the chosen block, which TextBlockSelection then holds too;
// empty when nothing was chosen (Cancel, or OK without a block), and
// TextBlockSelection then keeps `initial`. Empty before start-up.
std::string RunTextBlockEditor(tav::TextBlockCategory category,
                               std::string_view initial);

// What answers the editor once category and selection are set: the chosen
// name, or nothing. Without a handler the editor dialog runs.
using TextBlockEditorHandler = std::function<std::optional<std::string>(
    tav::TextBlockCategory category, std::string_view initial)>;

// Installs the handler and returns the previous one.
TextBlockEditorHandler SetTextBlockEditorHandler(TextBlockEditorHandler);

// For window tests of the editor's callers: while it lives, every run of the
// editor is answered with the given name (an empty name chooses nothing)
// instead of opening the dialog, and recorded.
class ScopedTextBlockEditorAnswer {
public:
  struct Request {
    tav::TextBlockCategory category;
    std::string initial;
    friend bool operator==(const Request &, const Request &) = default;
  };

  explicit ScopedTextBlockEditorAnswer(std::string name = {});
  ~ScopedTextBlockEditorAnswer();
  ScopedTextBlockEditorAnswer(const ScopedTextBlockEditorAnswer &) = delete;
  ScopedTextBlockEditorAnswer &
  operator=(const ScopedTextBlockEditorAnswer &) = delete;

  void SetAnswer(std::string name) { answer_ = std::move(name); }
  const std::vector<Request> &Requests() const { return requests_; }

private:
  std::string answer_;
  std::vector<Request> requests_;
  TextBlockEditorHandler previous_;
};

} // namespace tav::app
