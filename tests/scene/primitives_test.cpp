#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "representation/b_rep.h"
#include "representation/b_rep_connectionlist_surface.h"
#include "representation/b_rep_connectionlist_wire.h"
#include "representation/parametric_surface_block.h"
#include "scene/box.h"
#include "scene/cone.h"
#include "scene/copy_object.h"
#include "scene/cylinder.h"
#include "scene/disc.h"
#include "scene/object_cast.h"
#include "scene/paraboloid.h"
#include "scene/polygon3d.h"
#include "scene/polynomial.h"
#include "scene/sphere.h"
#include "scene/torus.h"

namespace tav {
namespace {

using Maker = std::function<std::unique_ptr<SOLID_PRIM>()>;

template <typename T> Maker Make() {
  return [] { return std::make_unique<T>(); };
}

// Bit i set: the i-th of the nine primitive type queries answers; each
// answer must be the object itself.
unsigned PrimitiveQueries(REAL_OBJECT &o) {
  unsigned bits = 0;
  unsigned bit = 1;
  const auto check = [&](auto *answer) {
    if (answer != nullptr) {
      EXPECT_EQ(answer->AsRealObject(), &o);
      bits |= bit;
    }
    bit <<= 1;
  };
  check(ObjectAs<Sphere>(o));
  check(ObjectAs<Box>(o));
  check(ObjectAs<Cylinder>(o));
  check(ObjectAs<Polynomial>(o));
  check(ObjectAs<Paraboloid>(o));
  check(ObjectAs<Polygon3D>(o));
  check(ObjectAs<Disc>(o));
  check(ObjectAs<Torus>(o));
  check(ObjectAs<Cone>(o));
  return bits;
}

struct ClassCase {
  const char *label;
  Maker make;
  std::uint16_t typeId;
  const char *className;
  unsigned query; // bit of PrimitiveQueries
  std::int16_t pieceKind;
  bool freeLcs;
  std::uint8_t representationUse;
  // Representation built by the default constructor (0: none).
  std::int16_t representationType;
  bool hasSpeedBrep;
  bool copyable;
  bool parametric; // a SOLID_W_PAR_SURF
};

const ClassCase kClasses[] = {
    {"Sphere", Make<Sphere>(), 100, "Sphere", 1u << 0, 3, false, 2, 400, true,
     true, true},
    {"Box", Make<Box>(), 101, "Box", 1u << 1, 0, false, 1, 510, true, true,
     false},
    {"Cylinder", Make<Cylinder>(), 102, "Cylinder", 1u << 2, 2, false, 2, 400,
     true, true, true},
    {"Polynomial", Make<Polynomial>(), 103, "Polynomial", 1u << 3, 0, false, 1,
     0, true, true, false},
    {"Paraboloid", Make<Paraboloid>(), 104, "Paraboloid", 1u << 4, 3, false, 2,
     400, true, true, true},
    {"Polygon3D", Make<Polygon3D>(), 105, "Polygon3D", 1u << 5, 1, true, 1, 0,
     false, false, true},
    {"Disc", Make<Disc>(), 106, "Disc", 1u << 6, 2, false, 2, 400, true, true,
     true},
    {"Torus", Make<Torus>(), 107, "Torus", 1u << 7, 3, false, 2, 400, true,
     true, true},
    {"Cone", Make<Cone>(), 108, "Cone", 1u << 8, 2, false, 2, 400, true, true,
     true},
};

TEST(PrimitivesTest, EveryClassAnswersItsConstantsAndQueries) {
  for (const ClassCase &c : kClasses) {
    SCOPED_TRACE(c.label);
    std::unique_ptr<SOLID_PRIM> o = c.make();
    EXPECT_EQ(o->TypeId(), c.typeId);
    EXPECT_EQ(o->ClassName(), c.className);
    EXPECT_EQ(PrimitiveQueries(*o), c.query);
    EXPECT_EQ(o->AsSolid(), static_cast<SOLID *>(o.get()));
    EXPECT_NE(o->AsHasTexture(), nullptr);
    EXPECT_EQ(o->AsGroup(), nullptr);
    EXPECT_EQ(o->AsSolidGroup(), nullptr);
    EXPECT_EQ(o->AsSurface(), nullptr);
    EXPECT_EQ(o->PieceKind(), c.pieceKind);
    EXPECT_EQ(o->HasFreeLcs(), c.freeLcs);
    EXPECT_EQ(o->GetRepresentationUse(), c.representationUse);
    EXPECT_EQ(o->GetEvalInfo(), EvalInfo{});
    EXPECT_EQ(o->GetName(), "NoName");
    if (c.representationType == 0) {
      EXPECT_EQ(o->GetRepresentation(), nullptr);
    } else {
      ASSERT_NE(o->GetRepresentation(), nullptr);
      EXPECT_EQ(o->GetRepresentation()->TypeId(), c.representationType);
    }
    EXPECT_EQ(o->GetSpeedBrep() != nullptr, c.hasSpeedBrep);
    if (c.hasSpeedBrep) {
      EXPECT_EQ(o->GetSpeedBrep()->VertexCount(), 8u);
    }
  }
}

TEST(PrimitivesTest, AbstractLevelsAnswerTheAbstractClassText) {
  struct PlainPrim : SOLID_PRIM {};
  struct PlainParametric : SOLID_W_PAR_SURF {};
  struct PlainPiecewise : SOLID_W_PW_SURF {};
  struct PlainImplicit : SOLID_W_IMP_SURF {};
  std::unique_ptr<SOLID_PRIM> levels[] = {
      std::make_unique<PlainPrim>(), std::make_unique<PlainParametric>(),
      std::make_unique<PlainPiecewise>(), std::make_unique<PlainImplicit>()};
  for (auto &o : levels) {
    EXPECT_EQ(o->ClassName(), "Abstract class, error");
    EXPECT_EQ(o->TypeId(), 0);
    EXPECT_EQ(PrimitiveQueries(*o), 0u);
  }
}

struct ParametricDefaults {
  const char *label;
  std::function<std::unique_ptr<SOLID_W_PAR_SURF>()> make;
  std::size_t meshU, meshV;
  std::vector<float> isoU, isoV;
  std::uint16_t uSteps, vSteps;
  float radiusA, radiusB; // GetRadii; 0, 0 for the classes without radii
};

template <typename T>
std::function<std::unique_ptr<SOLID_W_PAR_SURF>()> MakeParametric() {
  return [] { return std::make_unique<T>(); };
}

const std::vector<float> kQuarters{0.0f, 0.25f, 0.5f, 0.75f};

TEST(PrimitivesTest, ParametricClassesStartWithTheirDefaultSettings) {
  const ParametricDefaults cases[] = {
      {"Sphere",
       MakeParametric<Sphere>(),
       15,
       10,
       kQuarters,
       {0.25f, 0.5f, 0.75f},
       15,
       10,
       0,
       0},
      {"Cylinder",
       MakeParametric<Cylinder>(),
       15,
       2,
       kQuarters,
       {0, 1},
       15,
       2,
       0,
       0},
      {"Cone", MakeParametric<Cone>(), 15, 2, kQuarters, {0, 1}, 15, 2, 1, 0},
      {"Disc", MakeParametric<Disc>(), 15, 2, kQuarters, {0, 1}, 15, 2, 0, 1},
      {"Torus", MakeParametric<Torus>(), 15, 12, kQuarters, kQuarters, 20, 12,
       0.75f, 0.25f},
      {"Paraboloid",
       MakeParametric<Paraboloid>(),
       15,
       10,
       kQuarters,
       {0.5f, 1.0f},
       15,
       10,
       0,
       0},
      {"Polygon3D", MakeParametric<Polygon3D>(), 0, 0, {}, {}, 10, 10, 0, 0},
  };
  for (const ParametricDefaults &c : cases) {
    SCOPED_TRACE(c.label);
    std::unique_ptr<SOLID_W_PAR_SURF> o = c.make();
    const ParametricSurfaceBlock &block = o->Block();
    EXPECT_EQ(static_cast<InfoBlock *>(o->GetBlock()),
              static_cast<HAS_TEXTURE &>(*o).GetBlock());
    EXPECT_EQ(block.representation, ParametricSurfaceBlock::kIsoEdges);
    ASSERT_EQ(block.squareMesh.uValues.size(), c.meshU);
    ASSERT_EQ(block.squareMesh.vValues.size(), c.meshV);
    // Evenly spaced from 0 to 1.
    if (c.meshU > 1) {
      EXPECT_EQ(block.squareMesh.uValues.front(), 0.0f);
      EXPECT_NEAR(block.squareMesh.uValues.back(), 1.0f, 1e-6);
      EXPECT_NEAR(block.squareMesh.vValues.back(), 1.0f, 1e-6);
      EXPECT_NEAR(block.squareMesh.uValues[1], 1.0f / (c.meshU - 1), 1e-6);
    }
    EXPECT_EQ(block.isoEdges.uValues, c.isoU);
    EXPECT_EQ(block.isoEdges.vValues, c.isoV);
    EXPECT_EQ(block.isoEdges.uSteps, c.uSteps);
    EXPECT_EQ(block.isoEdges.vSteps, c.vSteps);
    float a = -1, b = -1;
    o->GetRadii(a, b);
    EXPECT_EQ(a, c.radiusA);
    EXPECT_EQ(b, c.radiusB);
  }
}

TEST(PrimitivesTest, BoxAndPolynomialStartWithTheirBlocksAndFields) {
  Box box;
  EXPECT_EQ(box.Block().info, (SurfaceInfo{10, 10}));
  EXPECT_EQ(static_cast<InfoBlock *>(box.GetBlock()),
            static_cast<HAS_TEXTURE &>(box).GetBlock());

  Polynomial poly("my_quartic");
  EXPECT_EQ(poly.Block().info, (SolidInfo{{10, 10}, 10}));
  EXPECT_EQ(poly.DefinitionName(), "my_quartic");
  EXPECT_EQ(poly.rootSolver, Polynomial::kRootSolverDefault);
  EXPECT_EQ(poly.uSteps, 20);
  EXPECT_EQ(poly.vSteps, 20);
  EXPECT_EQ(poly.wSteps, 20);

  poly.SetDefinitionName(std::string(45, 'q'));
  EXPECT_EQ(poly.DefinitionName(), std::string(39, 'q'));
}

// Vertex and connection counts of the representation each mode builds from
// the default lists.
struct CountCase {
  const char *label;
  std::function<std::unique_ptr<SOLID_W_PAR_SURF>()> make;
  std::int16_t mode;
  std::int16_t type;
  std::uint32_t vertices;
  std::uint32_t connections; // edges (mode 1) or triangles (mode 2)
};

TEST(PrimitivesTest, EachModeBuildsItsRepresentationWithTheDefaultLists) {
  const CountCase cases[] = {
      {"Sphere mesh", MakeParametric<Sphere>(), 0, 100, 150, 0},
      {"Sphere iso", MakeParametric<Sphere>(), 1, 400, 85, 78},
      {"Sphere polyhedral", MakeParametric<Sphere>(), 2, 500, 150, 252},
      {"Cylinder mesh", MakeParametric<Cylinder>(), 0, 100, 30, 0},
      {"Cylinder iso", MakeParametric<Cylinder>(), 1, 400, 38, 32},
      {"Cylinder polyhedral", MakeParametric<Cylinder>(), 2, 500, 30, 28},
      {"Cone iso", MakeParametric<Cone>(), 1, 400, 38, 32},
      {"Cone polyhedral", MakeParametric<Cone>(), 2, 500, 30, 28},
      {"Disc iso", MakeParametric<Disc>(), 1, 400, 38, 32},
      {"Disc mesh", MakeParametric<Disc>(), 0, 100, 30, 0},
      {"Torus mesh", MakeParametric<Torus>(), 0, 100, 180, 0},
      {"Torus iso", MakeParametric<Torus>(), 1, 400, 128, 120},
      {"Torus polyhedral", MakeParametric<Torus>(), 2, 500, 180, 308},
      {"Paraboloid iso", MakeParametric<Paraboloid>(), 1, 400, 70, 64},
      {"Paraboloid polyhedral", MakeParametric<Paraboloid>(), 2, 500, 150, 252},
  };
  for (const CountCase &c : cases) {
    SCOPED_TRACE(c.label);
    std::unique_ptr<SOLID_W_PAR_SURF> o = c.make();
    o->GetBlock()->representation = c.mode;
    o->BuildRepresentation();
    B_REP *rep = o->GetRepresentation();
    ASSERT_NE(rep, nullptr);
    EXPECT_EQ(rep->TypeId(), c.type);
    EXPECT_EQ(rep->VertexCount(), c.vertices);
    if (c.mode == 1) {
      EXPECT_EQ(static_cast<B_REP_CONNECTIONLIST_WIRE *>(rep)->EdgeCount(),
                c.connections);
    } else if (c.mode == 2) {
      ASSERT_NE(rep->AsSurfaceList(), nullptr);
      EXPECT_EQ(rep->AsSurfaceList()->TriangleCount(), c.connections);
    }
  }
}

TEST(PrimitivesTest, BoxRepresentationAndSpeedBrepAreTheCube) {
  Box box;
  B_REP *rep = box.GetRepresentation();
  ASSERT_NE(rep->AsSurfaceList(), nullptr);
  EXPECT_EQ(rep->VertexCount(), 8u);
  EXPECT_EQ(rep->AsSurfaceList()->TriangleCount(), 12u);
  EXPECT_EQ(
      static_cast<B_REP_CONNECTIONLIST_WIRE *>(box.GetSpeedBrep())->EdgeCount(),
      12u);
}

TEST(PrimitivesTest, CopiesKeepTheirClassSettingsAndShape) {
  for (const ClassCase &c : kClasses) {
    SCOPED_TRACE(c.label);
    std::unique_ptr<SOLID_PRIM> original = c.make();
    original->SetName("original");
    original->SetTexture("gold");
    original->Scale({2, 3, 4});
    original->Translate({10, 20, 30});
    original->SetRadii(0.5f, 1.5f);
    original->SetEvalMode(EvalInfo::kEvaluateSurface);
    if (c.parametric) {
      ParametricSurfaceBlock &block =
          *static_cast<SOLID_W_PAR_SURF &>(*original).GetBlock();
      block.representation = ParametricSurfaceBlock::kSquareMesh;
      block.squareMesh.uValues = {0.0f, 0.5f, 1.0f};
      block.squareMesh.vValues = {0.0f, 1.0f};
    }
    // What the properties dialog does after a change of shape.
    original->UpdateSpeedBrep();
    original->DeleteRepresentation();
    original->BuildRepresentation();

    std::unique_ptr<REAL_OBJECT> copy = CopyObject(*original);
    if (!c.copyable) {
      EXPECT_EQ(copy, nullptr);
      continue;
    }
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy.get(), original.get());
    EXPECT_EQ(copy->TypeId(), c.typeId);
    EXPECT_EQ(copy->GetName(), "original");
    EXPECT_EQ(copy->AsHasTexture()->GetTexture().Name(), "gold");
    EXPECT_EQ(copy->GetLcs(), original->GetLcs());
    EXPECT_EQ(copy->GetRepresentationUse(), original->GetRepresentationUse());
    float a = 0, b = 0, ca = 0, cb = 0;
    original->GetRadii(a, b);
    copy->GetRadii(ca, cb);
    EXPECT_EQ(ca, a);
    EXPECT_EQ(cb, b);
    auto *solid = static_cast<SOLID_PRIM *>(copy->AsSolid());
    EXPECT_EQ(solid->GetEvalInfo(), original->GetEvalInfo());
    // A display of its own, built from the copied settings and Lcs.
    ASSERT_NE(copy->GetSpeedBrep(), nullptr);
    EXPECT_NE(copy->GetSpeedBrep(), original->GetSpeedBrep());
    EXPECT_EQ(copy->MaxExtent(), original->MaxExtent());
    if (B_REP *rep = original->GetRepresentation()) {
      ASSERT_NE(copy->GetRepresentation(), nullptr);
      EXPECT_NE(copy->GetRepresentation(), rep);
      EXPECT_EQ(copy->GetRepresentation()->TypeId(), rep->TypeId());
      ASSERT_EQ(copy->GetRepresentation()->VertexCount(), rep->VertexCount());
      const auto theirs = rep->Vertices();
      const auto ours = copy->GetRepresentation()->Vertices();
      for (std::size_t i = 0; i < ours.size(); ++i) {
        EXPECT_NEAR(ours[i].x, theirs[i].x, 1e-5);
        EXPECT_NEAR(ours[i].y, theirs[i].y, 1e-5);
        EXPECT_NEAR(ours[i].z, theirs[i].z, 1e-5);
      }
    } else {
      EXPECT_EQ(copy->GetRepresentation(), nullptr);
    }
  }
}

TEST(PrimitivesTest, CopiesCarryTheBlockListsAndPolynomialFields) {
  Sphere sphere;
  sphere.GetBlock()->isoEdges.uValues = {0.1f, 0.2f};
  sphere.GetBlock()->isoEdges.uSteps = 7;
  Sphere sphereCopy(sphere);
  EXPECT_EQ(sphereCopy.Block().isoEdges, sphere.Block().isoEdges);
  EXPECT_NE(sphereCopy.Block().isoEdges.uValues.data(),
            sphere.Block().isoEdges.uValues.data());

  Box box;
  box.GetBlock()->info = {4, 6};
  EXPECT_EQ(Box(box).Block().info, (SurfaceInfo{4, 6}));

  Polynomial poly("quartic");
  poly.rootSolver = Polynomial::kRootSolverSturm;
  poly.uSteps = 3;
  poly.vSteps = 4;
  poly.wSteps = 5;
  poly.GetBlock()->info.wSteps = 7;
  const Polynomial polyCopy(poly);
  EXPECT_EQ(polyCopy.DefinitionName(), "quartic");
  EXPECT_EQ(polyCopy.rootSolver, Polynomial::kRootSolverSturm);
  EXPECT_EQ(polyCopy.uSteps, 3);
  EXPECT_EQ(polyCopy.vSteps, 4);
  EXPECT_EQ(polyCopy.wSteps, 5);
  EXPECT_EQ(polyCopy.Block().info.wSteps, 7);
}

} // namespace
} // namespace tav
