#pragma once

#include <QObject>

namespace tav::platform::qt {

// The tool windows' entry of the event loop: Alt and a letter, while the
// focus is inside a tool window (platform/tool_windows.h), presses that
// dialog's control with the mnemonic before any shortcut of the main window
// sees the key. Installed on the application.
class ToolWindowFilter : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace tav::platform::qt
