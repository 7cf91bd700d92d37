#include <gtest/gtest.h>

#include <functional>

#include "geometry/matrix_builders.h"
#include "geometry/matrix_inverse.h"
#include "manipulation/control.h"
#include "platform/message_box.h"
#include "representation/b_rep.h"
#include "scene/composite.h"
#include "scene/solid_union.h"
#include "scene/world.h"
#include "scene_test_objects.h"

namespace tav {
namespace {

using test::NearlyEqual;
using test::TestBall;

void ExpectBox(const BoundingBox &box, const Vector3 &min, const Vector3 &max) {
  EXPECT_NEAR(box.min.x, min.x, 1e-4);
  EXPECT_NEAR(box.min.y, min.y, 1e-4);
  EXPECT_NEAR(box.min.z, min.z, 1e-4);
  EXPECT_NEAR(box.max.x, max.x, 1e-4);
  EXPECT_NEAR(box.max.y, max.y, 1e-4);
  EXPECT_NEAR(box.max.z, max.z, 1e-4);
}

TEST(TransformTest, InverseCacheStaysValidOnlyForInvertibleSteps) {
  struct Case {
    const char *label;
    std::function<void(BASE3D &)> apply;
    bool inverseStaysValid;
  };
  const Case cases[] = {
      {"Translate",
       [](BASE3D &o) {
         o.Translate({1, -2, 3});
       },
       true},
      {"Scale",
       [](BASE3D &o) {
         o.Scale({2, 0.5f, -4});
       },
       true},
      {"Rotate",
       [](BASE3D &o) {
         o.Rotate({0.3f, -0.2f, 1.1f});
       },
       true},
      {"Shear", [](BASE3D &o) { o.Shear(1, 0.5f, 0.25f); }, false},
      {"Transform",
       [](BASE3D &o) { o.Transform(RotationY(0.4) * Translation(1, 1, 1)); },
       false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    TestBall ball({5, 6, 7}, 3);
    ball.Rotate({0.1f, 0.2f, 0.3f});
    ball.GetInverse();
    ASSERT_TRUE(ball.IsInverseValid());
    c.apply(ball);
    EXPECT_EQ(ball.IsInverseValid(), c.inverseStaysValid);
    // Either way GetInverse answers the inverse of the current Lcs.
    Matrix4 expected = ball.GetLcs();
    Invert(expected);
    EXPECT_TRUE(NearlyEqual(ball.GetInverse(), expected, 1e-6));
    EXPECT_TRUE(ball.IsInverseValid());
  }
}

TEST(TransformTest, WorldBoxFollowsTranslateAndScaleAndIsDroppedByMatrices) {
  TestBall ball;
  ball.localBounds = {{1, 1, 1}, {2, 2, 2}};
  ball.InvalidateExtents();
  ball.UpdateSpeedBrep();
  ExpectBox(ball.MaxExtent(), {1, 1, 1}, {2, 2, 2});

  ball.Scale({2, 2, 2});
  EXPECT_TRUE(ball.IsWorldBoxValid());
  ExpectBox(ball.MaxExtent(), {2, 2, 2}, {4, 4, 4});

  ball.Translate({1, 0, -1});
  EXPECT_TRUE(ball.IsWorldBoxValid());
  ExpectBox(ball.MaxExtent(), {3, 2, 1}, {5, 4, 3});

  // A mirroring scale keeps min below max.
  ball.Scale({-1, 1, 1});
  ExpectBox(ball.MaxExtent(), {-5, 2, 1}, {-3, 4, 3});

  ball.Rotate({0, 0, 0.5f});
  EXPECT_FALSE(ball.IsWorldBoxValid());
  // Recomputed from the moved SpeedBrep: the same as the bounds of the
  // transformed local box.
  const BoundingBox recomputed = ball.MaxExtent();
  ExpectBox(recomputed, ball.BoxExtent(Matrix4::Identity()).min,
            ball.BoxExtent(Matrix4::Identity()).max);
}

TEST(TransformTest, GroupTransformsMoveTheWholeSubtree) {
  Composite group;
  auto *a = new TestBall({0, 0, 0}, 1);
  auto *b = new TestBall({10, 0, 0}, 1);
  group.Link(a);
  group.Link(b);
  ExpectBox(group.MaxExtent(), {-1, -1, -1}, {11, 1, 1});

  group.Translate({0, 5, 0});
  EXPECT_EQ(a->GetLocation(), (Vector3{0, 5, 0}));
  EXPECT_EQ(b->GetLocation(), (Vector3{10, 5, 0}));
  EXPECT_EQ(group.GetLocation(), (Vector3{0, 5, 0}));
  ExpectBox(group.MaxExtent(), {-1, 4, -1}, {11, 6, 1});

  // The group's local box holds the children in its own frame.
  group.SetOrigin({10, 5, 0});
  ExpectBox(group.LocalBounds(), {-11, -1, -1}, {1, 1, 1});
  group.ResetTransform();
  EXPECT_EQ(group.GetLocation(), (Vector3{10, 5, 0}));
}

TEST(TransformTest, InvalidatingABoxClimbsToTheWorld) {
  World world;
  auto *group = new Composite;
  auto *ball = new TestBall({0, 0, 0}, 1);
  world.Link(group);
  group->Link(ball);
  ExpectBox(world.MaxExtent(), {-1, -1, -1}, {1, 1, 1});
  ASSERT_TRUE(world.IsWorldBoxValid());

  ball->Translate({4, 0, 0});
  ball->Changed();
  EXPECT_FALSE(group->IsWorldBoxValid());
  EXPECT_FALSE(world.IsWorldBoxValid());
  ExpectBox(world.MaxExtent(), {3, -1, -1}, {5, 1, 1});

  ball->InvalidateExtents();
  EXPECT_FALSE(ball->IsLocalBoxValid());
  EXPECT_FALSE(group->IsLocalBoxValid());
  EXPECT_FALSE(world.IsLocalBoxValid());
}

// A plain object with no SpeedBrep.
class Bare : public REAL_OBJECT {};

TEST(TransformTest, EmptyGroupsAndObjectsWithoutSpeedBrepKeepTheUnitBox) {
  World world;
  ExpectBox(world.MaxExtent(), {0, 0, 0}, {1, 1, 1});

  platform::ScopedMessageBoxRecorder boxes;
  Bare bare;
  ExpectBox(bare.MaxExtent(), {0, 0, 0}, {1, 1, 1});
  EXPECT_FALSE(bare.IsWorldBoxValid());
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].text,
            "MaxExtent can not be determined, object has no SpeedBrep");
  EXPECT_EQ(boxes.Records()[0].caption, "Error");
}

TEST(TransformTest, ControlCornerRaisesEachCoordinateToAMinimum) {
  TestBall ball;
  ball.localBounds = {{0, 0, 0}, {0, 0.5f, 0}};
  ball.InvalidateExtents();
  EXPECT_EQ(ball.ControlCorner(), (Vector3{0.001f, 0.5f, 0.001f}));
}

TEST(TransformTest, AskingForAControlThatIsNotOfferedFallsBackToSlotZero) {
  TestBall ball;
  platform::ScopedMessageBoxRecorder boxes;
  for (int slot : {2, 9, 40}) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(ball.GetControl(slot), ball.GetControl(0));
  }
  ASSERT_EQ(boxes.Records().size(), 3u);
  EXPECT_EQ(boxes.Records()[0].text,
            "Non-existing control requested, please contact author");
  EXPECT_EQ(boxes.Records()[0].caption, "Error");
}

TEST(TransformTest, FrameQueriesReadTheRowsOfTheLcs) {
  TestBall ball;
  ball.Transform(Matrix4(2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 7, 8, 9, 1));
  EXPECT_EQ(ball.GetAxis(0), (Vector3{2, 0, 0}));
  EXPECT_EQ(ball.GetAxis(1), (Vector3{0, 3, 0}));
  EXPECT_EQ(ball.GetAxis(5), (Vector3{0, 0, 4}));
  EXPECT_EQ(ball.GetLocation(), (Vector3{7, 8, 9}));
  EXPECT_EQ(ball.GetPlaneNormalAxis(0), (Vector3{0, 0, 4}));
  EXPECT_EQ(ball.GetPlaneNormalAxis(1), (Vector3{0, 3, 0}));
  EXPECT_EQ(ball.GetPlaneNormalAxis(2), (Vector3{2, 0, 0}));
  EXPECT_EQ(ball.GetPlaneNormalAxis(7), (Vector3{0, 3, 0}));
  EXPECT_EQ(ball.Centre(), (Vector3{7, 8, 9}));
}

TEST(TransformTest, MirrorMakesTheLcsItsMirrorImage) {
  TestBall ball({3, 2, 1}, 1);
  // The XY plane through the origin: z changes sign.
  ball.Mirror(Matrix4::Identity(), 0);
  EXPECT_TRUE(NearlyEqual(
      ball.GetLcs(), Matrix4(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 3, 2, -1, 1),
      1e-6));
  ExpectBox(ball.MaxExtent(), {2, 1, -2}, {4, 3, 0});
}

} // namespace
} // namespace tav
