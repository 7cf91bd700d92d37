#include "app/ui/main_window.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QShortcut>

#include "app/main_menu.h"
#include "app/message_bar_layout.h"
#include "app/ui/message_bar.h"
#include "platform/qt/qt_menu.h"
#include "platform/qt/qt_text.h"
#include "platform/registered_messages.h"
#include "platform/window_class.h"
#include "views/ui/viewing_area.h"

namespace tav {
namespace {

constexpr std::string_view kToolboxClass = "Toolbox";

QRect ToQRect(const platform::Rect &r) {
  return QRect(r.left, r.top, r.Width(), r.Height());
}

// The toolbox column until the toolbox exists.
class EmptyToolbox : public QWidget {
public:
  explicit EmptyToolbox(QWidget *parent) : QWidget(parent) {
    setAutoFillBackground(true);
  }
};

} // namespace

// The client area lays its three children out whenever it changes size.
class MainWindow::ClientArea : public QWidget {
public:
  ClientArea(MainWindow &owner, QWidget *parent)
      : QWidget(parent), owner_(owner) {}

protected:
  void resizeEvent(QResizeEvent *event) override {
    QWidget::resizeEvent(event);
    owner_.LayOutChildren();
  }

private:
  MainWindow &owner_;
};

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent), window_(this, std::string(platform::kAppTitle)),
      commands_(*this) {
  window_.SetMessageHandler([this](unsigned message, platform::WParam wParam,
                                   platform::LParam lParam) {
    return OnMessage(message, wParam, lParam);
  });
  // Registers the fifteen messages.
  (void)platform::AppMessages();
  setMinimumSize(MainWindowLayout::kMinimumWidth,
                 MainWindowLayout::kMinimumHeight);

  client_ = new ClientArea(*this, this);
  setCentralWidget(client_);
  viewingArea_ = new ViewingArea(client_);
  viewingArea_->SetScenePathSource([this] { return commands_.ScenePath(); });
  messageBar_ = new tav::MessageBar(client_);
  toolbox_ = new EmptyToolbox(client_);
  toolboxWindow_ = std::make_unique<platform::qt::WidgetWindow>(
      toolbox_, std::string(kToolboxClass));

  menu_ = std::make_unique<platform::qt::QtMenu>(
      menuBar(), MainMenuTemplate(),
      [this](int command) { commands_.Execute(command); });
  SetMainMenu(menu_.get());
  accelerators_ = platform::qt::InstallAccelerators(
      this, MainAccelerators(),
      [this](int command) { commands_.ExecuteAccelerator(command); });

  LayOutChildren();
  commands_.Start();
}

MainWindow::~MainWindow() {
  if (TheMainMenu() == menu_.get())
    SetMainMenu(nullptr);
}

QWidget *MainWindow::ViewingAreaWidget() const { return viewingArea_; }

platform::Menu &MainWindow::Menu() { return *menu_; }

platform::MessageTarget *MainWindow::MessageBar() {
  return messageBar_->Handle();
}

void MainWindow::SetTitle(const std::string &title) {
  setWindowTitle(platform::qt::ToQString(title));
}

void MainWindow::TakeFocus() {
  activateWindow();
  setFocus();
}

void MainWindow::RepaintViewingArea() {
  // The views draw into their windows' back buffers, so a repaint draws the
  // scene anew rather than copying the old pictures.
  viewingArea_->RepaintViews();
}

void MainWindow::LayOutChildren() {
  if (!client_)
    return;
  const MainWindowLayout layout =
      LayMainWindowOut(client_->width(), client_->height());
  if (viewingArea_)
    viewingArea_->setGeometry(ToQRect(layout.viewingArea));
  if (toolbox_)
    toolbox_->setGeometry(ToQRect(layout.toolbox));
  if (messageBar_)
    messageBar_->setGeometry(ToQRect(layout.messageBar));
}

void MainWindow::BringToFront() {
  if (isMinimized())
    showMaximized();
  show();
  raise();
  activateWindow();
}

platform::LResult MainWindow::OnMessage(unsigned message, platform::WParam,
                                        platform::LParam lParam) {
  const auto &messages = platform::AppMessages();
  if (message == messages.selectionChanged) {
    commands_.OnSelectionChanged();
    return 1;
  }
  if (message == messages.vectorFound) {
    if (const auto *point = platform::FromLParam<const Vector3>(lParam))
      commands_.OnVectorFound(*point);
    return 1;
  }
  return 0;
}

void MainWindow::closeEvent(QCloseEvent *event) {
  if (closed_) {
    event->accept();
    return;
  }
  if (!commands_.ConfirmClose()) {
    event->ignore();
    return;
  }
  closed_ = true;
  commands_.OnDestroy();
  event->accept();
  if (onClosed)
    onClosed();
}

} // namespace tav
