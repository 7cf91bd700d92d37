#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "geometry/uniform_parameters.h"
#include "representation/b_rep_parametric_surface.h"
#include "representation/edge_container.h"
#include "representation/iso_parametric_edge_surface_brep.h"
#include "representation/parametric_surface_block.h"
#include "representation/polyhedral_container.h"
#include "representation/polyhedral_surface.h"
#include "representation/test_canvases.h"

namespace tav {
namespace {

using test::PlaneSurface;

ParametricSurfaceInfo Lists(std::size_t nu, std::size_t nv) {
  ParametricSurfaceInfo lists;
  lists.uValues = UniformParameters(nu);
  lists.vValues = UniformParameters(nv);
  return lists;
}

IsoParametricSurfaceInfo SphereEdges() {
  IsoParametricSurfaceInfo iso;
  iso.uValues = {0.0f, 0.25f, 0.5f, 0.75f};
  iso.vValues = {0.25f, 0.5f, 0.75f};
  iso.uSteps = 15;
  iso.vSteps = 10;
  return iso;
}

TEST(SquareMesh, GridOfAllPairsWithVFastest) {
  B_Rep_Parametric_Surface mesh(Lists(15, 10));
  mesh.Update(PlaneSurface{});
  ASSERT_EQ(mesh.VertexCount(), 150u);
  const auto u = UniformParameters(15), v = UniformParameters(10);
  for (std::size_t i = 0; i < 15; ++i)
    for (std::size_t j = 0; j < 10; ++j)
      EXPECT_EQ(mesh.Vertices()[i * 10 + j], (Vector3{u[i], v[j], 1.0f}));
  EXPECT_EQ(mesh.TypeId(), 100);
}

TEST(IsoEdges, CountsAndPolylineOrder) {
  struct Case {
    IsoParametricSurfaceInfo info;
    std::uint32_t vertices, edges;
  };
  IsoParametricSurfaceInfo noLists;
  IsoParametricSurfaceInfo zeroSteps = SphereEdges();
  zeroSteps.uSteps = 0;
  zeroSteps.vSteps = 1;
  const std::vector<Case> cases = {
      {SphereEdges(), 4 * 10 + 3 * 15, 4 * 9 + 3 * 14},
      {noLists, 0, 0},
      {zeroSteps, 4 * 1, 0},
  };
  for (const Case &c : cases) {
    IsoParametricEdgeSurfaceBrep rep(c.info);
    rep.Update(PlaneSurface{});
    EXPECT_EQ(rep.VertexCount(), c.vertices);
    EXPECT_EQ(rep.EdgeCount(), c.edges);
    EXPECT_EQ(c.info.EdgeVertexCount(), c.vertices);
    EXPECT_EQ(c.info.EdgeCount(), c.edges);
  }

  IsoParametricEdgeSurfaceBrep rep(SphereEdges());
  rep.Update(PlaneSurface{});
  const auto vs = UniformParameters(10), us = UniformParameters(15);
  // The u edges first: u = 0.25 is the second polyline of 10 points.
  for (std::size_t k = 0; k < 10; ++k)
    EXPECT_EQ(rep.Vertices()[10 + k], (Vector3{0.25f, vs[k], 1.0f}));
  // Then the v edges: v = 0.5 starts at 40 + 15.
  for (std::size_t k = 0; k < 15; ++k)
    EXPECT_EQ(rep.Vertices()[55 + k], (Vector3{us[k], 0.5f, 1.0f}));
  // Consecutive points of one polyline are joined; polylines are not.
  EXPECT_EQ(rep.Edges()[8], (Edge{8, 9}));
  EXPECT_EQ(rep.Edges()[9], (Edge{10, 11}));
  EXPECT_EQ(rep.Edges()[36], (Edge{40, 41}));
  for (const Edge &e : rep.Edges())
    EXPECT_EQ(e.b, e.a + 1);
}

TEST(PolyhedralGrid, TwoTrianglesPerCell) {
  PolyhedralSurface surface(Lists(3, 4));
  surface.Update(PlaneSurface{});
  EXPECT_EQ(surface.TypeId(), 500);
  EXPECT_EQ(surface.VertexCount(), 12u);
  ASSERT_EQ(surface.TriangleCount(), 2u * 2u * 3u);
  // Cell (1, 2): d = 1 * 4 + 2.
  EXPECT_EQ(surface.Triangles()[10], (Triangle{6, 10, 11}));
  EXPECT_EQ(surface.Triangles()[11], (Triangle{6, 11, 7}));
  // One row or one column has no cells.
  EXPECT_EQ(PolyhedralSurface(Lists(1, 5)).TriangleCount(), 0u);
  EXPECT_EQ(PolyhedralSurface(Lists(0, 5)).TriangleCount(), 0u);
}

// A translation by 100 along x.
Matrix4 Shifted() {
  Matrix4 m;
  m(3, 0) = 100.0;
  return m;
}

class BlockTest : public testing::Test {
protected:
  BlockTest() {
    block.squareMesh = Lists(4, 3);
    block.isoEdges = SphereEdges();
  }

  ParametricSurfaceBlock block;
  Matrix4 lcs = Shifted();
  PlaneSurface object{Shifted()};
  std::unique_ptr<B_REP> rep;
};

TEST_F(BlockTest, EachModeBuildsItsTypeInWorldCoordinates) {
  struct Case {
    std::int16_t mode;
    std::int16_t type;
    std::uint32_t vertices;
  };
  for (const Case c : {Case{0, 100, 12}, Case{1, 400, 85}, Case{2, 500, 12},
                       Case{9, 400, 85}}) {
    block.representation = c.mode;
    rep.reset();
    block.BuildRepresentation(rep, object);
    ASSERT_TRUE(rep);
    EXPECT_EQ(rep->TypeId(), c.type) << "mode " << c.mode;
    EXPECT_EQ(rep->VertexCount(), c.vertices);
    EXPECT_EQ(rep->Vertices()[0], (Vector3{100.0f, 0.0f, 1.0f}));
  }
}

TEST_F(BlockTest, SwitchingModeReplacesTheRepresentationRebuildingKeepsIt) {
  block.representation = ParametricSurfaceBlock::kIsoEdges;
  block.BuildRepresentation(rep, object);
  ASSERT_EQ(rep->TypeId(), 400);

  block.representation = ParametricSurfaceBlock::kSquareMesh;
  block.BuildRepresentation(rep, object);
  ASSERT_EQ(rep->TypeId(), 100);
  const B_REP *mesh = rep.get();

  block.BuildRepresentation(rep, object);
  EXPECT_EQ(rep.get(), mesh);
  // Refreshed from local points, so the Lcs is applied once, not twice.
  EXPECT_EQ(rep->Vertices()[0], (Vector3{100.0f, 0.0f, 1.0f}));
  EXPECT_FALSE(rep->ProjectionValid(0));

  // A changed list under the same mode refreshes the same object.
  block.squareMesh = Lists(5, 3);
  block.BuildRepresentation(rep, object);
  EXPECT_EQ(rep.get(), mesh);
  EXPECT_EQ(rep->VertexCount(), 15u);
}

TEST_F(BlockTest, WorldPointObjectsAreNotTransformed) {
  PlaneSurface world(lcs, true);
  block.representation = ParametricSurfaceBlock::kPolyhedral;
  block.BuildRepresentation(rep, world);
  EXPECT_EQ(rep->Vertices()[0], (Vector3{0.0f, 0.0f, 1.0f}));
}

TEST_F(BlockTest, UpdateKeepsAFittingTypeAndRebuildsOtherwise) {
  EvalInfo eval;
  block.representation = ParametricSurfaceBlock::kSquareMesh;
  block.BuildObjectRepresentation(rep, object, eval);
  rep->Vertices()[0] = {7, 7, 7}; // marks the object untouched
  const B_REP *mesh = rep.get();

  block.UpdateRepresentation(rep, object, eval);
  EXPECT_EQ(rep.get(), mesh);
  EXPECT_EQ(rep->Vertices()[0], (Vector3{7, 7, 7}));

  block.representation = ParametricSurfaceBlock::kPolyhedral;
  block.UpdateRepresentation(rep, object, eval);
  EXPECT_EQ(rep->TypeId(), 500);
  EXPECT_EQ(rep->Vertices()[0], (Vector3{100.0f, 0.0f, 1.0f}));

  // Evaluated display: the container of the evaluated mode, filled by the
  // CSG side.
  eval.evaluated = 1;
  eval.evaluatedMode = EvalInfo::kEvaluateSurface;
  int fills = 0;
  const EvaluatedFill fill = [&](B_REP &container) {
    ++fills;
    EXPECT_NE(container.AsPolyhedralContainer(), nullptr);
  };
  block.UpdateRepresentation(rep, object, eval, fill);
  EXPECT_EQ(rep->TypeId(), 520);
  EXPECT_EQ(fills, 1);

  eval.evaluatedMode = EvalInfo::kEvaluateWireframe;
  block.UpdateRepresentation(rep, object, eval);
  EXPECT_EQ(rep->TypeId(), 401);
  EXPECT_EQ(block.ExpectedType(eval), 401);
}

TEST_F(BlockTest, AnEvaluatedObjectKeepsWhateverRepresentationItHas) {
  EvalInfo eval;
  eval.evaluated = 1;
  rep = std::make_unique<EdgeContainer>();
  const B_REP *container = rep.get();
  int fills = 0;
  block.BuildObjectRepresentation(rep, object, eval, [&](B_REP &) { ++fills; });
  EXPECT_EQ(rep.get(), container);
  EXPECT_EQ(fills, 0);

  // Without a fill the new container stays empty.
  rep.reset();
  block.BuildObjectRepresentation(rep, object, eval);
  ASSERT_TRUE(rep);
  EXPECT_EQ(rep->TypeId(), 401);
  EXPECT_EQ(rep->VertexCount(), 0u);
}

} // namespace
} // namespace tav
