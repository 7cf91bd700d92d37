#include <gtest/gtest.h>

#include <vector>

#include "geometry/uniform_parameters.h"
#include "representation/iso_parametric_edge_surface_brep.h"
#include "representation/parametric_surface_block.h"
#include "representation/polyhedral_container.h"
#include "representation/test_canvases.h"
#include "representation/triangle_collection.h"

namespace tav {
namespace {

using test::PlaneSurface;

class TriangleCollectionTest : public testing::Test {
protected:
  TriangleCollectionTest() {
    container.Assign(
        std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}},
        std::vector<Triangle>{{0, 1, 2}, {1, 3, 2}});
    block.squareMesh.uValues = UniformParameters(3);
    block.squareMesh.vValues = UniformParameters(2);
  }

  // Runs both passes over the two objects: a triangle list, then an edge
  // representation whose block gives the triangulated square mesh.
  void Collect(TriangleCollection &c) {
    EvaluateTriangles(&container, nullptr, surface, c);
    EvaluateTriangles(&edges, &block, surface, c);
  }

  PolyhedralContainer container;
  IsoParametricEdgeSurfaceBrep edges{IsoParametricSurfaceInfo{}};
  ParametricSurfaceBlock block;
  Matrix4 lcs = [] {
    Matrix4 m;
    m(3, 2) = 5.0;
    return m;
  }();
  PlaneSurface surface{lcs};
};

TEST_F(TriangleCollectionTest, CountingPassThenFillingPass) {
  TriangleCollection counts;
  Collect(counts);
  EXPECT_EQ(counts.vertexCount, 4u + 3u * 2u);
  EXPECT_EQ(counts.triangleCount, 2u + 2u * 2u * 1u);

  std::vector<Vector3> vertices(counts.vertexCount);
  std::vector<Triangle> triangles(counts.triangleCount);
  TriangleCollection fill{triangles, 0, vertices, 0};
  Collect(fill);
  EXPECT_EQ(fill.vertexCount, counts.vertexCount);
  EXPECT_EQ(fill.triangleCount, counts.triangleCount);
  EXPECT_EQ(triangles[1], (Triangle{1, 3, 2}));
  // The grid's triangles follow, raised by the 4 vertices found at entry.
  EXPECT_EQ(triangles[2], (Triangle{4, 6, 7}));
  EXPECT_EQ(triangles[3], (Triangle{4, 7, 5}));
  // Grid points are in world coordinates: z = 1 + 5.
  EXPECT_EQ(vertices[4], (Vector3{0.0f, 0.0f, 6.0f}));
  EXPECT_EQ(vertices[9], (Vector3{1.0f, 1.0f, 6.0f}));
  EXPECT_EQ(surface.evaluations, 1); // the counting pass evaluates nothing
}

TEST_F(TriangleCollectionTest, NothingWithoutTrianglesOrBlock) {
  TriangleCollection counts;
  EvaluateTriangles(&edges, nullptr, surface, counts);
  EvaluateTriangles(nullptr, nullptr, surface, counts);
  EXPECT_EQ(counts.vertexCount, 0u);
  EXPECT_EQ(counts.triangleCount, 0u);

  // A one-column mesh has vertices but no triangles.
  block.squareMesh.vValues = {0.5f};
  EvaluateTriangles(nullptr, &block, surface, counts);
  EXPECT_EQ(counts.vertexCount, 3u);
  EXPECT_EQ(counts.triangleCount, 0u);
}

TEST_F(TriangleCollectionTest, DataThatDoesNotFitIsNotAppended) {
  std::vector<Vector3> vertices(5);
  std::vector<Triangle> triangles(10);
  TriangleCollection fill{triangles, 0, vertices, 0};
  Collect(fill);
  // The container fits; the grid's six points do not.
  EXPECT_EQ(fill.vertexCount, 4u);
  EXPECT_EQ(fill.triangleCount, 2u);
}

} // namespace
} // namespace tav
