/*
 * Keeps a window's picture in an image and copies it to the screen in paintEvent. Two flags and a
 * counter steer this: paintPending_ asks for a new picture, while painting_ and openContexts_ stop
 * the image from being replaced under a context that draws into it. Sizing and update() run on the
 * calling thread, and only PaintIntoImage is spread over worker threads, so FitImage must come
 * before it.
 */
#include "platform/qt/buffered_window.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPointer>

#include <functional>

#include "platform/piece_workers.h"

#include "platform/qt/cursors.h"
#include "platform/qt/qt_device_context.h"
#include "platform/qt/qt_text.h"
#include "platform/window_class.h"

namespace tav::platform::qt {
namespace {

// Windows painted at a time, each on a thread of its own.
constexpr unsigned kMaxThreads = 8;

} // namespace

// A context outside painting: when it goes, the screen is refreshed.
class BufferedWindow::WindowContext : public QtDeviceContext {
public:
  explicit WindowContext(BufferedWindow &window)
      : QtDeviceContext(window.image_), window_(&window) {
    ++window.openContexts_;
  }
  ~WindowContext() override {
    // The guarded pointer turns null if the window was destroyed before its context.
    if (window_) {
      --window_->openContexts_;
      window_->update();
    }
  }

private:
  QPointer<BufferedWindow> window_;
};

BufferedWindow::BufferedWindow(std::string className, QWidget *parent)
    : QWidget(parent), className_(std::move(className)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(CursorOfClass(className_));
  RegisterWindow(this);
  FitImage();
}

BufferedWindow::~BufferedWindow() = default;

std::string BufferedWindow::Title() const { return FromQString(windowTitle()); }

void BufferedWindow::FitImage() {
  // The image keeps its size while contexts draw into it.
  if (openContexts_ > 0 || painting_)
    return;
  // A widget of 0 by 40 gets an image of 1 by 40, since an empty image can't be painted on.
  QSize size = this->size().expandedTo(QSize(1, 1));
  if (image_.size() == size)
    return;
  image_ = QImage(size, QImage::Format_RGB32);
  image_.fill(Qt::white);
  // The new image is blank, so the old picture has to be drawn again.
  paintPending_ = true;
}

std::unique_ptr<DeviceContext> BufferedWindow::GetDC() {
  FitImage();
  return std::make_unique<WindowContext>(*this);
}

void BufferedWindow::Invalidate() {
  paintPending_ = true;
  update();
}

void BufferedWindow::RedrawNow() {
  FitImage();
  PaintIntoImage();
  update();
}

void BufferedWindow::RedrawTogether(std::span<BufferedWindow *const> windows) {
  for (BufferedWindow *window : windows)
    window->FitImage();
  PaintTogether(windows);
  for (BufferedWindow *window : windows)
    window->update();
}

void BufferedWindow::PaintTogether(std::span<BufferedWindow *const> windows) {
  ForEachOnThreads(windows.size(), kMaxThreads,
                   [&](std::size_t i) { windows[i]->PaintIntoImage(); });
}

void BufferedWindow::PaintDue() {
  // This window stays at index 0, which lets the last loop skip it.
  std::vector<BufferedWindow *> due{this};
  if (paintGroup_) {
    for (BufferedWindow *other : *paintGroup_) {
      // Windows that are being painted or have an open context are left out because their image is
      // in use; they stay pending.
      if (other == this || !other->isVisible() || other->painting_ ||
          other->openContexts_ > 0)
        continue;
      other->FitImage();
      if (other->paintPending_)
        due.push_back(other);
    }
  }
  if (due.size() == 1) {
    PaintIntoImage();
    return;
  }
  PaintTogether(due);
  // The others show their new pictures when their own repaints come.
  for (std::size_t i = 1; i < due.size(); ++i)
    due[i]->update();
}

void BufferedWindow::PaintIntoImage() {
  if (painting_)
    return;
  painting_ = true;
  // Cleared before OnPaint, so an Invalidate made during painting still leads to another repaint.
  paintPending_ = false;
  if (std::optional<ColorRef> erase =
          StockBrushColor(ClassBackground(className_)))
    image_.fill(ToQColor(*erase));
  {
    // The inner scope ends the context before painting_ allows the image to be replaced.
    QtDeviceContext dc(image_);
    OnPaint(dc);
  }
  painting_ = false;
}

void BufferedWindow::paintEvent(QPaintEvent *event) {
  FitImage();
  if (paintPending_ && !painting_)
    PaintDue();
  QPainter painter(this);
  painter.drawImage(event->rect(), image_, event->rect());
}

void BufferedWindow::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  FitImage();
  // Set even when FitImage kept the old image because a context is open; the next paintEvent then
  // tries the size again.
  paintPending_ = true;
}

} // namespace tav::platform::qt
