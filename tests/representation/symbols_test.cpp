#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "geometry/bounding_box.h"
#include "representation/axes_edge_brep.h"
#include "representation/bbox_edge_rep.h"
#include "representation/bez_patch_control_edge_rep.h"
#include "representation/box_polyhedral_rep.h"
#include "representation/camera_edge_rep.h"
#include "representation/cbez_curve_control_edge_rep.h"
#include "representation/light_edge_rep.h"
#include "representation/scale_control_edge_rep.h"
#include "representation/square_edge_brep.h"
#include <cmath>

namespace tav {
namespace {

std::vector<Vector3> VerticesOf(const B_REP &rep) {
  return {rep.Vertices().begin(), rep.Vertices().end()};
}

std::vector<Edge> EdgesOf(const B_REP_CONNECTIONLIST_WIRE &rep) {
  return {rep.Edges().begin(), rep.Edges().end()};
}

const std::vector<Edge> kBoxEdges = {{0, 1}, {1, 2}, {2, 3}, {3, 0},
                                     {4, 5}, {5, 6}, {6, 7}, {7, 4},
                                     {0, 4}, {1, 5}, {2, 6}, {3, 7}};

TEST(Symbols, VertexAndEdgeLists) {
  struct Case {
    const char *name;
    std::function<std::unique_ptr<B_REP_CONNECTIONLIST_WIRE>()> make;
    std::int16_t type;
    std::vector<Vector3> vertices;
    std::vector<Edge> edges;
  };
  const Vector3 c{1.0f, 2.0f, 3.0f};
  const float a = 0.86f * 0.5f, b = 0.5f * 0.5f;
  const std::vector<Case> cases = {
      {"camera",
       [] { return std::make_unique<CameraEdgeRep>(); },
       330,
       {{-1, -1, 1},
        {1, -1, 1},
        {1, 1, 1},
        {-1, 1, 1},
        {0, 0, 0},
        {0, 0, 1},
        {0.1f, 0, 0.9f},
        {-0.1f, 0, 0.9f}},
       {{0, 1},
        {1, 2},
        {2, 3},
        {3, 0},
        {0, 4},
        {1, 4},
        {2, 4},
        {3, 4},
        {4, 5},
        {5, 6},
        {5, 7}}},
      {"light",
       [] { return std::make_unique<LightEdgeRep>(); },
       320,
       {{-1, -1, 0},
        {1, -1, 0},
        {1, 1, 0},
        {-1, 1, 0},
        {-1, 0, -1},
        {1, 0, -1},
        {1, 0, 1},
        {-1, 0, 1},
        {0, -1, -1},
        {0, 1, -1},
        {0, 1, 1},
        {0, -1, 1}},
       {{0, 2}, {1, 3}, {4, 6}, {5, 7}, {8, 10}, {9, 11}}},
      {"axes",
       [&] { return std::make_unique<AxesEdgeBrep>(c, 2.0f); },
       345,
       {{-1, 2, 3}, {3, 2, 3}, {1, 0, 3}, {1, 4, 3}, {1, 2, 1}, {1, 2, 5}},
       {{0, 1}, {2, 3}, {4, 5}}},
      {"square normal to X",
       [&] { return std::make_unique<SquareEdgeBrep>(0, c, 1.0f); },
       342,
       {{1, 1, 2}, {1, 3, 2}, {1, 3, 4}, {1, 1, 4}},
       {{0, 1}, {1, 2}, {2, 3}, {3, 0}}},
      {"square normal to Y",
       [&] { return std::make_unique<SquareEdgeBrep>(1, c, 1.0f); },
       342,
       {{0, 2, 2}, {2, 2, 2}, {2, 2, 4}, {0, 2, 4}},
       {{0, 1}, {1, 2}, {2, 3}, {3, 0}}},
      {"square normal to Z",
       [&] { return std::make_unique<SquareEdgeBrep>(2, c, 1.0f); },
       342,
       {{0, 1, 3}, {2, 1, 3}, {2, 3, 3}, {0, 3, 3}},
       {{0, 1}, {1, 2}, {2, 3}, {3, 0}}},
      {"scale handle",
       [] { return std::make_unique<ScaleControlEdgeRep>(3.0f, 0.5f); },
       341,
       {{0, 0, 0}, {0, 3, 0}, {a, 3 + a, -b}, {0, 3 + a, a}, {-a, 3 + a, -b}},
       {{0, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 3}, {3, 4}, {4, 2}}},
      {"box from (-1, 0, -2)-(1, 1, 2)",
       [] {
         return std::make_unique<BBoxEdgeRep>(
             BoundingBox{{-1, 0, -2}, {1, 1, 2}});
       },
       340,
       {{-1, 0, -2},
        {1, 0, -2},
        {1, 0, 2},
        {-1, 0, 2},
        {-1, 1, -2},
        {1, 1, -2},
        {1, 1, 2},
        {-1, 1, 2}},
       kBoxEdges},
      {"box without a box",
       [] { return std::make_unique<BBoxEdgeRep>(); },
       340,
       {{0, 0, 0},
        {1, 0, 0},
        {1, 0, 1},
        {0, 0, 1},
        {0, 1, 0},
        {1, 1, 0},
        {1, 1, 1},
        {0, 1, 1}},
       kBoxEdges},
      {"curve control polygon",
       [] {
         const std::array<Vector3, 4> p{
             {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 1, 1}}};
         return std::make_unique<CBezCurveControlEdgeRep>(p);
       },
       310,
       {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 1, 1}},
       {{0, 1}, {1, 2}, {2, 3}}},
  };
  for (const Case &k : cases) {
    auto rep = k.make();
    EXPECT_EQ(rep->TypeId(), k.type) << k.name;
    EXPECT_EQ(VerticesOf(*rep), k.vertices) << k.name;
    EXPECT_EQ(EdgesOf(*rep), k.edges) << k.name;
    CANVAS canvas;
    rep->Project(canvas);
    EXPECT_EQ(rep->Projected(0).size(), k.vertices.size()) << k.name;
  }
}

TEST(Symbols, UpdatesRefreshOnlyTheirOwnClass) {
  BBoxEdgeRep box;
  box.UpdateBox({{-1, 0, -2}, {1, 1, 2}});
  EXPECT_EQ(box.Vertices()[2], (Vector3{1, 0, 2}));
  EXPECT_EQ(box.Vertices()[7], (Vector3{-1, 1, 2}));

  // Through the base class, the other classes' refreshes do nothing.
  CameraEdgeRep camera;
  const auto before = VerticesOf(camera);
  B_REP &rep = camera;
  rep.UpdateBox({{5, 5, 5}, {6, 6, 6}});
  rep.UpdateAxes({1, 1, 1}, 3.0f);
  rep.UpdateCircle(1.0f, 1.0f);
  EXPECT_EQ(VerticesOf(camera), before);

  // A square keeps its corners when given a plane it does not know.
  SquareEdgeBrep square(2, {}, 1.0f);
  const auto corners = VerticesOf(square);
  square.UpdateSquare(3, {9, 9, 9}, 4.0f);
  EXPECT_EQ(VerticesOf(square), corners);
}

TEST(Symbols, PatchNetRunsAlongRowsThenColumns) {
  std::array<Vector3, 16> points;
  for (int i = 0; i < 16; ++i)
    points[i] = {static_cast<float>(i % 4), static_cast<float>(i / 4), 0.0f};
  BezPatchControlEdgeRep net(points);
  EXPECT_EQ(net.TypeId(), 311);
  ASSERT_EQ(net.EdgeCount(), 24u);
  EXPECT_EQ(net.Edges()[0], (Edge{0, 1}));
  EXPECT_EQ(net.Edges()[11], (Edge{14, 15}));
  EXPECT_EQ(net.Edges()[12], (Edge{0, 4}));
  EXPECT_EQ(net.Edges()[23], (Edge{11, 15}));
  // Every edge joins neighbours of the net.
  for (const Edge &e : net.Edges()) {
    const Vector3 d = net.Vertices()[e.b] - net.Vertices()[e.a];
    EXPECT_FLOAT_EQ(std::abs(d.x) + std::abs(d.y), 1.0f);
  }
}

TEST(Symbols, BoxPolyhedralRepIsTheUnitCubePlacedByTheBoxMatrix) {
  BoxPolyhedralRep cube;
  EXPECT_EQ(cube.TypeId(), 510);
  EXPECT_EQ(cube.AsSurfaceList(), &cube);
  const std::vector<Triangle> triangles(cube.Triangles().begin(),
                                        cube.Triangles().end());
  EXPECT_EQ(triangles, (std::vector<Triangle>{{0, 2, 1},
                                              {0, 3, 2},
                                              {4, 5, 6},
                                              {4, 6, 7},
                                              {0, 1, 5},
                                              {0, 5, 4},
                                              {1, 2, 6},
                                              {1, 6, 5},
                                              {2, 3, 7},
                                              {2, 7, 6},
                                              {3, 0, 4},
                                              {3, 4, 7}}));
  EXPECT_EQ(VerticesOf(cube), VerticesOf(BBoxEdgeRep{}));

  Matrix4 lcs;
  lcs(0, 0) = 2.0;
  lcs(3, 0) = 10.0;
  BoxPolyhedralRep placed(lcs);
  EXPECT_EQ(placed.Vertices()[6], (Vector3{12, 1, 1}));
  EXPECT_EQ(placed.Vertices()[0], (Vector3{10, 0, 0}));
}

} // namespace
} // namespace tav
