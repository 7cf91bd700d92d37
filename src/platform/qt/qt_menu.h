#pragma once

#include <QKeySequence>
#include <QPointer>

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/menu.h"

class QAction;
class QMenu;
class QMenuBar;
class QShortcut;
class QWidget;

namespace tav::platform::qt {

using CommandHandler = std::function<void(int command)>;

// A menu built from a template onto a menu bar (its entries are the
// positions) or onto a popup menu such as a window menu (its items are the
// positions). Choosing an item calls the handler with its command.
class QtMenu : public Menu {
public:
  QtMenu(QMenuBar *bar, const MenuTemplate &menuTemplate,
         CommandHandler handler);
  QtMenu(QMenu *menu, const MenuTemplate &menuTemplate, CommandHandler handler);
  ~QtMenu() override;

  bool CheckItem(int command, bool checked) override;
  bool EnableItem(int command, bool enabled) override;
  bool IsItemChecked(int command) const override;
  bool IsItemEnabled(int command) const override;
  bool EnablePopup(int position, bool enabled) override;
  bool IsPopupEnabled(int position) const override;
  int PopupItemCount(int position) const override;
  bool AppendItem(int position, std::string_view text, int command) override;
  bool RemoveItem(int command) override;
  bool InsertItem(int before, const MenuItem &item) override;
  bool SetItemText(int command, std::string_view text) override;

  QAction *Action(int command) const;
  // The command of an item of this menu (or of a separator that InsertItem
  // put there); none for an action the menu did not make.
  std::optional<int> CommandOf(const QAction *action) const;
  QMenu *Popup(int position) const;
  // Called with the position of a popup about to open, to refill it.
  std::function<void(int position)> onPopupShown;

private:
  struct Entry {
    QPointer<QAction> action;
    QPointer<QMenu> popup;
  };
  void AddItems(QWidget *menu, const std::vector<MenuItem> &items,
                bool topLevel);
  QAction *AddCommand(QWidget *menu, const MenuItem &item);
  // A command's action, known by its command but not yet in a menu.
  QAction *MakeCommand(QWidget *menu, const MenuItem &item);

  CommandHandler handler_;
  std::vector<Entry> positions_;
  std::vector<std::pair<int, QPointer<QAction>>> commands_;
};

// The key sequence of an accelerator.
QKeySequence KeySequenceOf(const Accelerator &accelerator);

// Makes the accelerators work while `window` (or a child of it) is active;
// typing into an edit still types. The shortcuts belong to the window.
std::vector<QShortcut *> InstallAccelerators(QWidget *window,
                                             std::span<const Accelerator> table,
                                             CommandHandler handler);

} // namespace tav::platform::qt
