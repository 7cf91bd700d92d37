#pragma once

#include <string>
#include <vector>

#include "platform/device_context.h"

namespace tav::platform {

// Keeps every call in order, as text, for exact assertions on what was drawn;
// the lines drawn are also kept as segments with the pen and raster
// operation they were drawn with, in logical coordinates.
class RecordingDeviceContext : public DeviceContext {
public:
  struct Segment {
    Point from;
    Point to;
    Pen pen;
    RasterOp op;
  };

  explicit RecordingDeviceContext(int width = 640, int height = 480)
      : width_(width), height_(height) {}

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Polygon(std::span<const Point> points) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void TextOut(int x, int y, std::string_view text) override;
  Pen SelectPen(const Pen &pen) override;
  StockBrush SelectBrush(StockBrush brush) override;
  RasterOp SetRasterOp(RasterOp op) override;
  Point SetViewportOrigin(Point origin) override;
  ColorRef SetTextColor(ColorRef color) override;
  BackgroundMode SetBackgroundMode(BackgroundMode mode) override;
  int DeviceWidth() const override { return width_; }
  int DeviceHeight() const override { return height_; }

  // Calls such as "MoveTo 1 2", "LineTo 3 4", "Pen solid 1 #ff0000",
  // "Brush 1", "Rop xor", "Origin 5 6", "Polygon 0 0 10 0 10 10",
  // "Rectangle 0 0 5 5", "Text 3 4 hello", "TextColor #4b4b5a",
  // "BkMode transparent".
  const std::vector<std::string> &Calls() const { return calls_; }
  const std::vector<Segment> &Segments() const { return segments_; }
  void Clear();

  Pen CurrentPen() const { return pen_; }
  StockBrush CurrentBrush() const { return brush_; }
  RasterOp CurrentRasterOp() const { return op_; }
  Point ViewportOrigin() const { return origin_; }
  ColorRef CurrentTextColor() const { return textColor_; }
  BackgroundMode CurrentBackgroundMode() const { return backgroundMode_; }

private:
  int width_;
  int height_;
  Point position_;
  Pen pen_;
  StockBrush brush_ = StockBrush::White;
  RasterOp op_ = RasterOp::Copy;
  Point origin_;
  ColorRef textColor_ = Rgb(0, 0, 0);
  BackgroundMode backgroundMode_ = BackgroundMode::Opaque;
  std::vector<std::string> calls_;
  std::vector<Segment> segments_;
};

} // namespace tav::platform
