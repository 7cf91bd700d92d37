/*
 * Draws the border, caption and window-menu box around a viewport window and keeps that window
 * fitted inside them. The rectangle functions are shared by painting, layout and the mouse
 * handlers, so what is drawn and what reacts to a click stay in step. A resize of the frame passes
 * on to the client window, which then adjusts its view.
 */
#include "views/ui/viewport_frame.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include "views/ui/viewport_window.h"

namespace tav {

namespace {

const QColor kCaptionColour(0, 0, 128);
const QColor kFrameColour(192, 192, 192);

} // namespace

ViewportFrame::ViewportFrame(int slot, QWidget *parent)
    : QWidget(parent), client_(new ViewportWindow(slot, this)) {
  setMinimumSize(kMinimumSize, kMinimumSize);
  client_->setGeometry(ClientRectFor(size()));
  // The caption shows the client's title, so a new title repaints just that strip and not the
  // whole frame.
  connect(client_, &QWidget::windowTitleChanged, this,
          [this] { update(CaptionRect()); });
}

QRect ViewportFrame::CaptionRect() const {
  return QRect(kBorder, kBorder, std::max(width() - 2 * kBorder, 0),
               kCaptionHeight);
}

QRect ViewportFrame::MenuBoxRect() const {
  const QRect caption = CaptionRect();
  return QRect(caption.left(), caption.top(), kCaptionHeight, kCaptionHeight);
}

QRect ViewportFrame::ClientRectFor(QSize frameSize) {
  // A 100 x 100 frame leaves a client at (3, 21) of 94 x 76; the clamp keeps at least one pixel
  // when the frame is smaller than its decoration.
  return QRect(kBorder, kBorder + kCaptionHeight,
               std::max(frameSize.width() - 2 * kBorder, 1),
               std::max(frameSize.height() - 2 * kBorder - kCaptionHeight, 1));
}

void ViewportFrame::ShowWindowMenu() {
  // QRect::bottomLeft is still inside the box, so one more pixel puts the menu directly below it.
  // popup returns at once, without waiting for a choice.
  if (QMenu *menu = client_->WindowMenuWidget())
    menu->popup(mapToGlobal(MenuBoxRect().bottomLeft() + QPoint(0, 1)));
}

void ViewportFrame::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  const QRect all = rect();
  painter.fillRect(all, kFrameColour);
  painter.setPen(Qt::black);
  // A one-pixel pen draws a rectangle's right and bottom edges one pixel beyond its size, hence
  // the -1 to stay inside the widget.
  painter.drawRect(all.adjusted(0, 0, -1, -1));
  painter.setPen(Qt::white);
  painter.drawLine(1, 1, all.right() - 1, 1);
  painter.drawLine(1, 1, 1, all.bottom() - 1);

  const QRect caption = CaptionRect();
  painter.fillRect(caption, kCaptionColour);
  // The window-menu box: a bar on a grey square, as the stock box shows it.
  const QRect box = MenuBoxRect();
  painter.fillRect(box, kFrameColour);
  painter.setPen(Qt::black);
  painter.drawRect(box.adjusted(0, 0, -1, -1));
  const int barY = box.center().y();
  painter.fillRect(QRect(box.left() + 4, barY - 1, box.width() - 8, 3),
                   Qt::white);
  // The outline of 9 x 2 covers the same 10 x 3 pixels as the white fill, so only the inside of
  // the middle row stays white.
  painter.drawRect(QRect(box.left() + 4, barY - 1, box.width() - 9, 2));

  QFont font = painter.font();
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(Qt::white);
  // The text starts right of the box, and the title is shortened to this same width so that it
  // never runs under it.
  const QRect text = caption.adjusted(box.width() + 2, 0, -2, 0);
  painter.drawText(text, Qt::AlignCenter | Qt::TextSingleLine,
                   painter.fontMetrics().elidedText(
                       client_->windowTitle(), Qt::ElideRight, text.width()));
}

void ViewportFrame::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  client_->setGeometry(ClientRectFor(size()));
}

void ViewportFrame::mousePressEvent(QMouseEvent *event) {
  if (event->button() == Qt::LeftButton &&
      MenuBoxRect().contains(event->position().toPoint()))
    ShowWindowMenu();
}

void ViewportFrame::mouseDoubleClickEvent(QMouseEvent *event) {
  const QPoint at = event->position().toPoint();
  // The box is left out because a press there already opens the menu; the handler is optional, and
  // calling an empty std::function would throw.
  if (event->button() == Qt::LeftButton && CaptionRect().contains(at) &&
      !MenuBoxRect().contains(at) && onCaptionDoubleClick)
    onCaptionDoubleClick();
}

} // namespace tav
