#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/qt/qt_platform.h"
#include "support/temp_environment.h"

// Window tests run on the offscreen platform unless told otherwise, so that
// they need no display.
int main(int argc, char **argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr)
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  testing::InitGoogleTest(&argc, argv);
  tav::test::TempEnvironment environment;
  QApplication app(argc, argv);
  tav::platform::qt::InstallQtPlatform();
  return RUN_ALL_TESTS();
}
