#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "scene/composite.h"
#include "scene/scene_context.h"
#include "scene/solid_union.h"
#include "scene/surface_solid_difference.h"
#include "scene/world.h"
#include "scene_test_objects.h"

namespace tav {
namespace {

using test::ChildrenOf;
using test::ListOf;
using test::TestBall;

// A scene with its World registered, as the program has one.
class LinkTest : public ::testing::Test {
protected:
  void SetUp() override { SetSceneWorld(&world); }
  void TearDown() override { SetSceneWorld(nullptr); }

  World world;
};

TEST_F(LinkTest, LinkAddsTheLevelOfTheGroupToTheWholeSubtree) {
  auto *group = new Composite;
  auto *inner = new TestBall;
  group->Link(inner);
  EXPECT_EQ(group->GetLevel(), 1);
  EXPECT_EQ(inner->GetLevel(), 2);

  world.Link(group);
  EXPECT_EQ(group->GetParent(), &world);
  EXPECT_EQ(group->GetLevel(), 2);
  EXPECT_EQ(inner->GetLevel(), 3);

  auto *late = new TestBall;
  group->Link(late);
  EXPECT_EQ(late->GetLevel(), 3);
  EXPECT_EQ(late->GetParent(), group);
}

TEST_F(LinkTest, LinkIntoAFullTrimmedSurfacePassesTheObjectToItsParent) {
  auto *holder = new Composite;
  world.Link(holder);
  auto *surface = new TestBall;
  auto *solid = new TestBall;
  auto *trimmed = new SurfaceSolidDifference(surface, solid);
  holder->Link(trimmed);
  ASSERT_EQ(ChildrenOf(*trimmed), (std::vector<REAL_OBJECT *>{surface, solid}));

  auto *extra = new TestBall;
  trimmed->Link(extra);
  EXPECT_EQ(trimmed->ChildCount(), 2u);
  EXPECT_EQ(extra->GetParent(), holder);
  EXPECT_EQ(ChildrenOf(*holder), (std::vector<REAL_OBJECT *>{trimmed, extra}));
  EXPECT_EQ(extra->GetLevel(), 1 + holder->GetLevel());
}

TEST_F(LinkTest, LinkIntoAFullGroupWithoutParentLeavesTheObjectAlone) {
  SurfaceSolidDifference trimmed(new TestBall, new TestBall);
  TestBall extra;
  trimmed.Link(&extra);
  EXPECT_EQ(trimmed.ChildCount(), 2u);
  EXPECT_EQ(extra.GetParent(), nullptr);
  EXPECT_EQ(extra.GetLevel(), 1);
}

TEST_F(LinkTest, UnlinkMovesTheLastChildIntoTheFreedSlot) {
  auto *group = new Composite;
  world.Link(group);
  std::vector<TestBall *> balls;
  for (int i = 0; i < 4; ++i) {
    balls.push_back(new TestBall);
    group->Link(balls.back());
  }
  std::unique_ptr<TestBall> first(balls[0]);
  group->Unlink(first.get());
  EXPECT_EQ(ChildrenOf(*group),
            (std::vector<REAL_OBJECT *>{balls[3], balls[1], balls[2]}));
  // The unlinked object belongs to the World's scene but to no group list.
  EXPECT_EQ(first->GetParent(), &world);
  EXPECT_FALSE(world.Contains(first.get()));
  EXPECT_EQ(first->GetLevel(), 1);

  // An object that is no child is left as it is.
  TestBall stranger;
  group->Unlink(&stranger);
  EXPECT_EQ(stranger.GetParent(), nullptr);
  EXPECT_EQ(group->ChildCount(), 3u);
}

TEST_F(LinkTest, UnlinkFromATwoChildUnionDissolvesIt) {
  auto *holder = new Composite;
  world.Link(holder);
  auto *a = new TestBall;
  auto *b = new TestBall;
  auto *csg = new SolidUnion(ListOf({a, b}));
  holder->Link(csg);
  ASSERT_EQ(b->GetLevel(), 4);

  std::unique_ptr<TestBall> removed(a);
  csg->Unlink(a); // deletes csg
  EXPECT_EQ(ChildrenOf(*holder), (std::vector<REAL_OBJECT *>{b}));
  EXPECT_EQ(b->GetParent(), holder);
  EXPECT_EQ(b->GetLevel(), 3);
  EXPECT_EQ(removed->GetParent(), &world);
  EXPECT_EQ(removed->GetLevel(), 1);
  // Both leave the evaluated display of the union.
  EXPECT_EQ(removed->evalFlagCalls, 1);
  EXPECT_EQ(b->evalFlagCalls, 1);
  EXPECT_EQ(b->evalFlag, 0);
}

TEST_F(LinkTest, CompositeKeepsOneChildAndDissolvesWithoutAny) {
  auto *group = new Composite;
  world.Link(group);
  std::unique_ptr<TestBall> a(new TestBall), b(new TestBall);
  group->Link(a.get());
  group->Link(b.get());

  group->Unlink(a.get());
  ASSERT_EQ(ChildrenOf(world), (std::vector<REAL_OBJECT *>{group}));
  EXPECT_EQ(group->ChildCount(), 1u);
  // Plain groups leave the evaluated display alone.
  EXPECT_EQ(a->evalFlagCalls, 0);

  group->Unlink(b.get()); // deletes group
  EXPECT_EQ(world.ChildCount(), 0u);
  EXPECT_EQ(b->GetParent(), &world);
}

TEST_F(LinkTest, DissolvingCanClimbThroughSeveralGroups) {
  // world > union(a, composite(b)): taking b out empties the composite,
  // which leaves the union with a alone, so both go.
  auto *a = new TestBall;
  auto *inner = new Composite;
  std::unique_ptr<TestBall> b(new TestBall);
  inner->Link(b.get());
  auto *csg = new SolidUnion(ListOf({a, inner}));
  world.Link(csg);
  ASSERT_EQ(b->GetLevel(), 4);

  inner->Unlink(b.get());
  EXPECT_EQ(ChildrenOf(world), (std::vector<REAL_OBJECT *>{a}));
  EXPECT_EQ(a->GetParent(), &world);
  EXPECT_EQ(a->GetLevel(), 2);
  EXPECT_EQ(b->GetLevel(), 1);
}

TEST_F(LinkTest, DissolvingATrimmedSurfaceSwitchesTheSurfaceDisplayOff) {
  auto *holder = new Composite;
  world.Link(holder);
  auto *surface = new TestBall;
  std::unique_ptr<TestBall> solid(new TestBall);
  auto *trimmed = new SurfaceSolidDifference(surface, solid.get());
  holder->Link(trimmed);
  trimmed->SetEvalFlag(1);
  ASSERT_EQ(surface->evalFlag, 1);

  trimmed->Unlink(solid.get());
  EXPECT_EQ(ChildrenOf(*holder), (std::vector<REAL_OBJECT *>{surface}));
  EXPECT_EQ(surface->evalFlag, 0);
}

TEST_F(LinkTest, ReplaceAndRetainOnlyRearrangeTheList) {
  auto *group = new Composite;
  world.Link(group);
  auto *a = new TestBall;
  auto *b = new TestBall;
  auto *c = new TestBall;
  for (TestBall *o : {a, b, c})
    group->Link(o);

  auto *d = new TestBall;
  group->ReplaceChild(b, d);
  EXPECT_EQ(ChildrenOf(*group), (std::vector<REAL_OBJECT *>{a, d, c}));
  EXPECT_EQ(b->GetParent(), group); // nothing else changes
  delete b;                         // still thinks it is a child: harmless
  EXPECT_EQ(group->ChildCount(), 3u);

  TestBall outsider;
  group->RetainOnly(ListOf({c, &outsider, d, c}));
  EXPECT_EQ(ChildrenOf(*group), (std::vector<REAL_OBJECT *>{c, d}));
  // a left the list without being deleted or re-parented.
  EXPECT_EQ(a->GetParent(), group);
  delete a;
  EXPECT_EQ(group->ChildCount(), 2u);
}

TEST_F(LinkTest, DeletingObjectsNeverLeavesDanglingLinks) {
  auto *group = new Composite;
  world.Link(group);
  auto *a = new TestBall;
  auto *b = new TestBall;
  group->Link(a);
  group->Link(b);
  // Deleting a linked child takes it out of its group's list.
  delete a;
  EXPECT_EQ(ChildrenOf(*group), (std::vector<REAL_OBJECT *>{b}));
  // Deleting a group deletes its subtree once and leaves the World's list.
  delete group;
  EXPECT_EQ(world.ChildCount(), 0u);
}

} // namespace
} // namespace tav
