#include "app/ui/application.h"

#include <QApplication>

#include "app/ui/main_window.h"
#include "platform/qt/qt_platform.h"

namespace tav {

int RunApplication(int argc, char **argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("tav"));
  platform::qt::InstallQtPlatform();
  MainWindow window;
  window.showMaximized();
  return app.exec();
}

} // namespace tav
