#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "csg_test_pieces.h"
#include "representation/edge_container.h"
#include "representation/polyhedral_container.h"
#include "representation/polyhedral_surface.h"
#include "representation/trim_edges.h"
#include "representation/trim_polygons.h"

namespace tav {
namespace {

using test::NeighbourhoodRemover;
using test::SquarePiece;
using test::TrimBlock;

// The polygon seen as a grid surface, for comparison with the plain mesh.
class PieceGrid : public GridSurface {
public:
  explicit PieceGrid(const Polygon3D &piece) : piece_(piece) {}
  void EvaluateGrid(std::span<Vector3> points, std::span<const float> u,
                    std::span<const float> v) const override {
    piece_.EvaluateGrid(points, u, v);
  }
  bool HasFreeLcs() const override { return true; }
  Matrix4 GetLcs() const override { return piece_.GetLcs(); }

private:
  const Polygon3D &piece_;
};

TEST(TrimPolygons, NothingRemovedGivesThePlainPolyhedralMesh) {
  NeighbourhoodRemover group;
  auto piece = SquarePiece(40);
  const ParametricSurfaceBlock block = TrimBlock(5);
  piece->SetBlock(block);
  PolyhedralContainer result;
  TrimPolygons(&group, *piece, result);

  PolyhedralSurface mesh(block.squareMesh);
  mesh.Update(PieceGrid(*piece));
  ASSERT_EQ(result.VertexCount(), 25u);
  ASSERT_EQ(result.TriangleCount(), 32u);
  EXPECT_TRUE(std::equal(result.Vertices().begin(), result.Vertices().end(),
                         mesh.Vertices().begin()));
  EXPECT_TRUE(std::equal(result.Triangles().begin(), result.Triangles().end(),
                         mesh.Triangles().begin()));
  EXPECT_EQ(group.calls, 25); // one question per sample, no crossings
}

TEST(TrimPolygons, RemovedEverywhereGivesAnEmptyContainer) {
  NeighbourhoodRemover group;
  group.removeEverything = true;
  auto piece = SquarePiece(40);
  piece->SetBlock(TrimBlock(5, {0.0f, 0.5f}, {0.5f}, 5, 5));
  PolyhedralContainer polygons;
  polygons.Assign(std::vector<Vector3>(3), std::vector<Triangle>{{0, 1, 2}});
  TrimPolygons(&group, *piece, polygons);
  EXPECT_EQ(polygons.VertexCount(), 0u);
  EXPECT_EQ(polygons.TriangleCount(), 0u);
  EdgeContainer edges;
  TrimEdges(&group, *piece, edges);
  EXPECT_EQ(edges.VertexCount(), 0u);
  EXPECT_EQ(edges.EdgeCount(), 0u);
}

TEST(TrimPolygons, APieceWithoutSurfaceOrBlockYieldsNothing) {
  NeighbourhoodRemover group;
  Polygon3D triangle; // three vertices: no surface points
  for (const Vector3 &p : {Vector3{0, 0, 0}, {9, 0, 0}, {9, 0, 9}})
    triangle.AddVertex(p);
  triangle.SetBlock(TrimBlock(5, {0.0f}, {0.0f}, 5, 5));
  PolyhedralContainer polygons;
  TrimPolygons(&group, triangle, polygons);
  EdgeContainer edges;
  TrimEdges(&group, triangle, edges);
  EXPECT_EQ(polygons.VertexCount() + edges.VertexCount(), 0u);
  EXPECT_EQ(group.calls, 0);
}

TEST(TrimPolygons, CrossingsOfShortSidesAreMidpointsWithoutQuestions) {
  // Sides of 0.9, at most the tolerance: c0 removed, the rest kept.
  NeighbourhoodRemover group;
  group.removedPoints = {{0, 0, 0}};
  group.reach = 0.1f;
  auto piece = SquarePiece(0.9f);
  piece->SetBlock(TrimBlock(2, {0.0f}, {}, 2, 2));

  PolyhedralContainer polygons;
  TrimPolygons(&group, *piece, polygons);
  EXPECT_EQ(group.calls, 4); // the samples only
  const std::vector<Vector3> vertices(polygons.Vertices().begin(),
                                      polygons.Vertices().end());
  // Kept c1, c2, c3, then L and B (in the order the cell needs them).
  ASSERT_EQ(vertices.size(), 5u);
  EXPECT_EQ(vertices[3], (Vector3{0, 0, 0.45f}));
  EXPECT_EQ(vertices[4], (Vector3{0.45f, 0, 0}));

  group.calls = 0;
  EdgeContainer edges;
  TrimEdges(&group, *piece, edges);
  // Trim curve 4 samples, the line u = 0 two samples; no bisection.
  EXPECT_EQ(group.calls, 6);
  ASSERT_EQ(edges.EdgeCount(), 2u);
  const auto at = [&](std::uint32_t k) { return edges.Vertices()[k]; };
  EXPECT_EQ(at(edges.Edges()[0].a), (Vector3{0.45f, 0, 0}));
  EXPECT_EQ(at(edges.Edges()[0].b), (Vector3{0, 0, 0.45f}));
  // The line u = 0 from its boundary to its kept end.
  EXPECT_EQ(at(edges.Edges()[1].a), (Vector3{0, 0, 0.45f}));
  EXPECT_EQ(at(edges.Edges()[1].b), (Vector3{0, 0, 0.9f}));
}

TEST(TrimPolygons, EachSampleAndEachBisectionStepAsksOnce) {
  // An 11 x 11 grid of spacing 10 with the 5 x 5 samples of (25, 75)^2
  // removed: 20 crossed sides, each halved four times (10 to 0.625).
  NeighbourhoodRemover group;
  group.removedPoints = {{50, 0, 50}};
  group.reach = 25.0f;
  auto piece = SquarePiece(100);
  piece->SetBlock(TrimBlock(11));
  PolyhedralContainer result;
  TrimPolygons(&group, *piece, result);
  EXPECT_EQ(group.calls, 121 + 20 * 4);
  EXPECT_EQ(result.VertexCount(), 121u - 25u + 20u);
}

} // namespace
} // namespace tav
