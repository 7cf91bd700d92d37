#include "views/hidden_surface.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <utility>

#include "platform/message_box.h"
#include "representation/triangle_collection.h"
#include "scene/has_texture.h"
#include "views/depth_order.h"
#include "views/viewport.h"

namespace tav {

namespace {

// The conversion truncates toward zero itself; the points drawn lie within
// +-20000.
int Truncated(float v) { return static_cast<int>(v); }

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

    // Depth keys with 32-bit indices, sorted nearest first; equal depths
    // keep the order of their indices. A triangle with a corner that cannot
    // be drawn is left out before sorting, which leaves the order of the
    // others as it is; the device points are gathered in triangle order so
    // that the painting order only has to pick them up.
    using Polygon = std::array<platform::Point, 3>;
    std::vector<Polygon> polygons;
    polygons.reserve(usedTriangles);
    std::vector<float> depths;
    depths.reserve(usedTriangles);
    for (std::uint32_t i = 0; i < usedTriangles; ++i) {
      const Triangle &t = triangles[i];
      if (t.a >= usedVertices || t.b >= usedVertices || t.c >= usedVertices)
        continue; // an index outside the collected vertices
      if (flags[t.a] || flags[t.b] || flags[t.c])
        continue;
      const float key = static_cast<float>(
          (double{vertices[t.a].z} + vertices[t.b].z + vertices[t.c].z) / 3.0);
      if (std::isnan(key))
        continue; // no place in the order (and no valid sort with it)
      depths.push_back(key);
      polygons.push_back(
          {platform::Point{Truncated(points[t.a].x), Truncated(-points[t.a].y)},
           platform::Point{Truncated(points[t.b].x), Truncated(-points[t.b].y)},
           platform::Point{Truncated(points[t.c].x),
                           Truncated(-points[t.c].y)}});
    }
    const std::vector<std::uint32_t> order = IndicesByDepth(depths);

    // Farthest first.
    HiddenSurfacePicture picture;
    picture.triangles.reserve(order.size());
    for (auto it = order.rbegin(); it != order.rend(); ++it)
      picture.triangles.push_back(polygons[*it]);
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
