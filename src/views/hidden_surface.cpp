#include "views/hidden_surface.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <functional>
#include <new>
#include <utility>

#include "platform/message_box.h"
#include "platform/piece_workers.h"
#include "representation/triangle_collection.h"
#include "scene/has_texture.h"
#include "views/depth_order.h"
#include "views/viewport.h"

namespace tav {

namespace {

// The conversion truncates toward zero itself; the points drawn lie within
// +-20000.
int Truncated(float v) { return static_cast<int>(v); }

// Fewer triangles are gathered by the calling thread alone.
constexpr std::uint32_t kPiecesFrom = 65536;

} // namespace

std::optional<HiddenSurfacePicture> CollectHiddenSurface(Viewport &view,
                                                         HAS_TEXTURE &root) {
  TriangleCollection counting;
  root.Evaluate(counting);
  const std::uint32_t triangleCount = counting.triangleCount;
  const std::uint32_t vertexCount = counting.vertexCount;
  try {
    std::vector<Triangle> triangles(triangleCount);
    std::vector<Vector3> vertices(vertexCount);
    TriangleCollection filling;
    filling.triangles = triangles;
    filling.vertices = vertices;
    root.Evaluate(filling);
    // An object may deliver fewer than it counted.
    const std::uint32_t usedTriangles =
        std::min(filling.triangleCount, triangleCount);
    const std::uint32_t usedVertices =
        std::min(filling.vertexCount, vertexCount);

    std::vector<ViewPoint> points(usedVertices);
    std::vector<std::uint8_t> flags(usedVertices);
    view.ProjectPoints(vertices.data(), points.data(), flags.data(),
                       usedVertices, true);

    // A large picture is gathered and ordered by several threads, in
    // pieces whose results are put together in the order of the pieces, so
    // the picture is the same on any number of threads.
    platform::PieceWorkers workers(
        usedTriangles < kPiecesFrom
            ? 0
            : platform::PieceWorkers::ThreadsFor(usedTriangles,
                                                 platform::kMaxPieceThreads));
    const std::size_t pieces = std::max<std::size_t>(1, 4 * workers.Threads());
    // A job that cannot get its memory fails the picture, on any thread.
    const auto run =
        [&](std::size_t total,
            const std::function<void(std::size_t, std::size_t, std::size_t)>
                &job) {
          std::atomic<bool> failed{false};
          platform::ForEachRange(
              workers, total, pieces,
              [&](std::size_t piece, std::size_t from, std::size_t to) {
                try {
                  job(piece, from, to);
                } catch (const std::bad_alloc &) {
                  failed = true;
                } catch (const std::length_error &) {
                  failed = true;
                }
              });
          if (failed)
            throw std::bad_alloc();
        };

    // The device point of every vertex.
    std::vector<platform::Point> device(usedVertices);
    run(usedVertices, [&](std::size_t, std::size_t from, std::size_t to) {
      for (std::size_t v = from; v < to; ++v)
        device[v] = {Truncated(points[v].x), Truncated(-points[v].y)};
    });
    // What is no longer needed goes as soon as it can, for a picture of
    // many triangles (and several views' at a time) needs much memory.
    std::vector<ViewPoint>().swap(points);

    // Depth keys with the triangles' indices, sorted nearest first; equal
    // depths keep the order of their triangles. A triangle with a corner
    // that cannot be drawn is left out before sorting, which leaves the
    // order of the others as it is.
    std::vector<std::vector<std::uint64_t>> pieceKeys(pieces);
    run(usedTriangles, [&](std::size_t piece, std::size_t from,
                           std::size_t to) {
      std::vector<std::uint64_t> &keys = pieceKeys[piece];
      keys.reserve(to - from);
      for (std::size_t i = from; i < to; ++i) {
        const Triangle &t = triangles[i];
        if (t.a >= usedVertices || t.b >= usedVertices || t.c >= usedVertices)
          continue; // an index outside the collected vertices
        if (flags[t.a] || flags[t.b] || flags[t.c])
          continue;
        const float key = static_cast<float>(
            (double{vertices[t.a].z} + vertices[t.b].z + vertices[t.c].z) /
            3.0);
        if (std::isnan(key))
          continue; // no place in the order (and no valid sort with it)
        keys.push_back(DepthKey(key, static_cast<std::uint32_t>(i)));
      }
    });
    std::vector<std::size_t> starts(pieces + 1, 0);
    for (std::size_t piece = 0; piece < pieces; ++piece)
      starts[piece + 1] = starts[piece] + pieceKeys[piece].size();
    std::vector<std::uint64_t> keys(starts[pieces]);
    run(pieces, [&](std::size_t piece, std::size_t, std::size_t) {
      std::copy(pieceKeys[piece].begin(), pieceKeys[piece].end(),
                keys.begin() + static_cast<std::ptrdiff_t>(starts[piece]));
      std::vector<std::uint64_t>().swap(pieceKeys[piece]);
    });
    std::vector<Vector3>().swap(vertices);
    std::vector<std::uint8_t>().swap(flags);
    SortByDepth(keys, workers);

    // Farthest first.
    HiddenSurfacePicture picture;
    const std::size_t kept = keys.size();
    picture.triangles.resize(kept);
    run(kept, [&](std::size_t, std::size_t from, std::size_t to) {
      for (std::size_t k = from; k < to; ++k) {
        const Triangle &t =
            triangles[static_cast<std::uint32_t>(keys[kept - 1 - k])];
        picture.triangles[k] = {device[t.a], device[t.b], device[t.c]};
      }
    });
    return picture;
  } catch (const std::bad_alloc &) {
    return std::nullopt;
  } catch (const std::length_error &) {
    return std::nullopt;
  }
}

void PaintHiddenSurface(const Viewport &view,
                        const HiddenSurfacePicture &picture,
                        platform::DeviceContext &dc) {
  const platform::Point origin = dc.SetViewportOrigin(view.Centre());
  const platform::StockBrush brush =
      dc.SelectBrush(platform::StockBrush::LightGray);
  dc.Triangles(picture.triangles);
  dc.SelectBrush(brush);
  dc.SetViewportOrigin(origin);
}

bool PaintHiddenSurface(Viewport &view, HAS_TEXTURE &root,
                        platform::DeviceContext &dc) {
  const std::optional<HiddenSurfacePicture> picture =
      CollectHiddenSurface(view, root);
  if (!picture)
    return false;
  PaintHiddenSurface(view, *picture, dc);
  return true;
}

void ReportHiddenSurfaceFailure() {
  platform::MessageBox(platform::MainWindow(), kHiddenSurfaceMemoryText,
                       "Error", platform::MbOk);
}

} // namespace tav
