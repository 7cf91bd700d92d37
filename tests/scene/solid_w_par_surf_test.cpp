#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "representation/b_rep.h"
#include "representation/b_rep_connectionlist_surface.h"
#include "representation/parametric_surface_block.h"
#include "representation/piecewise_block.h"
#include "representation/triangle_collection.h"
#include "scene/cone.h"
#include "scene/sphere.h"
#include "scene/torus.h"

namespace tav {
namespace {

// One step of a sequence of setting changes, and what the representation is
// afterwards.
struct Step {
  const char *label;
  std::function<void(SOLID_W_PAR_SURF &)> change;
  std::int16_t type;
  bool kept; // the representation object of the previous step is kept
};

// Marks a representation so that a kept object can be told from a new one
// (which may well get the same address): new vertices have w = 0, and
// neither evaluation nor transforms touch w.
void Mark(B_REP &rep) {
  if (rep.VertexCount() == 0)
    rep.Allocate(1);
  rep.Vertices()[0].w = 42.0f;
}

bool IsMarked(const B_REP &rep) {
  return rep.VertexCount() > 0 && rep.Vertices()[0].w == 42.0f;
}

void SetMode(SOLID_W_PAR_SURF &o, std::int16_t mode) {
  o.GetBlock()->representation = mode;
}

TEST(SolidWParSurfTest, ModeSwitchesReplaceAndRebuildsKeepTheRepresentation) {
  const Step steps[] = {
      {"rebuild unchanged", [](auto &o) { o.BuildRepresentation(); }, 400,
       true},
      {"iso to mesh, rebuild",
       [](auto &o) {
         SetMode(o, 0);
         o.BuildRepresentation();
       },
       100, false},
      {"rebuild mesh unchanged", [](auto &o) { o.BuildRepresentation(); }, 100,
       true},
      {"update unchanged", [](auto &o) { o.UpdateRepresentation(); }, 100,
       true},
      {"mesh to polyhedral, update",
       [](auto &o) {
         SetMode(o, 2);
         o.UpdateRepresentation();
       },
       500, false},
      {"evaluate as wireframe, update",
       [](auto &o) {
         o.SetEvalFlag(1);
         o.UpdateRepresentation();
       },
       401, false},
      {"rebuild while evaluated", [](auto &o) { o.BuildRepresentation(); }, 401,
       true},
      {"block mode change while evaluated",
       [](auto &o) {
         SetMode(o, 0);
         o.UpdateRepresentation();
       },
       401, true},
      {"evaluate as surface, update",
       [](auto &o) {
         o.SetEvalMode(EvalInfo::kEvaluateSurface);
         o.UpdateRepresentation();
       },
       520, false},
      {"un-evaluate, update",
       [](auto &o) {
         o.SetEvalFlag(0);
         o.UpdateRepresentation();
       },
       100, false},
  };
  Sphere sphere;
  Mark(*sphere.GetRepresentation());
  for (const Step &s : steps) {
    SCOPED_TRACE(s.label);
    s.change(sphere);
    B_REP *rep = sphere.GetRepresentation();
    ASSERT_NE(rep, nullptr);
    EXPECT_EQ(rep->TypeId(), s.type);
    EXPECT_EQ(IsMarked(*rep), s.kept);
    Mark(*rep);
  }
}

TEST(SolidWParSurfTest, NewListsReachTheKeptMesh) {
  Sphere sphere;
  sphere.GetBlock()->representation = ParametricSurfaceBlock::kSquareMesh;
  sphere.BuildRepresentation();
  B_REP *mesh = sphere.GetRepresentation();
  sphere.GetBlock()->squareMesh.uValues = {0.0f, 1.0f};
  sphere.BuildRepresentation();
  EXPECT_EQ(sphere.GetRepresentation(), mesh);
  EXPECT_EQ(mesh->VertexCount(), 20u);
  EXPECT_NEAR(mesh->Vertices()[19].y, -1.0f, 1e-6);
}

TEST(SolidWParSurfTest, EvaluatedPieceKeepsWhateverRepresentationItHas) {
  Cone cone;
  Mark(*cone.GetRepresentation());
  cone.SetEvalFlag(1);
  cone.BuildRepresentation();
  EXPECT_EQ(cone.GetRepresentation()->TypeId(), 400);
  EXPECT_TRUE(IsMarked(*cone.GetRepresentation()));
  // Once deleted, the evaluated container of the mode is made and filled; a
  // cone in no CSG group loses nothing of its surface.
  cone.DeleteRepresentation();
  cone.BuildRepresentation();
  ASSERT_NE(cone.GetRepresentation(), nullptr);
  EXPECT_EQ(cone.GetRepresentation()->TypeId(), 401);
  EXPECT_GT(cone.GetRepresentation()->VertexCount(), 0u);
  EXPECT_EQ(cone.GetRepresentationUse(), kUseRepresentation);
}

TEST(SolidWParSurfTest, UpdateWithoutRepresentationBuildsNothing) {
  Torus torus;
  torus.DeleteRepresentation();
  torus.UpdateRepresentation();
  EXPECT_EQ(torus.GetRepresentation(), nullptr);
}

TEST(SolidWParSurfTest, SetBlockCopiesParametricBlocksOnly) {
  ParametricSurfaceBlock settings;
  settings.representation = ParametricSurfaceBlock::kPolyhedral;
  settings.squareMesh.uValues = {0.0f, 0.5f};
  settings.squareMesh.vValues = {0.0f, 1.0f};
  settings.isoEdges.uValues = {0.3f};
  settings.isoEdges.uSteps = 4;

  Sphere sphere;
  HAS_TEXTURE &textured = sphere;
  textured.SetBlock(settings);
  EXPECT_EQ(sphere.Block().representation, settings.representation);
  EXPECT_EQ(sphere.Block().squareMesh, settings.squareMesh);
  EXPECT_EQ(sphere.Block().isoEdges, settings.isoEdges);
  EXPECT_NE(sphere.Block().squareMesh.uValues.data(),
            settings.squareMesh.uValues.data());

  PiecewiseBlock other;
  textured.SetBlock(other);
  EXPECT_EQ(sphere.Block().squareMesh, settings.squareMesh);
  textured.SetBlock(*sphere.GetBlock()); // itself
  EXPECT_EQ(sphere.Block().isoEdges, settings.isoEdges);
}

TEST(SolidWParSurfTest, HiddenSurfaceTrianglesComeFromTheSquareMesh) {
  Sphere sphere;
  sphere.Scale({2, 2, 2});
  TriangleCollection counting;
  sphere.Evaluate(counting);
  EXPECT_EQ(counting.vertexCount, 150u);
  EXPECT_EQ(counting.triangleCount, 252u);

  std::vector<Vector3> vertices(150);
  std::vector<Triangle> triangles(252);
  TriangleCollection filling{triangles, 0, vertices, 0};
  sphere.Evaluate(filling);
  EXPECT_EQ(filling.vertexCount, 150u);
  for (const Vector3 &p : vertices)
    EXPECT_NEAR(Length(p), 2.0, 1e-5);

  sphere.SetHidden(true);
  TriangleCollection hidden;
  sphere.Evaluate(hidden);
  EXPECT_EQ(hidden.vertexCount, 0u);
}

TEST(SolidWParSurfTest, PolyhedralRepresentationGivesItsOwnTriangles) {
  Torus torus;
  torus.GetBlock()->representation = ParametricSurfaceBlock::kPolyhedral;
  torus.GetBlock()->squareMesh.uValues = {0.0f, 0.5f, 1.0f};
  torus.BuildRepresentation();
  TriangleCollection counting;
  torus.Evaluate(counting);
  EXPECT_EQ(counting.vertexCount, 3u * 12u);
  EXPECT_EQ(counting.triangleCount, 2u * 2u * 11u);
}

} // namespace
} // namespace tav
