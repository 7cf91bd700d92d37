#include <gtest/gtest.h>

#include <memory>

#include "scene/composite.h"
#include "scene/group_nesting.h"
#include "scene/sphere.h"
#include "scene/world.h"

namespace tav {
namespace {

// A chain of groups, each the only child of the one before; returns the
// innermost.
GROUP *Chain(GROUP &top, int groups) {
  GROUP *parent = &top;
  for (int i = 0; i < groups; ++i) {
    auto *group = new Composite;
    parent->AdoptChild(group);
    parent = group;
  }
  return parent;
}

TEST(GroupNesting, NothingNestsDeeperThanTheLimit) {
  World world;
  GROUP *innermost = Chain(world, kMaxGroupDepth - 2);
  EXPECT_EQ(GroupDepth(world), 1);
  EXPECT_EQ(GroupDepth(*innermost), kMaxGroupDepth - 1);
  EXPECT_EQ(GroupLevels(world), kMaxGroupDepth - 1);

  Sphere sphere;
  Composite one;
  Composite two;
  Chain(two, 1);
  EXPECT_EQ(GroupLevels(sphere), 0);
  EXPECT_EQ(GroupLevels(two), 2);
  // One more group fits below the innermost, two do not; an object that is
  // no group fits anywhere.
  EXPECT_TRUE(CanNestUnder(*innermost, sphere));
  EXPECT_TRUE(CanNestUnder(*innermost, one));
  EXPECT_FALSE(CanNestUnder(*innermost, two));
  EXPECT_TRUE(CanNestUnder(*innermost->GetParent(), two));

  // A subtree is as deep as its deepest branch.
  Composite wide;
  wide.AdoptChild(new Sphere);
  Chain(wide, kMaxGroupDepth - 1);
  EXPECT_EQ(GroupLevels(wide), kMaxGroupDepth);
  World empty;
  EXPECT_FALSE(CanNestUnder(empty, wide));
}

} // namespace
} // namespace tav
