#pragma once

#include <span>
#include <vector>

#include "representation/b_rep.h"

namespace tav {

// Vertices joined by an explicit edge list.
class B_REP_CONNECTIONLIST_WIRE : public B_REP_CONNECTIONLIST {
public:
  B_REP_CONNECTIONLIST_WIRE() = default;
  B_REP_CONNECTIONLIST_WIRE(std::span<const Vector3> vertices,
                            std::span<const Edge> edges);
  B_REP_CONNECTIONLIST_WIRE(const B_REP_CONNECTIONLIST_WIRE &) = default;
  B_REP_CONNECTIONLIST_WIRE &
  operator=(const B_REP_CONNECTIONLIST_WIRE &) = default;

  void Free() override;

  // Draws the edges 0, s, 2s, ... whose two ends are inside the drawable
  // range; s is the Skip step at Skip and at Box, capped at the edge count.
  // Edges naming a vertex beyond the vertex count are left out.
  bool Draw(CANVAS &canvas, const DetailLevel &detail) override;

  // Sets the edge count (zeroed edges).
  void AllocateEdges(std::uint32_t count);

  // Replaces vertices and edges by copies of the given ones.
  void Assign(std::span<const Vector3> vertices, std::span<const Edge> edges);

  // Adds the other representation's vertices and edges, the edge indices
  // raised by the old vertex count.
  void Append(const B_REP_CONNECTIONLIST_WIRE &other);

  std::uint32_t EdgeCount() const {
    return static_cast<std::uint32_t>(edges_.size());
  }
  std::span<Edge> Edges() { return edges_; }
  std::span<const Edge> Edges() const { return edges_; }

protected:
  std::vector<Edge> edges_;
};

} // namespace tav
