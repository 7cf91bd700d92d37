#include "platform/polygon_filler.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace tav::platform {
namespace {

// The engine's numbers: device coordinates in 26.6 fixed point, edge
// positions in 16.16. The steps below are the engine's own, so that every
// rounding falls the same way.
using Fixed = std::int32_t;
constexpr Fixed kOne = 1 << 16;
constexpr Fixed kHalf = kOne / 2;
// Up to this many lines are put in order one by one.
constexpr std::size_t kFewLines = 16;

Fixed FloatToFixed(double v) { return static_cast<Fixed>(v * 65536.0); }
double FixedToFloat(Fixed v) { return v / 65536.0; }
int FixedToInt(Fixed v) { return v >> 16; }
Fixed FixedMultiply(std::int64_t a, std::int64_t b) {
  return static_cast<Fixed>((a * b) >> 16);
}

// A point in 26.6.
struct Point26 {
  std::int64_t x;
  std::int64_t y;
};

// An edge from row top to row bottom: its x at row top and its step a row.
struct Line {
  Fixed x;
  Fixed delta;
  int top;
  int bottom;
  int winding;
};

template <RasterOp Op>
void FillSpan(std::uint32_t *row, int from, int to, std::uint32_t pixel) {
  for (int x = from; x < to; ++x) {
    if constexpr (Op == RasterOp::Copy)
      row[x] = pixel;
    else
      row[x] ^= pixel & 0x00FFFFFFu;
  }
}

class ScanConverter {
public:
  ScanConverter(std::span<Line> lines, std::span<Line *> active, int top,
                int bottom, int left, int right)
      : lines_(lines), active_(active), top_(top), bottom_(bottom),
        leftFP_(left * kOne), rightFP_((right + 1) * kOne) {}

  void MergeLine(Point26 a, Point26 b) {
    int winding = 1;
    if (a.y > b.y) {
      std::swap(a, b);
      winding = -1;
    }
    int iTop = std::max(top_, static_cast<int>((a.y + 32) >> 6));
    int iBottom = std::min(bottom_, static_cast<int>((b.y - 32) >> 6));
    if (iTop > iBottom)
      return;
    const Fixed aFP = kHalf + static_cast<Fixed>(a.x << 10);
    if (b.x == a.x) {
      Add({std::clamp(aFP, leftFP_, rightFP_), 0, iTop, iBottom, winding});
      return;
    }
    const double slope =
        static_cast<double>(b.x - a.x) / static_cast<double>(b.y - a.y);
    const Fixed slopeFP = FloatToFixed(slope);
    Fixed xFP =
        aFP + FixedMultiply(slopeFP, static_cast<std::int64_t>(iTop) * kOne +
                                         kHalf - (a.y << 10));
    if (Clip(xFP, iTop, iBottom, slopeFP, leftFP_, winding))
      return;
    if (Clip(xFP, iTop, iBottom, slopeFP, rightFP_, winding))
      return;
    Add({xFP, slopeFP, iTop, iBottom, winding});
  }

  // The rows of the lines, each as the spans between the crossings where
  // the count of lines crossed so far is odd.
  // Only the rows from first to last are written; the lines are the same
  // as for the whole surface, so each row gets the pixels it would get
  // when the whole polygon is filled.
  template <RasterOp Op>
  void Emit(const PixelSurface &surface, std::uint32_t pixel, int first,
            int last) {
    if (first > top_)
      EnterAt(first);
    if (count_ == 0)
      return;
    SortByTop();
    if (EmitTwoPerRow<Op>(surface, pixel, last))
      return;
    std::size_t next = 0;
    std::size_t active = 0;
    const int end = std::min(bottom_, last);
    for (int y = lines_[0].top; y <= end; ++y) {
      for (; next < count_ && lines_[next].top == y; ++next)
        active_[active++] = &lines_[next];
      // The order changes little from row to row.
      for (std::size_t i = 1; i < active; ++i) {
        Line *l = active_[i];
        std::size_t j = i;
        for (; j > 0 && l->x < active_[j - 1]->x; --j)
          active_[j] = active_[j - 1];
        active_[j] = l;
      }
      std::uint32_t *row =
          surface.pixels + static_cast<std::ptrdiff_t>(y) * surface.stride;
      int x = 0;
      int winding = 0;
      for (std::size_t i = 0; i < active; ++i) {
        Line *node = active_[i];
        const int current = FixedToInt(node->x);
        if ((winding & 1) != 0 && y >= 0 && y < surface.height)
          FillSpan<Op>(row, std::max(x, 0), std::min(current, surface.width),
                       pixel);
        x = current;
        winding += node->winding;
        if (node->bottom != y)
          node->x += node->delta;
      }
      // The lines that end in this row leave; the others keep their order.
      std::size_t kept = 0;
      for (std::size_t i = 0; i < active; ++i) {
        if (active_[i]->bottom != y)
          active_[kept++] = active_[i];
      }
      active = kept;
    }
  }

private:
  // The lines of most triangles: two that start in the first row, and
  // either both end in the last row or one ends where a third starts. Each
  // row then lies between the two lines that cross it, as the general walk
  // finds it, without the ordering and counting. False, with nothing
  // written, for other lines.
  template <RasterOp Op>
  bool EmitTwoPerRow(const PixelSurface &surface, std::uint32_t pixel,
                     int last) {
    if (count_ != 2 && count_ != 3)
      return false;
    Line a = lines_[0], b = lines_[1];
    if (a.top != b.top)
      return false;
    if (count_ == 2 && a.bottom != b.bottom)
      return false;
    if (count_ == 3) {
      const Line &shorter = a.bottom < b.bottom ? a : b;
      const Line &longer = a.bottom < b.bottom ? b : a;
      if (lines_[2].top != shorter.bottom + 1 ||
          lines_[2].bottom != longer.bottom)
        return false;
    }
    const int end = std::min({bottom_, last, std::max(a.bottom, b.bottom)});
    for (int y = a.top; y <= end; ++y) {
      // The line that ends gives way to the third, which starts here.
      if (y > a.bottom)
        a = lines_[2];
      else if (y > b.bottom)
        b = lines_[2];
      const int from = FixedToInt(std::min(a.x, b.x));
      const int to = FixedToInt(std::max(a.x, b.x));
      FillSpan<Op>(surface.pixels +
                       static_cast<std::ptrdiff_t>(y) * surface.stride,
                   std::max(from, 0), std::min(to, surface.width), pixel);
      a.x += a.delta;
      b.x += b.delta;
    }
    return true;
  }

  void SortByTop() {
    const auto byTop = [](const Line &a, const Line &b) {
      return a.top < b.top;
    };
    if (count_ <= kFewLines) {
      for (std::size_t i = 1; i < count_; ++i) {
        const Line line = lines_[i];
        std::size_t j = i;
        for (; j > 0 && byTop(line, lines_[j - 1]); --j)
          lines_[j] = lines_[j - 1];
        lines_[j] = line;
      }
    } else {
      std::sort(lines_.begin(), lines_.begin() + count_, byTop);
    }
  }

  // The lines that end above row first leave; those that start above it
  // start there, with the position their steps reach in that row. Within a
  // row only the positions decide the pixels, not the order of lines at
  // one position.
  void EnterAt(int first) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count_; ++i) {
      Line line = lines_[i];
      if (line.bottom < first)
        continue;
      if (line.top < first) {
        line.x = static_cast<Fixed>(line.x + std::int64_t{line.delta} *
                                                 (first - line.top));
        line.top = first;
      }
      lines_[kept++] = line;
    }
    count_ = kept;
  }

  void Add(const Line &line) {
    if (count_ < lines_.size())
      lines_[count_++] = line;
  }

  // The part of the edge beyond a side of the surface runs along that side.
  bool Clip(Fixed &xFP, int &iTop, int &iBottom, Fixed slopeFP, Fixed edgeFP,
            int winding) {
    const bool right = edgeFP == rightFP_;
    if (xFP == edgeFP) {
      if ((slopeFP > 0) ^ right)
        return false;
      Add({edgeFP, 0, iTop, iBottom, winding});
      return true;
    }
    const Fixed lastFP = xFP + slopeFP * (iBottom - iTop);
    if (lastFP == edgeFP) {
      if ((slopeFP < 0) ^ right)
        return false;
      Add({edgeFP, 0, iTop, iBottom, winding});
      return true;
    }
    if ((lastFP < edgeFP) ^ (xFP < edgeFP)) {
      const auto deltaY =
          static_cast<Fixed>((edgeFP - xFP) / FixedToFloat(slopeFP));
      if ((xFP < edgeFP) ^ right) {
        // The top part is beyond the side.
        const int iHeight = FixedToInt(deltaY + 1);
        const int iMiddle = iTop + iHeight;
        Add({edgeFP, 0, iTop, iMiddle, winding});
        if (iMiddle == iBottom)
          return true;
        xFP += slopeFP * (iHeight + 1);
        iTop = iMiddle + 1;
      } else {
        // The bottom part is beyond the side.
        const int iHeight = FixedToInt(deltaY);
        const int iMiddle = iTop + iHeight;
        if (iMiddle != iBottom) {
          Add({edgeFP, 0, iMiddle + 1, iBottom, winding});
          iBottom = iMiddle;
        }
      }
      return false;
    }
    if ((xFP < edgeFP) ^ right) {
      Add({edgeFP, 0, iTop, iBottom, winding});
      return true;
    }
    return false;
  }

  std::span<Line> lines_;
  std::span<Line *> active_;
  std::size_t count_ = 0;
  int top_;
  int bottom_;
  Fixed leftFP_;
  Fixed rightFP_;
};

// Beyond these the engine's 16.16 steps wrap.
constexpr int kFixedLimit = 1 << 15;

// Each edge gives at most three lines: the part along the left side, the
// part along the right side and the rest.
constexpr std::size_t kLinesPerEdge = 3;
constexpr std::size_t kInlineEdges = 16;

// Whether the polygon's box lies where the engine's 16.16 steps hold.
bool WithinReach(const PixelSurface &surface, int minX, int maxX, int minY,
                 int maxY) {
  const int reach = kFixedLimit - std::max(surface.width, 0);
  return minX > -reach && maxX < reach && minY > -kFixedLimit &&
         maxY < kFixedLimit &&
         static_cast<std::int64_t>(maxX) - minX < kFixedLimit;
}

Point26 At(const Point &p) {
  return Point26{std::int64_t{p.x} * 64, std::int64_t{p.y} * 64};
}

} // namespace

bool WithinFillerReach(const PixelSurface &surface,
                       const std::array<Point, 3> &corners) {
  const Point &a = corners[0], &b = corners[1], &c = corners[2];
  return WithinReach(surface, std::min({a.x, b.x, c.x}),
                     std::max({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}),
                     std::max({a.y, b.y, c.y}));
}

bool RasterFillTriangle(const PixelSurface &surface,
                        const std::array<Point, 3> &corners,
                        std::uint32_t pixel, RasterOp op) {
  return RasterFillTriangle(surface, corners, pixel, op,
                            {0, surface.height - 1});
}

bool RasterFillTriangle(const PixelSurface &surface,
                        const std::array<Point, 3> &corners,
                        std::uint32_t pixel, RasterOp op, RowWindow rows) {
  const Point &a = corners[0], &b = corners[1], &c = corners[2];
  const int minX = std::min({a.x, b.x, c.x}), maxX = std::max({a.x, b.x, c.x});
  const int minY = std::min({a.y, b.y, c.y}), maxY = std::max({a.y, b.y, c.y});
  if (!WithinReach(surface, minX, maxX, minY, maxY))
    return false;
  if (surface.pixels == nullptr || surface.width <= 0 || surface.height <= 0)
    return true;
  const int top = std::max(0, minY);
  const int bottom = std::min(surface.height - 1, maxY - 1);
  if (top > bottom)
    return true;
  std::array<Line, 3 * kLinesPerEdge> lines;
  std::array<Line *, 3 * kLinesPerEdge> active;
  ScanConverter converter(lines, active, top, bottom, 0, surface.width - 1);
  converter.MergeLine(At(a), At(b));
  converter.MergeLine(At(b), At(c));
  // A closing side of no length gives no line.
  converter.MergeLine(At(c), At(a));
  if (op == RasterOp::Xor)
    converter.Emit<RasterOp::Xor>(surface, pixel, rows.first, rows.last);
  else
    converter.Emit<RasterOp::Copy>(surface, pixel, rows.first, rows.last);
  return true;
}

bool RasterFillPolygon(const PixelSurface &surface,
                       std::span<const Point> points, std::uint32_t pixel,
                       RasterOp op) {
  if (points.empty())
    return true;
  int minX = points[0].x, maxX = points[0].x;
  int minY = points[0].y, maxY = points[0].y;
  for (const Point &p : points) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  if (!WithinReach(surface, minX, maxX, minY, maxY))
    return false;
  // The engine fills nothing of an outline of fewer than three points; the
  // closing edge makes one of two.
  if (points.size() < 2 || surface.pixels == nullptr || surface.width <= 0 ||
      surface.height <= 0)
    return true;
  const int top = std::max(0, minY);
  const int bottom = std::min(surface.height - 1, maxY - 1);
  if (top > bottom)
    return true;

  const std::size_t capacity = kLinesPerEdge * points.size();
  std::array<Line, kLinesPerEdge * kInlineEdges> inlineLines;
  std::array<Line *, kLinesPerEdge * kInlineEdges> inlineActive;
  std::vector<Line> moreLines;
  std::vector<Line *> moreActive;
  std::span<Line> lines = inlineLines;
  std::span<Line *> active = inlineActive;
  if (capacity > inlineLines.size()) {
    moreLines.resize(capacity);
    moreActive.resize(capacity);
    lines = moreLines;
    active = moreActive;
  }
  ScanConverter converter(lines, active, top, bottom, 0, surface.width - 1);
  for (std::size_t i = 0; i + 1 < points.size(); ++i)
    converter.MergeLine(At(points[i]), At(points[i + 1]));
  // The outline is closed unless it ends where it starts.
  if (!(points.back() == points.front()))
    converter.MergeLine(At(points.back()), At(points.front()));
  if (op == RasterOp::Xor)
    converter.Emit<RasterOp::Xor>(surface, pixel, top, bottom);
  else
    converter.Emit<RasterOp::Copy>(surface, pixel, top, bottom);
  return true;
}

} // namespace tav::platform
