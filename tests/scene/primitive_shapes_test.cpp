#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

#include "geometry/uniform_parameters.h"
#include "representation/b_rep.h"
#include "scene/box.h"
#include "scene/cone.h"
#include "scene/cylinder.h"
#include "scene/disc.h"
#include "scene/object_cast.h"
#include "scene/paraboloid.h"
#include "scene/polygon3d.h"
#include "scene/polynomial.h"
#include "scene/scene_context.h"
#include "scene/sphere.h"
#include "scene/torus.h"
#include "scene/world.h"

namespace tav {
namespace {

using Maker = std::function<std::unique_ptr<SOLID_PRIM>()>;

template <typename T, typename... Args> Maker Make(Args... args) {
  return [=] { return std::make_unique<T>(args...); };
}

void ExpectNear(const Vector3 &actual, const Vector3 &expected,
                double tolerance = 1e-6) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A square polygon in the plane y = 2, corners in the order of a face.
std::unique_ptr<SOLID_PRIM> MakeSquare() {
  auto polygon = std::make_unique<Polygon3D>();
  polygon->AddVertex({0, 2, 0});
  polygon->AddVertex({4, 2, 0});
  polygon->AddVertex({4, 2, 4});
  polygon->AddVertex({0, 2, 4});
  return polygon;
}

Vector3 PointAt(SOLID_PRIM &o, float u, float v) {
  Vector3 p{-9, -9, -9, 5};
  const float us[] = {u};
  const float vs[] = {v};
  o.EvaluateGrid(std::span(&p, 1), us, vs);
  EXPECT_EQ(p.w, 5.0f) << "w must be left as it was";
  return p;
}

TEST(PrimitiveShapesTest, EvaluateGridGivesTheCanonicalSurfacePoints) {
  struct Case {
    const char *label;
    Maker make;
    float u, v;
    Vector3 expected;
  };
  const Case cases[] = {
      {"sphere +Y pole", Make<Sphere>(), 0.3f, 0.0f, {0, 1, 0}},
      {"sphere -Y pole", Make<Sphere>(), 0.0f, 1.0f, {0, -1, 0}},
      {"sphere equator u 0", Make<Sphere>(), 0.0f, 0.5f, {1, 0, 0}},
      {"sphere equator u 1/4", Make<Sphere>(), 0.25f, 0.5f, {0, 0, 1}},
      {"cylinder", Make<Cylinder>(), 0.5f, 0.3f, {-1, 0.3f, 0}},
      {"cone base", Make<Cone>(), 0.0f, 0.0f, {1, 0, 0}},
      {"cone apex", Make<Cone>(), 0.6f, 1.0f, {0, 1, 0}},
      {"cone halfway", Make<Cone>(), 0.0f, 0.5f, {0.5f, 0.5f, 0}},
      {"frustum", Make<Cone>(0.5f, 2.0f), 0.25f, 0.5f, {0, 0.5f, 1.25f}},
      {"disc inner edge", Make<Disc>(0.5f, 1.0f), 0.0f, 0.0f, {0.5f, 0, 0}},
      {"disc outer edge", Make<Disc>(0.5f, 1.0f), 0.75f, 1.0f, {0, 0, -1}},
      {"disc centre", Make<Disc>(), 0.4f, 0.0f, {0, 0, 0}},
      {"paraboloid apex", Make<Paraboloid>(), 0.7f, 0.0f, {0, 0, 0}},
      {"paraboloid r = sqrt v",
       Make<Paraboloid>(),
       0.0f,
       0.25f,
       {0.5f, 0.25f, 0}},
      {"paraboloid rim", Make<Paraboloid>(), 0.5f, 1.0f, {-1, 1, 0}},
      {"torus outer", Make<Torus>(), 0.0f, 0.0f, {1, 0, 0}},
      {"torus top", Make<Torus>(), 0.0f, 0.25f, {0.75f, 0.25f, 0}},
      {"torus inner", Make<Torus>(), 0.0f, 0.5f, {0.5f, 0, 0}},
      {"torus quarter turn", Make<Torus>(), 0.25f, 0.0f, {0, 0, 1}},
      {"torus other radii",
       Make<Torus>(2.0f, 0.5f),
       0.5f,
       0.75f,
       {-2, -0.5f, 0}},
      {"polygon P0", MakeSquare, 0.0f, 0.0f, {0, 2, 0}},
      {"polygon P1", MakeSquare, 1.0f, 0.0f, {4, 2, 0}},
      {"polygon P2", MakeSquare, 1.0f, 1.0f, {4, 2, 4}},
      {"polygon P3", MakeSquare, 0.0f, 1.0f, {0, 2, 4}},
      {"polygon bilinear", MakeSquare, 0.25f, 0.5f, {1, 2, 2}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    std::unique_ptr<SOLID_PRIM> o = c.make();
    ExpectNear(PointAt(*o, c.u, c.v), c.expected);
  }
}

TEST(PrimitiveShapesTest, GridRunsWithVFastestFromPoleToPole) {
  Sphere sphere;
  const std::vector<float> u = UniformParameters(15);
  const std::vector<float> v = UniformParameters(10);
  std::vector<Vector3> points(150);
  sphere.EvaluateGrid(points, u, v);
  for (std::size_t i = 0; i < 15; ++i) {
    SCOPED_TRACE(i);
    ExpectNear(points[i * 10], {0, 1, 0});
    ExpectNear(points[i * 10 + 9], {0, -1, 0}, 1e-5);
    for (std::size_t j = 1; j < 10; ++j)
      EXPECT_LT(points[i * 10 + j].y, points[i * 10 + j - 1].y);
    // Every point of one u value lies in the half plane of angle 2 pi u.
    const double angle = u[i] * 2 * std::numbers::pi;
    const Vector3 &equatorish = points[i * 10 + 4];
    EXPECT_NEAR(equatorish.x * std::sin(angle) - equatorish.z * std::cos(angle),
                0.0, 1e-5);
  }
}

TEST(PrimitiveShapesTest, GridWritesNoMoreThanThePointsGiven) {
  Torus torus;
  std::vector<Vector3> points(5, Vector3{7, 7, 7});
  const float values[] = {0.0f, 0.5f, 1.0f};
  torus.EvaluateGrid(std::span(points).first(3), values, values);
  EXPECT_NE(points[2], (Vector3{7, 7, 7}));
  EXPECT_EQ(points[3], (Vector3{7, 7, 7}));
}

TEST(PrimitiveShapesTest, PolygonWithOtherThanFourVerticesWritesNothing) {
  for (int count : {0, 3, 5}) {
    SCOPED_TRACE(count);
    Polygon3D polygon;
    for (int k = 0; k < count; ++k)
      polygon.AddVertex({float(k), 0, float(k * k)});
    std::vector<Vector3> points(4, Vector3{7, 7, 7});
    const float values[] = {0.0f, 1.0f};
    polygon.EvaluateGrid(points, values, values);
    for (const Vector3 &p : points)
      EXPECT_EQ(p, (Vector3{7, 7, 7}));
  }
}

TEST(PrimitiveShapesTest, LocalBoundsOfEachShape) {
  struct Case {
    const char *label;
    Maker make;
    BoundingBox expected;
  };
  const Case cases[] = {
      {"sphere", Make<Sphere>(), {{-1, -1, -1}, {1, 1, 1}}},
      {"cylinder", Make<Cylinder>(), {{-1, 0, -1}, {1, 1, 1}}},
      {"paraboloid", Make<Paraboloid>(), {{-1, 0, -1}, {1, 1, 1}}},
      {"cone", Make<Cone>(), {{-1, 0, -1}, {1, 1, 1}}},
      {"cone 0 to 2", Make<Cone>(0.0f, 2.0f), {{-2, 0, -2}, {2, 1, 2}}},
      {"disc", Make<Disc>(), {{-1, 0, -1}, {1, 0.001f, 1}}},
      {"disc inner radius larger",
       Make<Disc>(3.0f, 0.5f),
       {{-3, 0, -3}, {3, 0.001f, 3}}},
      {"torus", Make<Torus>(), {{-1, -0.25f, -1}, {1, 0.25f, 1}}},
      {"torus minor 0.5",
       Make<Torus>(0.75f, 0.5f),
       {{-1.25f, -0.5f, -1.25f}, {1.25f, 0.5f, 1.25f}}},
      {"box", Make<Box>(), {{0, 0, 0}, {1, 1, 1}}},
      {"polynomial", Make<Polynomial>(), {{0, 0, 0}, {1, 1, 1}}},
      {"polygon", MakeSquare, {{0, 0, 0}, {1, 1, 1}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    std::unique_ptr<SOLID_PRIM> o = c.make();
    EXPECT_EQ(o->LocalBounds(), c.expected);
    EXPECT_TRUE(o->IsLocalBoxValid());
  }
}

TEST(PrimitiveShapesTest, SpeedBrepIsTheLocalBoxPlacedByLcs) {
  Torus torus;
  torus.Scale({2, 2, 2});
  torus.Translate({10, 0, -5});
  EXPECT_EQ(torus.MaxExtent(), (BoundingBox{{8, -0.5f, -7}, {12, 0.5f, -3}}));
}

class SetRadiiTest : public ::testing::Test {
protected:
  void SetUp() override { SetSceneWorld(&world); }
  void TearDown() override { SetSceneWorld(nullptr); }

  World world;
};

TEST_F(SetRadiiTest, SetRadiiStoresTheNumbersAndDropsCachedBoxes) {
  struct Case {
    const char *label;
    Maker make;
    float a, b;
    BoundingBox expected;
  };
  const Case cases[] = {
      {"torus",
       Make<Torus>(),
       0.75f,
       0.5f,
       {{-1.25f, -0.5f, -1.25f}, {1.25f, 0.5f, 1.25f}}},
      {"cone", Make<Cone>(), 0.0f, 2.0f, {{-2, 0, -2}, {2, 1, 2}}},
      {"disc",
       Make<Disc>(),
       0.5f,
       1.5f,
       {{-1.5f, 0, -1.5f}, {1.5f, 0.001f, 1.5f}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    SOLID_PRIM *o = c.make().release(); // the world owns it
    world.Link(o);
    o->SetEvalFlag(1);
    o->LocalBounds();
    world.MaxExtent();
    ASSERT_TRUE(world.IsWorldBoxValid());

    o->SetRadii(c.a, c.b);
    float a = 0, b = 0;
    o->GetRadii(a, b);
    EXPECT_EQ(a, c.a);
    EXPECT_EQ(b, c.b);
    EXPECT_EQ(o->GetEvalInfo().evaluated, 0);
    EXPECT_FALSE(o->IsLocalBoxValid());
    EXPECT_FALSE(world.IsWorldBoxValid());
    EXPECT_EQ(o->LocalBounds(), c.expected);
  }
}

TEST(PrimitiveShapesTest, RebuiltDisplayFollowsNewRadii) {
  Torus torus;
  B_REP *before = torus.GetRepresentation();
  torus.SetRadii(2.0f, 0.5f);
  // In place: the same representation object, evaluated anew.
  torus.BuildRepresentation();
  ASSERT_EQ(torus.GetRepresentation(), before);
  for (const Vector3 &p : before->Vertices()) {
    const double ring = std::hypot(p.x, p.z) - 2.0;
    EXPECT_NEAR(ring * ring + double{p.y} * p.y, 0.25, 1e-5);
  }
}

TEST(PrimitiveShapesTest, RepresentationIsInWorldCoordinates) {
  Sphere sphere;
  sphere.Scale({2, 2, 2});
  sphere.Translate({10, 0, 0});
  sphere.GetBlock()->representation = ParametricSurfaceBlock::kPolyhedral;
  sphere.BuildRepresentation();
  for (const Vector3 &p : sphere.GetRepresentation()->Vertices())
    EXPECT_NEAR(Length(p - Vector3{10, 0, 0}), 2.0, 1e-5);

  // The polygon's points are world points already: its frame is not applied.
  std::unique_ptr<SOLID_PRIM> square = MakeSquare();
  square->Translate({100, 100, 100});
  Polygon3D &polygon = *ObjectAs<Polygon3D>(*square);
  polygon.GetBlock()->squareMesh.uValues = {0, 1};
  polygon.GetBlock()->squareMesh.vValues = {0, 1};
  polygon.GetBlock()->representation = ParametricSurfaceBlock::kSquareMesh;
  polygon.BuildRepresentation();
  ASSERT_EQ(polygon.GetRepresentation()->VertexCount(), 4u);
  ExpectNear(polygon.GetRepresentation()->Vertices()[3], {4, 2, 4});
}

struct InsideCase {
  const char *label;
  Maker make;
  std::function<void(BASE3D &)> place;
  Vector3 point; // world point
  bool inside;
};

void Unmoved(BASE3D &) {}

TEST(PrimitiveShapesTest, IsInsideBoundaries) {
  const auto scaledSphere = [](BASE3D &o) {
    o.Scale({2, 2, 2});
    o.Translate({10, 0, 0});
  };
  const auto turnedOver = [](BASE3D &o) {
    o.Rotate({static_cast<float>(std::numbers::pi), 0, 0});
  };
  const auto stretchedBox = [](BASE3D &o) {
    o.Scale({2, 4, 8});
    o.Translate({-1, -1, -1});
  };
  const InsideCase cases[] = {
      {"sphere centre", Make<Sphere>(), Unmoved, {0, 0, 0}, true},
      {"sphere pole (inclusive)", Make<Sphere>(), Unmoved, {0, 1, 0}, true},
      {"sphere box corner", Make<Sphere>(), Unmoved, {0.8f, 0.7f, 0}, false},
      {"sphere beyond", Make<Sphere>(), Unmoved, {0, 1.001f, 0}, false},
      {"placed sphere surface", Make<Sphere>(), scaledSphere, {12, 0, 0}, true},
      {"placed sphere inside", Make<Sphere>(), scaledSphere, {9, 1, 1}, true},
      {"placed sphere outside", Make<Sphere>(), scaledSphere, {0, 0, 0}, false},
      {"cylinder rim (inclusive)", Make<Cylinder>(), Unmoved, {1, 0, 0}, true},
      {"cylinder top (inclusive)", Make<Cylinder>(), Unmoved, {0, 1, 0}, true},
      {"cylinder above", Make<Cylinder>(), Unmoved, {0, 1.001f, 0}, false},
      {"cylinder box corner",
       Make<Cylinder>(),
       Unmoved,
       {0.8f, 0.5f, 0.7f},
       false},
      {"paraboloid apex", Make<Paraboloid>(), Unmoved, {0, 0, 0}, true},
      {"paraboloid surface",
       Make<Paraboloid>(),
       Unmoved,
       {0.5f, 0.25f, 0},
       true},
      {"paraboloid outside wall",
       Make<Paraboloid>(),
       Unmoved,
       {0.5f, 0.2f, 0},
       false},
      {"cone base centre (strict)",
       Make<Cone>(0.0f, 2.0f),
       Unmoved,
       {0, 0, 0},
       false},
      {"cone axis", Make<Cone>(0.0f, 2.0f), Unmoved, {0, 0.5f, 0}, true},
      {"cone surface (strict)",
       Make<Cone>(0.0f, 2.0f),
       Unmoved,
       {1, 0.5f, 0},
       false},
      {"cone just inside",
       Make<Cone>(0.0f, 2.0f),
       Unmoved,
       {0.9f, 0.5f, 0},
       true},
      {"cone top (strict)", Make<Cone>(0.0f, 2.0f), Unmoved, {0, 1, 0}, false},
      {"torus tube centre", Make<Torus>(), Unmoved, {0.75f, 0, 0}, true},
      {"torus outer surface (strict)",
       Make<Torus>(),
       Unmoved,
       {1, 0, 0},
       false},
      {"torus inner surface (strict)",
       Make<Torus>(),
       Unmoved,
       {0.5f, 0, 0},
       false},
      {"torus top (strict)", Make<Torus>(), Unmoved, {0.75f, 0.25f, 0}, false},
      {"torus hole", Make<Torus>(), Unmoved, {0, 0, 0}, false},
      {"torus tube on z", Make<Torus>(), Unmoved, {0, 0.1f, -0.9f}, true},
      {"box face (inclusive)", Make<Box>(), Unmoved, {0.5f, 1, 0.5f}, true},
      {"box corner (inclusive)", Make<Box>(), Unmoved, {0, 0, 0}, true},
      {"box beyond", Make<Box>(), Unmoved, {1.0001f, 0.5f, 0.5f}, false},
      {"stretched box", Make<Box>(), stretchedBox, {0.9f, 2.9f, 6.9f}, true},
      {"stretched box beyond", Make<Box>(), stretchedBox, {1.1f, 0, 0}, false},
      {"disc just below", Make<Disc>(), Unmoved, {0, -0.001f, 0}, true},
      {"disc far outside its radius",
       Make<Disc>(),
       Unmoved,
       {100, -1, -100},
       true},
      {"disc plane (strict)", Make<Disc>(), Unmoved, {0, 0, 0}, false},
      {"disc above", Make<Disc>(), Unmoved, {0.5f, 1, 0}, false},
      {"disc turned over", Make<Disc>(), turnedOver, {0, 1, 0}, true},
      {"polygon below its frame", MakeSquare, Unmoved, {50, -1, 50}, true},
      {"polygon above", MakeSquare, Unmoved, {2, 0.5f, 2}, false},
      {"polynomial box (inclusive)",
       Make<Polynomial>(),
       Unmoved,
       {1, 1, 1},
       true},
      {"polynomial box", Make<Polynomial>(), Unmoved, {0.5f, 0.5f, 0.5f}, true},
      {"polynomial beyond",
       Make<Polynomial>(),
       Unmoved,
       {1.01f, 0.5f, 0.5f},
       false},
  };
  for (const InsideCase &c : cases) {
    SCOPED_TRACE(c.label);
    std::unique_ptr<SOLID_PRIM> o = c.make();
    c.place(*o);
    EXPECT_EQ(o->IsInside(c.point), c.inside);
  }
}

} // namespace
} // namespace tav
