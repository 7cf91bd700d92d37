/*
 * Records drawing calls as lines of text instead of painting them; LineTo also stores a segment
 * with the pen and raster op then selected. The setters swap in the new value and return the old
 * one, so a caller can restore state by passing it back, which is recorded as a further call.
 * Coordinates are written as passed, without the viewport origin added.
 */
#include "platform/recording_device_context.h"

#include <cstdio>

namespace tav::platform {
namespace {

std::string ColourText(ColorRef color) {
  // Eight bytes hold '#', six hex digits and the terminating zero: red 255, green 128, blue 0
  // gives "#ff8000".
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", RedOf(color),
                GreenOf(color), BlueOf(color));
  return text;
}

std::string PenText(const Pen &pen) {
  return std::string("Pen ") +
         (pen.style == PenStyle::Solid ? "solid " : "null ") +
         std::to_string(pen.width) + " " + ColourText(pen.color);
}

} // namespace

void RecordingDeviceContext::MoveTo(int x, int y) {
  position_ = {x, y};
  calls_.push_back("MoveTo " + std::to_string(x) + " " + std::to_string(y));
}

void RecordingDeviceContext::LineTo(int x, int y) {
  // The segment is stored before the position moves because it starts at the old one: MoveTo(0,
  // 0), LineTo(5, 0), LineTo(5, 5) gives (0,0)-(5,0) and (5,0)-(5,5).
  segments_.push_back({position_, {x, y}, pen_, op_});
  position_ = {x, y};
  calls_.push_back("LineTo " + std::to_string(x) + " " + std::to_string(y));
}

void RecordingDeviceContext::Polygon(std::span<const Point> points) {
  std::string call = "Polygon";
  for (const Point &p : points)
    call += " " + std::to_string(p.x) + " " + std::to_string(p.y);
  calls_.push_back(std::move(call));
}

void RecordingDeviceContext::Rectangle(int left, int top, int right,
                                       int bottom) {
  calls_.push_back("Rectangle " + std::to_string(left) + " " +
                   std::to_string(top) + " " + std::to_string(right) + " " +
                   std::to_string(bottom));
}

void RecordingDeviceContext::TextOut(int x, int y, std::string_view text) {
  calls_.push_back("Text " + std::to_string(x) + " " + std::to_string(y) + " " +
                   std::string(text));
}

Pen RecordingDeviceContext::SelectPen(const Pen &pen) {
  Pen previous = pen_;
  pen_ = pen;
  calls_.push_back(PenText(pen));
  return previous;
}

StockBrush RecordingDeviceContext::SelectBrush(StockBrush brush) {
  StockBrush previous = brush_;
  brush_ = brush;
  calls_.push_back("Brush " + std::to_string(static_cast<int>(brush)));
  return previous;
}

RasterOp RecordingDeviceContext::SetRasterOp(RasterOp op) {
  RasterOp previous = op_;
  op_ = op;
  // Any op other than Xor is recorded as "Rop copy".
  calls_.push_back(op == RasterOp::Xor ? "Rop xor" : "Rop copy");
  return previous;
}

Point RecordingDeviceContext::SetViewportOrigin(Point origin) {
  Point previous = origin_;
  origin_ = origin;
  calls_.push_back("Origin " + std::to_string(origin.x) + " " +
                   std::to_string(origin.y));
  return previous;
}

ColorRef RecordingDeviceContext::SetTextColor(ColorRef color) {
  ColorRef previous = textColor_;
  textColor_ = color;
  calls_.push_back("TextColor " + ColourText(color));
  return previous;
}

BackgroundMode RecordingDeviceContext::SetBackgroundMode(BackgroundMode mode) {
  BackgroundMode previous = backgroundMode_;
  backgroundMode_ = mode;
  calls_.push_back(mode == BackgroundMode::Transparent ? "BkMode transparent"
                                                       : "BkMode opaque");
  return previous;
}

void RecordingDeviceContext::Clear() {
  // Only the recordings go; position, pen and the other selected state stay, so a following LineTo
  // starts where the last one ended.
  calls_.clear();
  segments_.clear();
}

} // namespace tav::platform
