/*
 * Keeps a vertex array and a list of index triples, and draws the triangles as outlines. Draw
 * calls PrepareViewport before it reads the canvas's projected points, then feeds three sides per
 * selected triangle to a SegmentRun. Indices are not checked when they are stored, so Draw filters
 * them on every call. Allocate, Assign, Adopt and Append end in DropCaches, because the cached
 * arrays are indexed like the vertices.
 */
#include "representation/b_rep_connectionlist_surface.h"

#include <new>

#include "platform/message_box.h"
#include "representation/segment_run.h"

namespace tav {

namespace {

void ReportNoMemory() {
  platform::MessageBox(platform::MainWindow(), "Not enough memory",
                       "TAV: The Demo", platform::MbOk);
}

} // namespace

B_REP_CONNECTIONLIST_SURFACE::B_REP_CONNECTIONLIST_SURFACE(
    std::span<const Vector3> vertices, std::span<const Triangle> triangles) {
  Assign(vertices, triangles);
}

bool B_REP_CONNECTIONLIST_SURFACE::Allocate(std::uint32_t count) {
  // Build the new array aside so that a failure keeps the old one.
  try {
    std::vector<Vector3> vertices(count);
    vertices_ = std::move(vertices);
  } catch (const std::bad_alloc &) {
    ReportNoMemory();
    return false;
  }
  DropCaches();
  return true;
}

void B_REP_CONNECTIONLIST_SURFACE::Free() {
  B_REP::Free();
  triangles_ = {};
}

bool B_REP_CONNECTIONLIST_SURFACE::AllocateTriangles(std::uint32_t count) {
  try {
    std::vector<Triangle> triangles(count);
    // The caches stay, since they hold entries per vertex and Draw reads the triangles directly.
    triangles_ = std::move(triangles);
  } catch (const std::bad_alloc &) {
    ReportNoMemory();
    return false;
  }
  return true;
}

bool B_REP_CONNECTIONLIST_SURFACE::Draw(CANVAS &canvas,
                                        const DetailLevel &detail) {
  if (!PrepareViewport(canvas))
    return false;
  const ViewPoint *points = projected_[canvas.index].data();
  const std::uint8_t *out = outside_[canvas.index].data();
  const std::size_t n = vertices_.size();
  const std::size_t count = triangles_.size();
  const std::size_t s =
      StrideFor(detail, static_cast<std::uint32_t>(count), false);
  SegmentRun run(canvas);
  // With 10 triangles and a step of 4, triangles 0, 4 and 8 are considered.
  for (std::size_t t = 0; t < count; t += s) {
    const Triangle &tri = triangles_[t];
    // The range tests must come first: out is indexed by vertex, so a larger index would read past
    // its end.
    if (tri.a >= n || tri.b >= n || tri.c >= n || out[tri.a] || out[tri.b] ||
        out[tri.c])
      continue;
    const ViewPoint &a = points[tri.a];
    const ViewPoint &b = points[tri.b];
    const ViewPoint &c = points[tri.c];
    // A true result from Add ends the drawing at once and becomes Draw's own result.
    if (run.Add(a, b) || run.Add(b, c) || run.Add(c, a))
      return true;
  }
  return run.Flush();
}

void B_REP_CONNECTIONLIST_SURFACE::Assign(std::span<const Vector3> vertices,
                                          std::span<const Triangle> triangles) {
  vertices_.assign(vertices.begin(), vertices.end());
  triangles_.assign(triangles.begin(), triangles.end());
  DropCaches();
}

void B_REP_CONNECTIONLIST_SURFACE::Adopt(std::vector<Vector3> &&vertices,
                                         std::vector<Triangle> &&triangles) {
  vertices_ = std::move(vertices);
  triangles_ = std::move(triangles);
  DropCaches();
}

void B_REP_CONNECTIONLIST_SURFACE::Append(
    const B_REP_CONNECTIONLIST_SURFACE &other) {
  // The old count must be read before the vertices grow: with 8 of them, triangle {0, 2, 1} is
  // added as {8, 10, 9}. The copies below keep the loop valid when other is this object.
  const auto base = VertexCount();
  const std::vector<Vector3> vertices(other.vertices_);
  const std::vector<Triangle> triangles(other.triangles_);
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  triangles_.reserve(triangles_.size() + triangles.size());
  for (const Triangle &t : triangles)
    triangles_.push_back({t.a + base, t.b + base, t.c + base});
  DropCaches();
}

} // namespace tav
