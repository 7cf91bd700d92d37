/*
 * Opens dialogs through one replaceable factory and keeps a program-wide queue of scripts that can
 * answer them in place of a user. The factory and the queue are independent here: whoever runs a
 * dialog asks TakeDialogScript for its script. The rest is number parsing, radio buttons and unit
 * conversion for dialog items.
 */
#include "platform/dialog.h"

#include <charconv>
#include <deque>

namespace tav::platform {
namespace {

std::unique_ptr<DialogFactory> &CurrentFactory() {
  static std::unique_ptr<DialogFactory> factory;
  return factory;
}

// One state for all scopes: scopes counts those alive, waiting is served oldest first, and
// answered keeps its captions until the next scope starts.
struct ScriptState {
  int scopes = 0;
  std::deque<DialogScript> waiting;
  std::vector<std::string> answered;
};

ScriptState &Scripts() {
  static ScriptState state;
  return state;
}

} // namespace

std::optional<unsigned> Dialog::GetItemUnsigned(int id) const {
  return ParseDialogUnsigned(GetItemText(id));
}

// Accepts plain decimal digits up to 65535 with spaces around them. " 42 " gives 42, while "",
// "-1", "4x" and "65536" give nothing.
std::optional<unsigned> ParseDialogUnsigned(std::string_view view) {
  while (!view.empty() && view.front() == ' ')
    view.remove_prefix(1);
  while (!view.empty() && view.back() == ' ')
    view.remove_suffix(1);
  unsigned value = 0;
  auto [end, error] =
      std::from_chars(view.data(), view.data() + view.size(), value);
  if (view.empty() || error != std::errc() ||
      end != view.data() + view.size() || value > 0xFFFF)
    return std::nullopt;
  return value;
}

void Dialog::SetItemUnsigned(int id, unsigned value) {
  SetItemText(id, std::to_string(value));
}

// The range includes last, and numbers without an item are skipped. An id outside the range leaves
// all its buttons unchecked.
void Dialog::CheckRadioButton(int first, int last, int id) {
  for (int button = first; button <= last; ++button)
    if (HasItem(button))
      CheckButton(button, button == id);
}

Rect Dialog::DialogUnitsToPixels(const Rect &units) const {
  // Rounded to the nearest pixel, as dialog templates are laid out.
  auto scale = [](int units, int base, int divisor) {
    // The product is widened so that it cannot overflow, and halves round away from zero on both
    // sides: 7 units at base 6 and divisor 4 give (42 + 2) / 4 = 11, and -7 units give -11.
    long long product = static_cast<long long>(units) * base;
    long long half = divisor / 2;
    return static_cast<int>(product >= 0 ? (product + half) / divisor
                                         : -((-product + half) / divisor));
  };
  auto x = [&](int u) { return scale(u, BaseUnitX(), 4); };
  auto y = [&](int u) { return scale(u, BaseUnitY(), 8); };
  // Each edge is converted by itself, not as a width, so rectangles that share an edge in units
  // still share it in pixels.
  return {x(units.left), y(units.top), x(units.right), y(units.bottom)};
}

int DialogBox(WindowHandle owner, const DialogTemplate &dialogTemplate,
              DialogProcedure &procedure) {
  if (auto &factory = CurrentFactory())
    return factory->RunModal(owner, dialogTemplate, procedure);
  // Without a factory no dialog runs and the procedure is not called.
  return -1;
}

std::unique_ptr<Dialog> CreateDialog(WindowHandle parent,
                                     const DialogTemplate &dialogTemplate,
                                     DialogProcedure &procedure) {
  if (auto &factory = CurrentFactory())
    return factory->Create(parent, dialogTemplate, procedure);
  return nullptr;
}

std::unique_ptr<DialogFactory>
SetDialogFactory(std::unique_ptr<DialogFactory> factory) {
  // The previous factory goes back to the caller, who can install it again later.
  std::swap(CurrentFactory(), factory);
  return factory;
}

// Each scope starts and ends with nothing waiting, so that a scope nested in
// a program-wide one sees only its own scripts.
ScopedDialogScripts::ScopedDialogScripts() {
  ++Scripts().scopes;
  Scripts().waiting.clear();
  Scripts().answered.clear();
}

ScopedDialogScripts::~ScopedDialogScripts() {
  --Scripts().scopes;
  Scripts().waiting.clear();
}

void ScopedDialogScripts::Add(DialogScript script) {
  Scripts().waiting.push_back(std::move(script));
}

std::size_t ScopedDialogScripts::Waiting() const {
  return Scripts().waiting.size();
}

// Refers to the shared list, so it grows with later dialogs and is emptied when another scope
// starts.
const std::vector<std::string> &ScopedDialogScripts::Answered() const {
  return Scripts().answered;
}

// Nothing means that no scope is active. Scripts are handed out in the order they were added; the
// caption is only recorded, not matched.
std::optional<DialogScript> TakeDialogScript(std::string_view caption) {
  auto &state = Scripts();
  if (state.scopes == 0)
    return std::nullopt;
  state.answered.emplace_back(caption);
  // With scripts in force a dialog never waits for a user: one without a
  // script of its own ends at once.
  if (state.waiting.empty())
    return DialogScript([](Dialog &) {});
  // Moved out before the pop destroys the element; the script has left the queue before it runs,
  // so a dialog it opens takes the next one.
  DialogScript script = std::move(state.waiting.front());
  state.waiting.pop_front();
  return script;
}

} // namespace tav::platform
