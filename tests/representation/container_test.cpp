/*
 * Checks the edge and triangle containers as owners of vertices, index lists and per-viewport
 * projection caches. Most tests fill a container with Assign, change it through Append, Allocate,
 * Free or a whole-vertex operation, and then compare vertices and indices. The caches follow the
 * vertex data: projecting or drawing into a viewport slot creates that slot's cache, while copying
 * or reallocating leaves the container without one. Drawing after such a change therefore projects
 * again at the new vertex count.
 */
#include <gtest/gtest.h>

#include <vector>

#include "representation/edge_container.h"
#include "representation/polyhedral_container.h"

namespace tav {
namespace {

TEST(Containers, AppendShiftsTheIndicesOfTheOther) {
  EdgeContainer a;
  a.Assign(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}},
           std::vector<Edge>{{0, 1}});
  EdgeContainer b;
  b.Assign(std::vector<Vector3>{{5, 0, 0}, {6, 0, 0}, {7, 0, 0}},
           std::vector<Edge>{{0, 2}, {2, 1}});
  a.Append(b);
  EXPECT_EQ(a.VertexCount(), 5u);
  // The two vertices already in a shift b's indices by 2, so {0, 2} becomes {2, 4} and {2, 1}
  // becomes {4, 3}, with the direction of each edge kept.
  EXPECT_EQ(std::vector<Edge>(a.Edges().begin(), a.Edges().end()),
            (std::vector<Edge>{{0, 1}, {2, 4}, {4, 3}}));
  EXPECT_EQ(a.Vertices()[4], (Vector3{7, 0, 0}));
  // The caches are made by the first projection into each viewport, at the
  // new vertex count.
  CANVAS slot1;
  slot1.index = 1;
  a.Project(slot1);
  for (int k = 0; k < kViewportSlots; ++k)
    EXPECT_EQ(a.Projected(k).size(), k == 1 ? 5u : 0u) << k;

  PolyhedralContainer p;
  p.Assign(std::vector<Vector3>(3), std::vector<Triangle>{{0, 1, 2}});
  p.Append(p); // appending itself doubles it
  EXPECT_EQ(p.VertexCount(), 6u);
  // The shift must be the vertex count from before the append, here 3, even though source and
  // target are the same object.
  EXPECT_EQ(p.Triangles()[1], (Triangle{3, 4, 5}));
}

TEST(Containers, ACacheComesWithTheFirstProjectionIntoItsViewport) {
  // Made, allocated or copied, a representation holds no projection until
  // it is drawn, and then only in the viewport drawn.
  const auto cached = [](const B_REP &rep) {
    std::size_t bytes = 0;
    for (int k = 0; k < kViewportSlots; ++k)
      bytes += rep.Projected(k).size_bytes() + rep.Outside(k).size_bytes();
    return bytes;
  };
  PolyhedralContainer p;
  p.Assign(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
           std::vector<Triangle>{{0, 1, 2}});
  EXPECT_EQ(cached(p), 0u);
  CANVAS slot2;
  slot2.index = 2;
  p.Draw(slot2, {});
  EXPECT_TRUE(p.ProjectionValid(2));
  EXPECT_EQ(p.Projected(2).size(), 3u);
  // Each of the three vertices costs one ViewPoint plus a one-byte outside flag, and the other
  // slots add nothing to the sum.
  EXPECT_EQ(cached(p), 3 * (sizeof(ViewPoint) + 1));
  EXPECT_EQ(cached(PolyhedralContainer(p)), 0u);
  ASSERT_TRUE(p.Allocate(4));
  EXPECT_EQ(cached(p), 0u);
  EXPECT_FALSE(p.ProjectionValid(2));
  p.Draw(slot2, {});
  EXPECT_EQ(p.Projected(2).size(), 4u);
}

TEST(Containers, TypeQueriesAnswerOnlyForTheirOwnKind) {
  EdgeContainer edges;
  PolyhedralContainer polygons;
  EXPECT_EQ(edges.TypeId(), 401);
  EXPECT_EQ(edges.AsEdgeContainer(), &edges);
  EXPECT_EQ(edges.AsPolyhedralContainer(), nullptr);
  EXPECT_EQ(edges.AsSurfaceList(), nullptr);
  EXPECT_EQ(polygons.TypeId(), 520);
  EXPECT_EQ(polygons.AsPolyhedralContainer(), &polygons);
  // A polyhedral container also answers as a surface list, so a caller testing for that broader
  // kind accepts it too.
  EXPECT_EQ(polygons.AsSurfaceList(), &polygons);
  EXPECT_EQ(polygons.AsEdgeContainer(), nullptr);
}

TEST(Containers, CopiesAreDeepAndStartUnprojected) {
  EdgeContainer a;
  a.Assign(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}},
           std::vector<Edge>{{0, 1}});
  CANVAS canvas;
  a.Project(canvas);
  EdgeContainer copy(a);
  EXPECT_FALSE(copy.ProjectionValid(0));
  copy.TranslateAll({1, 1, 1});
  EXPECT_EQ(a.Vertices()[0], (Vector3{0, 0, 0}));
  EXPECT_EQ(copy.Vertices()[0], (Vector3{1, 1, 1}));
  EXPECT_EQ(copy.EdgeCount(), 1u);
}

TEST(VertexChanges, TransformTranslateAndScaleEveryVertex) {
  EdgeContainer rep;
  rep.Assign(std::vector<Vector3>{{1, 2, 3}, {-1, 0, 2}}, {});
  rep.ScaleAll({2, 3, -1});
  EXPECT_EQ(rep.Vertices()[0], (Vector3{2, 6, -3}));
  rep.TranslateAll({1, 1, 1});
  // Vertex 1 went from (-1, 0, 2) to (-2, 0, -2) by the scaling, then to (-1, 1, -1) by the shift.
  EXPECT_EQ(rep.Vertices()[1], (Vector3{-1, 1, -1}));
  Matrix4 m;
  m(0, 0) = 0.0;
  m(0, 1) = 1.0; // x goes to y
  m(1, 0) = -1.0;
  m(1, 1) = 0.0; // y goes to -x
  m(3, 2) = 5.0;
  rep.TransformAll(m);
  // Points multiply the matrix as row vectors, with the translation in row 3: (3, 7, -2) gives x =
  // -7, y = 3 and z = -2 + 5 = 3.
  EXPECT_EQ(rep.Vertices()[0], (Vector3{-7, 3, 3}));
}

TEST(VertexChanges, FreeEmptiesVerticesAndConnections) {
  EdgeContainer rep;
  rep.Assign(std::vector<Vector3>(4), std::vector<Edge>{{0, 1}, {2, 3}});
  rep.Free();
  EXPECT_EQ(rep.VertexCount(), 0u);
  EXPECT_EQ(rep.EdgeCount(), 0u);
  EXPECT_TRUE(rep.Projected(0).empty());
  CANVAS canvas;
  EXPECT_FALSE(rep.Draw(canvas, {}));
}

} // namespace
} // namespace tav
