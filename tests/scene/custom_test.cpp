#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "manipulation/control.h"
#include "representation/b_rep.h"
#include "scene/composite.h"
#include "scene/copy_object.h"
#include "scene/custom.h"
#include "scene/object_cast.h"

namespace tav {
namespace {

// As the create command makes one: 20 units, its origin moved to the point.
std::unique_ptr<Custom> PlacedCustom(std::string_view definition,
                                     const Vector3 &at) {
  auto custom = std::make_unique<Custom>(definition);
  custom->Scale({20, 20, 20});
  custom->GetControl(kPositionControlSlot)->MoveTo(at);
  return custom;
}

TEST(CustomTest, ANewCustomObjectIsABoxNamingItsDefinition) {
  Custom custom("Chair");
  EXPECT_EQ(custom.TypeId(), 50);
  EXPECT_EQ(custom.ClassName(), "Custom object");
  EXPECT_EQ(ObjectAs<Custom>(custom), &custom);
  EXPECT_EQ(custom.AsHasTexture(), &custom);
  EXPECT_EQ(custom.AsSolid(), nullptr);
  EXPECT_TRUE(custom.HasFreeLcs());
  EXPECT_EQ(custom.DefinitionName(), "Chair");
  EXPECT_EQ(custom.GetName(), "NoName");
  EXPECT_TRUE(custom.GetTexture().IsEmpty());
  EXPECT_EQ(custom.GetRepresentationUse(), kUseSpeedBrep);
  EXPECT_EQ(custom.GetRepresentation(), nullptr);
  ASSERT_NE(custom.GetSpeedBrep(), nullptr);
  EXPECT_EQ(custom.GetSpeedBrep()->TypeId(), kRepBBox);
  EXPECT_EQ(custom.MaxExtent(), BoundingBox{});
}

TEST(CustomTest, DefinitionNamesAreCutToThirtyNineCharacters) {
  const std::string longest(39, 'd');
  Custom custom(longest);
  EXPECT_EQ(custom.DefinitionName(), longest);
  custom.SetDefinitionName(longest + "xyz");
  EXPECT_EQ(custom.DefinitionName(), longest);
}

TEST(CustomTest, ThePlacedBoxAndAMovedOriginStayTogether) {
  std::unique_ptr<Custom> custom = PlacedCustom("Chair", {10, 0, 5});
  EXPECT_EQ(custom->MaxExtent(), (BoundingBox{{10, 0, 5}, {30, 20, 25}}));
  // Inside a group, so that the change must reach the parent's box.
  Composite group;
  group.AdoptChild(custom.get());
  Custom *inside = custom.release();
  EXPECT_EQ(group.MaxExtent().max.x, 30.0f);

  inside->SetOrigin({0, 0, 0});
  EXPECT_EQ(inside->GetLocation(), kOrigin);
  EXPECT_EQ(inside->MaxExtent(), (BoundingBox{{0, 0, 0}, {20, 20, 20}}));
  EXPECT_EQ(group.MaxExtent().max.x, 20.0f);

  inside->ResetTransform();
  EXPECT_EQ(inside->GetAxis(0), kUnitX);
  EXPECT_EQ(inside->MaxExtent(), BoundingBox{});
  EXPECT_EQ(group.MaxExtent().max.x, 1.0f);
}

TEST(CustomTest, ACopyHasTheSameNamesAndFrame) {
  std::unique_ptr<Custom> custom = PlacedCustom("Table", {1, 2, 3});
  custom->SetName("dining");
  custom->SetTexture("oak");
  std::unique_ptr<REAL_OBJECT> copy = CopyObject(*custom);
  ASSERT_NE(copy, nullptr);
  Custom *twin = ObjectAs<Custom>(*copy);
  ASSERT_NE(twin, nullptr);
  EXPECT_NE(twin, custom.get());
  EXPECT_EQ(twin->DefinitionName(), "Table");
  EXPECT_EQ(twin->GetName(), "dining");
  EXPECT_EQ(twin->GetTexture().Name(), "oak");
  EXPECT_EQ(twin->GetLcs(), custom->GetLcs());
  EXPECT_EQ(twin->GetRepresentationUse(), kUseSpeedBrep);
  ASSERT_NE(twin->GetSpeedBrep(), nullptr);
  EXPECT_NE(twin->GetSpeedBrep(), custom->GetSpeedBrep());
  EXPECT_EQ(twin->MaxExtent(), custom->MaxExtent());
}

} // namespace
} // namespace tav
