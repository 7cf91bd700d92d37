#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "manipulation/control.h"
#include "representation/b_rep.h"
#include "scene/area_light.h"
#include "scene/copy_object.h"
#include "scene/object_cast.h"
#include "scene/omni_light.h"
#include "scene/spot_light.h"
#include "scene/tube_light.h"

namespace tav {
namespace {

TEST(LightsTest, EveryLightAnswersItsConstants) {
  struct Case {
    std::function<std::unique_ptr<LIGHT>()> make;
    std::uint16_t typeId;
    std::string className;
    std::string name;
    std::int16_t symbol;
    bool spot;
    bool omni;
    bool copyable;
  };
  const Case cases[] = {
      {[] { return std::make_unique<SpotLight>(); }, 800, "SpotLight", "NoName",
       kRepBBox, true, false, true},
      {[] { return std::make_unique<OmniLight>(); }, 801, "OmniLight",
       "'Omni' Light #1", kRepLight, false, true, true},
      {[] { return std::make_unique<TubeLight>(); }, 802, "TubeLight", "NoName",
       kRepBBox, false, false, false},
      {[] { return std::make_unique<AreaLight>(); }, 803, "AreaLight", "NoName",
       kRepBBox, false, false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.className);
    std::unique_ptr<LIGHT> light = c.make();
    EXPECT_EQ(light->TypeId(), c.typeId);
    EXPECT_EQ(light->ClassName(), c.className);
    EXPECT_EQ(light->GetName(), c.name);
    EXPECT_EQ(light->AsLight(), light.get());
    EXPECT_EQ(ObjectAs<SpotLight>(*light) != nullptr, c.spot);
    EXPECT_EQ(ObjectAs<OmniLight>(*light) != nullptr, c.omni);
    EXPECT_EQ(light->AsCamera(), nullptr);
    EXPECT_EQ(light->AsHasTexture(), nullptr);
    EXPECT_EQ(light->AsWire(), nullptr);
    EXPECT_EQ(light->Colour, (LIGHT::Rgb{255, 255, 255}));
    EXPECT_EQ(light->LightSpare, 0);
    EXPECT_EQ(light->Position(), kOrigin);
    EXPECT_EQ(light->GetRepresentationUse(), kUseSpeedBrep);
    EXPECT_EQ(light->GetRepresentation(), nullptr);
    ASSERT_NE(light->GetSpeedBrep(), nullptr);
    EXPECT_EQ(light->GetSpeedBrep()->TypeId(), c.symbol);
    EXPECT_EQ(CopyObject(*light) != nullptr, c.copyable);
  }
  // The name of a new omni light is a fixed text, not a counter.
  OmniLight first;
  OmniLight second;
  EXPECT_EQ(first.GetName(), second.GetName());
}

TEST(LightsTest, APlacedOmniLightCentresItsSymbolOnThePoint) {
  // As the create command does: 10 units, then moved by the clicked point.
  OmniLight light;
  light.Scale({10, 10, 10});
  light.GetControl(kPositionControlSlot)->ApplyWorld({50, 0, -20});
  EXPECT_EQ(light.Position(), (Vector3{50, 0, -20}));
  const BoundingBox box = light.MaxExtent();
  EXPECT_EQ(box.min, (Vector3{40, -10, -30}));
  EXPECT_EQ(box.max, (Vector3{60, 10, -10}));
}

TEST(LightsTest, ACopyKeepsColourSpareAndPlace) {
  SpotLight spot;
  spot.Colour = {10, 20, 30};
  spot.LightSpare = 7;
  spot.Translate({1, 2, 3});
  spot.SetName("key light");
  std::unique_ptr<REAL_OBJECT> copy = CopyObject(spot);
  ASSERT_NE(copy, nullptr);
  SpotLight *twin = ObjectAs<SpotLight>(*copy);
  ASSERT_NE(twin, nullptr);
  EXPECT_EQ(twin->Colour, (LIGHT::Rgb{10, 20, 30}));
  EXPECT_EQ(twin->LightSpare, 7);
  EXPECT_EQ(twin->Position(), (Vector3{1, 2, 3}));
  EXPECT_EQ(twin->GetName(), "key light");
  EXPECT_EQ(twin->MaxExtent(), spot.MaxExtent());
}

// A new spot light shines from its place at the target, its box of the
// given size; a target on the light itself makes it shine down.
TEST(LightsTest, AnAimedSpotLightShinesAtItsTarget) {
  const struct {
    Vector3 location, target, direction;
  } cases[] = {{{0, 50, 0}, {0, 0, 0}, {0, -1, 0}},
               {{30, 40, 0}, {0, 0, 0}, {-0.6f, -0.8f, 0}},
               {{10, 0, -20}, {10, 0, 20}, {0, 0, 1}},
               {{5, 5, 5}, {5, 5, 5}, {0, -1, 0}}};
  for (const auto &c : cases) {
    std::unique_ptr<SpotLight> spot =
        SpotLight::Aimed(c.location, c.target, 10);
    EXPECT_EQ(spot->GetName(), "'Spot' Light #1");
    EXPECT_EQ(spot->Position(), c.location);
    const Vector3 d = spot->Direction();
    EXPECT_NEAR(Length(d), 10.0, 1e-4);
    EXPECT_NEAR(d.x, 10 * c.direction.x, 1e-4);
    EXPECT_NEAR(d.y, 10 * c.direction.y, 1e-4);
    EXPECT_NEAR(d.z, 10 * c.direction.z, 1e-4);
    // A copy keeps where it shines.
    std::unique_ptr<REAL_OBJECT> copy = CopyObject(*spot);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(ObjectAs<SpotLight>(*copy)->Direction(), d);
  }
}

} // namespace
} // namespace tav
