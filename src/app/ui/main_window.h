#pragma once

#include <QMainWindow>

#include <string_view>

#include "platform/qt/widget_window.h"

namespace tav {

// The main window of the modeller, titled with the program title and the
// scene's file name.
class MainWindow : public QMainWindow {
  Q_OBJECT

public:
  explicit MainWindow(QWidget *parent = nullptr);

  void SetSceneTitle(std::string_view fileName);

private:
  platform::qt::WidgetWindow window_;
};

} // namespace tav
