/*
 * Tests boolean groups on balls whose overlaps can be worked out by hand. IsInside tells whether a
 * point lies in the combined solid, while IsPointRemoved tells whether a point of one child's
 * surface is cut away by the other children or by enclosing CSG groups. Trimmed surfaces answer
 * the second question by their solid alone. The last test follows the evaluation flag down through
 * nested groups and back.
 */
#include <gtest/gtest.h>

#include "scene/composite.h"
#include "scene/solid_difference.h"
#include "scene/solid_intersection.h"
#include "scene/solid_union.h"
#include "scene/surface_solid_difference.h"
#include "scene/surface_solid_intersection.h"
#include "scene/world.h"
#include "scene_test_objects.h"

namespace tav {
namespace {

using test::ListOf;
using test::TestBall;

// Three balls on the x axis: A (radius 2 at 0) overlaps B (radius 1 at 2)
// and C (radius 1 at -2); B and C do not meet.
struct Balls {
  // The struct frees nothing. A ball passed to a group is left to that group, and a test deletes
  // the balls it did not pass on.
  TestBall *a = new TestBall({0, 0, 0}, 2);
  TestBall *b = new TestBall({2, 0, 0}, 1);
  TestBall *c = new TestBall({-2, 0, 0}, 1);
};

const Vector3 kOnlyA{0, 1.5f, 0};
// The point is 1.5 from A's centre, within radius 2, and 0.5 from B's, within radius 1. By
// contrast, kOnlyB is 0.8 from B's centre but 2.8 from A's.
const Vector3 kAAndB{1.5f, 0, 0};
const Vector3 kAAndC{-1.5f, 0, 0};
const Vector3 kOnlyB{2.8f, 0, 0};
const Vector3 kNone{0, 5, 0};

TEST(CsgTest, IsInsideCombinesTheChildren) {
  // Each group gets its own set of balls, since it takes over the ones it is given.
  Balls u, i, d;
  SolidUnion csgUnion(ListOf({u.a, u.b, u.c}));
  SolidIntersection csgIntersection(ListOf({i.a, i.b}));
  SolidDifference csgDifference(ListOf({d.a, d.b, d.c}));
  struct Case {
    SOLID *solid;
    Vector3 point;
    bool inside;
  };
  const Case cases[] = {
      {&csgUnion, kOnlyA, true},         {&csgUnion, kOnlyB, true},
      {&csgUnion, kNone, false},         {&csgIntersection, kAAndB, true},
      {&csgIntersection, kOnlyA, false}, {&csgIntersection, kOnlyB, false},
      {&csgDifference, kOnlyA, true},    {&csgDifference, kAAndC, false},
      {&csgDifference, kAAndB, false},   {&csgDifference, kOnlyB, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.solid->ClassName() << " at "
                                    << c.point.x << ", " << c.point.y);
    EXPECT_EQ(c.solid->IsInside(c.point), c.inside);
  }
  delete i.c;
}

TEST(CsgTest, IsPointRemovedKeepsOnlyTheSurfaceOfTheResult) {
  Balls u, i, d;
  SolidUnion csgUnion(ListOf({u.a, u.b}));
  SolidIntersection csgIntersection(ListOf({i.a, i.b}));
  SolidDifference csgDifference(ListOf({d.a, d.b, d.c}));
  struct Case {
    const char *label;
    GROUP *group;
    REAL_OBJECT *child;
    Vector3 point;
    bool removed;
  };
  const Case cases[] = {
      {"union: B's surface inside A", &csgUnion, u.b, kAAndB, true},
      {"union: B's surface outside A", &csgUnion, u.b, kOnlyB, false},
      {"intersection: A's surface inside B", &csgIntersection, i.a, kAAndB,
       false},
      {"intersection: A's surface outside B", &csgIntersection, i.a, kOnlyA,
       true},
      {"difference: base inside a subtracted child", &csgDifference, d.a,
       kAAndB, true},
      {"difference: base outside the subtracted", &csgDifference, d.a, kOnlyA,
       false},
      {"difference: hole bound inside the base", &csgDifference, d.b, kAAndB,
       false},
      {"difference: subtracted outside the base", &csgDifference, d.b, kOnlyB,
       true},
      {"difference: inside another subtracted child", &csgDifference, d.b,
       kAAndC, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    // The child argument names the surface that the point belongs to, and this can reverse the
    // answer. In the difference, kAAndB is removed as part of A's surface but kept as part of B's,
    // where it bounds the hole.
    EXPECT_EQ(c.group->IsPointRemoved(c.point, c.child), c.removed);
  }
  delete u.c;
  delete i.c;
}

TEST(CsgTest, IsPointRemovedClimbsThroughNestedCsgGroups) {
  // A minus (B or C): a point of B's surface that the union keeps survives
  // only where it bounds the hole, inside A.
  Balls s;
  auto *holes = new SolidUnion(ListOf({s.b, s.c}));
  SolidDifference outer(ListOf({s.a, holes}));
  EXPECT_FALSE(holes->IsPointRemoved(kAAndB, s.b));
  // The union alone would keep this point, as it lies outside C. The enclosing difference removes
  // it, because it lies outside A and so bounds no hole.
  EXPECT_TRUE(holes->IsPointRemoved(kOnlyB, s.b));

  // Nested under a plain group the climb stops there.
  Balls t;
  Composite plain;
  auto *alone = new SolidUnion(ListOf({t.b, t.c}));
  plain.Link(alone);
  // The same point was removed under the difference above, but a Composite cuts nothing away.
  EXPECT_FALSE(alone->IsPointRemoved(kOnlyB, t.b));
  delete t.a;
}

TEST(CsgTest, TrimmedSurfacesRemoveByTheirSolid) {
  // The order of linking matters: child 0 is the surface to be trimmed and child 1 the solid that
  // trims it. With a solid of radius 1, the point at 0.5 is inside and the one at 5 outside, so
  // the two classes give opposite answers. The parameter is auto because their types differ.
  auto make = [](auto &trimmed) {
    trimmed.Link(new TestBall({0, 0, 0}, 10));
    trimmed.Link(new TestBall({0, 0, 0}, 1));
  };
  SurfaceSolidDifference clipped;
  SurfaceSolidIntersection cropped;
  make(clipped);
  make(cropped);
  REAL_OBJECT *surface = clipped.Child(0);
  EXPECT_TRUE(clipped.IsPointRemoved({0.5f, 0, 0}, surface));
  EXPECT_FALSE(clipped.IsPointRemoved({5, 0, 0}, surface));
  EXPECT_FALSE(cropped.IsPointRemoved({0.5f, 0, 0}, cropped.Child(0)));
  EXPECT_TRUE(cropped.IsPointRemoved({5, 0, 0}, cropped.Child(0)));
}

TEST(CsgTest, EvaluatedDisplayIsSwitchedThroughNestedCsgGroups) {
  Balls s;
  auto *inner = new SolidUnion(ListOf({s.b, s.c}));
  SolidDifference outer(ListOf({s.a, inner}));

  // Set on the outer group alone, the flag has to reach b and c through the inner union.
  outer.SetEvalFlag(1);
  for (TestBall *ball : {s.a, s.b, s.c})
    EXPECT_EQ(ball->evalFlag, 1);

  // A changed piece switches its group's display off again.
  s.b->Changed();
  // The reset covers the union that holds b, so c goes back to 0 with it. Ball a hangs directly
  // under the outer group and keeps its flag.
  EXPECT_EQ(s.b->evalFlag, 0);
  EXPECT_EQ(s.c->evalFlag, 0);
  EXPECT_EQ(s.a->evalFlag, 1);
}

} // namespace
} // namespace tav
