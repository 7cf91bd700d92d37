#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace tav::platform {

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point &, const Point &) = default;
};

// An RGB colour packed as 0x00BBGGRR.
using ColorRef = std::uint32_t;

constexpr ColorRef Rgb(int r, int g, int b) {
  return static_cast<ColorRef>((r & 0xFF) | ((g & 0xFF) << 8) |
                               ((b & 0xFF) << 16));
}
constexpr int RedOf(ColorRef c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(ColorRef c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(ColorRef c) { return static_cast<int>((c >> 16) & 0xFF); }

enum class PenStyle { Solid, Null };

struct Pen {
  PenStyle style = PenStyle::Solid;
  int width = 1;
  ColorRef color = Rgb(0, 0, 0);
  friend bool operator==(const Pen &, const Pen &) = default;
};

// The stock brushes, numbered as the settings store the background choice.
enum class StockBrush : int {
  White = 0,
  LightGray = 1,
  Gray = 2,
  DarkGray = 3,
  Black = 4,
  Hollow = 5,
};

// Copy draws the pen colour; Xor combines it with the pixels below, so that
// drawing the same thing twice restores them.
enum class RasterOp { Copy, Xor };

// Text is drawn on a box of the background colour (white) or on what is
// already there.
enum class BackgroundMode { Opaque, Transparent };

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  friend bool operator==(const Rect &, const Rect &) = default;
};

// Everything the core draws goes through a device context: a window, a
// printer page, a metafile or a test recorder. A new context has the black
// solid pen of width 1, the white brush, the copy operation and the origin at
// the top left corner.
class DeviceContext {
public:
  virtual ~DeviceContext() = default;

  virtual void MoveTo(int x, int y) = 0;
  // Draws from the current position to (x, y), the last pixel excluded, and
  // makes (x, y) the current position.
  virtual void LineTo(int x, int y) = 0;
  // Each pair of points in turn as MoveTo the first and LineTo the second,
  // for pictures of many lines.
  virtual void Segments(std::span<const Point> ends) {
    for (std::size_t i = 0; i + 1 < ends.size(); i += 2) {
      MoveTo(ends[i].x, ends[i].y);
      LineTo(ends[i + 1].x, ends[i + 1].y);
    }
  }
  // Outlined with the pen, filled with the brush.
  virtual void Polygon(std::span<const Point> points) = 0;
  // Each triangle in turn as Polygon draws it, for pictures of many.
  virtual void Triangles(std::span<const std::array<Point, 3>> triangles) {
    for (const std::array<Point, 3> &triangle : triangles)
      Polygon(triangle);
  }
  // Covers the pixels from (left, top) up to, not including, (right, bottom),
  // outline included.
  virtual void Rectangle(int left, int top, int right, int bottom) = 0;
  // (x, y) is the top left corner of the text.
  virtual void TextOut(int x, int y, std::string_view text) = 0;

  // Each Select and Set returns what was in force before.
  virtual Pen SelectPen(const Pen &pen) = 0;
  virtual StockBrush SelectBrush(StockBrush brush) = 0;
  virtual RasterOp SetRasterOp(RasterOp op) = 0;
  // Logical (0, 0) is drawn at this device point.
  virtual Point SetViewportOrigin(Point origin) = 0;
  // Black and opaque when a context is obtained.
  virtual ColorRef SetTextColor(ColorRef color) = 0;
  virtual BackgroundMode SetBackgroundMode(BackgroundMode mode) = 0;

  // Width (x) and height (y) of the text in the context's font, for placing
  // it; contexts that do not measure text answer (0, 0).
  virtual Point TextExtent(std::string_view text) const {
    (void)text;
    return {};
  }

  // Size of the drawing surface in device pixels.
  virtual int DeviceWidth() const = 0;
  virtual int DeviceHeight() const = 0;
};

} // namespace tav::platform
