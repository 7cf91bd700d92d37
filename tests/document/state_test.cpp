#include <gtest/gtest.h>

#include "document/render_settings.h"
#include "document/state.h"
#include "scene/object_selection.h"

namespace tav {
namespace {

TEST(StateTest, DefaultsOfANewRecord) {
  const State s;
  EXPECT_EQ(s.MirrorFrame, 2);
  EXPECT_EQ(s.WorkingPlaneAxis, 0);
  EXPECT_EQ(s.WorkingPlane, Matrix4::Identity());
  EXPECT_FALSE(s.ObjectDragActive);
  EXPECT_FALSE(s.ViewChangeActive);
  EXPECT_EQ(s.InteractionMode, 3);
  EXPECT_EQ(s.ViewSubMode, 1);
  EXPECT_EQ(s.PickKind, 1);
  EXPECT_FALSE(s.SnapOn);
  EXPECT_FALSE(s.AngleSnapOn);
  EXPECT_TRUE(s.GridOn);
  EXPECT_TRUE(s.UniformScaleOn);
  EXPECT_FALSE(s.ManipulatorsChanged);
  EXPECT_EQ(s.PendingCommand, 0);
  EXPECT_EQ(s.ObjectPickRequester, nullptr);
  EXPECT_EQ(s.PointPickRequester, nullptr);
  EXPECT_EQ(s.PropertiesObject, nullptr);
  EXPECT_FALSE(s.ObjectModified || s.ShapeModified || s.RepresentationModified);
  EXPECT_EQ(s.Selection(), nullptr);
  EXPECT_FALSE(s.HierarchyChanged);
  EXPECT_EQ(s.TextBlockSelection, "");
  EXPECT_EQ(s.EditStringText, "");
  EXPECT_TRUE(s.MarkedObjects.IsEmpty());
}

TEST(StateTest, TheSelectionIsMadeOnFirstUseAndKeptUntilDeleted) {
  State s;
  ObjectSelection &first = s.EnsureSelection();
  EXPECT_EQ(s.Selection(), &first);
  EXPECT_EQ(&s.EnsureSelection(), &first);
  EXPECT_EQ(first.ChildCount(), 0u);
  s.DeleteSelection();
  EXPECT_EQ(s.Selection(), nullptr);
  EXPECT_NE(&s.EnsureSelection(), nullptr);
}

TEST(RenderSettingsTest, ConstructorValues) {
  const RenderSettings r;
  EXPECT_EQ(r.ImageWidth, 320);
  EXPECT_EQ(r.ImageHeight, 240);
  EXPECT_EQ(r.ShadingOptionCount, 5);
  EXPECT_EQ(r.ShadingOptions, 31);
  EXPECT_EQ(r.RenderMethodCount, 4);
  EXPECT_EQ(r.RenderMethod, 1);
  EXPECT_EQ(r.AntiAliasCount, 5);
  EXPECT_EQ(r.AntiAlias, 8);
  EXPECT_EQ(r.BitsPerPixelCount, 5);
  EXPECT_EQ(r.BitsPerPixel, 2);
  EXPECT_FLOAT_EQ(r.AntiAliasThreshold, 0.15f);
  // The trace limits start inside what the settings dialogs accept.
  EXPECT_EQ(r.AntiAliasSamples, 4);
  EXPECT_GT(r.MaxTraceLevel, 1);
  EXPECT_LT(r.MaxTraceLevel, 256);
  EXPECT_GT(r.MaxIntersections, 1);
  EXPECT_LT(r.MaxIntersections, 256);
  EXPECT_GT(r.ShadowTolerance, 0.0f);
}

} // namespace
} // namespace tav
