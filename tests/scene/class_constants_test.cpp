#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "manipulation/control.h"
#include "scene/blob.h"
#include "scene/camera.h"
#include "scene/composite.h"
#include "scene/object_cast.h"
#include "scene/object_selection.h"
#include "scene/solid_difference.h"
#include "scene/solid_intersection.h"
#include "scene/solid_union.h"
#include "scene/surface_solid_difference.h"
#include "scene/surface_solid_intersection.h"
#include "scene/world.h"
#include "scene_test_objects.h"

namespace tav {
namespace {

// The abstract levels, made concrete without overriding anything.
class PlainGroup : public GROUP {};
class PlainSelection : public SELECTION {};
class PlainSolidGroup : public SOLID_GROUP {};
class PlainTrimmedSurface : public TRIMMED_SURFACE {};

// Bits of the type queries an object answers with itself.
constexpr unsigned kSolid = 1u << 0;
constexpr unsigned kGroup = 1u << 1;
constexpr unsigned kSolidGroup = 1u << 2;
constexpr unsigned kTrimmed = 1u << 3;
constexpr unsigned kComposite = 1u << 4;
constexpr unsigned kUnion = 1u << 5;
constexpr unsigned kIntersection = 1u << 6;
constexpr unsigned kDifference = 1u << 7;
constexpr unsigned kSurfaceDifference = 1u << 8;
constexpr unsigned kSurfaceIntersection = 1u << 9;
constexpr unsigned kTextured = 1u << 10;
constexpr unsigned kCamera = 1u << 11;

unsigned QueriesOf(REAL_OBJECT &o) {
  unsigned q = 0;
  q |= o.AsSolid() ? kSolid : 0u;
  q |= o.AsGroup() ? kGroup : 0u;
  q |= o.AsSolidGroup() ? kSolidGroup : 0u;
  q |= o.AsTrimmedSurface() ? kTrimmed : 0u;
  q |= ObjectAs<Composite>(o) ? kComposite : 0u;
  q |= ObjectAs<SolidUnion>(o) ? kUnion : 0u;
  q |= ObjectAs<SolidIntersection>(o) ? kIntersection : 0u;
  q |= ObjectAs<SolidDifference>(o) ? kDifference : 0u;
  q |= ObjectAs<SurfaceSolidDifference>(o) ? kSurfaceDifference : 0u;
  q |= ObjectAs<SurfaceSolidIntersection>(o) ? kSurfaceIntersection : 0u;
  q |= o.AsHasTexture() ? kTextured : 0u;
  q |= o.AsCamera() ? kCamera : 0u;
  return q;
}

struct ClassCase {
  const char *label;
  std::function<std::unique_ptr<REAL_OBJECT>()> make;
  std::uint16_t typeId;
  std::string className;
  std::string nameAtCreation;
  unsigned queries;
  // Group constants; ignored for objects that are no group.
  std::uint16_t minChildren;
  std::uint16_t maxChildren;
  std::string polyrayOperator;
};

template <typename T> std::function<std::unique_ptr<REAL_OBJECT>()> Make() {
  return [] { return std::make_unique<T>(); };
}

const char *kAbstract = "Abstract class, error";
constexpr unsigned kCsg = kSolid | kGroup | kSolidGroup | kTextured;
constexpr unsigned kTrim = kGroup | kTrimmed | kTextured;

TEST(ClassConstantsTest, EveryClassAnswersItsConstantsAndTypeQueries) {
  const ClassCase cases[] = {
      {"World", Make<World>(), 650, "World", "Root", kGroup | kTextured, 0,
       32000, "\n"},
      {"Composite", Make<Composite>(), 600, "Composite", "group #1",
       kGroup | kComposite | kTextured, 1, 32000, "\n+"},
      {"SolidUnion", Make<SolidUnion>(), 221, "Union", "'or'", kCsg | kUnion, 2,
       32000, "\n+"},
      {"SolidIntersection", Make<SolidIntersection>(), 222, "Intersection",
       "'and'", kCsg | kIntersection, 2, 32000, "\n*"},
      {"SolidDifference", Make<SolidDifference>(), 223, "Difference",
       "'and not'", kCsg | kDifference, 2, 32000, "\n-"},
      {"Blob", Make<Blob>(), 200, "Blob", "NoName", kCsg, 1, 32000, "\n"},
      {"SurfaceSolidIntersection", Make<SurfaceSolidIntersection>(), 400,
       "Surface/Solid Intersection", "Cropped surface",
       kTrim | kSurfaceIntersection, 2, 2, "\n"},
      {"SurfaceSolidDifference", Make<SurfaceSolidDifference>(), 401,
       "Surface/Solid Difference", "Clipped surface",
       kTrim | kSurfaceDifference, 2, 2, "\n"},
      {"ObjectSelection", Make<ObjectSelection>(), 0, "Object Selection",
       "Selection object", kGroup | kTextured, 0, 0, "\n"},
      {"GROUP", Make<PlainGroup>(), 0, kAbstract, "NoName", kGroup | kTextured,
       0, 0, "\n"},
      {"SELECTION", Make<PlainSelection>(), 0, kAbstract, "NoName",
       kGroup | kTextured, 0, 0, "\n"},
      {"SOLID_GROUP", Make<PlainSolidGroup>(), 0, kAbstract, "NoName", kCsg, 0,
       0, "\n"},
      {"TRIMMED_SURFACE", Make<PlainTrimmedSurface>(), 0, kAbstract, "NoName",
       kTrim, 0, 0, "\n"},
      {"SOLID", Make<test::TestBall>(), test::TestBall::kTypeId, "Test ball",
       "NoName", kSolid | kTextured, 0, 0, ""},
      {"Camera",
       [] {
         return std::make_unique<Camera>(Vector3{0, 0, 0}, Vector3{0, 0, 10},
                                         1.0f, 0.0f);
       },
       70, "Camera", "Camera #1", kCamera, 0, 0, ""},
  };
  for (const ClassCase &c : cases) {
    SCOPED_TRACE(c.label);
    std::unique_ptr<REAL_OBJECT> o = c.make();
    EXPECT_EQ(o->TypeId(), c.typeId);
    EXPECT_EQ(o->ClassName(), c.className);
    EXPECT_EQ(o->GetName(), c.nameAtCreation);
    EXPECT_EQ(QueriesOf(*o), c.queries);
    EXPECT_EQ(o->AsRealObject(), o.get());
    EXPECT_EQ(o->AsSurface(), nullptr);
    EXPECT_EQ(o->AsWire(), nullptr);
    EXPECT_EQ(o->AsLight(), nullptr);
    if (GROUP *g = o->AsGroup()) {
      EXPECT_EQ(g->MinChildren(), c.minChildren);
      EXPECT_EQ(g->MaxChildren(), c.maxChildren);
      EXPECT_EQ(g->PolyrayOperator(), c.polyrayOperator);
      EXPECT_TRUE(g->HasFreeLcs() || o->TypeId() == 0);
    }
  }
}

TEST(ClassConstantsTest, NewObjectsStartWithTheCommonDefaults) {
  test::TestBall ball;
  EXPECT_EQ(ball.GetLevel(), 1);
  EXPECT_EQ(ball.GetParent(), nullptr);
  EXPECT_FALSE(ball.IsHidden());
  EXPECT_FALSE(ball.AreControlsShown());
  EXPECT_EQ(ball.GetStaticDetail(), (DetailLevel{DetailLevel::kFull, 3}));
  EXPECT_TRUE(ball.GetComments().empty());
  EXPECT_TRUE(ball.GetTexture().IsEmpty());
  EXPECT_TRUE(ball.IsInverseValid());
  EXPECT_EQ(ball.ControlCount(), 9);
  EXPECT_EQ(ball.GetAvailableControls(), 0x0Bu);
  EXPECT_EQ(ball.GetShownControls(), 0u);
  const std::pair<int, const char *> slots[] = {{0, "PositionControlWindow"},
                                                {1, "ScaleControlWindow"},
                                                {3, "RotationControlWindow"}};
  for (const auto &[slot, windowClass] : slots) {
    CONTROL *control = ControlAt(ball, slot);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->GetHotspotClass(), windowClass);
    EXPECT_EQ(control->Object(), &ball);
  }

  World world;
  EXPECT_EQ(world.GetTexture().Name(), "shiny_red");
  ObjectSelection selection;
  EXPECT_TRUE(selection.AreControlsShown());
}

TEST(ClassConstantsTest, NamesAndTexturesAreCutToTheirFieldSizes) {
  test::TestBall ball;
  ball.SetName(std::string(50, 'n'));
  EXPECT_EQ(ball.GetName().size(), 39u);
  ball.SetTexture(std::string(50, 't'));
  EXPECT_EQ(ball.GetTexture().Name().size(), 41u);
}

} // namespace
} // namespace tav
