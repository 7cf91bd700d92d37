#pragma once

#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <vector>

#include "geometry/uniform_parameters.h"
#include "representation/parametric_surface_block.h"
#include "scene/group.h"
#include "scene/polygon3d.h"
#include "scene/solid_difference.h"
#include "support/object_list.h"

namespace tav::test {

// A flat square piece in the plane y = 0 with u along x and v along z:
// P0 = origin, P1 = origin + side x, P2 = + side x + side z, P3 = + side z.
// Its square mesh and its isoparametric settings are set by the test.
inline std::unique_ptr<Polygon3D> SquarePiece(float side,
                                              Vector3 origin = {0, 0, 0}) {
  auto piece = std::make_unique<Polygon3D>();
  piece->AddVertex(origin);
  piece->AddVertex(origin + Vector3{side, 0, 0});
  piece->AddVertex(origin + Vector3{side, 0, side});
  piece->AddVertex(origin + Vector3{0, 0, side});
  return piece;
}

// A block with an n x n square mesh and isoparametric edges at the given
// values with the given sample counts.
inline ParametricSurfaceBlock TrimBlock(std::size_t meshCount,
                                        std::vector<float> isoU = {},
                                        std::vector<float> isoV = {},
                                        std::uint16_t uSteps = 2,
                                        std::uint16_t vSteps = 2) {
  ParametricSurfaceBlock block;
  block.squareMesh.uValues = UniformParameters(meshCount);
  block.squareMesh.vValues = UniformParameters(meshCount);
  block.isoEdges.uValues = std::move(isoU);
  block.isoEdges.vValues = std::move(isoV);
  block.isoEdges.uSteps = uSteps;
  block.isoEdges.vSteps = vSteps;
  return block;
}

// A group that removes the points within a square neighbourhood (maximum
// norm, strictly less than reach) of any of its removed points, and counts
// the questions it is asked.
class NeighbourhoodRemover : public GROUP {
public:
  bool IsPointRemoved(const Vector3 &p, REAL_OBJECT *) override {
    ++calls;
    for (const Vector3 &c : removedPoints) {
      if (std::abs(p.x - c.x) < reach && std::abs(p.y - c.y) < reach &&
          std::abs(p.z - c.z) < reach)
        return true;
    }
    return removeEverything;
  }

  std::vector<Vector3> removedPoints;
  float reach = 5.0f;
  bool removeEverything = false;
  int calls = 0;
};

// A difference that counts the questions its pieces ask.
class CountingDifference : public SolidDifference {
public:
  explicit CountingDifference(const DynArray<REAL_OBJECT *> &objects)
      : SolidDifference(objects) {}

  bool IsPointRemoved(const Vector3 &p, REAL_OBJECT *child) override {
    ++calls;
    return SolidDifference::IsPointRemoved(p, child);
  }

  long calls = 0;
};

} // namespace tav::test
