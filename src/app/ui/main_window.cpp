#include "app/ui/main_window.h"

#include <QString>

namespace tav {

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent), window_(this, std::string(platform::kAppTitle)) {
  SetSceneTitle("UNNAMED.TAV");
  setMinimumSize(400, 300);
}

void MainWindow::SetSceneTitle(std::string_view fileName) {
  setWindowTitle(
      QString::fromUtf8(platform::kAppTitle.data(),
                        static_cast<int>(platform::kAppTitle.size())) +
      QStringLiteral(" [") +
      QString::fromUtf8(fileName.data(), static_cast<int>(fileName.size())) +
      QStringLiteral("]"));
}

} // namespace tav
