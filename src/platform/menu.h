#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tav::platform {

enum MenuItemFlags : unsigned {
  MfGrayed = 0x01,
  MfChecked = 0x02, // shows a check mark
  MfSeparator = 0x04,
  MfPopup = 0x08, // opens `items`
  MfRight = 0x10, // a menu bar entry placed at the right end
};

// A menu as data: top-level entries, usually popups, each with its items.
// Texts mark their mnemonic with '&'; a tab separates a key hint.
struct MenuItem {
  std::string text;
  int command = 0;
  unsigned flags = 0;
  std::vector<MenuItem> items = {};
  bool IsPopup() const { return (flags & MfPopup) != 0; }
};

struct MenuTemplate {
  std::string name;
  std::vector<MenuItem> items = {};
};

// A menu that exists, its items addressed by command. Popups that have no
// command are addressed by their position among the top-level entries.
class Menu {
public:
  virtual ~Menu() = default;
  // False when no item has the command.
  virtual bool CheckItem(int command, bool checked) = 0;
  virtual bool EnableItem(int command, bool enabled) = 0;
  virtual bool IsItemChecked(int command) const = 0;
  virtual bool IsItemEnabled(int command) const = 0;
  virtual bool EnablePopup(int position, bool enabled) = 0;
  virtual bool IsPopupEnabled(int position) const = 0;
  // Items of the popup at a top-level position.
  virtual int PopupItemCount(int position) const = 0;
  virtual bool AppendItem(int position, std::string_view text, int command) = 0;
  virtual bool RemoveItem(int command) = 0;
  // Puts the item (a command, or a separator that item.command names so
  // that RemoveItem takes it away again) just above the item of the command
  // `before`, in the same popup; false when no item has that command (or
  // the menu cannot insert).
  virtual bool InsertItem(int before, const MenuItem &item) {
    (void)before;
    (void)item;
    return false;
  }
  // Gives the item a new text; false when no item has the command (or the
  // menu cannot change its texts).
  virtual bool SetItemText(int command, std::string_view text) {
    (void)command;
    (void)text;
    return false;
  }
};

// Keys of accelerators: letters and digits as their lower-case character,
// the others as these codes.
enum AcceleratorKey : int {
  KeyDelete = 0x100,
  KeyBackspace,
  KeyInsert,
  KeyF1,
  KeyF2,
  KeyF3,
  KeyF4,
  KeyF5,
  KeyF6,
  KeyF7,
  KeyF8,
  KeyF9,
  KeyF10,
  KeyF11,
  KeyF12,
  KeyReturn,
  KeyEnter, // the Enter of the keypad
};

enum KeyModifiers : unsigned {
  ModNone = 0,
  ModShift = 1,
  ModControl = 2,
  ModAlt = 4,
};

struct Accelerator {
  int key = 0;
  unsigned modifiers = ModNone;
  int command = 0;
};

// The command of the first accelerator for the key and exactly these
// modifiers; letters compare without regard to case.
std::optional<int> CommandForKey(std::span<const Accelerator> table, int key,
                                 unsigned modifiers);

} // namespace tav::platform
