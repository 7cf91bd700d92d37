#include <gtest/gtest.h>

#include "scene/camera.h"
#include "scene/composite.h"
#include "scene/object_cast.h"
#include "scene/omni_light.h"
#include "scene/sphere.h"
#include "scene/spot_light.h"

namespace tav {
namespace {

// A class of the tests that keeps the type number of the class it extends.
class MarkedSphere : public Sphere {};

// The step down lands on the object itself whether the class lies below a
// virtual base (solids, groups) or several plain ones (the camera), and an
// object of another type number gets null.
TEST(ObjectCastTest, TheTypeNumberDecidesAndTheStepLandsOnTheObject) {
  Sphere sphere;
  Composite group;
  Camera camera({0, 0, 0}, {0, 0, 10}, 1.0f, 0.0f);
  SpotLight spot;
  MarkedSphere marked;
  REAL_OBJECT &asSphere = sphere;
  REAL_OBJECT &asGroup = group;
  REAL_OBJECT &asCamera = camera;
  REAL_OBJECT &asSpot = spot;
  REAL_OBJECT &asMarked = marked;

  EXPECT_EQ(ObjectAs<Sphere>(asSphere), &sphere);
  EXPECT_EQ(ObjectAs<Composite>(asGroup), &group);
  EXPECT_EQ(ObjectAs<Camera>(asCamera), &camera);
  EXPECT_EQ(ObjectAs<SpotLight>(asSpot), &spot);
  EXPECT_EQ(ObjectAs<Sphere>(asMarked), &marked);

  EXPECT_EQ(ObjectAs<Composite>(asSphere), nullptr);
  EXPECT_EQ(ObjectAs<Sphere>(asGroup), nullptr);
  EXPECT_EQ(ObjectAs<OmniLight>(asSpot), nullptr);
  EXPECT_FALSE(IsObjectOf<OmniLight>(asSpot));
  EXPECT_TRUE(IsObjectOf<SpotLight>(asSpot));

  const REAL_OBJECT &constant = sphere;
  EXPECT_EQ(ObjectAs<Sphere>(constant), &sphere);
}

} // namespace
} // namespace tav
