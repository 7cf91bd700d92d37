#include "platform/wmf_device_context.h"

#include <algorithm>

#include "platform/window_class.h"

namespace tav::platform {

namespace {

// Record functions of the 16-bit metafile format.
constexpr std::uint16_t kEof = 0x0000;
constexpr std::uint16_t kSetBkMode = 0x0102;
constexpr std::uint16_t kSetRop2 = 0x0104;
constexpr std::uint16_t kSetTextColor = 0x0209;
constexpr std::uint16_t kSetWindowOrg = 0x020B;
constexpr std::uint16_t kSetWindowExt = 0x020C;
constexpr std::uint16_t kSetViewportOrg = 0x020D;
constexpr std::uint16_t kLineTo = 0x0213;
constexpr std::uint16_t kMoveTo = 0x0214;
constexpr std::uint16_t kSelectObject = 0x012D;
constexpr std::uint16_t kDeleteObject = 0x01F0;
constexpr std::uint16_t kCreatePenIndirect = 0x02FA;
constexpr std::uint16_t kCreateBrushIndirect = 0x02FC;
constexpr std::uint16_t kPolygon = 0x0324;
constexpr std::uint16_t kRectangle = 0x041B;
constexpr std::uint16_t kTextOut = 0x0521;

constexpr int kR2XorPen = 7;
constexpr int kR2CopyPen = 13;
constexpr int kTransparent = 1;
constexpr int kOpaque = 2;
constexpr int kPsSolid = 0;
constexpr int kPsNull = 5;
constexpr int kBsSolid = 0;
constexpr int kBsNull = 1;

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;

// Coordinates beyond the 16-bit range are clamped rather than wrapped.
int Clamp16(int v) { return std::clamp(v, -32768, 32767); }

void PutWord(std::vector<std::uint8_t> &out, std::uint16_t w) {
  out.push_back(static_cast<std::uint8_t>(w & 0xFF));
  out.push_back(static_cast<std::uint8_t>(w >> 8));
}

void PutDword(std::vector<std::uint8_t> &out, std::uint32_t d) {
  PutWord(out, static_cast<std::uint16_t>(d & 0xFFFF));
  PutWord(out, static_cast<std::uint16_t>(d >> 16));
}

void PutRecord(std::vector<std::uint8_t> &out, std::uint16_t function,
               std::initializer_list<int> params) {
  PutDword(out, static_cast<std::uint32_t>(3 + params.size()));
  PutWord(out, function);
  for (int p : params)
    PutWord(out, static_cast<std::uint16_t>(Clamp16(p)));
}

} // namespace

WmfDeviceContext::WmfDeviceContext(int width, int height)
    : width_(width), height_(height) {}

void WmfDeviceContext::Begin(std::uint16_t function) {
  recordStart_ = records_.size();
  records_.push_back(0); // size, filled in by End
  records_.push_back(0);
  records_.push_back(function);
}

void WmfDeviceContext::Word(int value) {
  records_.push_back(static_cast<std::uint16_t>(value));
}

void WmfDeviceContext::Words(std::uint32_t value) {
  records_.push_back(static_cast<std::uint16_t>(value & 0xFFFF));
  records_.push_back(static_cast<std::uint16_t>(value >> 16));
}

void WmfDeviceContext::End() {
  const auto size = static_cast<std::uint32_t>(records_.size() - recordStart_);
  records_[recordStart_] = static_cast<std::uint16_t>(size & 0xFFFF);
  records_[recordStart_ + 1] = static_cast<std::uint16_t>(size >> 16);
  maxRecord_ = std::max(maxRecord_, size);
}

void WmfDeviceContext::Include(int x, int y) {
  x = Clamp16(x);
  y = Clamp16(y);
  if (!hasBounds_) {
    bounds_ = {x, y, x, y};
    hasBounds_ = true;
    return;
  }
  bounds_.left = std::min(bounds_.left, x);
  bounds_.top = std::min(bounds_.top, y);
  bounds_.right = std::max(bounds_.right, x);
  bounds_.bottom = std::max(bounds_.bottom, y);
}

int WmfDeviceContext::CreateObject() {
  auto free = std::find(objects_.begin(), objects_.end(), false);
  const auto slot = static_cast<std::size_t>(free - objects_.begin());
  if (free == objects_.end())
    objects_.push_back(true);
  else
    *free = true;
  maxObjects_ = std::max(maxObjects_, objects_.size());
  return static_cast<int>(slot);
}

// Selects the object just created in slot; the one it replaces is no
// longer needed and is deleted.
void WmfDeviceContext::SelectReplacing(int &selectedSlot, int slot) {
  Begin(kSelectObject);
  Word(slot);
  End();
  DeleteObject(selectedSlot);
  selectedSlot = slot;
}

void WmfDeviceContext::DeleteObject(int slot) {
  if (slot < 0)
    return;
  Begin(kDeleteObject);
  Word(slot);
  End();
  objects_[static_cast<std::size_t>(slot)] = false;
}

void WmfDeviceContext::MoveTo(int x, int y) {
  Begin(kMoveTo);
  Word(Clamp16(y));
  Word(Clamp16(x));
  End();
  Include(x, y);
}

void WmfDeviceContext::LineTo(int x, int y) {
  Begin(kLineTo);
  Word(Clamp16(y));
  Word(Clamp16(x));
  End();
  Include(x, y);
}

void WmfDeviceContext::Polygon(std::span<const Point> points) {
  // A record counts its points in one word.
  points = points.first(std::min<std::size_t>(points.size(), 0x7FFF));
  if (points.empty())
    return;
  Begin(kPolygon);
  Word(static_cast<int>(points.size()));
  for (const Point &p : points) {
    Word(Clamp16(p.x));
    Word(Clamp16(p.y));
    Include(p.x, p.y);
  }
  End();
}

void WmfDeviceContext::Rectangle(int left, int top, int right, int bottom) {
  Begin(kRectangle);
  Word(Clamp16(bottom));
  Word(Clamp16(right));
  Word(Clamp16(top));
  Word(Clamp16(left));
  End();
  Include(left, top);
  Include(right, bottom);
}

void WmfDeviceContext::TextOut(int x, int y, std::string_view text) {
  text = text.substr(0, 0x7FFF);
  Begin(kTextOut);
  Word(static_cast<int>(text.size()));
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const auto low = static_cast<std::uint8_t>(text[i]);
    const auto high =
        i + 1 < text.size() ? static_cast<std::uint8_t>(text[i + 1]) : 0;
    Word(low | (high << 8));
  }
  Word(Clamp16(y));
  Word(Clamp16(x));
  End();
  Include(x, y);
}

Pen WmfDeviceContext::SelectPen(const Pen &pen) {
  const Pen previous = pen_;
  const int slot = CreateObject();
  Begin(kCreatePenIndirect);
  Word(pen.style == PenStyle::Null ? kPsNull : kPsSolid);
  Word(Clamp16(pen.width)); // the width is a point: x is the width
  Word(0);
  Words(pen.color);
  End();
  SelectReplacing(penSlot_, slot);
  pen_ = pen;
  return previous;
}

StockBrush WmfDeviceContext::SelectBrush(StockBrush brush) {
  const StockBrush previous = brush_;
  const int slot = CreateObject();
  Begin(kCreateBrushIndirect);
  Word(brush == StockBrush::Hollow ? kBsNull : kBsSolid);
  // A hollow brush carries no colour of its own.
  Words(StockBrushColor(brush).value_or(Rgb(0, 0, 0)));
  Word(0); // hatch
  End();
  SelectReplacing(brushSlot_, slot);
  brush_ = brush;
  return previous;
}

RasterOp WmfDeviceContext::SetRasterOp(RasterOp op) {
  const RasterOp previous = op_;
  Begin(kSetRop2);
  Word(op == RasterOp::Xor ? kR2XorPen : kR2CopyPen);
  End();
  op_ = op;
  return previous;
}

Point WmfDeviceContext::SetViewportOrigin(Point origin) {
  const Point previous = origin_;
  Begin(kSetViewportOrg);
  Word(Clamp16(origin.y));
  Word(Clamp16(origin.x));
  End();
  origin_ = origin;
  return previous;
}

ColorRef WmfDeviceContext::SetTextColor(ColorRef color) {
  const ColorRef previous = textColor_;
  Begin(kSetTextColor);
  Words(color);
  End();
  textColor_ = color;
  return previous;
}

BackgroundMode WmfDeviceContext::SetBackgroundMode(BackgroundMode mode) {
  const BackgroundMode previous = backgroundMode_;
  Begin(kSetBkMode);
  Word(mode == BackgroundMode::Transparent ? kTransparent : kOpaque);
  End();
  backgroundMode_ = mode;
  return previous;
}

Rect WmfDeviceContext::Bounds() const {
  if (!hasBounds_)
    return {0, 0, std::max(width_, 1), std::max(height_, 1)};
  Rect r = bounds_;
  // A picture of one line still has an area.
  if (r.right == r.left)
    r.right = r.left + 1;
  if (r.bottom == r.top)
    r.bottom = r.top + 1;
  return r;
}

std::vector<std::uint8_t> WmfDeviceContext::Bytes() const {
  const Rect box = Bounds();
  std::vector<std::uint8_t> out;

  // The placeable header: the picture's bounds and scale for programs that
  // place the metafile in a page.
  std::vector<std::uint8_t> placeable;
  PutDword(placeable, kPlaceableKey);
  PutWord(placeable, 0); // no handle
  PutWord(placeable, static_cast<std::uint16_t>(Clamp16(box.left)));
  PutWord(placeable, static_cast<std::uint16_t>(Clamp16(box.top)));
  PutWord(placeable, static_cast<std::uint16_t>(Clamp16(box.right)));
  PutWord(placeable, static_cast<std::uint16_t>(Clamp16(box.bottom)));
  PutWord(placeable, kUnitsPerInch);
  PutDword(placeable, 0);
  std::uint16_t checksum = 0;
  for (std::size_t i = 0; i < placeable.size(); i += 2)
    checksum ^=
        static_cast<std::uint16_t>(placeable[i] | placeable[i + 1] << 8);
  PutWord(placeable, checksum);
  out.insert(out.end(), placeable.begin(), placeable.end());

  // The window records come first so that a program playing the records
  // alone maps the same area.
  std::vector<std::uint8_t> window;
  PutRecord(window, kSetWindowOrg, {box.top, box.left});
  PutRecord(window, kSetWindowExt,
            {box.bottom - box.top, box.right - box.left});

  constexpr std::uint32_t kHeaderWords = 9;
  const auto totalWords = static_cast<std::uint32_t>(
      kHeaderWords + window.size() / 2 + records_.size() + 3);
  PutWord(out, 1); // in memory
  PutWord(out, kHeaderWords);
  PutWord(out, 0x0300); // the version with device-independent bitmaps
  PutDword(out, totalWords);
  PutWord(out, static_cast<std::uint16_t>(maxObjects_));
  PutDword(out, std::max<std::uint32_t>(maxRecord_, 5));
  PutWord(out, 0);

  out.insert(out.end(), window.begin(), window.end());
  for (std::uint16_t w : records_)
    PutWord(out, w);
  PutRecord(out, kEof, {});
  return out;
}

SafeWriteResult
WmfDeviceContext::Save(const std::filesystem::path &path) const {
  return SafeWrite(path, Bytes());
}

} // namespace tav::platform
