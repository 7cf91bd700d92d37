#pragma once

#include <QImage>
#include <QWidget>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/drawing_window.h"
#include "platform/qt/widget_window.h"

namespace tav::platform::qt {

// A window that can be drawn on at any time. It keeps its picture in a
// back-buffer image: painting (OnPaint) and contexts from GetDC draw into
// the image, and the screen is refreshed from it. The paint context first
// erases the image with the class background; a context from GetDC draws
// over what is there and schedules the refresh when it is destroyed. Qt's
// own repaints (uncovering, for instance) only copy the image. The cursor is
// the class cursor.
class BufferedWindow : public QWidget,
                       public DrawingWindow,
                       public WidgetProvider {
  Q_OBJECT

public:
  explicit BufferedWindow(std::string className, QWidget *parent = nullptr);
  ~BufferedWindow() override;

  std::string ClassName() const override { return className_; }
  std::string Title() const override;
  QWidget *ProvidedWidget() const override {
    return const_cast<BufferedWindow *>(this);
  }

  std::unique_ptr<DeviceContext> GetDC() override;
  void Invalidate() override;
  void RedrawNow() override;
  int ClientWidth() const override { return width(); }
  int ClientHeight() const override { return height(); }

  // RedrawNow for each window, their pictures drawn at the same time on
  // several threads: for windows whose OnPaint only reads what it shares
  // with the others (views of one scene that nothing changes meanwhile)
  // and sets no cursor.
  static void RedrawTogether(std::span<BufferedWindow *const> windows);
  // The windows painted together: when one of them is painted, those of
  // the group that wait for a repaint too are painted with it, each on a
  // thread of its own (the same conditions as for RedrawTogether). Null
  // leaves the group; the group must outlive the window's place in it.
  void SetPaintGroup(const std::vector<BufferedWindow *> *group) {
    paintGroup_ = group;
  }

  // The picture as it is now.
  const QImage &Image() const { return image_; }
  // Whether a repaint is due.
  bool PaintPending() const { return paintPending_; }

protected:
  // Paints the whole client area into the erased image.
  virtual void OnPaint(DeviceContext &dc) { (void)dc; }

  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

private:
  class WindowContext;

  void FitImage();
  void PaintIntoImage();
  // Paints this window's picture and those of its group that are due.
  void PaintDue();
  static void PaintTogether(std::span<BufferedWindow *const> windows);

  std::string className_;
  QImage image_;
  bool paintPending_ = true;
  bool painting_ = false;
  int openContexts_ = 0;
  const std::vector<BufferedWindow *> *paintGroup_ = nullptr;
};

} // namespace tav::platform::qt
