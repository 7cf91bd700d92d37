#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <type_traits>

#include "app/command_context.h"
#include "platform/menu.h"

namespace tav {

class MainCommands;

// A key that gives a command; key 0 is none.
struct CommandKey {
  int key = 0;
  unsigned modifiers = platform::ModNone;
};

constexpr CommandKey PlainKey(int key) { return {key, platform::ModNone}; }
constexpr CommandKey CtrlKey(int key) { return {key, platform::ModControl}; }
constexpr CommandKey AltKey(int key) { return {key, platform::ModAlt}; }
constexpr CommandKey CtrlShiftKey(int key) {
  return {key, platform::ModControl | platform::ModShift};
}

// The keys of a command: none, one or two.
using CommandKeys = std::array<CommandKey, 2>;
inline constexpr CommandKeys kNoKeys{};
constexpr CommandKeys Keys(CommandKey first, CommandKey second = {}) {
  return {first, second};
}

enum CommandRowFlags : unsigned {
  kRowGrayed = platform::MfGrayed,   // the menu item starts grayed
  kRowChecked = platform::MfChecked, // the menu item starts checked
  // The item is not in the menu template: the program inserts it while it
  // runs (the recent scenes of the File menu).
  kRowListed = 0x100,
};

// The handler of a row. It has no empty state and no default, so that a row
// cannot leave its handler out or give a null one.
class CommandHandler {
public:
  using Function = void (*)(MainCommands &commands);
  // A function or a lambda without captures.
  template <typename F>
  requires std::is_convertible_v<F, Function>
  constexpr CommandHandler(F function) : function_(function) {}
  CommandHandler(std::nullptr_t) = delete;
  void operator()(MainCommands &commands) const { function_(commands); }

private:
  Function function_;
};

// One command of the main window, all of it in one place: its number, the
// text of its menu item (empty for a command given only by keys or by a
// listed item), the item's state at the start, its keys, its handler and,
// for a command whose item follows the program's state, when it is enabled
// (null: the item keeps the state the menu gives it). The main menu places
// the items by number (main_menu.cpp); the menu, the accelerators, the
// dispatch and the enabled states all read these rows, so no item or key
// can be without its handler.
struct CommandRow {
  int id;
  std::string_view text;
  unsigned flags;
  CommandKeys keys;
  CommandHandler run;
  bool (*enabled)(const CommandContext &context) = nullptr;
};

// The handler of a row that calls one method without arguments.
template <auto Method> void RunMember(MainCommands &commands) {
  (void)(commands.*Method)();
}

// Every row has a way to be given: a menu item, a key or an item the
// program lists; a listed item has no text in the template.
constexpr bool RowsAreComplete(std::span<const CommandRow> rows) {
  for (const CommandRow &row : rows) {
    const bool listed = (row.flags & kRowListed) != 0;
    if (listed && !row.text.empty())
      return false;
    if (row.text.empty() && !listed && row.keys[0].key == 0)
      return false;
  }
  return true;
}

} // namespace tav
