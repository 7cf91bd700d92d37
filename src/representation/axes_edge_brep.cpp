#include "representation/axes_edge_brep.h"

#include <array>

namespace tav {

namespace {

constexpr std::array<Edge, 3> kAxesEdges{{{0, 1}, {2, 3}, {4, 5}}};

} // namespace

AxesEdgeBrep::AxesEdgeBrep(const Vector3 &centre, float halfLength) {
  UpdateAxes(centre, halfLength);
}

void AxesEdgeBrep::UpdateAxes(const Vector3 &centre, float halfLength) {
  if (vertices_.size() != 6 || edges_.size() != kAxesEdges.size()) {
    Allocate(6);
    edges_.assign(kAxesEdges.begin(), kAxesEdges.end());
  }
  const Vector3 c{centre.x, centre.y, centre.z};
  const float h = halfLength;
  vertices_[0] = {c.x - h, c.y, c.z};
  vertices_[1] = {c.x + h, c.y, c.z};
  vertices_[2] = {c.x, c.y - h, c.z};
  vertices_[3] = {c.x, c.y + h, c.z};
  vertices_[4] = {c.x, c.y, c.z - h};
  vertices_[5] = {c.x, c.y, c.z + h};
  InvalidateProjections();
}

} // namespace tav
