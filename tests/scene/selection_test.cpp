#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "scene/composite.h"
#include "scene/object_selection.h"
#include "scene/world.h"
#include "scene_test_objects.h"

namespace tav {
namespace {

using test::ChildrenOf;
using test::TestBall;

class SelectionTest : public ::testing::Test {
public:
  SelectionTest() {
    for (TestBall *o : {a, b, c})
      world.Link(o);
    b->OfferControls(0x20B); // an object with control points
    c->OfferControls(0x00B | 0x20);
  }

  World world;
  TestBall *a = new TestBall;
  TestBall *b = new TestBall;
  TestBall *c = new TestBall;
};

TEST_F(SelectionTest, SelectAndDeselectKeepTheMasksInStep) {
  ObjectSelection selection;
  selection.Select(a);
  EXPECT_EQ(ChildrenOf(selection), (std::vector<REAL_OBJECT *>{a}));
  EXPECT_EQ(a->GetParent(), &world); // members keep their real parent
  EXPECT_TRUE(a->AreControlsShown());
  EXPECT_EQ(selection.GetShownControls(), 0x3u);
  EXPECT_EQ(selection.GetAvailableControls(), 0x0Bu);

  struct Step {
    const char *label;
    void (*apply)(ObjectSelection &, SelectionTest &);
    std::uint32_t shownBefore;
    std::uint32_t available;
    std::uint32_t shown;
  };
  const Step steps[] = {
      {"select b: its vertex controls are offered",
       [](ObjectSelection &s, SelectionTest &t) { s.Select(t.b); },
       0x3 | 0x8 | 0x200, 0x20B, 0x20B},
      {"select c", [](ObjectSelection &s, SelectionTest &t) { s.Select(t.c); },
       0x20B, 0x22B, 0x20B},
      {"deselect b: its controls go",
       [](ObjectSelection &s, SelectionTest &t) { s.Deselect(t.b); }, 0x22B,
       0x02B, 0x02B},
      {"restricted mode",
       [](ObjectSelection &s, SelectionTest &) {
         s.SetSelectionMode(1);
         s.RecomputeControls();
       },
       0x02B | 0x20000, 0x20000, 0x20000},
  };
  for (const Step &step : steps) {
    SCOPED_TRACE(step.label);
    selection.SetShownControls(step.shownBefore);
    step.apply(selection, *this);
    EXPECT_EQ(selection.GetAvailableControls(), step.available);
    EXPECT_EQ(selection.GetShownControls(), step.shown);
  }
  EXPECT_FALSE(b->AreControlsShown());
  // Deselecting moved the last member into the freed slot.
  EXPECT_EQ(ChildrenOf(selection), (std::vector<REAL_OBJECT *>{a, c}));

  selection.ClearSelection();
  EXPECT_EQ(selection.ChildCount(), 0u);
  EXPECT_FALSE(a->AreControlsShown());
  EXPECT_FALSE(c->AreControlsShown());
  EXPECT_FALSE(selection.AreControlsShown());
  EXPECT_EQ(world.ChildCount(), 3u);
}

TEST_F(SelectionTest, SelectingTwiceOrTheFirstMemberAgainChangesNothing) {
  ObjectSelection selection;
  selection.Select(a);
  selection.Select(b);
  selection.SetShownControls(0x8);
  selection.Select(a);
  EXPECT_EQ(ChildrenOf(selection), (std::vector<REAL_OBJECT *>{a, b}));
  EXPECT_EQ(selection.GetShownControls(), 0x8u);
}

TEST_F(SelectionTest, NeverHoldsAnObjectTogetherWithAnAncestor) {
  // world - outer - {a, inner - {b}}, and c at the top.
  auto *outer = new Composite;
  auto *inner = new Composite;
  world.Unlink(a);
  world.Unlink(b);
  world.Link(outer);
  outer->Link(a);
  outer->Link(inner);
  inner->Link(b);
  const struct {
    const char *label;
    std::vector<REAL_OBJECT *> selected;
    std::vector<REAL_OBJECT *> members;
  } cases[] = {
      {"an ancestor drops its selected descendants",
       {a, b, c, outer},
       {c, outer}},
      {"the inner group drops its child", {b, inner}, {inner}},
      {"a descendant of a member is refused", {outer, b, inner, a}, {outer}},
      {"unrelated objects stay", {a, inner, c}, {a, inner, c}},
  };
  for (const auto &test : cases) {
    ObjectSelection selection;
    for (REAL_OBJECT *object : test.selected)
      selection.Select(object);
    EXPECT_EQ(ChildrenOf(selection), test.members) << test.label;
    selection.ClearSelection();
  }
}

TEST_F(SelectionTest, DestroyingASelectionLeavesItsMembersAlive) {
  {
    auto selection = std::make_unique<ObjectSelection>();
    selection->Select(a);
    selection->Select(b);
  }
  // The members are still in the tree (ASan reports any deletion).
  EXPECT_EQ(ChildrenOf(world), (std::vector<REAL_OBJECT *>{a, b, c}));
  EXPECT_EQ(a->GetParent(), &world);
}

TEST_F(SelectionTest, AFreeLcsNeedsMembersThatAllHaveOne) {
  ObjectSelection selection;
  EXPECT_FALSE(selection.HasFreeLcs());
  auto *group = new Composite;
  world.Link(group);
  selection.Select(group);
  EXPECT_TRUE(selection.HasFreeLcs());
  selection.Select(a);
  EXPECT_FALSE(selection.HasFreeLcs());
}

TEST_F(SelectionTest, TransformsOfTheSelectionMoveEveryMember) {
  ObjectSelection selection;
  selection.Select(a);
  selection.Select(c);
  selection.Translate({1, 2, 3});
  EXPECT_EQ(a->GetLocation(), (Vector3{1, 2, 3}));
  EXPECT_EQ(b->GetLocation(), (Vector3{0, 0, 0}));
  EXPECT_EQ(c->GetLocation(), (Vector3{1, 2, 3}));
}

} // namespace
} // namespace tav
