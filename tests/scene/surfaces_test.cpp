#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <vector>

#include "geometry/matrix_builders.h"
#include "manipulation/vertex_position_control.h"
#include "representation/b_rep.h"
#include "representation/b_rep_connectionlist_wire.h"
#include "representation/parametric_surface_block.h"
#include "scene/bezier_patch.h"
#include "scene/copy_object.h"
#include "scene/height_field.h"
#include "scene/object_cast.h"
#include "scene/polyhedral.h"
#include "scene/scene_test_objects.h"
#include "scene/surface_solid_difference.h"

namespace tav {
namespace {

// The net of the plane y = 0 with control point (r, c) at (r / 3, 0, c / 3).
BezierPatch::ControlNet PlanarNet() {
  BezierPatch::ControlNet net;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      net[4 * r + c] = {r / 3.0f, 0.0f, c / 3.0f};
  return net;
}

// A bumpy net with no symmetry between rows and columns.
BezierPatch::ControlNet BumpyNet() {
  BezierPatch::ControlNet net;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      net[4 * r + c] = {10.0f * r + c, static_cast<float>((r * 7 + c * 3) % 5),
                        20.0f * c - 3.0f * r * r};
  return net;
}

// The sum over the Bernstein polynomials, the definition of the patch.
Vector3 Bernstein(const BezierPatch::ControlNet &net, double u, double v) {
  const auto basis = [](double t) {
    const double s = 1.0 - t;
    return std::array<double, 4>{s * s * s, 3 * t * s * s, 3 * t * t * s,
                                 t * t * t};
  };
  const auto bu = basis(u);
  const auto bv = basis(v);
  double x = 0, y = 0, z = 0;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      const double w = bu[r] * bv[c];
      x += w * net[4 * r + c].x;
      y += w * net[4 * r + c].y;
      z += w * net[4 * r + c].z;
    }
  }
  return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

Vector3 EvaluateAt(const HAS_TEXTURE &surface, float u, float v) {
  Vector3 point;
  const float us[] = {u};
  const float vs[] = {v};
  surface.EvaluateGrid(std::span(&point, 1), us, vs);
  return point;
}

void ExpectNear(const Vector3 &actual, const Vector3 &expected,
                double tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

void ExpectSameVertices(const B_REP &a, const B_REP &b, double tolerance) {
  ASSERT_EQ(a.VertexCount(), b.VertexCount());
  for (std::uint32_t i = 0; i < a.VertexCount(); ++i)
    ExpectNear(a.Vertices()[i], b.Vertices()[i], tolerance);
}

std::unique_ptr<Polyhedral> OneTriangleMesh() {
  std::istringstream file("0 0 0 1 0 0 0 1 0\n");
  return std::make_unique<Polyhedral>(file, "one.raw", "Mesh");
}

TEST(SurfaceClasses, AnswerTheirConstantsAndQueries) {
  struct Case {
    const char *label;
    std::function<std::unique_ptr<SURFACE_PRIM>()> make;
    std::uint16_t typeId;
    const char *className;
    std::int16_t pieceKind;
    bool freeLcs;
    bool parametric;
    std::int16_t representationType;
  };
  const Case cases[] = {
      {"patch", [] { return std::make_unique<BezierPatch>(PlanarNet()); }, 300,
       "BiCubic Bezier Patch", 3, true, true, kRepIsoParametricEdges},
      {"height field",
       [] { return std::make_unique<HeightField>("hills.tga", "hills"); }, 340,
       "HeightField", 3, false, true, kRepIsoParametricEdges},
      {"polyhedral", [] { return OneTriangleMesh(); }, 320, "Polyhedral", 0,
       true, false, kRepPolyhedralContainer},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    const auto object = c.make();
    EXPECT_EQ(object->TypeId(), c.typeId);
    EXPECT_EQ(object->ClassName(), c.className);
    EXPECT_EQ(object->PieceKind(), c.pieceKind);
    EXPECT_EQ(object->HasFreeLcs(), c.freeLcs);
    EXPECT_EQ(object->AsSurface(), object.get());
    EXPECT_EQ(object->AsSolid(), nullptr);
    EXPECT_EQ(object->AsParametricSurface() != nullptr, c.parametric);
    EXPECT_EQ(object->GetBlock() != nullptr, c.parametric);
    EXPECT_EQ(object->GetRepresentationUse(), kUseRepresentation);
    ASSERT_NE(object->GetRepresentation(), nullptr);
    EXPECT_EQ(object->GetRepresentation()->TypeId(), c.representationType);
    EXPECT_EQ(object->GetEvalInfo(), EvalInfo{});

    const int own = (ObjectAs<BezierPatch>(*object) ? 1 : 0) |
                    (ObjectAs<HeightField>(*object) ? 2 : 0) |
                    (ObjectAs<Polyhedral>(*object) ? 4 : 0);
    EXPECT_EQ(own, c.typeId == 300 ? 1 : c.typeId == 340 ? 2 : 4);

    // Copy and paste give an object of the same class with its own display.
    const auto copy = CopyObject(*object);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->TypeId(), c.typeId);
    EXPECT_NE(copy->GetSpeedBrep(), nullptr);
    ASSERT_NE(copy->GetRepresentation(), nullptr);
    EXPECT_NE(copy->GetRepresentation(), object->GetRepresentation());
    EXPECT_EQ(copy->GetRepresentation()->VertexCount(),
              object->GetRepresentation()->VertexCount());
    EXPECT_EQ(copy->MaxExtent(), object->MaxExtent());
  }
}

TEST(BezierPatch, EvaluatesTheBasisMatrixForm) {
  const BezierPatch planar(PlanarNet());
  ExpectNear(EvaluateAt(planar, 0.5f, 0.5f), {0.5f, 0.0f, 0.5f}, 1e-6);
  // u = 1 is the last row, v = 0 the first column.
  ExpectNear(EvaluateAt(planar, 1.0f, 0.0f), planar.GetControlPoint(3, 0),
             1e-6);

  const BezierPatch bumpy(BumpyNet());
  for (const float u : {0.0f, 0.2f, 0.5f, 0.9f, 1.0f}) {
    for (const float v : {0.0f, 0.3f, 0.75f, 1.0f}) {
      SCOPED_TRACE(testing::Message() << "u " << u << " v " << v);
      ExpectNear(EvaluateAt(bumpy, u, v), Bernstein(BumpyNet(), u, v), 1e-4);
    }
  }
}

TEST(BezierPatch, DefaultDisplayIsIsoEdgesOfWorldPoints) {
  BezierPatch patch(BumpyNet());
  const ParametricSurfaceBlock &block = patch.Block();
  EXPECT_EQ(block.representation, ParametricSurfaceBlock::kIsoEdges);
  EXPECT_EQ(block.squareMesh.uCount(), 12);
  EXPECT_EQ(block.squareMesh.vCount(), 12);
  EXPECT_EQ(block.isoEdges.uValues,
            (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
  EXPECT_EQ(block.isoEdges.vValues, block.isoEdges.uValues);
  EXPECT_EQ(patch.PatchType(), 0);
  EXPECT_FLOAT_EQ(patch.Flatness(), 0.05f);
  EXPECT_EQ(patch.PatchUSteps(), 4);
  EXPECT_EQ(patch.PatchVSteps(), 4);

  const B_REP &rep = *patch.GetRepresentation();
  EXPECT_EQ(rep.VertexCount(), 5u * 12u + 5u * 12u);
  // The first edge is u = 0 from v = 0: it starts at control point (0, 0)
  // and ends at (0, 3), untouched by the Lcs.
  ExpectNear(rep.Vertices()[0], patch.GetControlPoint(0, 0), 1e-4);
  ExpectNear(rep.Vertices()[11], patch.GetControlPoint(0, 3), 1e-4);
}

TEST(BezierPatch, ControlNetIsTheSpeedBrepAndTheBounds) {
  BezierPatch patch(BumpyNet());
  ASSERT_NE(patch.GetSpeedBrep(), nullptr);
  const B_REP &net = *patch.GetSpeedBrep();
  EXPECT_EQ(net.TypeId(), kRepPatchControl);
  ASSERT_EQ(net.VertexCount(), 16u);
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(net.Vertices()[i], BumpyNet()[i]);
  EXPECT_EQ(patch.MaxExtent(), BoundsOf(BumpyNet()));

  // The local box is the box of the points seen from the reference frame.
  patch.SetOrigin({5.0f, 0.0f, 0.0f});
  BoundingBox expected = BoundsOf(BumpyNet());
  expected.min.x -= 5.0f;
  expected.max.x -= 5.0f;
  EXPECT_EQ(patch.LocalBounds(), expected);
  // Only the frame moved.
  EXPECT_EQ(patch.GetControlPoint(0, 0), BumpyNet()[0]);
}

TEST(BezierPatch, SetControlPointRebuildsNetBoxesAndDisplay) {
  BezierPatch patch(PlanarNet());
  EXPECT_EQ(patch.LocalBounds().max.y, 0.0f);
  patch.MaxExtent();

  patch.SetControlPoint(0, 0, {0.0f, 6.0f, 0.0f});
  EXPECT_EQ(patch.GetControlPoint(0, 0), (Vector3{0.0f, 6.0f, 0.0f}));
  EXPECT_EQ(patch.GetSpeedBrep()->Vertices()[0], (Vector3{0.0f, 6.0f, 0.0f}));
  EXPECT_EQ(patch.MaxExtent().max.y, 6.0f);
  EXPECT_EQ(patch.LocalBounds().max.y, 6.0f);
  ExpectNear(patch.GetRepresentation()->Vertices()[0], {0.0f, 6.0f, 0.0f},
             1e-5);

  // Indices outside the net change nothing.
  patch.SetControlPoint(4, 0, {9.0f, 9.0f, 9.0f});
  patch.SetControlPoint(0, -1, {9.0f, 9.0f, 9.0f});
  EXPECT_EQ(patch.MaxExtent().max.y, 6.0f);
  EXPECT_EQ(patch.GetControlPoint(4, 0), kOrigin);
}

TEST(BezierPatch, OffersOneVertexControlPerControlPoint) {
  BezierPatch patch(BumpyNet());
  EXPECT_EQ(patch.GetAvailableControls(), 0x01FFFE0Bu);
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      CONTROL *control = ControlAt(patch, 9 + 4 * r + c);
      ASSERT_NE(control, nullptr);
      VertexPositionControl *vertex = control->AsVertexPositionControl();
      ASSERT_NE(vertex, nullptr);
      EXPECT_EQ(vertex->Object(), &patch);
      EXPECT_EQ(vertex->GetCentre(), patch.GetControlPoint(r, c));
    }
  }
  patch.GetControl(9 + 4 * 2 + 1)->MoveTo({1.0f, 2.0f, 3.0f});
  EXPECT_EQ(patch.GetControlPoint(2, 1), (Vector3{1.0f, 2.0f, 3.0f}));

  // A copy's controls change the copy.
  const auto copy = CopyObject(patch);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetControl(9)->Object(), copy.get());
  copy->GetControl(9)->MoveTo({7.0f, 7.0f, 7.0f});
  EXPECT_EQ(copy->GetControlPoint(0, 0, 0), (Vector3{7.0f, 7.0f, 7.0f}));
  EXPECT_EQ(patch.GetControlPoint(0, 0), BumpyNet()[0]);
}

TEST(BezierPatch, TransformsMovePointsAndDisplayOnce) {
  const std::vector<std::pair<const char *, std::function<void(BASE3D &)>>>
      transforms = {
          {"translate",
           [](BASE3D &o) {
             o.Translate({3.0f, -2.0f, 5.0f});
           }},
          {"scale",
           [](BASE3D &o) {
             o.Scale({2.0f, 0.5f, -1.0f});
           }},
          {"rotate",
           [](BASE3D &o) {
             o.Rotate({0.3f, -0.7f, 1.1f});
           }},
          {"shear", [](BASE3D &o) { o.Shear(1, 0.5f, 0.25f); }},
      };
  for (const auto &[label, transform] : transforms) {
    SCOPED_TRACE(label);
    BezierPatch patch(BumpyNet());
    transform(patch);
    // The moved display equals one built from the moved points.
    const BezierPatch rebuilt(patch.ControlPoints());
    ExpectSameVertices(*patch.GetRepresentation(), *rebuilt.GetRepresentation(),
                       1e-3);
    ExpectSameVertices(*patch.GetSpeedBrep(), *rebuilt.GetSpeedBrep(), 1e-3);
    // The points seen from the moved frame have not changed.
    BoundingBox local = patch.LocalBounds();
    const BoundingBox original = BoundsOf(BumpyNet());
    ExpectNear(local.min, original.min, 1e-3);
    ExpectNear(local.max, original.max, 1e-3);
  }
}

TEST(HeightField, IsASchematicReliefPlacedByItsLcs) {
  HeightField field("C:\\MAPS\\HILLS.TGA", "HILLS");
  EXPECT_EQ(field.GetName(), "HILLS");
  EXPECT_EQ(field.ImageFile(), "C:\\MAPS\\HILLS.TGA");
  EXPECT_FALSE(field.IsSmooth());
  EXPECT_EQ(field.LocalBounds(), BoundingBox{});
  const ParametricSurfaceBlock &block = field.Block();
  EXPECT_EQ(block.isoEdges.uValues,
            (std::vector<float>{0.0f, 0.33f, 0.66f, 1.0f}));
  EXPECT_EQ(block.isoEdges.vValues, block.isoEdges.uValues);
  EXPECT_EQ(block.isoEdges.uSteps, 12);
  EXPECT_EQ(block.isoEdges.vSteps, 12);
  EXPECT_EQ(block.squareMesh.uCount(), 12);

  // Edges of constant u come first, 12 points each from v = 0 to 1.
  const auto vertices = field.GetRepresentation()->Vertices();
  ASSERT_EQ(vertices.size(), 4u * 12u + 4u * 12u);
  for (int k = 0; k < 12; ++k) {
    SCOPED_TRACE(k);
    const Vector3 &atZero = vertices[k];
    const Vector3 &atThird = vertices[12 + k];
    EXPECT_EQ(atThird.y, 1.0f);
    EXPECT_FLOAT_EQ(atThird.x, 0.33f);
    const bool middle = atZero.z > 0.25f && atZero.z < 0.75f;
    EXPECT_EQ(atZero.y, middle ? 1.0f : 0.0f);
    EXPECT_EQ(atZero.x, 0.0f);
  }
  // The bounds are exclusive.
  EXPECT_EQ(EvaluateAt(field, 0.25f, 0.0f).y, 0.0f);
  EXPECT_EQ(EvaluateAt(field, 0.0f, 0.75f).y, 0.0f);
  EXPECT_EQ(EvaluateAt(field, 0.9f, 0.5f).y, 1.0f);

  // The creation command's scale reaches the display through the Lcs.
  field.Scale({20.0f, 1.0f, 20.0f});
  field.DeleteRepresentation();
  field.BuildRepresentation();
  EXPECT_FLOAT_EQ(field.GetRepresentation()->Vertices()[12].x, 6.6f);
}

TEST(Surfaces, AChangeSwitchesTheTrimmedDisplayOff) {
  auto *patch = new BezierPatch(PlanarNet());
  auto *ball = new test::TestBall({0.5f, 0.0f, 0.5f}, 0.25f);
  SurfaceSolidDifference trimmed(patch, ball);
  EXPECT_TRUE(trimmed.IsValidTrimPair());
  trimmed.SetEvalFlag(1);
  EXPECT_EQ(patch->GetEvalInfo().evaluated, 1);
  patch->Changed();
  EXPECT_EQ(patch->GetEvalInfo().evaluated, 0);

  // The polyhedral surface is no parametric surface.
  SurfaceSolidDifference notTrimmable(OneTriangleMesh().release(),
                                      new test::TestBall);
  EXPECT_FALSE(notTrimmable.IsValidTrimPair());
}

} // namespace
} // namespace tav
