/*
 * Builds Qt menus from templates and keeps two indexes over the result. AddItems walks the
 * template, entering commands of every depth in commands_ and the outermost entries in positions_.
 * Later calls find an item by command through Action or a popup by place through Popup, then
 * change the Qt object directly. A chosen item reaches the handler through the connection made in
 * MakeCommand. Both indexes hold guarded pointers, so an action that Qt has deleted reads as null.
 */
#include "platform/qt/qt_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include "platform/qt/qt_text.h"

namespace tav::platform::qt {

QtMenu::QtMenu(QMenuBar *bar, const MenuTemplate &menuTemplate,
               CommandHandler handler)
    : handler_(std::move(handler)) {
  AddItems(bar, menuTemplate.items, true);
}

QtMenu::QtMenu(QMenu *menu, const MenuTemplate &menuTemplate,
               CommandHandler handler)
    : handler_(std::move(handler)) {
  AddItems(menu, menuTemplate.items, true);
}

// The actions and popups belong to their Qt parents and stay in the menu. Their connections
// capture this object, so it must live as long as they can be triggered.
QtMenu::~QtMenu() = default;

QAction *QtMenu::AddCommand(QWidget *menu, const MenuItem &item) {
  QAction *action = MakeCommand(menu, item);
  menu->addAction(action);
  return action;
}

QAction *QtMenu::MakeCommand(QWidget *menu, const MenuItem &item) {
  auto *action = new QAction(ToQString(item.text), menu);
  // Only checked items are checkable, so that the others show no box.
  action->setCheckable(item.flags & MfChecked);
  action->setChecked(item.flags & MfChecked);
  action->setEnabled(!(item.flags & MfGrayed));
  int command = item.command;
  // Qt has already flipped a checkable action when triggered arrives, so flipping it again
  // restores the state from before the click, and the handler sees that one.
  QObject::connect(action, &QAction::triggered, menu, [this, action, command] {
    // The check mark is the program's to set, not the click's.
    if (action->isCheckable())
      action->setChecked(!action->isChecked());
    if (handler_)
      handler_(command);
  });
  commands_.emplace_back(command, action);
  return action;
}

void QtMenu::AddItems(QWidget *menu, const std::vector<MenuItem> &items,
                      bool topLevel) {
  for (const MenuItem &item : items) {
    Entry entry;
    if (item.flags & MfSeparator) {
      entry.action = new QAction(menu);
      entry.action->setSeparator(true);
      menu->addAction(entry.action);
    } else if (item.IsPopup()) {
      auto *popup = new QMenu(ToQString(item.text), menu);
      // Passing false keeps nested items out of positions_, while their commands still become
      // known to Action.
      AddItems(popup, item.items, false);
      entry.popup = popup;
      entry.action = popup->menuAction();
      entry.action->setEnabled(!(item.flags & MfGrayed));
      menu->addAction(entry.action);
      if (topLevel) {
        // The entry is pushed only at the end of the loop body, so the current size is the index
        // it will get. Separators count too: in File, separator, Edit, the popup Edit has position
        // 2.
        int position = static_cast<int>(positions_.size());
        QObject::connect(popup, &QMenu::aboutToShow, popup, [this, position] {
          if (onPopupShown)
            onPopupShown(position);
        });
      }
    } else {
      entry.action = AddCommand(menu, item);
    }
    if (topLevel)
      positions_.push_back(entry);
  }
}

// With duplicate commands the first one still alive wins; entries whose action was deleted are
// passed over.
QAction *QtMenu::Action(int command) const {
  for (const auto &[id, action] : commands_)
    if (id == command && action)
      return action;
  return nullptr;
}

std::optional<int> QtMenu::CommandOf(const QAction *action) const {
  // Testing known first keeps a null argument from matching an entry whose action is gone.
  for (const auto &[id, known] : commands_)
    if (known && known == action)
      return id;
  return std::nullopt;
}

// Also null when the position holds a plain command or a separator.
QMenu *QtMenu::Popup(int position) const {
  if (position < 0 || position >= static_cast<int>(positions_.size()))
    return nullptr;
  return positions_[static_cast<std::size_t>(position)].popup;
}

bool QtMenu::CheckItem(int command, bool checked) {
  QAction *action = Action(command);
  if (action) {
    // As in MakeCommand, an item that loses its mark is no longer checkable either.
    action->setCheckable(checked);
    action->setChecked(checked);
  }
  return action != nullptr;
}

bool QtMenu::EnableItem(int command, bool enabled) {
  QAction *action = Action(command);
  if (action)
    action->setEnabled(enabled);
  return action != nullptr;
}

bool QtMenu::IsItemChecked(int command) const {
  QAction *action = Action(command);
  return action && action->isChecked();
}

bool QtMenu::IsItemEnabled(int command) const {
  QAction *action = Action(command);
  return action && action->isEnabled();
}

bool QtMenu::EnablePopup(int position, bool enabled) {
  QMenu *popup = Popup(position);
  if (popup)
    popup->menuAction()->setEnabled(enabled);
  return popup != nullptr;
}

bool QtMenu::IsPopupEnabled(int position) const {
  QMenu *popup = Popup(position);
  return popup && popup->menuAction()->isEnabled();
}

// Separators are counted; -1 tells a position without a popup from an empty popup, which gives 0.
int QtMenu::PopupItemCount(int position) const {
  QMenu *popup = Popup(position);
  return popup ? static_cast<int>(popup->actions().size()) : -1;
}

bool QtMenu::AppendItem(int position, std::string_view text, int command) {
  QMenu *popup = Popup(position);
  if (!popup)
    return false;
  MenuItem item{std::string(text), command, 0, {}};
  AddCommand(popup, item);
  return true;
}

bool QtMenu::RemoveItem(int command) {
  for (auto it = commands_.begin(); it != commands_.end(); ++it) {
    if (it->first == command && it->second) {
      // Deleting the action also takes it out of its menu. The erase invalidates the iterator, so
      // the loop must end here.
      delete it->second.data();
      commands_.erase(it);
      return true;
    }
  }
  return false;
}

// Finds the menu through the parent of the action at `before`, which works because actions are
// created with their menu as parent. Popups are refused, and positions_ is not extended.
bool QtMenu::InsertItem(int before, const MenuItem &item) {
  QAction *next = Action(before);
  auto *menu =
      next != nullptr ? qobject_cast<QWidget *>(next->parent()) : nullptr;
  if (menu == nullptr || item.IsPopup())
    return false;
  QAction *action = nullptr;
  if (item.flags & MfSeparator) {
    action = new QAction(menu);
    action->setSeparator(true);
    // Unlike a template's separator, this one is entered under its command, so that RemoveItem can
    // find it and InsertItem can place items before it.
    commands_.emplace_back(item.command, action);
  } else {
    action = MakeCommand(menu, item);
  }
  menu->insertAction(next, action);
  return true;
}

bool QtMenu::SetItemText(int command, std::string_view text) {
  QAction *action = Action(command);
  if (action)
    action->setText(ToQString(text));
  return action != nullptr;
}

// Function keys and letters are mapped by their distance from the first of their range: 'c' is 2
// after 'a', giving Qt::Key_C. Other keys pass unchanged, which suits digits and punctuation
// because Qt's codes for them equal their ASCII values.
QKeySequence KeySequenceOf(const Accelerator &accelerator) {
  int key = 0;
  if (accelerator.key >= KeyF1 && accelerator.key <= KeyF12)
    key = Qt::Key_F1 + (accelerator.key - KeyF1);
  else if (accelerator.key == KeyDelete)
    key = Qt::Key_Delete;
  else if (accelerator.key == KeyBackspace)
    key = Qt::Key_Backspace;
  else if (accelerator.key == KeyInsert)
    key = Qt::Key_Insert;
  else if (accelerator.key == KeyReturn)
    key = Qt::Key_Return;
  else if (accelerator.key == KeyEnter)
    key = Qt::Key_Enter;
  else if (accelerator.key >= 'a' && accelerator.key <= 'z')
    key = Qt::Key_A + (accelerator.key - 'a');
  else
    key = accelerator.key;
  Qt::KeyboardModifiers modifiers;
  if (accelerator.modifiers & ModShift)
    modifiers |= Qt::ShiftModifier;
  if (accelerator.modifiers & ModControl)
    modifiers |= Qt::ControlModifier;
  if (accelerator.modifiers & ModAlt)
    modifiers |= Qt::AltModifier;
  return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key)));
}

// The result follows the table's order. Each connection holds its own copy of the handler, so the
// caller's may go away.
std::vector<QShortcut *> InstallAccelerators(QWidget *window,
                                             std::span<const Accelerator> table,
                                             CommandHandler handler) {
  std::vector<QShortcut *> shortcuts;
  for (const Accelerator &accelerator : table) {
    auto *shortcut = new QShortcut(KeySequenceOf(accelerator), window);
    shortcut->setContext(Qt::WindowShortcut);
    int command = accelerator.command;
    QObject::connect(shortcut, &QShortcut::activated, window,
                     [handler, command] {
                       if (handler)
                         handler(command);
                     });
    shortcuts.push_back(shortcut);
  }
  return shortcuts;
}

} // namespace tav::platform::qt
