#pragma once

#include <QWidget>

#include <functional>

namespace tav {

class ViewportWindow;

// The frame of a viewport window: a thick border and a caption with the
// window-menu box at its left and the view's title. The frame cannot be
// dragged and the caption does not move the window; a click on the box opens
// the window menu and a double click on the caption asks to toggle the
// maximised view. Its smallest size is 100 x 100.
class ViewportFrame : public QWidget {
  Q_OBJECT

public:
  static constexpr int kBorder = 3;
  static constexpr int kCaptionHeight = 18;
  static constexpr int kMinimumSize = 100;

  ViewportFrame(int slot, QWidget *parent = nullptr);

  ViewportWindow &Client() const { return *client_; }
  // The caption bar and the window-menu box, in frame coordinates.
  QRect CaptionRect() const;
  QRect MenuBoxRect() const;
  // The client rectangle a frame of this size leaves.
  static QRect ClientRectFor(QSize frameSize);

  // Opens the window menu below its box.
  void ShowWindowMenu();

  // A double click on the caption.
  std::function<void()> onCaptionDoubleClick;

protected:
  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
  ViewportWindow *client_;
};

} // namespace tav
