#include <gtest/gtest.h>

#include <memory>

#include "app/transform_entry.h"
#include "document/program_records.h"
#include "geometry/angles.h"
#include "geometry/transform_components.h"
#include "scene/composite.h"
#include "scene/sphere.h"
#include "views/scoped_records_without_views.h"

namespace tav {
namespace {

// A sphere with a transform whose numbers do not survive 5 digits or a
// snap to 0.001.
class TransformEntryTest : public testing::Test {
protected:
  TransformEntryTest() {
    TransformComponents parts;
    parts.scale = {0.123456f, 2.5f, 3.0f};
    parts.shear = {0.0f, 0.0f, 0.0f};
    parts.rotation = {static_cast<float>(DegreesToRadians(12.3456)), 0.0f,
                      0.0f};
    parts.translation = {1.23456f, -7.5f, 40.0f};
    sphere->Transform(Compose(parts));
    shown = ShownTransform(sphere->GetLcs());
    entered = shown;
  }

  TransformComponents Parts() const { return Decompose(sphere->GetLcs()); }

  ScopedRecordsWithoutViews records;
  std::unique_ptr<Sphere> sphere = std::make_unique<Sphere>();
  TransformTexts shown;
  TransformTexts entered;
};

TEST_F(TransformEntryTest, ShowsTheSnappedDecomposition) {
  EXPECT_EQ(shown[kLocationX], "1.235");
  EXPECT_EQ(shown[kLocationX + 1], "-7.5");
  EXPECT_EQ(shown[kRotationX], "12.346");
  EXPECT_EQ(shown[kScaleX], "0.123");
  EXPECT_EQ(shown[kScaleX + 1], "2.5");
  EXPECT_EQ(shown[kShearXZ], "0");
}

TEST_F(TransformEntryTest, NothingTypedChangesNothing) {
  const Matrix4 before = sphere->GetLcs();
  EXPECT_FALSE(ApplyTransformEntry(*sphere, shown, entered));
  EXPECT_EQ(sphere->GetLcs(), before);
}

TEST_F(TransformEntryTest, ALocationAloneMovesOnlyThatCoordinate) {
  const Matrix4 before = sphere->GetLcs();
  entered[kLocationX + 1] = "5";
  EXPECT_TRUE(ApplyTransformEntry(*sphere, shown, entered));
  const Matrix4 &after = sphere->GetLcs();
  for (int c = 0; c < 4; ++c) {
    for (int r = 0; r < 3; ++r)
      EXPECT_EQ(after(r, c), before(r, c)) << r << c;
    if (c != 1) {
      EXPECT_EQ(after(3, c), before(3, c)) << c;
    }
  }
  EXPECT_FLOAT_EQ(after(3, 1), 5.0);
}

TEST_F(TransformEntryTest, TheUntouchedPartsKeepTheirOwnValues) {
  const TransformComponents before = Parts();
  entered[kScaleX + 1] = "4";
  entered[kShearXY] = "0.5";
  EXPECT_TRUE(ApplyTransformEntry(*sphere, shown, entered));
  const TransformComponents after = Parts();
  EXPECT_FLOAT_EQ(after.scale.y, 4.0f);
  EXPECT_FLOAT_EQ(after.shear.xy, 0.5f);
  // Not 0.123, 12.346 degrees and 1.235 as shown.
  EXPECT_FLOAT_EQ(after.scale.x, before.scale.x);
  EXPECT_FLOAT_EQ(after.rotation.x, before.rotation.x);
  EXPECT_DOUBLE_EQ(sphere->GetLcs()(3, 0), 1.23456f);
}

TEST_F(TransformEntryTest, TypedAnglesAreSnappedDegrees) {
  entered[kRotationX + 2] = "90.00049";
  EXPECT_TRUE(ApplyTransformEntry(*sphere, shown, entered));
  EXPECT_FLOAT_EQ(Parts().rotation.z,
                  static_cast<float>(DegreesToRadians(90.0)));
}

TEST_F(TransformEntryTest, AGroupTakesItsChildrenAlong) {
  Composite group;
  auto *child = new Sphere;
  child->Translate({10, 0, 0});
  group.Link(child);
  TransformTexts groupShown = ShownTransform(group.GetLcs());
  TransformTexts groupEntered = groupShown;
  groupEntered[kScaleX] = "2";
  groupEntered[kLocationX + 2] = "3";
  EXPECT_TRUE(ApplyTransformEntry(group, groupShown, groupEntered));
  EXPECT_FLOAT_EQ(child->GetLocation().x, 20.0f);
  EXPECT_FLOAT_EQ(child->GetLocation().z, 3.0f);
  EXPECT_FLOAT_EQ(Length(child->GetAxis(0)), 2.0f);
}

TEST_F(TransformEntryTest, ScaleEntriesBelowAThousandthAreRefused) {
  const struct {
    int field;
    const char *text;
    bool refused;
  } cases[] = {
      {kScaleX, "0.0004", true},     {kScaleX + 1, "-0.0004", true},
      {kScaleX + 2, "0", true},      {kScaleX, "abc", true},
      {kScaleX, "-0.001", false},    {kScaleX, "0.0015", false},
      {kScaleX + 1, "0.001", false},
  };
  for (const auto &c : cases) {
    TransformTexts typed = shown;
    typed[c.field] = c.text;
    const std::optional<int> refused = RefusedScaleField(shown, typed);
    EXPECT_EQ(refused.has_value(), c.refused) << c.text;
    if (c.refused) {
      EXPECT_EQ(*refused, c.field) << c.text;
    }
  }
  // The first refused factor in the order X, Y, Z; an untouched factor is
  // not an entry, however small it is.
  TransformTexts typed = shown;
  typed[kScaleX + 2] = "0";
  typed[kScaleX + 1] = "0";
  EXPECT_EQ(RefusedScaleField(shown, typed), kScaleX + 1);
  sphere->Scale({0.001f, 1.0f, 1.0f});
  const TransformTexts tiny = ShownTransform(sphere->GetLcs());
  EXPECT_EQ(tiny[kScaleX], "0");
  EXPECT_EQ(RefusedScaleField(tiny, tiny), std::nullopt);
}

} // namespace
} // namespace tav
