#include "views/ui/svg_device_context.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/window_class.h"

namespace tav {

namespace {

std::string ColourText(platform::ColorRef c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", platform::RedOf(c),
                platform::GreenOf(c), platform::BlueOf(c));
  return text;
}

std::string Number(int v) { return std::to_string(v); }

// Text content with the characters XML reserves escaped.
std::string Escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
    case '&':
      out += "&amp;";
      break;
    case '<':
      out += "&lt;";
      break;
    case '>':
      out += "&gt;";
      break;
    case '"':
      out += "&quot;";
      break;
    default:
      out += c;
    }
  }
  return out;
}

} // namespace

SvgDeviceContext::SvgDeviceContext(int width, int height,
                                   std::optional<platform::ColorRef> background)
    : width_(width), height_(height) {
  if (background)
    body_ += "<rect x=\"0\" y=\"0\" width=\"" + Number(width) + "\" height=\"" +
             Number(height) + "\" fill=\"" + ColourText(*background) + "\"/>\n";
}

std::string SvgDeviceContext::StrokeAttributes() const {
  if (pen_.style == platform::PenStyle::Null)
    return "stroke=\"none\"";
  return "stroke=\"" + ColourText(pen_.color) + "\" stroke-width=\"" +
         Number(std::max(pen_.width, 1)) + "\"";
}

void SvgDeviceContext::EndPath() {
  if (!path_.empty()) {
    body_ += "<path fill=\"none\" " + StrokeAttributes() +
             " stroke-linecap=\"square\" d=\"" + path_ + "\"/>\n";
    path_.clear();
  }
  pathEnd_.reset();
}

void SvgDeviceContext::MoveTo(int x, int y) { position_ = {x, y}; }

void SvgDeviceContext::LineTo(int x, int y) {
  const platform::Point from = Device(position_.x, position_.y);
  const platform::Point to = Device(x, y);
  position_ = {x, y};
  if (pen_.style == platform::PenStyle::Null)
    return;
  if (!pathEnd_ || !(*pathEnd_ == from))
    path_ += "M" + Number(from.x) + " " + Number(from.y);
  path_ += "L" + Number(to.x) + " " + Number(to.y);
  pathEnd_ = to;
}

void SvgDeviceContext::Polygon(std::span<const platform::Point> points) {
  if (points.size() < 2)
    return;
  EndPath();
  std::string list;
  for (const platform::Point &p : points) {
    const platform::Point d = Device(p.x, p.y);
    if (!list.empty())
      list += ' ';
    list += Number(d.x) + "," + Number(d.y);
  }
  const std::optional<platform::ColorRef> fill =
      platform::StockBrushColor(brush_);
  body_ += "<polygon points=\"" + list + "\" fill=\"" +
           (fill ? ColourText(*fill) : std::string("none")) + "\" " +
           StrokeAttributes() + "/>\n";
}

void SvgDeviceContext::Rectangle(int left, int top, int right, int bottom) {
  EndPath();
  const platform::Point a = Device(left, top);
  const platform::Point b = Device(right, bottom);
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int w = std::abs(b.x - a.x), h = std::abs(b.y - a.y);
  if (w <= 0 || h <= 0)
    return;
  const std::optional<platform::ColorRef> fill =
      platform::StockBrushColor(brush_);
  body_ += "<rect x=\"" + Number(x0) + "\" y=\"" + Number(y0) + "\" width=\"" +
           Number(w - 1) + "\" height=\"" + Number(h - 1) + "\" fill=\"" +
           (fill ? ColourText(*fill) : std::string("none")) + "\" " +
           StrokeAttributes() + "/>\n";
}

void SvgDeviceContext::TextOut(int x, int y, std::string_view text) {
  EndPath();
  const platform::Point at = Device(x, y);
  body_ += "<text x=\"" + Number(at.x) + "\" y=\"" + Number(at.y) +
           "\" dominant-baseline=\"hanging\" fill=\"" + ColourText(textColor_) +
           "\">" + Escaped(text) + "</text>\n";
}

platform::Pen SvgDeviceContext::SelectPen(const platform::Pen &pen) {
  if (!(pen == pen_))
    EndPath();
  const platform::Pen previous = pen_;
  pen_ = pen;
  return previous;
}

platform::StockBrush SvgDeviceContext::SelectBrush(platform::StockBrush brush) {
  const platform::StockBrush previous = brush_;
  brush_ = brush;
  return previous;
}

platform::RasterOp SvgDeviceContext::SetRasterOp(platform::RasterOp op) {
  const platform::RasterOp previous = op_;
  op_ = op;
  return previous;
}

platform::Point SvgDeviceContext::SetViewportOrigin(platform::Point origin) {
  const platform::Point previous = origin_;
  origin_ = origin;
  return previous;
}

platform::ColorRef SvgDeviceContext::SetTextColor(platform::ColorRef color) {
  const platform::ColorRef previous = textColor_;
  textColor_ = color;
  return previous;
}

platform::BackgroundMode
SvgDeviceContext::SetBackgroundMode(platform::BackgroundMode mode) {
  const platform::BackgroundMode previous = backgroundMode_;
  backgroundMode_ = mode;
  return previous;
}

std::string SvgDeviceContext::Text() const {
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                     Number(width_) + "\" height=\"" + Number(height_) +
                     "\" viewBox=\"0 0 " + Number(width_) + " " +
                     Number(height_) + "\">\n";
  text += body_;
  if (!path_.empty())
    text += "<path fill=\"none\" " + StrokeAttributes() +
            " stroke-linecap=\"square\" d=\"" + path_ + "\"/>\n";
  text += "</svg>\n";
  return text;
}

platform::SafeWriteResult
SvgDeviceContext::Save(const std::filesystem::path &path) const {
  return platform::SafeWrite(path, Text());
}

} // namespace tav
