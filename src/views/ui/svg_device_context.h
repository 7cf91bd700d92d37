#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device_context.h"
#include "platform/safe_write.h"

namespace tav {

// A device context that writes what is drawn as an SVG picture of the given
// size: runs of lines in one pen become one path, polygons and rectangles
// keep the brush and pen they were drawn with, text is placed by its top
// left corner. The picture is an export, so XOR drawing is drawn as copy.
class SvgDeviceContext : public platform::DeviceContext {
public:
  // A picture of width x height pixels; with a background colour it is
  // filled with it first.
  SvgDeviceContext(int width, int height,
                   std::optional<platform::ColorRef> background);

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Polygon(std::span<const platform::Point> points) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void TextOut(int x, int y, std::string_view text) override;
  platform::Pen SelectPen(const platform::Pen &pen) override;
  platform::StockBrush SelectBrush(platform::StockBrush brush) override;
  platform::RasterOp SetRasterOp(platform::RasterOp op) override;
  platform::Point SetViewportOrigin(platform::Point origin) override;
  platform::ColorRef SetTextColor(platform::ColorRef color) override;
  platform::BackgroundMode
  SetBackgroundMode(platform::BackgroundMode mode) override;
  int DeviceWidth() const override { return width_; }
  int DeviceHeight() const override { return height_; }

  // The whole document as drawn so far.
  std::string Text() const;
  // Writes Text() to the file through the safe write.
  platform::SafeWriteResult Save(const std::filesystem::path &path) const;

private:
  platform::Point Device(int x, int y) const {
    return {x + origin_.x, y + origin_.y};
  }
  // Ends the path of the current run of lines.
  void EndPath();
  std::string StrokeAttributes() const;

  int width_;
  int height_;
  std::string body_;
  std::string path_;
  platform::Point position_;
  // Where the path's current point is, to join lines that continue it.
  std::optional<platform::Point> pathEnd_;
  platform::Pen pen_;
  platform::StockBrush brush_ = platform::StockBrush::White;
  platform::RasterOp op_ = platform::RasterOp::Copy;
  platform::Point origin_;
  platform::ColorRef textColor_ = platform::Rgb(0, 0, 0);
  platform::BackgroundMode backgroundMode_ = platform::BackgroundMode::Opaque;
};

} // namespace tav
