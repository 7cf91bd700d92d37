#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QWindow>
#include <gtest/gtest.h>

#include "app/help_topics.h"
#include "app/ui/help_window.h"
#include "document/program_directories.h"
#include "platform/help.h"

namespace tav {
namespace {

TEST(HelpWindowTest, OpensAtThePageOfTheKeyword) {
  const std::string directory = FindHelpDirectory(RunningExecutablePath());
  ASSERT_FALSE(directory.empty());
  auto handler = std::make_unique<QtHelpHandler>(directory);
  QtHelpHandler &help = *handler;
  auto previous = platform::SetHelpHandler(std::move(handler));

  EXPECT_EQ(help.Window(), nullptr);
  const struct {
    const char *file;
    const char *keyword;
    const char *page;
  } cases[] = {
      {"tav.hlp", "Renderer mode", "renderer_mode.html"},
      {"tav.hlp", "", "index.html"},
      {"tav.hlp", "Text-block editor", "text_block_editor.html"},
      {"winhelp.hlp", "", "using_help.html"},
  };
  for (const auto &c : cases) {
    platform::ShowHelp(c.file, c.keyword);
    ASSERT_NE(help.Window(), nullptr);
    EXPECT_TRUE(help.Window()->isVisible());
    EXPECT_EQ(help.Window()->CurrentPage(), c.page);
    EXPECT_FALSE(help.Window()->Browser()->toPlainText().isEmpty());
    EXPECT_TRUE(help.Window()->windowTitle().startsWith("TAV Help: "));
  }
  // One window serves every request.
  HelpWindow *window = help.Window();
  platform::ShowHelp("tav.hlp", "Accelerators");
  EXPECT_EQ(help.Window(), window);
  EXPECT_TRUE(window->Browser()->toPlainText().contains("Ctrl+V"));
  platform::SetHelpHandler(std::move(previous));
}

// The Help button of a modal dialog: the help window comes up above the
// dialog and takes clicks while the dialog is still open.
TEST(HelpWindowTest, HelpOfAModalDialogIsUsableWhileTheDialogIsOpen) {
  QtHelpHandler help(FindHelpDirectory(RunningExecutablePath()));
  help.Show("tav.hlp", "Accelerators");
  QDialog dialog;
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.show();
  ASSERT_EQ(QApplication::activeModalWidget(), &dialog);

  help.Show("tav.hlp", "Renderer mode");
  HelpWindow *window = help.Window();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  EXPECT_EQ(window->windowHandle()->transientParent(), dialog.windowHandle());
  ASSERT_EQ(window->CurrentPage(), "renderer_mode.html");
  auto *contents = window->findChild<QPushButton *>();
  ASSERT_NE(contents, nullptr);
  ASSERT_EQ(contents->text(), "&Contents");
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                    contents->mapTo(window, contents->rect().center()));
  EXPECT_EQ(window->CurrentPage(), "index.html");

  // The dialog closes; the help stays open on its own.
  dialog.hide();
  EXPECT_EQ(help.Window(), window);
  EXPECT_EQ(window->parentWidget(), nullptr);
  EXPECT_TRUE(window->isVisible());
}

TEST(HelpWindowTest, SaysSoWhenThePagesAreMissing) {
  QtHelpHandler help("");
  help.Show("tav.hlp", "Render");
  ASSERT_NE(help.Window(), nullptr);
  EXPECT_EQ(help.Window()->CurrentPage(), "");
  EXPECT_TRUE(
      help.Window()->Browser()->toPlainText().contains("not installed"));
}

TEST(HelpWindowTest, EscapeClosesTheHelpAndTheNextTopicOpensItAgain) {
  QtHelpHandler help(FindHelpDirectory(RunningExecutablePath()));
  help.Show("tav.hlp", "Accelerators");
  HelpWindow *window = help.Window();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  // With the focus in the page, as after a click into it.
  window->Browser()->setFocus();
  QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());

  help.Show("tav.hlp", "Renderer mode");
  EXPECT_EQ(help.Window(), window);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->CurrentPage(), "renderer_mode.html");
}

} // namespace
} // namespace tav
