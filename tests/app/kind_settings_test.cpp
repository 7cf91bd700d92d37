#include <gtest/gtest.h>

#include "document/settings.h"
#include "scene/camera.h"
#include "scene/composite.h"
#include "scene/light.h"
#include "scene/scene_context.h"
#include "scene/solid_union.h"

namespace tav {
namespace {

using platform::Rgb;

// A light of no particular kind: the concrete lights add nothing the
// settings look at.
class PlainLight : public LIGHT {};

// One object of each kind the settings know, and one of none.
struct Objects {
  SolidUnion solid;
  Camera camera{Vector3{0, 0, 0}, Vector3{0, 0, 10}, 1.0f, 0.0f};
  PlainLight light;
  Composite other;
};

TEST(KindSettingsTest, EachShowFlagHidesOnlyItsKind) {
  Objects o;
  Settings s;
  for (BASE3D *object :
       {static_cast<BASE3D *>(&o.solid), static_cast<BASE3D *>(&o.camera),
        static_cast<BASE3D *>(&o.light), static_cast<BASE3D *>(&o.other)})
    EXPECT_TRUE(s.IsKindShown(*object));

  s.ShowSolids = false;
  EXPECT_FALSE(s.IsKindShown(o.solid));
  EXPECT_TRUE(s.IsKindShown(o.camera));
  s.ShowSolids = true;
  s.ShowCameras = false;
  EXPECT_FALSE(s.IsKindShown(o.camera));
  EXPECT_TRUE(s.IsKindShown(o.light));
  s.ShowCameras = true;
  s.ShowLights = false;
  EXPECT_FALSE(s.IsKindShown(o.light));
  EXPECT_TRUE(s.IsKindShown(o.solid));
  // Objects of no listed kind are always shown.
  s.ShowSolids = s.ShowSurfaces = s.ShowWires = s.ShowCameras = false;
  EXPECT_TRUE(s.IsKindShown(o.other));
}

TEST(KindSettingsTest, ObjectColoursByKindAndBackground) {
  Objects o;
  Settings s;
  s.Background = platform::StockBrush::Black;
  EXPECT_EQ(s.ObjectColour(o.solid), Rgb(255, 255, 255));
  EXPECT_EQ(s.ObjectColour(o.camera), Rgb(0, 0, 255));
  EXPECT_EQ(s.ObjectColour(o.light), Rgb(255, 255, 100));
  EXPECT_EQ(s.ObjectColour(o.other), Rgb(255, 255, 255));
  s.Background = platform::StockBrush::White;
  EXPECT_EQ(s.ObjectColour(o.solid), Rgb(0, 0, 0));
  EXPECT_EQ(s.ObjectColour(o.camera), Rgb(0, 0, 255));
  EXPECT_EQ(s.ObjectColour(o.light), Rgb(255, 255, 100));
  EXPECT_EQ(s.ObjectColour(o.other), Rgb(0, 0, 0));
}

TEST(KindSettingsTest, ObjectsSeeThePublishedSettings) {
  const ObjectDisplaySettings saved = DisplaySettings();
  Objects o;
  Settings s;
  s.ShowCameras = false;
  s.Background = platform::StockBrush::Black;
  s.Colour(SettingsColour::SolidsOnBlack) = Rgb(10, 20, 30);
  s.PublishDisplaySettings();
  EXPECT_FALSE(o.camera.IsVisible());
  EXPECT_TRUE(o.light.IsVisible());
  EXPECT_EQ(ObjectColour(o.solid), Rgb(10, 20, 30));
  EXPECT_EQ(SelectionColour(), s.SelectionColour());
  DisplaySettings() = saved;
}

} // namespace
} // namespace tav
