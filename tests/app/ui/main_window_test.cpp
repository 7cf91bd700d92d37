#include <QApplication>
#include <gtest/gtest.h>

#include "app/ui/main_window.h"
#include "platform/message_box.h"

namespace tav {
namespace {

TEST(MainWindowTest, OpensTitledWithTheUnnamedScene) {
  MainWindow window;
  window.show();
  EXPECT_EQ(window.windowTitle().toStdString(), "TAV: The Demo [UNNAMED.TAV]");
  EXPECT_TRUE(window.isVisible());
  // The core finds it by its class name to own its message boxes.
  ASSERT_NE(platform::MainWindow(), nullptr);
  EXPECT_EQ(platform::MainWindow()->Title(), "TAV: The Demo [UNNAMED.TAV]");
}

} // namespace
} // namespace tav
