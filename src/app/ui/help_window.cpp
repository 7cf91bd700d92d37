#include "app/ui/help_window.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "app/help_topics.h"
#include "platform/qt/qt_text.h"

namespace tav {

using platform::qt::ToQString;

HelpWindow::HelpWindow(std::string directory, QWidget *parent)
    : QWidget(parent, Qt::Window), directory_(std::move(directory)) {
  setWindowTitle(QStringLiteral("TAV Help"));
  resize(640, 560);
  browser_ = new QTextBrowser(this);
  browser_->setOpenExternalLinks(true);
  if (!directory_.empty())
    browser_->setSearchPaths({ToQString(directory_)});

  auto *contents = new QPushButton(QStringLiteral("&Contents"), this);
  auto *back = new QPushButton(QStringLiteral("&Back"), this);
  auto *forward = new QPushButton(QStringLiteral("&Forward"), this);
  back->setEnabled(false);
  forward->setEnabled(false);
  connect(contents, &QPushButton::clicked, this,
          [this] { ShowPage(kHelpContentsPage); });
  connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, back,
          &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward,
          &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
    const QString title = browser_->documentTitle();
    setWindowTitle(title.isEmpty() ? QStringLiteral("TAV Help")
                                   : QStringLiteral("TAV Help: ") + title);
  });

  // Escape closes the help as it closes a dialog; the window is kept for
  // the next topic.
  auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setContext(Qt::WindowShortcut);
  connect(escape, &QShortcut::activated, this, &QWidget::close);

  auto *buttons = new QHBoxLayout;
  buttons->addWidget(contents);
  buttons->addWidget(back);
  buttons->addWidget(forward);
  buttons->addStretch();
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(browser_);
}

HelpWindow::~HelpWindow() = default;

void HelpWindow::ShowPage(std::string_view page) {
  const QString path = ToQString(directory_) + ToQString(page);
  if (directory_.empty() || !QFileInfo(path).isFile()) {
    browser_->setSource(QUrl());
    browser_->setPlainText(
        QStringLiteral("The help pages of TAV are not installed: the folder "
                       "\"help\" beside the program is missing or does not "
                       "hold the page %1.")
            .arg(ToQString(page)));
    setWindowTitle(QStringLiteral("TAV Help"));
    return;
  }
  browser_->setSource(QUrl::fromLocalFile(path));
}

std::string HelpWindow::CurrentPage() const {
  const QUrl source = browser_->source();
  if (source.isEmpty())
    return {};
  return platform::qt::FromQString(QFileInfo(source.toLocalFile()).fileName());
}

QtHelpHandler::QtHelpHandler(std::string directory)
    : directory_(std::move(directory)) {}

QtHelpHandler::~QtHelpHandler() { delete window_.data(); }

void QtHelpHandler::Show(std::string_view file, std::string_view keyword) {
  if (!window_)
    window_ = new HelpWindow(directory_);
  window_->ShowPage(HelpPageFor(file, keyword));
  // A modal dialog blocks every window but its own: while one is open, the
  // help window becomes one of the dialog's, above it and usable.
  QWidget *modal = QApplication::activeModalWidget();
  if (modal && modal != window_ && window_->parentWidget() != modal) {
    HandOver(modal);
  } else if (!modal && window_->parentWidget()) {
    HandOver(nullptr);
  }
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void QtHelpHandler::HandOver(QWidget *dialog) {
  const QRect place = window_->geometry();
  QWidget *previous = window_->parentWidget();
  if (previous)
    previous->removeEventFilter(this);
  window_->setParent(dialog, Qt::Window);
  window_->setGeometry(place);
  // The help outlives the dialog: it is taken back before the dialog goes.
  if (dialog)
    dialog->installEventFilter(this);
}

bool QtHelpHandler::eventFilter(QObject *watched, QEvent *event) {
  if (window_ && watched == window_->parentWidget() &&
      (event->type() == QEvent::Hide || event->type() == QEvent::Close)) {
    const bool shown = window_->isVisible();
    HandOver(nullptr);
    if (shown)
      window_->show();
  }
  return false;
}

HelpWindow *QtHelpHandler::Window() const { return window_.data(); }

} // namespace tav
