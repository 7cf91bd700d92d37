/*
 * Draws lines, polygons, rectangles and text on an image or on a painter handed in. Drawing calls
 * shift logical points by the viewport origin and then take one of two paths: with an image and a
 * pen of at most one pixel, the rasterizers write into the image's bits; otherwise, and for text,
 * a QPainter draws. An image's painter is opened on first use and kept until the context ends, and
 * both paths work on the same memory. Selecting a pen, brush or mode just stores it; the painter
 * is told right before it draws.
 */
#include "platform/qt/qt_device_context.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPolygon>

#include <array>
#include <vector>

#include "platform/polygon_filler.h"
#include "platform/qt/qt_text.h"
#include "platform/triangle_raster.h"
#include "platform/window_class.h"

namespace tav::platform::qt {
namespace {

// Polygons of up to this many points need no allocation.
constexpr std::size_t kInlinePolygon = 16;

// The Xor mode combines the bits of the pixel values, so drawing the same thing twice brings back
// what was there.
QPainter::CompositionMode ModeOf(RasterOp op) {
  return op == RasterOp::Xor ? QPainter::RasterOp_SourceXorDestination
                             : QPainter::CompositionMode_SourceOver;
}

} // namespace

QtDeviceContext::QtDeviceContext(QImage &image)
    : image_(&image), width_(image.width()), height_(image.height()) {
  // Taking the bits first makes the image unshared, so that the painter
  // opened later works on the same memory.
  surface_.pixels = reinterpret_cast<std::uint32_t *>(image.bits());
  surface_.width = image.width();
  surface_.height = image.height();
  // The stride counts pixels, not bytes: at 4 bytes a pixel, a row of 400 bytes gives 100.
  surface_.stride = static_cast<int>(image.bytesPerLine() / 4);
}

QtDeviceContext::QtDeviceContext(QPainter &painter, int width, int height)
    : painter_(&painter), width_(width), height_(height) {
  // The painter belongs to the caller; the destructor's restore undoes the pens, fonts and modes
  // set in between.
  painter.save();
}

QtDeviceContext::~QtDeviceContext() {
  // Once an image's painter is open, painter_ points to it too, so ownPainter_ is tested first.
  // Only a painter handed in has a saved state to restore.
  if (ownPainter_)
    ownPainter_->end();
  else if (painter_)
    painter_->restore();
}

void QtDeviceContext::SetFont(const QFont &font) { font_ = font; }

// The pen's width decides for fills as well, even when the pen's style is Null: a wide pen sends
// both the fill and the outline to the painter. Width 0 counts as one pixel.
bool QtDeviceContext::Rasterizes() const {
  return image_ != nullptr && pen_.width <= 1;
}

QPainter &QtDeviceContext::Painter() {
  if (painter_ == nullptr) {
    ownPainter_ = std::make_unique<QPainter>(image_);
    painter_ = ownPainter_.get();
  }
  return *painter_;
}

// The painter keeps whatever the last call left in it, such as TextOut's pen and composition mode,
// so everything a shape depends on is set again here.
void QtDeviceContext::PreparePainter(bool withPen, bool withBrush) {
  QPainter &painter = Painter();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setCompositionMode(ModeOf(op_));
  if (withPen && pen_.style == PenStyle::Solid) {
    QPen pen(ToQColor(pen_.color));
    // Width 0 is Qt's cosmetic pen, one pixel wide under any transformation of the painter.
    pen.setWidth(pen_.width <= 1 ? 0 : pen_.width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
  } else {
    painter.setPen(Qt::NoPen);
  }
  const std::optional<ColorRef> &fill = brushColor_;
  if (withBrush && fill)
    painter.setBrush(ToQColor(*fill));
  else
    painter.setBrush(Qt::NoBrush);
}

void QtDeviceContext::MoveTo(int x, int y) { position_ = {x, y}; }

void QtDeviceContext::LineTo(int x, int y) {
  Point from = Device(position_);
  Point to = Device({x, y});
  // The position moves even if the pen draws nothing. It is kept in logical coordinates, so a
  // viewport origin set before the next LineTo shifts its starting point too.
  position_ = {x, y};
  if (pen_.style == PenStyle::Null)
    return;
  if (Rasterizes()) {
    RasterLine(surface_, from, to, PixelOf(pen_.color), op_);
    return;
  }
  PreparePainter(true, false);
  if (pen_.width <= 1) {
    // A cosmetic line also covers its end pixel; stop one step short of it
    // along the major axis as the rasterizer does.
    QLineF line(from.x, from.y, to.x, to.y);
    // This also keeps a line of no length from dividing by zero below. From (0, 0) to (10, 0) the
    // length is 10, and the line is drawn 0.9 of the way, to (9, 0).
    if (line.length() < 1)
      return;
    painter_->drawLine(QLineF(line.p1(), line.pointAt(1 - 1 / line.length())));
  } else {
    painter_->drawLine(from.x, from.y, to.x, to.y);
  }
}

void QtDeviceContext::Segments(std::span<const Point> ends) {
  if (ends.size() < 2 || !Rasterizes() || pen_.style == PenStyle::Null) {
    DeviceContext::Segments(ends);
    return;
  }
  const std::uint32_t pixel = PixelOf(pen_.color);
  // Clearing the lowest bit drops a last point without a partner: 5 points give 4, that is two
  // lines.
  const std::size_t n = ends.size() & ~std::size_t{1};
  for (std::size_t i = 0; i < n; i += 2) {
    // A line of no length draws nothing.
    if (!(ends[i] == ends[i + 1]))
      RasterLine(surface_, Device(ends[i]), Device(ends[i + 1]), pixel, op_);
  }
  // The position ends at the last point of a pair, as if each line had been drawn by MoveTo and
  // LineTo. At least two points are certain here, so n - 1 is a valid index.
  position_ = ends[n - 1];
}

void QtDeviceContext::Polygon(std::span<const Point> points) {
  if (points.size() < 2)
    return;
  // Called just where the painter draws, so a polygon the filler manages builds no QPolygon.
  const auto painterPolygon = [&] {
    QPolygon polygon;
    for (const Point &p : points) {
      Point d = Device(p);
      polygon << QPoint(d.x, d.y);
    }
    return polygon;
  };
  if (Rasterizes()) {
    // The fill straight into the bits with the painter's own pixels, the
    // outline exactly by the rasterizer: no painter state is set for a
    // polygon. XOR fills and coordinates beyond the filler's reach are left
    // to the painter.
    if (brushColor_) {
      bool filled = false;
      if (op_ == RasterOp::Copy) {
        std::array<Point, kInlinePolygon> inlinePoints;
        std::vector<Point> morePoints;
        std::span<Point> device = inlinePoints;
        if (points.size() > inlinePoints.size()) {
          morePoints.resize(points.size());
          device = morePoints;
        }
        // The inline array always spans 16 points; a triangle must pass on only its first 3, not
        // the unused rest.
        device = device.first(points.size());
        for (std::size_t i = 0; i < points.size(); ++i)
          device[i] = Device(points[i]);
        filled =
            RasterFillPolygon(surface_, device, PixelOf(*brushColor_), op_);
      }
      if (!filled) {
        PreparePainter(false, true);
        painter_->drawPolygon(painterPolygon());
      }
    }
    if (pen_.style == PenStyle::Solid) {
      std::uint32_t pixel = PixelOf(pen_.color);
      // The remainder closes the outline: with 3 points, the side from point 2 goes to (2 + 1) % 3
      // = 0. The outline comes after the fill so that it stays on top.
      for (std::size_t i = 0; i < points.size(); ++i)
        RasterLine(surface_, Device(points[i]),
                   Device(points[(i + 1) % points.size()]), pixel, op_);
    }
    return;
  }
  PreparePainter(true, true);
  painter_->drawPolygon(painterPolygon());
}

void QtDeviceContext::Triangles(
    std::span<const std::array<Point, 3>> triangles) {
  if (!Rasterizes() || op_ != RasterOp::Copy) {
    DeviceContext::Triangles(triangles);
    return;
  }
  const bool outline = pen_.style == PenStyle::Solid;
  const std::uint32_t penPixel = PixelOf(pen_.color);
  // The 0 for a hollow brush is never drawn, because both uses below test brushColor_ first.
  const std::uint32_t fillPixel = brushColor_ ? PixelOf(*brushColor_) : 0;
  // All at once where the filler reaches every triangle; else one by one,
  // with the painter for those beyond its reach.
  if (RasterTriangles(surface_, triangles, origin_,
                      brushColor_ ? std::optional(fillPixel) : std::nullopt,
                      outline ? std::optional(penPixel) : std::nullopt))
    return;
  // Each triangle gets its fill and outline before the next begins, so where triangles overlap,
  // the later one covers the outline of the earlier.
  for (const std::array<Point, 3> &triangle : triangles) {
    const std::array<Point, 3> device{Device(triangle[0]), Device(triangle[1]),
                                      Device(triangle[2])};
    if (brushColor_ &&
        !RasterFillTriangle(surface_, device, fillPixel, RasterOp::Copy)) {
      PreparePainter(false, true);
      painter_->drawPolygon(QPolygon({QPoint(device[0].x, device[0].y),
                                      QPoint(device[1].x, device[1].y),
                                      QPoint(device[2].x, device[2].y)}));
    }
    if (outline) {
      // A side of no length draws nothing.
      for (std::size_t k = 0; k < 3; ++k) {
        const Point &from = device[k];
        const Point &to = device[(k + 1) % 3];
        if (!(from == to))
          RasterLine(surface_, from, to, penPixel, RasterOp::Copy);
      }
    }
  }
}

// The corners may come in either order. The right and bottom edges lie outside the shape, so (0,
// 0) to (10, 5) covers 10 by 5 pixels, and equal edges draw nothing.
void QtDeviceContext::Rectangle(int left, int top, int right, int bottom) {
  Point a = Device({left, top});
  Point b = Device({right, bottom});
  Rect rect{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
            std::max(a.y, b.y)};
  if (rect.Width() <= 0 || rect.Height() <= 0)
    return;
  const std::optional<ColorRef> &fill = brushColor_;
  bool outline = pen_.style == PenStyle::Solid;
  if (Rasterizes()) {
    if (fill) {
      // With an outline the fill keeps one pixel away from each edge, so no pixel gets both. Under
      // Xor the two colours would otherwise mix along the frame.
      Rect inner = outline ? Rect{rect.left + 1, rect.top + 1, rect.right - 1,
                                  rect.bottom - 1}
                           : rect;
      RasterFillRect(surface_, inner, PixelOf(*fill), op_);
    }
    if (outline)
      RasterFrameRect(surface_, rect, PixelOf(pen_.color), op_);
    return;
  }
  PreparePainter(true, true);
  // QPainter's one-pixel outline reaches one pixel past the given width and height: for a
  // rectangle 10 wide, a width of 9 covers columns 0 to 9. A fill without an outline needs the
  // full size.
  if (outline && pen_.width <= 1)
    painter_->drawRect(rect.left, rect.top, rect.Width() - 1,
                       rect.Height() - 1);
  else
    painter_->drawRect(rect.left, rect.top, rect.Width(), rect.Height());
}

void QtDeviceContext::TextOut(int x, int y, std::string_view text) {
  QPainter &painter = Painter();
  // An image's own painter still holds the font of the last TextOut, perhaps altered for Xor, so
  // the application's font is asked for instead. A painter handed in supplies its own font.
  QFont font = font_         ? *font_
               : ownPainter_ ? QApplication::font()
                             : painter.font();
  // Smoothed edges are blended colours; plain pixels let a second Xor drawing remove the text.
  if (op_ == RasterOp::Xor)
    font.setStyleStrategy(QFont::NoAntialias);
  painter.setFont(font);
  painter.setCompositionMode(ModeOf(op_));
  QString string = ToQString(text);
  QFontMetrics metrics(font);
  Point at = Device({x, y});
  QRect box(at.x, at.y, metrics.horizontalAdvance(string), metrics.height());
  if (backgroundMode_ == BackgroundMode::Opaque)
    painter.fillRect(box, Qt::white);
  painter.setPen(ToQColor(textColor_));
  // y is the top of the text while drawText expects the baseline, hence the ascent.
  painter.drawText(at.x, at.y + metrics.ascent(), string);
}

Point QtDeviceContext::TextExtent(std::string_view text) const {
  // The font TextOut would take (an image context paints with its own
  // painter, made on first use).
  const QFont font = font_                        ? *font_
                     : (ownPainter_ || !painter_) ? QApplication::font()
                                                  : painter_->font();
  const QFontMetrics metrics(font);
  return {metrics.horizontalAdvance(ToQString(text)), metrics.height()};
}

Pen QtDeviceContext::SelectPen(const Pen &pen) {
  Pen previous = pen_;
  pen_ = pen;
  return previous;
}

// The colour is looked up once here, and the drawing methods read only brushColor_; the two fields
// must change together.
StockBrush QtDeviceContext::SelectBrush(StockBrush brush) {
  StockBrush previous = brush_;
  brush_ = brush;
  brushColor_ = StockBrushColor(brush);
  return previous;
}

RasterOp QtDeviceContext::SetRasterOp(RasterOp op) {
  RasterOp previous = op_;
  op_ = op;
  return previous;
}

Point QtDeviceContext::SetViewportOrigin(Point origin) {
  Point previous = origin_;
  origin_ = origin;
  return previous;
}

ColorRef QtDeviceContext::SetTextColor(ColorRef color) {
  ColorRef previous = textColor_;
  textColor_ = color;
  return previous;
}

BackgroundMode QtDeviceContext::SetBackgroundMode(BackgroundMode mode) {
  BackgroundMode previous = backgroundMode_;
  backgroundMode_ = mode;
  return previous;
}

} // namespace tav::platform::qt
