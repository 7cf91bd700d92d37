#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "csg_test_pieces.h"
#include "representation/box_face_evaluation.h"
#include "representation/edge_container.h"
#include "representation/evaluated_piece.h"
#include "representation/polyhedral_container.h"
#include "scene/bezier_patch.h"
#include "scene/box.h"
#include "scene/cylinder.h"
#include "scene/solid_union.h"
#include "scene/sphere.h"
#include "scene/surface_solid_difference.h"
#include "scene/surface_solid_intersection.h"

namespace tav {
namespace {

using test::CountingDifference;
using test::ListOf;

double Distance(const Vector3 &a, const Vector3 &b) { return Length(b - a); }

template <typename T> T *Placed(float scale, const Vector3 &at) {
  auto *object = new T;
  object->Scale({scale, scale, scale});
  object->Translate(at);
  return object;
}

// The questions an evaluation of the piece over the lists must ask: one
// per sample, and per grid side whose ends differ the halvings that bring
// it down to the tolerance 1. Sides are those along u, along v, or both (the
// cells of a trim curve).
long ExpectedQuestions(GROUP &group, HAS_TEXTURE &piece,
                       const std::vector<float> &u, const std::vector<float> &v,
                       bool alongU, bool alongV) {
  std::vector<Vector3> points(u.size() * v.size());
  piece.EvaluateGrid(points, u, v);
  std::vector<bool> removed;
  for (Vector3 &p : points) {
    if (!piece.HasFreeLcs())
      TransformPointInPlace(p, piece.GetLcs());
    removed.push_back(group.IsPointRemoved(p, &piece));
  }
  long questions = static_cast<long>(points.size());
  const auto side = [&](std::size_t a, std::size_t b) {
    if (removed[a] == removed[b])
      return;
    for (double d = Distance(points[a], points[b]); d > 1.0; d /= 2)
      ++questions;
  };
  const std::size_t nv = v.size();
  for (std::size_t i = 0; i < u.size(); ++i) {
    for (std::size_t j = 0; j < nv; ++j) {
      if (alongU && i + 1 < u.size())
        side(i * nv + j, (i + 1) * nv + j);
      if (alongV && j + 1 < nv)
        side(i * nv + j, i * nv + j + 1);
    }
  }
  return questions;
}

std::vector<float> Uniform(std::size_t n) { return UniformParameters(n); }

// Two spheres of radius 20, 15 apart, the second cut out of the first, both
// evaluated on 60 x 60 grids.
class SphereDifference : public testing::Test {
protected:
  SphereDifference() {
    for (Sphere *s : {a, b}) {
      ParametricSurfaceBlock block = s->Block();
      block.squareMesh.uValues = Uniform(60);
      block.squareMesh.vValues = Uniform(60);
      block.isoEdges.uSteps = 60;
      block.isoEdges.vSteps = 60;
      s->SetBlock(block);
    }
  }

  Sphere *a = Placed<Sphere>(20, {0, 0, 0});
  Sphere *b = Placed<Sphere>(20, {15, 0, 0});
  CountingDifference group{ListOf({a, b})};
};

TEST_F(SphereDifference, OneQuestionPerSampleAndPerBisectionStep) {
  for (Sphere *piece : {a, b}) {
    SCOPED_TRACE(piece == a ? "base" : "subtracted");
    const ParametricSurfaceBlock &block = piece->Block();
    const long polygonQuestions =
        ExpectedQuestions(group, *piece, block.squareMesh.uValues,
                          block.squareMesh.vValues, true, true);
    const long edgeQuestions =
        ExpectedQuestions(group, *piece, Uniform(60), Uniform(60), true, true) +
        ExpectedQuestions(group, *piece, block.isoEdges.uValues, Uniform(60),
                          false, true) +
        ExpectedQuestions(group, *piece, Uniform(60), block.isoEdges.vValues,
                          true, false);
    ASSERT_GT(polygonQuestions, 3600); // the piece is cut

    group.calls = 0;
    PolyhedralContainer polygons;
    EvaluatePiece(*piece, polygons);
    EXPECT_EQ(group.calls, polygonQuestions);

    group.calls = 0;
    EdgeContainer edges;
    EvaluatePiece(*piece, edges);
    EXPECT_EQ(group.calls, edgeQuestions);
  }
}

TEST_F(SphereDifference, EachPieceKeepsOnlyItsShareOfTheResult) {
  PolyhedralContainer base;
  EvaluatePiece(*a, base);
  PolyhedralContainer hole;
  EvaluatePiece(*b, hole);
  ASSERT_GT(base.TriangleCount(), 0u);
  ASSERT_GT(hole.TriangleCount(), 0u);
  const Vector3 cb{15, 0, 0};
  // The base lies outside the subtracted sphere, the hole's wall inside the
  // base, both to within the tolerance.
  for (const Vector3 &p : base.Vertices())
    EXPECT_GE(Distance(p, cb), 20.0 - 1.0);
  for (const Vector3 &p : hole.Vertices())
    EXPECT_LE(Length(p), 20.0 + 1.0);
  EdgeContainer rim;
  EvaluatePiece(*a, rim);
  for (const Vector3 &p : rim.Vertices())
    EXPECT_GE(Distance(p, cb), 20.0 - 1.0);
}

TEST(CylinderEvaluation, UncutCylinderShowsStraightLinesAsSingleEdges) {
  Cylinder *cylinder = Placed<Cylinder>(20, {0, 0, 0});
  SolidUnion group(ListOf({cylinder, Placed<Sphere>(5, {1000, 0, 0})}));

  EdgeContainer edges;
  EvaluatePiece(*cylinder, edges);
  // Four lines of constant u from v = 0 to v = 1, then the two circles
  // v = 0 and v = 1 as chains of uSteps - 1 = 14 edges.
  ASSERT_EQ(edges.EdgeCount(), 4u + 2u * 14u);
  const auto at = [&](std::uint32_t k) { return edges.Vertices()[k]; };
  for (std::size_t k = 0; k < 4; ++k) {
    const Edge e = edges.Edges()[k];
    EXPECT_FLOAT_EQ(at(e.a).y, 0.0f);
    EXPECT_FLOAT_EQ(at(e.b).y, 20.0f);
  }
  for (std::size_t k = 4; k < edges.EdgeCount(); ++k) {
    const Edge e = edges.Edges()[k];
    EXPECT_EQ(at(e.a).y, at(e.b).y);
  }

  // In polygon form the two v values of the square mesh become 15.
  PolyhedralContainer polygons;
  EvaluatePiece(*cylinder, polygons);
  EXPECT_EQ(polygons.VertexCount(), 15u * 15u);
  EXPECT_EQ(polygons.TriangleCount(), 2u * 14u * 14u);
}

// The twelve edges of a box's SpeedBrep as unordered pairs of points.
std::set<std::pair<std::vector<float>, std::vector<float>>>
EdgeSet(const B_REP_CONNECTIONLIST_WIRE &rep) {
  std::set<std::pair<std::vector<float>, std::vector<float>>> set;
  for (const Edge &e : rep.Edges()) {
    const Vector3 a = rep.Vertices()[e.a];
    const Vector3 b = rep.Vertices()[e.b];
    std::vector<float> pa = {std::round(a.x), std::round(a.y), std::round(a.z)};
    std::vector<float> pb = {std::round(b.x), std::round(b.y), std::round(b.z)};
    if (pb < pa)
      std::swap(pa, pb);
    set.insert({pa, pb});
  }
  return set;
}

TEST(BoxEvaluation, UncutBoxShowsEachOfItsTwelveEdgesOnce) {
  Box *box = Placed<Box>(20, {0, 0, 0});
  SolidUnion group(ListOf({box, Placed<Sphere>(5, {1000, 0, 0})}));
  EdgeContainer edges;
  EvaluateBoxFaces(*box, edges);
  ASSERT_EQ(edges.EdgeCount(), 12u);
  EXPECT_EQ(EdgeSet(edges), EdgeSet(static_cast<B_REP_CONNECTIONLIST_WIRE &>(
                                *box->GetSpeedBrep())));
  // The box is back in its place.
  EXPECT_EQ(group.Child(0), box);
  EXPECT_EQ(box->GetParent(), &group);

  PolyhedralContainer polygons;
  EvaluateBoxFaces(*box, polygons);
  EXPECT_EQ(polygons.VertexCount(), 6u * 10u * 10u);
  EXPECT_EQ(polygons.TriangleCount(), 6u * 2u * 9u * 9u);
}

TEST(BoxEvaluation, DifferenceCutsTheFacesAtTheCorner) {
  // A box 0..20 with a ball of radius 10 cut out round its corner
  // (20, 20, 20).
  Box *box = Placed<Box>(20, {0, 0, 0});
  const Vector3 corner{20, 20, 20};
  SolidDifference group(ListOf({box, Placed<Sphere>(10, corner)}));

  PolyhedralContainer polygons;
  EvaluateBoxFaces(*box, polygons);
  ASSERT_GT(polygons.TriangleCount(), 0u);
  EXPECT_LT(polygons.TriangleCount(), 6u * 2u * 9u * 9u);
  int boundaryOnFace[3] = {0, 0, 0}; // points of the cut on x, y, z = 20
  for (const Vector3 &p : polygons.Vertices()) {
    EXPECT_GE(Distance(p, corner), 10.0 - 1.0);
    if (Distance(p, corner) <= 10.0 + 1.0) {
      boundaryOnFace[0] += p.x == 20.0f;
      boundaryOnFace[1] += p.y == 20.0f;
      boundaryOnFace[2] += p.z == 20.0f;
    }
  }
  for (int count : boundaryOnFace)
    EXPECT_GT(count, 0);

  // In edge form the three box edges at the corner stop at the cut, and
  // the trim curves on the three cut faces run along the ball.
  EdgeContainer edges;
  EvaluateBoxFaces(*box, edges);
  for (const Vector3 &p : edges.Vertices())
    EXPECT_GE(Distance(p, corner), 10.0 - 1.0);
  EXPECT_GT(edges.EdgeCount(), 12u);
  EXPECT_EQ(group.Child(0), box);
}

// A flat 30 x 30 patch in the plane y = 0 with a solid ball of radius 10
// over its middle.
BezierPatch *FlatPatch() {
  BezierPatch::ControlNet net;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      net[4 * r + c] = {10.0f * r, 0, 10.0f * c};
  return new BezierPatch(net);
}
const Vector3 kPatchMiddle{15, 0, 15};

TEST(TrimmedPatch, DifferenceCutsAHoleAndIntersectionKeepsIt) {
  BezierPatch *clipped = FlatPatch();
  SurfaceSolidDifference difference(clipped, Placed<Sphere>(10, kPatchMiddle));
  BezierPatch *cropped = FlatPatch();
  SurfaceSolidIntersection intersection(cropped,
                                        Placed<Sphere>(10, kPatchMiddle));

  PolyhedralContainer outside;
  EvaluatePiece(*clipped, outside);
  PolyhedralContainer inside;
  EvaluatePiece(*cropped, inside);
  ASSERT_GT(outside.TriangleCount(), 0u);
  ASSERT_GT(inside.TriangleCount(), 0u);
  // Together the two halves have every cell of the 12 x 12 mesh's area.
  EXPECT_LT(outside.TriangleCount(), 2u * 11u * 11u);
  for (const Vector3 &p : outside.Vertices())
    EXPECT_GE(Distance(p, kPatchMiddle), 10.0 - 1.0);
  for (const Vector3 &p : inside.Vertices())
    EXPECT_LE(Distance(p, kPatchMiddle), 10.0 + 1.0);

  EdgeContainer edges;
  EvaluatePiece(*clipped, edges);
  ASSERT_GT(edges.EdgeCount(), 0u);
  for (const Vector3 &p : edges.Vertices())
    EXPECT_GE(Distance(p, kPatchMiddle), 10.0 - 1.0);

  // Without isoparametric lines only the hole's rim is left: a closed
  // curve whose every crossing, shared by two cells, ends two edges.
  ParametricSurfaceBlock block = clipped->Block();
  block.isoEdges.uValues.clear();
  block.isoEdges.vValues.clear();
  clipped->SetBlock(block);
  EdgeContainer rim;
  EvaluatePiece(*clipped, rim);
  ASSERT_GT(rim.EdgeCount(), 8u);
  std::vector<int> uses(rim.VertexCount(), 0);
  for (const Edge &e : rim.Edges()) {
    ++uses[e.a];
    ++uses[e.b];
  }
  EXPECT_TRUE(
      std::all_of(uses.begin(), uses.end(), [](int n) { return n == 2; }));
}

// "Evaluate Surface", then "Evaluate Wireframe", then "Un-Evaluate" on a
// difference of a box and a sphere, as the group's property page runs them.
TEST(GroupEvaluation, PiecesShowTheirEvaluatedShareUntilUnEvaluated) {
  Box *box = Placed<Box>(20, {0, 0, 0});
  Sphere *ball = Placed<Sphere>(10, {20, 20, 20});
  SolidDifference group(ListOf({box, ball}));
  const auto evaluate = [&](std::int16_t mode) {
    group.SetEvalMode(mode);
    group.SetEvalFlag(1);
    group.DeleteRepresentation();
    group.BuildRepresentation();
  };

  evaluate(0);
  for (REAL_OBJECT *piece :
       {static_cast<REAL_OBJECT *>(box), static_cast<REAL_OBJECT *>(ball)}) {
    B_REP *rep = piece->GetRepresentation();
    ASSERT_NE(rep, nullptr);
    ASSERT_NE(rep->AsPolyhedralContainer(), nullptr);
    EXPECT_GT(rep->AsPolyhedralContainer()->TriangleCount(), 0u);
  }
  EXPECT_EQ(box->GetRepresentationUse(), kUseRepresentation);
  // The sphere keeps only its eighth inside the box.
  for (const Vector3 &p : ball->GetRepresentation()->Vertices()) {
    EXPECT_LE(std::max({p.x, p.y, p.z}), 20.0f + 1.0f);
  }

  evaluate(1);
  ASSERT_NE(box->GetRepresentation()->AsEdgeContainer(), nullptr);
  ASSERT_NE(ball->GetRepresentation()->AsEdgeContainer(), nullptr);
  EXPECT_GT(box->GetRepresentation()->AsEdgeContainer()->EdgeCount(), 12u);

  group.SetEvalFlag(0);
  group.UpdateRepresentation();
  EXPECT_EQ(box->GetRepresentation()->TypeId(), kRepBoxPolyhedral);
  EXPECT_EQ(ball->GetRepresentation()->TypeId(), kRepIsoParametricEdges);
}

TEST(GroupEvaluation, ATrimmedPatchShowsItsCutSurface) {
  BezierPatch *patch = FlatPatch();
  SurfaceSolidDifference trimmed(patch, Placed<Sphere>(10, kPatchMiddle));
  trimmed.DeleteRepresentation();
  trimmed.SetEvalFlag(1);
  trimmed.BuildRepresentation();
  B_REP *rep = patch->GetRepresentation();
  ASSERT_NE(rep, nullptr);
  ASSERT_NE(rep->AsEdgeContainer(), nullptr); // a new patch shows edges
  EXPECT_GT(rep->AsEdgeContainer()->EdgeCount(), 0u);
  for (const Vector3 &p : rep->Vertices())
    EXPECT_GE(Distance(p, kPatchMiddle), 10.0 - 1.0);
}

} // namespace
} // namespace tav
