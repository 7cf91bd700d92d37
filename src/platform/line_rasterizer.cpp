#include "platform/line_rasterizer.h"

#include <algorithm>
#include <cstdlib>

namespace tav::platform {
namespace {

// End points anywhere in the int range give steps up to 2^32 and products
// of two of them, beyond 64 bits.
__extension__ using Wide = __int128;

// Floor and ceiling of a / b for b > 0.
Wide FloorDiv(Wide a, Wide b) {
  Wide q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}
Wide CeilDiv(Wide a, Wide b) {
  Wide q = a / b;
  return (a % b != 0 && a > 0) ? q + 1 : q;
}

struct StepRange {
  std::int64_t first;
  std::int64_t last; // inclusive; empty when last < first
};

// Steps i at which start + i * sign lies in [0, size).
StepRange MajorRange(std::int64_t start, int sign, std::int64_t size,
                     std::int64_t steps) {
  std::int64_t first = 0;
  std::int64_t last = steps - 1;
  if (sign > 0) {
    first = std::max(first, -start);
    last = std::min(last, size - 1 - start);
  } else {
    first = std::max(first, start - (size - 1));
    last = std::min(last, start);
  }
  return {first, last};
}

// Steps i of [0, dM) at which the minor offset
// m(i) = floor((2 i dm + dM) / (2 dM)) lies in [low, high].
StepRange MinorRange(std::int64_t dMajor, std::int64_t dMinor, std::int64_t low,
                     std::int64_t high) {
  // m(i) lies in [0, dm] on those steps, which keeps the bounds below within
  // twice dM.
  low = std::max<std::int64_t>(low, 0);
  high = std::min(high, dMinor);
  if (low > high)
    return {1, 0};
  if (dMinor == 0)
    return {0, dMajor - 1};
  const Wide twiceMajor = Wide{2} * dMajor;
  const Wide twiceMinor = Wide{2} * dMinor;
  // m(i) >= low  <=>  2 i dm >= 2 dM low - dM
  const Wide first = CeilDiv(twiceMajor * low - dMajor, twiceMinor);
  // m(i) <= high <=>  2 i dm < 2 dM (high + 1) - dM
  const Wide last = CeilDiv(twiceMajor * (high + 1) - dMajor, twiceMinor) - 1;
  return {static_cast<std::int64_t>(first), static_cast<std::int64_t>(last)};
}

// XOR leaves the top eight bits of the stored pixel alone, and drawing the same value twice
// restores the rest. Copy writes the whole value.
template <RasterOp Op> inline void Put(std::uint32_t *p, std::uint32_t pixel) {
  if constexpr (Op == RasterOp::Copy)
    *p = pixel;
  else
    *p ^= pixel & 0x00FFFFFFu;
}

// From (0, 0) to (5, 2) the numerator starts at 5, with twiceMajor 10 and twiceMinor 4. It runs 5,
// 9, 3, 7, 1 and gives y = 0, 0, 1, 1, 2.
template <RasterOp Op>
void Walk(std::uint32_t *p, std::int64_t count, std::ptrdiff_t majorStep,
          std::ptrdiff_t minorStep, std::int64_t numerator,
          std::int64_t twiceMajor, std::int64_t twiceMinor,
          std::uint32_t pixel) {
  // numerator is 2 i dm + dM modulo 2 dM at the first step.
  for (std::int64_t n = 0; n < count; ++n) {
    Put<Op>(p, pixel);
    p += majorStep;
    numerator += twiceMinor;
    // One subtraction is enough: the numerator starts below twiceMajor, and twiceMinor is at most
    // twiceMajor.
    if (numerator >= twiceMajor) {
      numerator -= twiceMajor;
      p += minorStep;
    }
  }
}

} // namespace

void RasterLine(const PixelSurface &surface, Point from, Point to,
                std::uint32_t pixel, RasterOp op) {
  if (surface.pixels == nullptr || surface.width <= 0 || surface.height <= 0)
    return;
  // Most lines lie wholly on the surface, and most of those in a large
  // picture are short: every step from the start is drawn, in int
  // arithmetic, with nothing to clip.
  const auto on = [&surface](Point p) {
    return static_cast<unsigned>(p.x) < static_cast<unsigned>(surface.width) &&
           static_cast<unsigned>(p.y) < static_cast<unsigned>(surface.height);
  };
  if (on(from) && on(to)) {
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    const int adx = dx < 0 ? -dx : dx;
    const int ady = dy < 0 ? -dy : dy;
    if ((adx | ady) == 0)
      return;
    std::uint32_t *p = surface.pixels +
                       static_cast<std::ptrdiff_t>(from.y) * surface.stride +
                       from.x;
    const std::ptrdiff_t xStep = dx < 0 ? -1 : 1;
    const std::ptrdiff_t yStep = dy < 0 ? -std::ptrdiff_t{surface.stride}
                                        : std::ptrdiff_t{surface.stride};
    const bool xMajor = adx >= ady;
    const int dMajor = xMajor ? adx : ady;
    const int dMinor = xMajor ? ady : adx;
    if (op == RasterOp::Xor)
      Walk<RasterOp::Xor>(p, dMajor, xMajor ? xStep : yStep,
                          xMajor ? yStep : xStep, dMajor, 2 * dMajor,
                          2 * dMinor, pixel);
    else
      Walk<RasterOp::Copy>(p, dMajor, xMajor ? xStep : yStep,
                           xMajor ? yStep : xStep, dMajor, 2 * dMajor,
                           2 * dMinor, pixel);
    return;
  }
  const std::int64_t dx = static_cast<std::int64_t>(to.x) - from.x;
  const std::int64_t dy = static_cast<std::int64_t>(to.y) - from.y;
  const std::int64_t adx = std::llabs(dx);
  const std::int64_t ady = std::llabs(dy);
  if (adx == 0 && ady == 0)
    return;
  const int sx = dx < 0 ? -1 : 1;
  const int sy = dy < 0 ? -1 : 1;
  const bool xMajor = adx >= ady;
  const std::int64_t dMajor = xMajor ? adx : ady;
  const std::int64_t dMinor = xMajor ? ady : adx;
  const std::int64_t majorStart = xMajor ? from.x : from.y;
  const std::int64_t minorStart = xMajor ? from.y : from.x;
  const int majorSign = xMajor ? sx : sy;
  const int minorSign = xMajor ? sy : sx;
  const int majorSize = xMajor ? surface.width : surface.height;
  const int minorSize = xMajor ? surface.height : surface.width;

  const std::ptrdiff_t xStep = sx;
  const std::ptrdiff_t yStep = static_cast<std::ptrdiff_t>(sy) * surface.stride;
  const std::ptrdiff_t majorStep = xMajor ? xStep : yStep;
  const std::ptrdiff_t minorStep = xMajor ? yStep : xStep;
  StepRange major = MajorRange(majorStart, majorSign, majorSize, dMajor);
  // The minor offset m must keep minorStart + sign * m inside [0, size).
  std::int64_t low = minorSign > 0 ? -minorStart : minorStart - (minorSize - 1);
  std::int64_t high = minorSign > 0 ? minorSize - 1 - minorStart : minorStart;
  StepRange minor = MinorRange(dMajor, dMinor, low, high);
  std::int64_t first = std::max(major.first, minor.first);
  std::int64_t last = std::min(major.last, minor.last);
  if (last < first)
    return;

  const std::int64_t twiceMajor = 2 * dMajor;
  const Wide numerator = Wide{2} * first * dMinor + dMajor;
  const std::int64_t offset =
      static_cast<std::int64_t>(FloorDiv(numerator, twiceMajor));
  const std::int64_t majorAt = majorStart + first * majorSign;
  const std::int64_t minorAt = minorStart + offset * minorSign;
  const std::int64_t x = xMajor ? majorAt : minorAt;
  const std::int64_t y = xMajor ? minorAt : majorAt;
  std::uint32_t *p = surface.pixels + y * surface.stride + x;
  const auto remainder =
      static_cast<std::int64_t>(numerator - Wide{offset} * twiceMajor);
  const std::int64_t count = last - first + 1;
  if (op == RasterOp::Xor)
    Walk<RasterOp::Xor>(p, count, majorStep, minorStep, remainder, twiceMajor,
                        2 * dMinor, pixel);
  else
    Walk<RasterOp::Copy>(p, count, majorStep, minorStep, remainder, twiceMajor,
                         2 * dMinor, pixel);
}

void RasterFillRect(const PixelSurface &surface, const Rect &rect,
                    std::uint32_t pixel, RasterOp op) {
  if (surface.pixels == nullptr)
    return;
  // Right and bottom are exclusive. A rectangle wholly outside leaves an empty range, so the loops
  // do nothing.
  const int left = std::max(rect.left, 0);
  const int top = std::max(rect.top, 0);
  const int right = std::min(rect.right, surface.width);
  const int bottom = std::min(rect.bottom, surface.height);
  for (int y = top; y < bottom; ++y) {
    std::uint32_t *row = surface.pixels + std::ptrdiff_t(y) * surface.stride;
    for (int x = left; x < right; ++x) {
      if (op == RasterOp::Xor)
        Put<RasterOp::Xor>(row + x, pixel);
      else
        Put<RasterOp::Copy>(row + x, pixel);
    }
  }
}

void RasterFrameRect(const PixelSurface &surface, const Rect &rect,
                     std::uint32_t pixel, RasterOp op) {
  if (rect.right <= rect.left || rect.bottom <= rect.top)
    return;
  // Top and bottom rows whole, the sides between them, so that no pixel is
  // touched twice.
  RasterFillRect(surface, {rect.left, rect.top, rect.right, rect.top + 1},
                 pixel, op);
  // In a frame one row high the top row is also the bottom one, and a second XOR would erase it.
  if (rect.bottom - rect.top < 2)
    return;
  RasterFillRect(surface, {rect.left, rect.bottom - 1, rect.right, rect.bottom},
                 pixel, op);
  // The sides skip both corner rows. A frame 4 wide and 3 high has two rows of 4 and two side
  // pixels, 10 in all.
  RasterFillRect(surface,
                 {rect.left, rect.top + 1, rect.left + 1, rect.bottom - 1},
                 pixel, op);
  // With a width of one the left side is also the right side, so it is drawn just once.
  if (rect.right - rect.left >= 2)
    RasterFillRect(surface,
                   {rect.right - 1, rect.top + 1, rect.right, rect.bottom - 1},
                   pixel, op);
}

} // namespace tav::platform
