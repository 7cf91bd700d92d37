#include "platform/qt/cursors.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

#include "platform/cursor.h"
#include "platform/window_class.h"

namespace tav::platform::qt {
namespace {

constexpr int kSize = 32;
constexpr int kCentre = 15;

// Draws the shape twice: a white border, then the black line on top, so the
// cursor shows on every background.
QCursor Drawn(const std::function<void(QPainterPath &)> &shape) {
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  QPainterPath path;
  shape(path);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.strokePath(path, QPen(Qt::white, 4, Qt::SolidLine, Qt::SquareCap));
  painter.strokePath(path, QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap));
  painter.end();
  return QCursor(pixmap, kCentre, kCentre);
}

void Arrowhead(QPainterPath &path, QPointF tip, QPointF back1, QPointF back2) {
  path.moveTo(back1);
  path.lineTo(tip);
  path.lineTo(back2);
}

// Four arrows from the centre: move in the plane.
QCursor PositionCursor() {
  return Drawn([](QPainterPath &p) {
    const double c = kCentre, r = 12, h = 4;
    p.moveTo(c - r, c);
    p.lineTo(c + r, c);
    p.moveTo(c, c - r);
    p.lineTo(c, c + r);
    Arrowhead(p, {c - r, c}, {c - r + h, c - h}, {c - r + h, c + h});
    Arrowhead(p, {c + r, c}, {c + r - h, c - h}, {c + r - h, c + h});
    Arrowhead(p, {c, c - r}, {c - h, c - r + h}, {c + h, c - r + h});
    Arrowhead(p, {c, c + r}, {c - h, c + r - h}, {c + h, c + r - h});
  });
}

// A cross hair with a small square: move one control point.
QCursor VertexPositionCursor() {
  return Drawn([](QPainterPath &p) {
    const double c = kCentre, r = 11, s = 3;
    p.moveTo(c - r, c);
    p.lineTo(c - s - 1, c);
    p.moveTo(c + s + 1, c);
    p.lineTo(c + r, c);
    p.moveTo(c, c - r);
    p.lineTo(c, c - s - 1);
    p.moveTo(c, c + s + 1);
    p.lineTo(c, c + r);
    p.addRect(c - s, c - s, 2 * s, 2 * s);
  });
}

// Three quarters of a circle ending in an arrow: turn.
QCursor RotateCursor() {
  return Drawn([](QPainterPath &p) {
    const double c = kCentre, r = 9;
    QRectF circle(c - r, c - r, 2 * r, 2 * r);
    p.arcMoveTo(circle, 90);
    p.arcTo(circle, 90, 270);
    Arrowhead(p, {c + r, c}, {c + r - 4, c - 4}, {c + r + 4, c - 4});
  });
}

// A diagonal double arrow with a box at its foot: stretch along an axis.
QCursor ScaleCursor() {
  return Drawn([](QPainterPath &p) {
    const double c = kCentre, r = 10, h = 5;
    p.moveTo(c - r, c + r);
    p.lineTo(c + r, c - r);
    Arrowhead(p, {c + r, c - r}, {c + r - h, c - r}, {c + r, c - r + h});
    Arrowhead(p, {c - r, c + r}, {c - r + h, c + r}, {c - r, c + r - h});
    p.addRect(c - 3, c - 3, 6, 6);
  });
}

} // namespace

QCursor CursorNamed(std::string_view name) {
  namespace n = cursor_names;
  if (name == n::kPosition)
    return PositionCursor();
  if (name == n::kVertexPosition)
    return VertexPositionCursor();
  if (name == n::kRotate)
    return RotateCursor();
  if (name == n::kScale)
    return ScaleCursor();
  if (name == n::kWait)
    return QCursor(Qt::WaitCursor);
  if (name == n::kSizeNeSw)
    return QCursor(Qt::SizeBDiagCursor);
  if (name == n::kUpArrow)
    return QCursor(Qt::UpArrowCursor);
  return QCursor(Qt::ArrowCursor);
}

QCursor CursorOfClass(std::string_view className) {
  return CursorNamed(ClassCursor(className));
}

} // namespace tav::platform::qt
