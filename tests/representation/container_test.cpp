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
  EXPECT_EQ(std::vector<Edge>(a.Edges().begin(), a.Edges().end()),
            (std::vector<Edge>{{0, 1}, {2, 4}, {4, 3}}));
  EXPECT_EQ(a.Vertices()[4], (Vector3{7, 0, 0}));
  for (int k = 0; k < kViewportSlots; ++k)
    EXPECT_EQ(a.Projected(k).size(), 5u);

  PolyhedralContainer p;
  p.Assign(std::vector<Vector3>(3), std::vector<Triangle>{{0, 1, 2}});
  p.Append(p); // appending itself doubles it
  EXPECT_EQ(p.VertexCount(), 6u);
  EXPECT_EQ(p.Triangles()[1], (Triangle{3, 4, 5}));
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
  EXPECT_EQ(rep.Vertices()[1], (Vector3{-1, 1, -1}));
  Matrix4 m;
  m(0, 0) = 0.0;
  m(0, 1) = 1.0; // x goes to y
  m(1, 0) = -1.0;
  m(1, 1) = 0.0; // y goes to -x
  m(3, 2) = 5.0;
  rep.TransformAll(m);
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
