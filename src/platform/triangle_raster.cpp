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
// Threads at most, bands for every thread, rows of a band at least.
constexpr unsigned kMaxThreads = 16;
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

// Band b starts at row height * b / bands (rounded down); row y lies in the
// last band that starts at or above it.
int BandTop(int band, int height, int bands) {
  return static_cast<int>(std::int64_t{height} * band / bands);
}
int BandOf(int y, int height, int bands) {
  return static_cast<int>(((std::int64_t{y} + 1) * bands - 1) / height);
}

// Adds the triangles from .. to of the list to the lists of the bands they
// touch.
void Assign(std::span<const std::array<Point, 3>> triangles, std::size_t from,
            std::size_t to, Point offset, int height, int bands,
            std::vector<std::vector<std::uint32_t>> &lists) {
  for (std::size_t i = from; i < to; ++i) {
    const std::array<Point, 3> &t = triangles[i];
    const int minY = std::min({t[0].y, t[1].y, t[2].y}) + offset.y;
    const int maxY = std::max({t[0].y, t[1].y, t[2].y}) + offset.y;
    if (maxY < 0 || minY >= height)
      continue;
    for (int b = BandOf(std::max(minY, 0), height, bands);
         b < bands && BandTop(b, height, bands) <= maxY; ++b)
      lists[b].push_back(static_cast<std::uint32_t>(i));
  }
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
    threads = PieceWorkers::MachineThreads(kMaxThreads);
  const int bands = std::min<int>(static_cast<int>(threads) * kBandsPerThread,
                                  surface.height / kMinBandRows);
  const auto oneByOne = [&] {
    if (fill && !reachable(0, count))
      return false;
    PaintOneByOne(surface, triangles, offset, fill, pen);
    return true;
  };
  if (count < kParallelFrom || threads < 2 || bands < 2 ||
      surface.pixels == nullptr || surface.width <= 0)
    return oneByOne();

  // First the triangles are sorted into the bands they touch, in pieces of
  // the list; a band then paints its triangles piece by piece, so in the
  // list's order. Without the memory for the lists the calling thread
  // paints alone.
  const std::size_t pieces = std::size_t{threads} * 4;
  using BandLists = std::vector<std::vector<std::uint32_t>>;
  try {
    std::vector<BandLists> lists(pieces, BandLists(bands));
    std::atomic<bool> beyondReach{false};
    std::atomic<bool> outOfMemory{false};
    // The calling thread only hands out the work.
    PieceWorkers workers(threads);
    ForEachRange(workers, count, pieces,
                 [&](std::size_t piece, std::size_t from, std::size_t to) {
                   if (fill && !reachable(from, to)) {
                     beyondReach = true;
                     return;
                   }
                   try {
                     Assign(triangles, from, to, offset, surface.height, bands,
                            lists[piece]);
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
      const int top = BandTop(band, surface.height, bands);
      const int rows = BandTop(band + 1, surface.height, bands) - top;
      for (const BandLists &own : lists)
        for (const std::uint32_t i : own[band])
          PaintInBand(surface, top, rows, Moved(triangles[i], offset), fill,
                      pen);
    };
    workers.Start(static_cast<std::size_t>(bands), paint);
    workers.Wait();
    return true;
  } catch (const std::bad_alloc &) {
    return oneByOne();
  }
}

} // namespace tav::platform
