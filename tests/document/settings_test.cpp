#include <gtest/gtest.h>

#include "document/settings.h"
#include "scene/scene_context.h"

namespace tav {
namespace {

using platform::Rgb;
using platform::StockBrush;

TEST(SettingsTest, DefaultsOfANewRecord) {
  const Settings s;
  EXPECT_EQ(s.GridSpacing, 50.0f);
  EXPECT_EQ(s.GridExtent, 500.0f);
  EXPECT_EQ(s.SnapSpacing, 5.0f);
  EXPECT_EQ(s.AngleSnap, 5.0f);
  EXPECT_FALSE(s.MultipleViewportDrag);
  EXPECT_EQ(s.DragDetail, (DetailLevel{DetailLevel::kSkip, 3}));
  EXPECT_EQ(s.OtherViewportsDetail, 1);
  EXPECT_EQ(s.ViewChangeDetail, (DetailLevel{DetailLevel::kSkip, 3}));
  EXPECT_TRUE(s.ShowGridDuringChange);
  EXPECT_EQ(s.Background, StockBrush::White);
  EXPECT_TRUE(s.ShowSolids && s.ShowSurfaces && s.ShowWires && s.ShowCameras &&
              s.ShowLights);
  EXPECT_EQ(s.HandleSize, 3.0f);
  EXPECT_EQ(s.HotspotSize, 5);
}

TEST(SettingsTest, TheEighteenColoursInTheirOrder) {
  const platform::ColorRef expected[kSettingsColourCount] = {
      Rgb(255, 255, 255), Rgb(255, 255, 255), Rgb(255, 255, 255),
      Rgb(0, 0, 255),     Rgb(255, 255, 100), Rgb(0, 255, 0),
      Rgb(0, 0, 0),       Rgb(0, 0, 0),       Rgb(0, 0, 0),
      Rgb(0, 0, 255),     Rgb(255, 255, 100), Rgb(0, 0, 255),
      Rgb(255, 255, 255), Rgb(0, 0, 255),     Rgb(0, 0, 0),
      Rgb(255, 255, 255), Rgb(75, 75, 75),    Rgb(200, 200, 200)};
  const Settings s;
  for (std::size_t i = 0; i < kSettingsColourCount; ++i)
    EXPECT_EQ(s.Colours[i], expected[i]) << "colour " << i;
  // Red sits in the low byte.
  EXPECT_EQ(s.Colour(SettingsColour::LightsOnBlack), 0x0064FFFFu);
}

TEST(SettingsTest, RoleGettersFollowTheBackground) {
  struct Case {
    StockBrush background;
    platform::ColorRef selection, drag, erase, grid;
  } cases[] = {
      {StockBrush::Black, Rgb(0, 255, 0), Rgb(255, 255, 255), Rgb(0, 0, 0),
       Rgb(75, 75, 75)},
      {StockBrush::White, Rgb(0, 0, 255), Rgb(0, 0, 255), Rgb(255, 255, 255),
       Rgb(200, 200, 200)},
      // Every stock brush but black counts as a white background.
      {StockBrush::Gray, Rgb(0, 0, 255), Rgb(0, 0, 255), Rgb(255, 255, 255),
       Rgb(200, 200, 200)},
  };
  for (const Case &c : cases) {
    Settings s;
    s.Background = c.background;
    const int brush = static_cast<int>(c.background);
    EXPECT_EQ(s.SelectionColour(), c.selection) << brush;
    EXPECT_EQ(s.DragColour(), c.drag) << brush;
    EXPECT_EQ(s.EraseColour(), c.erase) << brush;
    EXPECT_EQ(s.GridColour(), c.grid) << brush;
  }
}

TEST(SettingsTest, PublishingHandsFlagsAndColoursToTheObjects) {
  const ObjectDisplaySettings saved = DisplaySettings();
  Settings s;
  s.Background = StockBrush::Black;
  s.ShowWires = false;
  s.ShowLights = false;
  s.Colour(SettingsColour::CamerasOnBlack) = Rgb(1, 2, 3);
  s.Colour(SettingsColour::EraseOnWhite) = Rgb(4, 5, 6);
  s.PublishDisplaySettings();

  const ObjectDisplaySettings &d = DisplaySettings();
  EXPECT_EQ(d.background, ObjectDisplaySettings::kBlackBackground);
  EXPECT_TRUE(d.showSolids && d.showSurfaces && d.showCameras);
  EXPECT_FALSE(d.showWires);
  EXPECT_FALSE(d.showLights);
  EXPECT_EQ(d.Current().selection, Rgb(0, 255, 0));
  EXPECT_EQ(d.onBlack.cameras, Rgb(1, 2, 3));
  EXPECT_EQ(d.onWhite.erase, Rgb(4, 5, 6));
  EXPECT_EQ(d.onWhite.drag, Rgb(0, 0, 255));
  DisplaySettings() = saved;
}

} // namespace
} // namespace tav
