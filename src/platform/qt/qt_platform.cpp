/*
 * Hooks Qt into the platform layer: it hands Qt-backed handlers for message boxes, dialogs, file
 * and colour choosers and the cursor to the layer's setters, and lets the Qt event loop deliver
 * posted messages.
 */
#include "platform/qt/qt_platform.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <memory>

#include "platform/cursor.h"
#include "platform/qt/qt_colour_dialog.h"
#include "platform/qt/qt_file_dialog.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/template_dialog.h"
#include "platform/qt/tool_window_filter.h"
#include "platform/qt/widget_window.h"
#include "platform/registered_messages.h"

namespace tav::platform::qt {
namespace {

class QtCursorHandler : public CursorHandler {
public:
  void ShowWait(bool shown) override {
    // Qt keeps override cursors on a stack, so each ShowWait(true) needs its own ShowWait(false).
    if (shown)
      QApplication::setOverrideCursor(Qt::WaitCursor);
    else
      QApplication::restoreOverrideCursor();
  }
  void Capture(WindowHandle window) override {
    if (QWidget *grabber = QWidget::mouseGrabber())
      grabber->releaseMouse();
    if (QWidget *widget = WidgetOf(window))
      widget->grabMouse();
  }
};

} // namespace

void InstallQtPlatform() {
  SetMessageBoxHandler(std::make_unique<QtMessageBoxHandler>());
  SetDialogFactory(std::make_unique<QtDialogFactory>());
  SetFileDialogHandler(std::make_unique<QtFileDialogHandler>());
  SetColourDialogHandler(std::make_unique<QtColourDialogHandler>());
  SetCursorHandler(std::make_unique<QtCursorHandler>());
  if (qApp != nullptr) {
    static QPointer<ToolWindowFilter> filter;
    // The pointer is static so that a repeated call installs no second filter, and it reads null
    // again once the filter has been destroyed, which lets a later call make a new one.
    if (!filter) {
      filter = new ToolWindowFilter(qApp);
      qApp->installEventFilter(filter);
    }
  }
  // Posted messages are delivered from the event loop, nested loops of modal
  // dialogs included.
  SetPostedMessageWaker([] {
    if (qApp != nullptr)
      QMetaObject::invokeMethod(
          qApp, [] { DeliverPostedMessages(); }, Qt::QueuedConnection);
  });
}

} // namespace tav::platform::qt
