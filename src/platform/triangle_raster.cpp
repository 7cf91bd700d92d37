#include "platform/triangle_raster.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <new>
#include <vector>

#include "platform/piece_workers.h"
#include "platform/polygon_filler.h"

namespace tav::platform {
namespace {

// Fewer triangles are painted by the calling thread alone.
constexpr std::size_t kParallelFrom = 16384;
// Bands for every thread, rows of a band at least.
constexpr int kBandsPerThread = 2;
constexpr int kMinBandRows = 8;

std::array<Point, 3> Moved(const std::array<Point, 3> &t, Point offset) {
  return {Point{t[0].x + offset.x, t[0].y + offset.y},
          Point{t[1].x + offset.x, t[1].y + offset.y},
          Point{t[2].x + offset.x, t[2].y + offset.y}};
}

// The triangle's pixels within rows [top, top + rows) of the surface.
void PaintInBand(const PixelSurface &surface, int top, int rows,
                 const std::array<Point, 3> &corners,
                 std::optional<std::uint32_t> fill,
                 std::optional<std::uint32_t> pen) {
  if (fill)
    RasterFillTriangle(surface, corners, *fill, RasterOp::Copy,
                       {top, top + rows - 1});
  if (!pen)
    return;
  // The outline on the band as a surface of its own: the line rasterizer
  // clips exactly, so a line cut by the band keeps its pixels in it.
  const PixelSurface band{surface.pixels +
                              static_cast<std::ptrdiff_t>(top) * surface.stride,
                          surface.width, rows, surface.stride};
  for (std::size_t k = 0; k < 3; ++k) {
    const Point &from = corners[k];
    const Point &to = corners[(k + 1) % 3];
    if (!(from == to))
      RasterLine(band, {from.x, from.y - top}, {to.x, to.y - top}, *pen,
                 RasterOp::Copy);
  }
}

void PaintOneByOne(const PixelSurface &surface,
                   std::span<const std::array<Point, 3>> triangles,
                   Point offset, std::optional<std::uint32_t> fill,
                   std::optional<std::uint32_t> pen) {
  for (const std::array<Point, 3> &triangle : triangles)
    PaintInBand(surface, 0, surface.height, Moved(triangle, offset), fill, pen);
}

// The bands of rows the surface is cut into: band b holds rows top[b] up to
// top[b + 1], and each starts about as many triangles (a picture seen from
// the side may fill a few rows only).
struct Bands {
  std::vector<int> top;   // one more than there are bands
  std::vector<int> ofRow; // the band of each row

  int Count() const { return static_cast<int>(top.size()) - 1; }
};

int TopRow(const std::array<Point, 3> &t, Point offset) {
  return std::min({t[0].y, t[1].y, t[2].y}) + offset.y;
}

Bands BalancedBands(PieceWorkers &workers, std::size_t pieces,
                    std::span<const std::array<Point, 3>> triangles,
                    Point offset, int height, int count) {
  std::vector<std::vector<std::uint32_t>> starts(
      pieces, std::vector<std::uint32_t>(static_cast<std::size_t>(height)));
  ForEachRange(workers, triangles.size(), pieces,
               [&](std::size_t piece, std::size_t from, std::size_t to) {
                 std::vector<std::uint32_t> &own = starts[piece];
                 for (std::size_t i = from; i < to; ++i)
                   ++own[static_cast<std::size_t>(std::clamp(
                       TopRow(triangles[i], offset), 0, height - 1))];
               });
  Bands bands;
  bands.top.push_back(0);
  const double share = static_cast<double>(triangles.size()) / count;
  double started = 0.0;
  for (int y = 0; y + 1 < height; ++y) {
    const int opened = static_cast<int>(bands.top.size());
    if (opened == count)
      break;
    for (const std::vector<std::uint32_t> &own : starts)
      started += own[static_cast<std::size_t>(y)];
    // The next band starts below this row once those above have their
    // shares, if the bands after it still get a row each.
    if (started >= share * opened && height - (y + 1) >= count - opened)
      bands.top.push_back(y + 1);
  }
  bands.top.push_back(height);
  bands.ofRow.resize(static_cast<std::size_t>(height));
  for (int b = 0; b < bands.Count(); ++b)
    std::fill(bands.ofRow.begin() + bands.top[b],
              bands.ofRow.begin() + bands.top[b + 1], b);
  return bands;
}

// Adds the triangles from .. to of the list to the lists of the bands they
// touch. False, at the first, when a triangle to be filled lies beyond the
// filler's reach.
bool Assign(const PixelSurface &surface,
            std::span<const std::array<Point, 3>> triangles, std::size_t from,
            std::size_t to, Point offset, bool filled, const Bands &bands,
            std::vector<std::vector<std::uint32_t>> &lists) {
  for (std::size_t i = from; i < to; ++i) {
    const std::array<Point, 3> t = Moved(triangles[i], offset);
    if (filled && !WithinFillerReach(surface, t))
      return false;
    const int minY = std::min({t[0].y, t[1].y, t[2].y});
    const int maxY = std::max({t[0].y, t[1].y, t[2].y});
    if (maxY < 0 || minY >= surface.height)
      continue;
    for (int b = bands.ofRow[static_cast<std::size_t>(std::max(minY, 0))];
         b < bands.Count() && bands.top[b] <= maxY; ++b)
      lists[static_cast<std::size_t>(b)].push_back(
          static_cast<std::uint32_t>(i));
  }
  return true;
}

} // namespace

bool RasterTriangles(const PixelSurface &surface,
                     std::span<const std::array<Point, 3>> triangles,
                     Point offset, std::optional<std::uint32_t> fill,
                     std::optional<std::uint32_t> pen, unsigned threads) {
  const std::size_t count = triangles.size();
  const auto reachable = [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i)
      if (!WithinFillerReach(surface, Moved(triangles[i], offset)))
        return false;
    return true;
  };
  if (threads == 0)
    threads = PieceWorkers::MachineThreads(kMaxPieceThreads);
  const int bandCount =
      std::min<int>(static_cast<int>(threads) * kBandsPerThread,
                    surface.height / kMinBandRows);
  const auto oneByOne = [&] {
    if (fill && !reachable(0, count))
      return false;
    PaintOneByOne(surface, triangles, offset, fill, pen);
    return true;
  };
  if (count < kParallelFrom || threads < 2 || bandCount < 2 ||
      surface.pixels == nullptr || surface.width <= 0)
    return oneByOne();

  // First the triangles are sorted into the bands they touch, in pieces of
  // the list; a band then paints its triangles piece by piece, so in the
  // list's order. Without the memory for the lists the calling thread
  // paints alone.
  const std::size_t pieces = std::size_t{threads} * 4;
  using BandLists = std::vector<std::vector<std::uint32_t>>;
  try {
    // The calling thread only hands out the work.
    PieceWorkers workers(threads);
    const Bands bands = BalancedBands(workers, pieces, triangles, offset,
                                      surface.height, bandCount);
    std::vector<BandLists> lists(pieces, BandLists(bands.Count()));
    std::atomic<bool> beyondReach{false};
    std::atomic<bool> outOfMemory{false};
    ForEachRange(workers, count, pieces,
                 [&](std::size_t piece, std::size_t from, std::size_t to) {
                   try {
                     if (!Assign(surface, triangles, from, to, offset,
                                 fill.has_value(), bands, lists[piece]))
                       beyondReach = true;
                   } catch (const std::bad_alloc &) {
                     outOfMemory = true;
                   }
                 });
    if (beyondReach)
      return false;
    if (outOfMemory)
      throw std::bad_alloc();

    const std::function<void(std::size_t)> paint = [&](std::size_t b) {
      const int band = static_cast<int>(b);
      const int top = bands.top[b];
      const int rows = bands.top[b + 1] - top;
      for (const BandLists &own : lists)
        for (const std::uint32_t i : own[band])
          PaintInBand(surface, top, rows, Moved(triangles[i], offset), fill,
                      pen);
    };
    workers.Start(static_cast<std::size_t>(bands.Count()), paint);
    workers.Wait();
    return true;
  } catch (const std::bad_alloc &) {
    return oneByOne();
  }
}

} // namespace tav::platform
