#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>

#include <memory>
#include <optional>

#include "platform/device_context.h"
#include "platform/line_rasterizer.h"

namespace tav::platform::qt {

// A device context on a 32-bit image (a window's back buffer) or on a
// painter (owner-drawn buttons, printer pages). On an image, one-pixel lines
// and rectangle outlines go straight into the bits through the line
// rasterizer, and so do polygon fills, through the polygon filler, which
// fills the pixels QPainter fills; wider pens, XOR fills and text use
// QPainter, XOR through the raster engine's source-XOR-destination
// operation, never alpha XOR.
class QtDeviceContext : public DeviceContext {
public:
  // The image must be Format_RGB32 and outlive the context; its bits must not
  // be shared while the context lives.
  explicit QtDeviceContext(QImage &image);
  // The painter must be active for the context's lifetime.
  QtDeviceContext(QPainter &painter, int width, int height);
  ~QtDeviceContext() override;

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  // On an image with a one-pixel pen, the pen is looked at once for all the
  // lines.
  void Segments(std::span<const Point> ends) override;
  void Polygon(std::span<const Point> points) override;
  // On an image with the copy operation, the pen and brush are looked at
  // once for all the triangles.
  void Triangles(std::span<const std::array<Point, 3>> triangles) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void TextOut(int x, int y, std::string_view text) override;
  Point TextExtent(std::string_view text) const override;
  Pen SelectPen(const Pen &pen) override;
  StockBrush SelectBrush(StockBrush brush) override;
  RasterOp SetRasterOp(RasterOp op) override;
  Point SetViewportOrigin(Point origin) override;
  ColorRef SetTextColor(ColorRef color) override;
  BackgroundMode SetBackgroundMode(BackgroundMode mode) override;
  int DeviceWidth() const override { return width_; }
  int DeviceHeight() const override { return height_; }

  // Text uses this font (the application's by default on images, the
  // painter's own otherwise).
  void SetFont(const QFont &font);

private:
  bool Rasterizes() const;
  QPainter &Painter();
  void PreparePainter(bool withPen, bool withBrush);
  Point Device(Point logical) const {
    return {logical.x + origin_.x, logical.y + origin_.y};
  }

  QImage *image_ = nullptr;
  PixelSurface surface_;
  std::unique_ptr<QPainter> ownPainter_;
  QPainter *painter_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  std::optional<QFont> font_;

  Point position_;
  Pen pen_;
  StockBrush brush_ = StockBrush::White;
  // The colour of the brush, none for the hollow one.
  std::optional<ColorRef> brushColor_ = Rgb(255, 255, 255);
  RasterOp op_ = RasterOp::Copy;
  Point origin_;
  ColorRef textColor_ = Rgb(0, 0, 0);
  BackgroundMode backgroundMode_ = BackgroundMode::Opaque;
};

} // namespace tav::platform::qt
