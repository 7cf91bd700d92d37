/*
 * Registers Qt widgets as platform windows and finds the widget behind a window handle.
 */
#include "platform/qt/widget_window.h"

namespace tav::platform::qt {

WidgetWindow::WidgetWindow(QWidget *widget, std::string className)
    : widget_(widget), className_(std::move(className)) {
  RegisterWindow(this);
}

WidgetWindow::~WidgetWindow() = default;

std::string WidgetWindow::Title() const {
  // The QPointer becomes null when Qt deletes the widget; the title is then empty.
  return widget_ ? widget_->windowTitle().toStdString() : std::string();
}

QWidget *WidgetOf(WindowHandle window) {
  auto *provider = dynamic_cast<WidgetProvider *>(window);
  return provider ? provider->ProvidedWidget() : nullptr;
}

} // namespace tav::platform::qt
