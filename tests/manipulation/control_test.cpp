#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <numbers>

#include "geometry/matrix_builders.h"
#include "manipulation/position_control.h"
#include "manipulation/rotation_control.h"
#include "manipulation/scale_control.h"
#include "manipulation/vertex_position_control.h"
#include "scene/scene_test_objects.h"

namespace tav {
namespace {

using test::TestBall;

void ExpectNear(const Vector3 &actual, const Vector3 &expected,
                double tolerance = 1e-4) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// An object placed with unequal, turned axes, so that local and world frames
// differ: axes of length 2, 3 and 4, turned, at (5, -1, 2).
std::unique_ptr<TestBall> TurnedObject() {
  auto ball = std::make_unique<TestBall>();
  ball->Scale({2, 3, 4});
  ball->Rotate({0.3f, -0.5f, 0.8f});
  ball->Translate({5, -1, 2});
  return ball;
}

ScaleControl &ScaleOf(BASE3D &o) {
  return static_cast<ScaleControl &>(*o.GetControl(kScaleControlSlot));
}

TEST(ScaleControlTest, ScaleAxisToLeavesAxisKAtTheClampedLength) {
  struct Case {
    int axis;
    float length;
    float expected; // signed: negative lengths mirror the axis
  };
  const Case cases[] = {{0, 6.0f, 6.0f},    {1, 0.0f, 0.1f},   {2, 0.05f, 0.1f},
                        {0, -0.05f, -0.1f}, {1, -2.5f, -2.5f}, {2, 0.1f, 0.1f}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "axis " << c.axis << " to " << c.length);
    auto ball = TurnedObject();
    const Vector3 before[3] = {ball->GetAxis(0), ball->GetAxis(1),
                               ball->GetAxis(2)};
    const Vector3 location = ball->GetLocation();
    ScaleOf(*ball).ScaleAxisTo(c.axis, c.length);
    for (int k = 0; k < 3; ++k) {
      const Vector3 axis = ball->GetAxis(k);
      if (k == c.axis) {
        const Vector3 unit = Normalized(before[k]);
        ExpectNear(axis, unit * c.expected);
      } else {
        ExpectNear(axis, before[k]);
      }
    }
    ExpectNear(ball->GetLocation(), location);
  }
}

TEST(ScaleControlTest, UniformAndAllAxisScalesClampToo) {
  auto ball = TurnedObject();
  ScaleOf(*ball).ScaleUniformTo(1, 6.0f); // axis 1 doubles
  EXPECT_NEAR(Length(ball->GetAxis(0)), 4.0, 1e-4);
  EXPECT_NEAR(Length(ball->GetAxis(1)), 6.0, 1e-4);
  EXPECT_NEAR(Length(ball->GetAxis(2)), 8.0, 1e-4);

  ScaleOf(*ball).ScaleUniformTo(2, 0.0f);
  EXPECT_NEAR(Length(ball->GetAxis(2)), 0.1, 1e-5);
  EXPECT_NEAR(Length(ball->GetAxis(0)), 0.05, 1e-5);

  ScaleOf(*ball).SetAllAxisLengths(-0.02f);
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(Length(ball->GetAxis(k)), 0.1, 1e-5);
  // Mirrored: each axis points against its old direction.
  EXPECT_LT(ball->GetLcs()(0, 0) * TurnedObject()->GetLcs()(0, 0), 0.0);
}

TEST(ScaleControlTest, ApplyScalesLocallyOrInTheWorldWithClampedFactors) {
  auto local = TurnedObject();
  ScaleOf(*local).ApplyLocal({0.0f, 2.0f, -0.05f});
  EXPECT_NEAR(Length(local->GetAxis(0)), 0.2, 1e-5);
  EXPECT_NEAR(Length(local->GetAxis(1)), 6.0, 1e-4);
  EXPECT_NEAR(Length(local->GetAxis(2)), 0.4, 1e-5);
  ExpectNear(local->GetLocation(), {5, -1, 2});

  TestBall world;
  world.Translate({1, 1, 1});
  ScaleOf(world).ApplyWorld({3.0f, 0.0f, 1.0f});
  // World scaling is about the world origin.
  ExpectNear(world.GetLocation(), {3.0f, 0.1f, 1.0f});
  ExpectNear(world.GetAxis(1), {0, 0.1f, 0});
}

TEST(RotationControlTest, RotateAboutAxisTurnsAboutTheObjectsLocation) {
  auto ball = TurnedObject();
  const Vector3 location = ball->GetLocation();
  const Vector3 xAxis = ball->GetAxis(0);
  auto &rotation =
      static_cast<RotationControl &>(*ball->GetControl(kRotationControlSlot));
  rotation.RotateAboutAxis(kUnitZ, std::numbers::pi / 2);
  ExpectNear(ball->GetLocation(), location);
  // A quarter turn about Z takes x to y.
  ExpectNear(ball->GetAxis(0), {-xAxis.y, xAxis.x, xAxis.z});

  // A full turn in four steps comes back.
  for (int i = 0; i < 3; ++i)
    rotation.RotateAboutAxis(kUnitZ, std::numbers::pi / 2);
  ExpectNear(ball->GetAxis(0), xAxis);
}

TEST(RotationControlTest, RotateByAnglesUsesOwnAxesThenTheWorldY) {
  TestBall ball;
  ball.Translate({1, 0, 0});
  auto &rotation =
      static_cast<RotationControl &>(*ball.GetControl(kRotationControlSlot));
  rotation.RotateByAngles(1, {1, 1, 1}); // only mode 0 acts
  EXPECT_EQ(ball.GetLcs(), Translation(1, 0, 0));

  const float quarter = static_cast<float>(std::numbers::pi / 2);
  rotation.RotateByAngles(0, {0, 0, quarter});
  // About the world y axis through the origin: (1, 0, 0) goes to (0, 0, -1).
  ExpectNear(ball.GetLocation(), {0, 0, -1});
  ExpectNear(ball.GetAxis(0), {0, 0, -1});

  TestBall turned;
  auto &turnedRotation =
      static_cast<RotationControl &>(*turned.GetControl(kRotationControlSlot));
  turnedRotation.RotateByAngles(0, {quarter, quarter, 0});
  // First about its own z (x -> y), then about its own old x axis.
  ExpectNear(turned.GetAxis(0), {0, 0, 1});
}

TEST(RotationControlTest, RingRadiiEncloseTheWorldExtents) {
  TestBall ball;
  ball.Scale({2, 3, 4});
  auto &rotation =
      static_cast<RotationControl &>(*ball.GetControl(kRotationControlSlot));
  ExpectNear(rotation.GetRingRadii(), {4.4f, 4.4f, 3.3f});
  EXPECT_EQ(ball.GetControl(kPositionControlSlot)->GetRingRadii(), Vector3{});
}

TEST(PositionControlTest, MovesAlongUnitAxesOrInTheWorld) {
  auto ball = TurnedObject();
  auto &position = *ControlAt(*ball, kPositionControlSlot);
  ASSERT_NE(position.AsPositionControl(), nullptr);
  EXPECT_EQ(position.AsVertexPositionControl(), nullptr);
  const Vector3 start = ball->GetLocation();
  const Vector3 unitY = Normalized(ball->GetAxis(1));

  position.AlongAxis(1, 2.0f);
  ExpectNear(ball->GetLocation(), start + unitY * 2.0);
  position.ApplyLocal({0, -2.0f, 0});
  ExpectNear(ball->GetLocation(), start);
  position.ApplyWorld({1, 2, 3});
  ExpectNear(ball->GetLocation(), start + Vector3{1, 2, 3});
  position.MoveTo({-4, 0, 9});
  ExpectNear(ball->GetLocation(), {-4, 0, 9});
  EXPECT_EQ(position.GetCentre(), ball->GetLocation());
}

// Keeps one control point.
class PointHolder : public TestBall {
public:
  void SetControlPoint(int i, int j, int k, const Vector3 &p) override {
    index = {i, j, k};
    point = p;
  }
  Vector3 GetControlPoint(int, int, int) const override { return point; }

  std::array<int, 3> index{};
  Vector3 point{7, 7, 7};
};

TEST(PositionControlTest, AVertexControlMovesItsControlPoint) {
  PointHolder holder;
  VertexPositionControl control(&holder, 2, 1);
  EXPECT_EQ(control.AsVertexPositionControl(), &control);
  EXPECT_EQ(control.GetHotspotClass(), "VertexPositionControlWindow");
  EXPECT_EQ(control.GetCentre(), (Vector3{7, 7, 7}));
  control.MoveTo({1, 2, 3});
  EXPECT_EQ(holder.point, (Vector3{1, 2, 3}));
  EXPECT_EQ(holder.index, (std::array<int, 3>{2, 1, 0}));
  EXPECT_EQ(holder.GetLocation(), Vector3{});
  // The other operations move the whole object.
  control.ApplyWorld({0, 1, 0});
  EXPECT_EQ(holder.GetLocation(), (Vector3{0, 1, 0}));
}

} // namespace
} // namespace tav
