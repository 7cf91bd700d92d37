/*
 * Turns Alt with a letter or digit into a press of the matching control in the focused tool
 * window. Qt sends ShortcutOverride before it tries shortcuts; accepting it there makes the key
 * come back as a KeyPress, and only that second event presses the control. Other events, and
 * letters the dialog has no mnemonic for, go on to the base class.
 */
#include "platform/qt/tool_window_filter.h"

#include <QApplication>
#include <QKeyEvent>

#include "platform/qt/template_dialog.h"
#include "platform/tool_windows.h"

namespace tav::platform::qt {
namespace {

// The tool window that holds the focus, or null.
TemplateDialog *FocusedToolWindow() {
  QWidget *focus = QApplication::focusWidget();
  if (focus == nullptr)
    return nullptr;
  for (int slot = 0; slot < kToolWindowSlots; ++slot) {
    auto *dialog = dynamic_cast<TemplateDialog *>(ToolWindow(slot));
    QWidget *widget = dialog ? dialog->Widget() : nullptr;
    if (widget && widget->isVisible() &&
        (widget == focus || widget->isAncestorOf(focus)))
      return dialog;
  }
  return nullptr;
}

QChar LetterOf(const QKeyEvent &key) {
  // The comparison is exact, so Alt+Shift+A gives a null QChar just as a plain A does, while Alt+A
  // gives 'a'.
  if (key.modifiers() != Qt::AltModifier)
    return QChar();
  const int code = key.key();
  if ((code >= Qt::Key_A && code <= Qt::Key_Z) ||
      (code >= Qt::Key_0 && code <= Qt::Key_9))
    return QChar(code).toLower();
  return QChar();
}

} // namespace

bool ToolWindowFilter::eventFilter(QObject *watched, QEvent *event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
    return QObject::eventFilter(watched, event);
  const QChar letter = LetterOf(*static_cast<QKeyEvent *>(event));
  if (letter.isNull())
    return QObject::eventFilter(watched, event);
  TemplateDialog *dialog = FocusedToolWindow();
  if (dialog == nullptr || !dialog->HasMnemonic(letter))
    return QObject::eventFilter(watched, event);
  if (type == QEvent::ShortcutOverride) {
    // Taken as a key of the dialog, so no shortcut of the window acts on it.
    event->accept();
    return true;
  }
  dialog->PressMnemonic(letter);
  return true;
}

} // namespace tav::platform::qt
