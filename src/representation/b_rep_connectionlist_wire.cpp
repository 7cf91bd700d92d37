/*
 * Keeps vertices and a separate list of index pairs, and draws the pairs as line segments. Draw
 * relies on PrepareViewport for the canvas's projected points and outside flags, picks edges by
 * the detail step and passes them to a SegmentRun. Assign and Append change the vertex array and
 * therefore drop the caches.
 */
#include "representation/b_rep_connectionlist_wire.h"

#include "representation/segment_run.h"

namespace tav {

B_REP_CONNECTIONLIST_WIRE::B_REP_CONNECTIONLIST_WIRE(
    std::span<const Vector3> vertices, std::span<const Edge> edges) {
  Assign(vertices, edges);
}

void B_REP_CONNECTIONLIST_WIRE::Free() {
  B_REP::Free();
  edges_ = {};
}

bool B_REP_CONNECTIONLIST_WIRE::Draw(CANVAS &canvas,
                                     const DetailLevel &detail) {
  if (!PrepareViewport(canvas))
    return false;
  const ViewPoint *points = projected_[canvas.index].data();
  const std::uint8_t *out = outside_[canvas.index].data();
  const std::size_t n = vertices_.size();
  const std::size_t count = edges_.size();
  // The Box level draws the 12-edge bounding representation, which skips by
  // the same step.
  const std::size_t s =
      StrideFor(detail, static_cast<std::uint32_t>(count), true);
  SegmentRun run(canvas);
  for (std::size_t e = 0; e < count; e += s) {
    const Edge &edge = edges_[e];
    // Checking both indices against n before reading out keeps a bad edge from indexing past the
    // per-vertex arrays; such an edge is skipped and the rest still draw.
    if (edge.a >= n || edge.b >= n || out[edge.a] || out[edge.b])
      continue;
    if (run.Add(points[edge.a], points[edge.b]))
      return true;
  }
  return run.Flush();
}

void B_REP_CONNECTIONLIST_WIRE::AllocateEdges(std::uint32_t count) {
  // Old edges are discarded, not kept up to the new count. The caches are per vertex and need no
  // reset.
  edges_.assign(count, Edge{});
}

void B_REP_CONNECTIONLIST_WIRE::Assign(std::span<const Vector3> vertices,
                                       std::span<const Edge> edges) {
  vertices_.assign(vertices.begin(), vertices.end());
  edges_.assign(edges.begin(), edges.end());
  DropCaches();
}

void B_REP_CONNECTIONLIST_WIRE::Append(const B_REP_CONNECTIONLIST_WIRE &other) {
  const auto base = VertexCount();
  // Copy first: other may be this representation.
  const std::vector<Vector3> vertices(other.vertices_);
  const std::vector<Edge> edges(other.edges_);
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  edges_.reserve(edges_.size() + edges.size());
  // With 4 old vertices, edge {0, 1} of the other list becomes {4, 5}.
  for (const Edge &e : edges)
    edges_.push_back({e.a + base, e.b + base});
  DropCaches();
}

} // namespace tav
