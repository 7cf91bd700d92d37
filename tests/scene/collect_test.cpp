/*
 * Checks the walks over a scene tree: downward ones that gather objects, and upward ones that look
 * for an ancestor or a hidden group. The tests share one tree, three levels deep below the world.
 * Expected results are ordered lists, so the visiting order is tested together with the selection.
 */
#include <gtest/gtest.h>

#include <vector>

#include "scene/camera.h"
#include "scene/composite.h"
#include "scene/world.h"
#include "scene_test_objects.h"

namespace tav {
namespace {

using test::ListOf;
using test::TestBall;

// world > [a, g1 > [b, g2 > [cam1, lamp]], cam2]
class CollectTest : public ::testing::Test {
protected:
  // The order of linking sets the order of the children, on which the expected lists depend. The
  // member initialisers have already created the objects when this body runs.
  CollectTest() {
    world.Link(a);
    world.Link(g1);
    world.Link(cam2);
    g1->Link(b);
    g1->Link(g2);
    g2->Link(cam1);
    g2->Link(lamp);
  }

  World world;
  TestBall *a = new TestBall;
  Composite *g1 = new Composite;
  TestBall *b = new TestBall;
  Composite *g2 = new Composite;
  Camera *cam1 = new Camera({0, 0, 0}, {0, 0, 1}, 1, 0);
  test::TestLamp *lamp = new test::TestLamp;
  Camera *cam2 = new Camera({5, 0, 0}, {0, 0, 0}, 1, 0);
};

TEST_F(CollectTest, CollectObjectsListsParentsBeforeChildren) {
  DynArray<REAL_OBJECT *> objects;
  g1->CollectObjects(objects);
  EXPECT_EQ(std::vector<REAL_OBJECT *>(objects.begin(), objects.end()),
            (std::vector<REAL_OBJECT *>{g1, b, g2, cam1, lamp}));
}

TEST_F(CollectTest, CollectListedTakesListedObjectsInTreeOrder) {
  struct Case {
    const char *label;
    DynArray<REAL_OBJECT *> list;
    std::vector<REAL_OBJECT *> expected;
  };
  const Case cases[] = {
      {"scattered objects", ListOf({lamp, a, b}), {a, b, lamp}},
      {"a listed group hides what it holds",
       ListOf({cam1, g2, cam2}),
       {g2, cam2}},
      {"the world itself is never taken", ListOf({&world}), {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    DynArray<REAL_OBJECT *> result;
    // The walk follows the tree and not the list, so lamp, a, b comes back as a, b, lamp. It does
    // not go below a group it has taken, which leaves out cam1 once g2 is found.
    world.CollectListed(c.list, result);
    EXPECT_EQ(std::vector<REAL_OBJECT *>(result.begin(), result.end()),
              c.expected);
  }
}

TEST_F(CollectTest, CamerasAndLightsAreFoundAtAnyDepth) {
  DynArray<Camera *> cameras;
  world.CollectCameras(cameras);
  EXPECT_EQ(std::vector<Camera *>(cameras.begin(), cameras.end()),
            (std::vector<Camera *>{cam1, cam2}));
  DynArray<LIGHT *> lights;
  world.CollectLights(lights);
  EXPECT_EQ(std::vector<LIGHT *>(lights.begin(), lights.end()),
            (std::vector<LIGHT *>{lamp}));
}

TEST_F(CollectTest, AncestorsAreFoundFromTheParentUpward) {
  // Both listed objects are ancestors, and the nearer one wins although the world is listed first.
  EXPECT_EQ(cam1->FindAncestorIn(ListOf({&world, g1})), g1);
  // The object itself does not count as its own ancestor.
  EXPECT_EQ(cam1->FindAncestorIn(ListOf({a, cam1})), nullptr);
  EXPECT_TRUE(cam1->IsShownWithAncestors());
  g1->SetHidden(true);
  EXPECT_FALSE(cam1->IsShownWithAncestors());
  EXPECT_TRUE(cam2->IsShownWithAncestors());
}

} // namespace
} // namespace tav
