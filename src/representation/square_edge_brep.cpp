#include "representation/square_edge_brep.h"

#include <array>

namespace tav {

namespace {

constexpr std::array<Edge, 4> kSquareEdges{{{0, 1}, {1, 2}, {2, 3}, {3, 0}}};

} // namespace

SquareEdgeBrep::SquareEdgeBrep(int plane, const Vector3 &centre,
                               float halfSize) {
  Allocate(4);
  edges_.assign(kSquareEdges.begin(), kSquareEdges.end());
  UpdateSquare(plane, centre, halfSize);
}

void SquareEdgeBrep::UpdateSquare(int plane, const Vector3 &centre,
                                  float halfSize) {
  if (plane < 0 || plane > 2)
    return;
  if (vertices_.size() != 4 || edges_.size() != kSquareEdges.size()) {
    Allocate(4);
    edges_.assign(kSquareEdges.begin(), kSquareEdges.end());
  }
  // Signs of the two in-plane coordinates, corner by corner.
  static constexpr std::array<std::array<float, 2>, 4> kSigns{
      {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
  const float h = halfSize;
  for (int i = 0; i < 4; ++i) {
    const float a = kSigns[i][0] * h;
    const float b = kSigns[i][1] * h;
    Vector3 p{centre.x, centre.y, centre.z};
    switch (plane) {
    case 0: // normal X: (y, z)
      p.y += a;
      p.z += b;
      break;
    case 1: // normal Y: (x, z)
      p.x += a;
      p.z += b;
      break;
    default: // normal Z: (x, y)
      p.x += a;
      p.y += b;
      break;
    }
    vertices_[i] = p;
  }
  InvalidateProjections();
}

} // namespace tav
