#include <gtest/gtest.h>

#include "geometry/matrix_builders.h"
#include "representation/b_rep.h"
#include "scene/copy_object.h"
#include "scene/polygon3d.h"

namespace tav {
namespace {

TEST(Polygon3DTest, NewPolygonBuildsNothingUntilItHasVertices) {
  Polygon3D polygon;
  EXPECT_EQ(polygon.VertexCount(), 0);
  EXPECT_EQ(polygon.GetSpeedBrep(), nullptr);
  EXPECT_EQ(polygon.GetRepresentation(), nullptr);

  const Polygon3D emptyCopy(polygon);
  EXPECT_EQ(emptyCopy.GetSpeedBrep(), nullptr);
  EXPECT_EQ(emptyCopy.GetRepresentation(), nullptr);
}

TEST(Polygon3DTest, AddVertexStopsAtThirtyTwo) {
  Polygon3D polygon;
  for (int k = 0; k < 33; ++k)
    polygon.AddVertex({float(k), 0, 0});
  ASSERT_EQ(polygon.VertexCount(), 32);
  EXPECT_EQ(polygon.Vertices().size(), 32u);
  EXPECT_EQ(polygon.Vertices().back(), (Vector3{31, 0, 0}));
}

TEST(Polygon3DTest, SetVertexReplacesOnlyExistingVertices) {
  Polygon3D polygon;
  polygon.AddVertex({1, 1, 1});
  polygon.AddVertex({2, 2, 2});
  polygon.SetVertex(1, {5, 5, 5});
  polygon.SetVertex(2, {9, 9, 9}); // at vertexCount: ignored
  polygon.SetControlPoint(0, 0, 0, {7, 7, 7});
  polygon.SetControlPoint(-1, 0, 0, {8, 8, 8});
  ASSERT_EQ(polygon.VertexCount(), 2);
  EXPECT_EQ(polygon.Vertices()[0], (Vector3{7, 7, 7}));
  EXPECT_EQ(polygon.Vertices()[1], (Vector3{5, 5, 5}));
  // A later AddVertex does not bring the ignored point back.
  polygon.AddVertex({3, 3, 3});
  EXPECT_EQ(polygon.Vertices()[2], (Vector3{3, 3, 3}));
}

TEST(Polygon3DTest, FrameOperationsMoveOnlyTheReferenceFrame) {
  Polygon3D polygon;
  polygon.Rotate({0, 0, 1.0f});
  polygon.SetOrigin({1, 2, 3});
  EXPECT_EQ(polygon.GetLocation(), (Vector3{1, 2, 3}));
  EXPECT_TRUE(polygon.IsInside({1, 1.9f, 3}));
  polygon.ResetTransform();
  EXPECT_EQ(polygon.GetLcs(), Translation(1, 2, 3));
  EXPECT_TRUE(polygon.IsInside({50, 1.9f, 3}));
  EXPECT_FALSE(polygon.IsInside({50, 2.1f, 3}));
}

TEST(Polygon3DTest, PolygonsAreNotCopiedByCopyObject) {
  Polygon3D polygon;
  polygon.AddVertex({1, 0, 0});
  EXPECT_EQ(CopyObject(polygon), nullptr);

  // The copy constructor itself keeps the vertices and builds the display.
  const Polygon3D copy(polygon);
  EXPECT_EQ(copy.VertexCount(), 1);
  EXPECT_NE(copy.GetSpeedBrep(), nullptr);
}

} // namespace
} // namespace tav
