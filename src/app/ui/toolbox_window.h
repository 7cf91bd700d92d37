#pragma once

#include <QWidget>

#include <array>
#include <memory>

#include "app/toolbox.h"
#include "platform/qt/widget_window.h"

class QFrame;

namespace tav {

// The toolbox window (class "Toolbox"), the column along the right edge of
// the main window: shade lines along its four edges, the selector with its
// pages and the mode palette. The dialogs are tool windows: their mnemonics
// act while the focus is inside them.
class ToolboxWindow : public QWidget {
public:
  explicit ToolboxWindow(QWidget *parent = nullptr);
  ~ToolboxWindow() override;

  platform::WindowHandle Handle() { return &window_; }
  Toolbox &Tools() { return *toolbox_; }

  // The Qt widget of a dialog's control, for tests that click it.
  static QWidget *ItemWidget(platform::Dialog *dialog, int id);

protected:
  void resizeEvent(QResizeEvent *event) override;

private:
  platform::qt::WidgetWindow window_;
  std::array<QFrame *, 4> edges_{};
  std::unique_ptr<Toolbox> toolbox_;
};

} // namespace tav
