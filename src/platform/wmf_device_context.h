#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "platform/device_context.h"
#include "platform/safe_write.h"

namespace tav::platform {

// A device context that records what is drawn as a Windows metafile in the
// standard 16-bit record format, so that other programs can open it: a
// placeable header with the bounds of the drawing, the metafile header, one
// record per call (pens and brushes become created, selected and deleted
// objects) and the end record. Coordinates are logical units, kept within
// the 16-bit range; the bounds are given at 96 units per inch.
class WmfDeviceContext : public DeviceContext {
public:
  // Units per inch written into the placeable header.
  static constexpr int kUnitsPerInch = 96;

  // width and height are what DeviceWidth and DeviceHeight report.
  explicit WmfDeviceContext(int width = 0, int height = 0);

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

  // The whole file as drawn so far.
  std::vector<std::uint8_t> Bytes() const;
  // Writes Bytes() to the file through the safe write.
  SafeWriteResult Save(const std::filesystem::path &path) const;

  // The bounds of everything drawn (left, top, right, bottom), or
  // (0, 0, width, height) when nothing was.
  Rect Bounds() const;

private:
  // Starts a record; the parameters follow with Word.
  void Begin(std::uint16_t function);
  void Word(int value);
  void Words(std::uint32_t value); // low word first
  // Ends the record begun last: its size goes into its header.
  void End();
  void Include(int x, int y);
  // The lowest free slot of the object table.
  int CreateObject();
  void DeleteObject(int slot);
  void SelectReplacing(int &selectedSlot, int slot);

  int width_;
  int height_;
  std::vector<std::uint16_t> records_;
  std::size_t recordStart_ = 0;
  std::uint32_t maxRecord_ = 3; // the end record
  std::vector<bool> objects_;   // slot in use
  std::size_t maxObjects_ = 0;
  int penSlot_ = -1; // -1 while the default pen is selected
  int brushSlot_ = -1;
  Pen pen_;
  StockBrush brush_ = StockBrush::White;
  RasterOp op_ = RasterOp::Copy;
  Point origin_;
  ColorRef textColor_ = Rgb(0, 0, 0);
  BackgroundMode backgroundMode_ = BackgroundMode::Opaque;
  bool hasBounds_ = false;
  Rect bounds_;
};

} // namespace tav::platform
