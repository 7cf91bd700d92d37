#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <string>

#include "platform/window.h"

namespace tav::platform::qt {

// A platform window that stands for a Qt widget.
class WidgetProvider {
public:
  virtual ~WidgetProvider() = default;
  virtual QWidget *ProvidedWidget() const = 0;
};

// Makes a Qt widget a platform window: registered under a class name so that
// the core can find it, and usable as the owner of message boxes and the
// target of messages (set a handler to receive them).
class WidgetWindow : public Window, public WidgetProvider {
public:
  using MessageHandler = std::function<LResult(unsigned, WParam, LParam)>;

  WidgetWindow(QWidget *widget, std::string className);
  ~WidgetWindow() override;

  std::string ClassName() const override { return className_; }
  std::string Title() const override;
  QWidget *Widget() const { return widget_; }
  QWidget *ProvidedWidget() const override { return widget_; }

  void SetMessageHandler(MessageHandler handler) {
    handler_ = std::move(handler);
  }
  LResult HandleMessage(unsigned message, WParam wParam,
                        LParam lParam) override {
    return handler_ ? handler_(message, wParam, lParam) : 0;
  }

private:
  QPointer<QWidget> widget_;
  std::string className_;
  MessageHandler handler_;
};

// The widget behind a platform window, or null.
QWidget *WidgetOf(WindowHandle window);

} // namespace tav::platform::qt
