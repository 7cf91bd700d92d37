#include "app/ui/help_window.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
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

QtHelpHandler::~QtHelpHandler() = default;

void QtHelpHandler::Show(std::string_view file, std::string_view keyword) {
  if (!window_)
    window_ = std::make_unique<HelpWindow>(directory_);
  window_->ShowPage(HelpPageFor(file, keyword));
  window_->show();
  window_->raise();
  window_->activateWindow();
}

HelpWindow *QtHelpHandler::Window() const { return window_.get(); }

} // namespace tav
