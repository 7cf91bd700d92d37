#pragma once

#include <cstdint>
#include <span>

#include "geometry/vector3.h"
#include "representation/b_rep.h"

namespace tav {

class ParametricSurfaceBlock;
class GridSurface;

// The triangles of the hidden-surface picture, gathered from every object in
// two passes: a counting pass (either array empty) that only adds the
// numbers, then a pass over arrays of that size that appends vertices and
// triangles, each index raised by the vertex count found at entry.
struct TriangleCollection {
  std::span<Triangle> triangles;
  std::uint32_t triangleCount = 0;
  std::span<Vector3> vertices;
  std::uint32_t vertexCount = 0;

  bool CountsOnly() const {
    return triangles.data() == nullptr || vertices.data() == nullptr;
  }
};

// One visible textured object's share: the triangles of its representation
// when that is a triangle list; otherwise, with a block, the triangulated
// grid of the block's square mesh (world points through the object's Lcs
// unless HasFreeLcs). Anything else adds nothing. Data that would not fit the
// arrays is not appended (the counts stay as they were).
void EvaluateTriangles(B_REP *representation,
                       const ParametricSurfaceBlock *block,
                       const GridSurface &object,
                       TriangleCollection &collection);

} // namespace tav
