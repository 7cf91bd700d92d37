#include "manipulation/ui/hotspot_widget.h"

#include <QMouseEvent>

#include "manipulation/hotspot_procedure.h"
#include "platform/cursor.h"
#include "platform/qt/cursors.h"
#include "platform/qt/qt_text.h"

namespace tav {

HotspotWidget::HotspotWidget(std::string className, int childId,
                             const HotspotTarget &target, QWidget *parent)
    : QWidget(parent), className_(std::move(className)), childId_(childId),
      target_(target) {
  // See-through: the viewport's picture shows under it.
  setAutoFillBackground(false);
  setAttribute(Qt::WA_NoSystemBackground);
  setMouseTracking(true);
  setCursor(platform::qt::CursorOfClass(className_));
  setWindowTitle(platform::qt::ToQString(className_));
  resize(0, 0);
  show();
}

platform::Point HotspotWidget::ParentPixel(const QMouseEvent &event) const {
  const QPoint p = event.position().toPoint() + pos();
  return {p.x(), p.y()};
}

// Only the left button belongs to the hot spot; the other buttons' presses,
// drags and releases go on to the viewport window below, for its view
// changes.
void HotspotWidget::mousePressEvent(QMouseEvent *event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  event->accept();
  if (attached_)
    HotspotLeftDown(this, target_, ParentPixel(*event));
}

void HotspotWidget::mouseMoveEvent(QMouseEvent *event) {
  const bool left = (event->buttons() & Qt::LeftButton) != 0;
  if (!left && event->buttons() != Qt::NoButton) {
    event->ignore();
    return;
  }
  event->accept();
  if (attached_)
    HotspotMouseMove(target_, ParentPixel(*event), left);
}

void HotspotWidget::mouseReleaseEvent(QMouseEvent *event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  event->accept();
  if (attached_)
    HotspotLeftUp(target_);
}

void HotspotWidget::mouseDoubleClickEvent(QMouseEvent *event) {
  // Not a second press: the double click alone opens the properties.
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  event->accept();
  if (attached_)
    HotspotDoubleClick(this, target_);
}

HotspotWidgetWindow::HotspotWidgetWindow(const HotspotTarget &target,
                                         HotspotWidget *widget)
    : HotspotWindow(target), widget_(widget) {}

HotspotWidgetWindow::~HotspotWidgetWindow() {
  if (!widget_)
    return;
  widget_->Detach();
  platform::ReleaseCaptureOf(widget_.data());
  widget_->hide();
  widget_->deleteLater();
}

void HotspotWidgetWindow::Placed() {
  if (!widget_)
    return;
  const platform::Rect &r = Rect();
  widget_->setGeometry(r.left, r.top, r.Width(), r.Height());
}

} // namespace tav
