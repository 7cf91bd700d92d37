#pragma once

#include <QPointer>
#include <QWidget>

#include <string>

#include "platform/window.h"

namespace tav::platform::qt {

// Makes a Qt widget a platform window: registered under a class name so that
// the core can find it, and usable as the owner of message boxes.
class WidgetWindow : public Window {
public:
  WidgetWindow(QWidget *widget, std::string className);
  ~WidgetWindow() override;

  std::string ClassName() const override { return className_; }
  std::string Title() const override;
  QWidget *Widget() const { return widget_; }

private:
  QPointer<QWidget> widget_;
  std::string className_;
};

// The widget behind a platform window, or null.
QWidget *WidgetOf(WindowHandle window);

} // namespace tav::platform::qt
