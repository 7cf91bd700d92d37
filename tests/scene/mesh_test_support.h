#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "scene/vertex_merger.h"

namespace tav::testing {

// The triangles of a mesh as corner coordinates, for comparing meshes
// whatever their vertex order.
using CornerTriangle = std::array<float, 9>;

inline std::vector<CornerTriangle> CornersOf(const TriangleMesh &mesh) {
  std::vector<CornerTriangle> out;
  for (const Triangle &t : mesh.triangles) {
    CornerTriangle c{};
    int i = 0;
    for (std::uint32_t v : {t.a, t.b, t.c}) {
      c[i++] = mesh.vertices.at(v).x;
      c[i++] = mesh.vertices.at(v).y;
      c[i++] = mesh.vertices.at(v).z;
    }
    out.push_back(c);
  }
  return out;
}

// Twice the area of the mesh's triangles, summed.
inline double AreaOf(const TriangleMesh &mesh) {
  double sum = 0;
  for (const Triangle &t : mesh.triangles) {
    const Vector3 &a = mesh.vertices.at(t.a), &b = mesh.vertices.at(t.b),
                  &c = mesh.vertices.at(t.c);
    const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
    const double vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
    const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz,
                 nz = ux * vy - uy * vx;
    sum += std::sqrt(nx * nx + ny * ny + nz * nz) / 2;
  }
  return sum;
}

} // namespace tav::testing
