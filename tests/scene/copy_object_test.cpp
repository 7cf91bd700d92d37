#include <gtest/gtest.h>

#include <memory>

#include "manipulation/control.h"
#include "platform/message_box.h"
#include "representation/bbox_edge_rep.h"
#include "representation/edge_container.h"
#include "scene/blob.h"
#include "scene/camera.h"
#include "scene/composite.h"
#include "scene/copy_object.h"
#include "scene/object_cast.h"
#include "scene/object_selection.h"
#include "scene/solid_union.h"
#include "scene/sphere.h"
#include "scene/world.h"
#include "scene_test_objects.h"

namespace tav {
namespace {

using test::ListOf;
using test::TestBall;

// A sphere of the radius around the centre.
Sphere *Ball(const Vector3 &centre, float radius) {
  auto *ball = new Sphere;
  ball->Scale({radius, radius, radius});
  ball->Translate(centre);
  return ball;
}

class CopyObjectTest : public ::testing::Test {
protected:
  platform::ScopedMessageBoxRecorder boxes;
};

TEST_F(CopyObjectTest, GroupCopyIsDeepAndSkipsUncopyableChildrenOnce) {
  World world;
  auto *source = new Composite;
  world.Link(source);
  source->SetName("parts");
  source->SetTexture("gold");
  source->Translate({1, 2, 3});
  auto *ball = Ball({4, 0, 0}, 2);
  ball->SetComments("the wheel");
  ball->SetControlsShown(true);
  auto *nested = new Composite;
  auto *deepBall = Ball({0, 9, 0}, 1);
  nested->Link(deepBall);
  source->Link(ball);
  source->Link(new Blob);
  source->Link(nested);

  std::unique_ptr<REAL_OBJECT> copy = CopyObject(*source);
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].text, "Tried to copy object of unknown type");
  EXPECT_EQ(boxes.Records()[0].caption, "Error");

  Composite *group = ObjectAs<Composite>(*copy);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->GetName(), "parts");
  EXPECT_EQ(group->GetTexture().Name(), "gold");
  EXPECT_EQ(group->GetLocation(), (Vector3{1, 2, 3}));
  // A copy starts outside the tree; the copies of the children hang below
  // it with their levels recomputed.
  EXPECT_EQ(group->GetParent(), nullptr);
  EXPECT_EQ(group->GetLevel(), 1);
  ASSERT_EQ(group->ChildCount(), 2u);

  REAL_OBJECT *ballCopy = group->Child(0);
  EXPECT_NE(ballCopy, ball);
  EXPECT_EQ(ballCopy->TypeId(), Sphere::kTypeId);
  EXPECT_EQ(ballCopy->GetParent(), group);
  EXPECT_EQ(ballCopy->GetLevel(), 2);
  EXPECT_EQ(ballCopy->GetComments(), "the wheel");
  EXPECT_EQ(ballCopy->GetLocation(), (Vector3{4, 0, 0}));
  EXPECT_FALSE(ballCopy->AreControlsShown());
  // Fresh controls that work on the copy.
  for (int slot : {0, 1, 3}) {
    EXPECT_EQ(ballCopy->GetControl(slot)->Object(), ballCopy);
    EXPECT_NE(ballCopy->GetControl(slot), ball->GetControl(slot));
  }

  GROUP *nestedCopy = group->Child(1)->AsGroup();
  ASSERT_NE(nestedCopy, nullptr);
  ASSERT_EQ(nestedCopy->ChildCount(), 1u);
  EXPECT_NE(nestedCopy->Child(0), deepBall);
  EXPECT_EQ(nestedCopy->Child(0)->GetLevel(), 3);
  EXPECT_EQ(nestedCopy->Child(0)->GetLocation(), (Vector3{0, 9, 0}));

  // The copy is independent of the source.
  copy->Translate({0, 0, 10});
  EXPECT_EQ(ball->GetLocation(), (Vector3{4, 0, 0}));
}

TEST_F(CopyObjectTest, OnlyTheListedClassesAreCopied) {
  World world;
  ObjectSelection selection;
  Blob blob;
  EXPECT_EQ(CopyObject(world), nullptr);
  EXPECT_EQ(CopyObject(selection), nullptr);
  EXPECT_EQ(CopyObject(blob), nullptr);
  EXPECT_TRUE(boxes.Records().empty());

  SolidUnion csg(ListOf({Ball({0, 0, 0}, 1), Ball({3, 0, 0}, 1)}));
  std::unique_ptr<REAL_OBJECT> csgCopy = CopyObject(csg);
  ASSERT_NE(csgCopy, nullptr);
  ASSERT_NE(csgCopy->AsSolid(), nullptr);
  EXPECT_TRUE(csgCopy->AsSolid()->IsInside({3, 0.5f, 0}));
  EXPECT_FALSE(csgCopy->AsSolid()->IsInside({1.5f, 0, 0}));

  Camera camera({0, 0, 0}, {0, 0, 10}, 1, 0);
  std::unique_ptr<REAL_OBJECT> cameraCopy = CopyObject(camera);
  ASSERT_NE(cameraCopy, nullptr);
  EXPECT_NE(cameraCopy->AsCamera(), nullptr);
  EXPECT_EQ(cameraCopy->GetLcs(), camera.GetLcs());
}

TEST_F(CopyObjectTest, OnlyEvaluatedContainersAreCopiedAsRepresentation) {
  TestBall withEdges;
  auto edges = std::make_unique<EdgeContainer>();
  edges->Assign(std::vector<Vector3>{{0, 0, 0}, {1, 1, 1}},
                std::vector<Edge>{{0, 1}});
  B_REP *original = edges.get();
  withEdges.SetRepresentation(std::move(edges));
  TestBall copy(withEdges);
  ASSERT_NE(copy.GetRepresentation(), nullptr);
  EXPECT_NE(copy.GetRepresentation(), original);
  ASSERT_NE(copy.GetRepresentation()->AsEdgeContainer(), nullptr);
  EXPECT_EQ(copy.GetRepresentation()->AsEdgeContainer()->EdgeCount(), 1u);

  TestBall withBox;
  withBox.SetRepresentation(std::make_unique<BBoxEdgeRep>());
  TestBall boxCopy(withBox);
  EXPECT_EQ(boxCopy.GetRepresentation(), nullptr);
  // The SpeedBrep is always the copy's own.
  EXPECT_NE(boxCopy.GetSpeedBrep(), withBox.GetSpeedBrep());
}

} // namespace
} // namespace tav
