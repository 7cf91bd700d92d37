#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>
#include <string>
#include <string_view>

#include "platform/help.h"

class QTextBrowser;

namespace tav {

// The help window: one page of the program's help at a time, with links
// between pages and buttons for the contents and for going back and forward.
class HelpWindow : public QWidget {
  Q_OBJECT

public:
  // directory: the folder of the help pages (with a trailing '/'); empty
  // when they are not installed.
  explicit HelpWindow(std::string directory, QWidget *parent = nullptr);
  ~HelpWindow() override;

  // Shows a page of the help folder by its file name.
  void ShowPage(std::string_view page);
  // The file name of the page shown; empty when none could be shown.
  std::string CurrentPage() const;
  QTextBrowser *Browser() const { return browser_; }

private:
  std::string directory_;
  QTextBrowser *browser_ = nullptr;
};

// Shows the help in one help window, made on first use and raised at every
// later one: "tav.hlp" at the page of its keyword, "winhelp.hlp" at the page
// on using help. Asked while a modal dialog is open, it shows the help
// above the dialog and usable while the dialog stays open.
class QtHelpHandler : public QObject, public platform::HelpHandler {
  Q_OBJECT

public:
  explicit QtHelpHandler(std::string directory);
  ~QtHelpHandler() override;

  void Show(std::string_view file, std::string_view keyword) override;
  // The window, or null before the first use.
  HelpWindow *Window() const;

protected:
  // The dialog that holds the help window goes: the window stays.
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  // The help window becomes a window of the dialog (or of none).
  void HandOver(QWidget *dialog);

  std::string directory_;
  QPointer<HelpWindow> window_;
};

} // namespace tav
