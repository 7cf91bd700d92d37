#include <gtest/gtest.h>

#include "app/detail_level_controls.h"
#include "document/settings.h"
#include "document/settings_entries.h"
#include "document/state.h"

namespace tav {
namespace {

TEST(GridSnapEntriesTest, ShowsTheSettingsAndStoresWhatIsTyped) {
  Settings settings;
  settings.GridSpacing = 12.5f;
  const GridSnapEntries shown = ShownGridSnapEntries(settings);
  EXPECT_EQ(shown.gridSpacing, "12.5");
  EXPECT_EQ(shown.gridExtent, "500");
  EXPECT_EQ(shown.snapSpacing, "5");
  EXPECT_EQ(shown.angleSnap, "5");

  // Letters in the extent and the angle store 0; only the spacings are
  // checked.
  EXPECT_EQ(StoreGridSnapEntries({"25", "letters", "2.5", "x"}, settings),
            std::nullopt);
  EXPECT_EQ(settings.GridSpacing, 25.0f);
  EXPECT_EQ(settings.GridExtent, 0.0f);
  EXPECT_EQ(settings.SnapSpacing, 2.5f);
  EXPECT_EQ(settings.AngleSnap, 0.0f);
}

// Snapping divides by the snap spacing and the grid steps by its spacing:
// a spacing that is no finite number above 0 is refused and nothing is
// stored.
TEST(GridSnapEntriesTest, RefusesSpacingsThatAreNotAboveZero) {
  const EntryRefusal grid{GridSnapEntries::kGridSpacing, kGridSpacingMessage};
  const EntryRefusal snap{GridSnapEntries::kSnapSpacing, kSnapSpacingMessage};
  const struct {
    const char *gridSpacing;
    const char *snapSpacing;
    EntryRefusal refusal;
  } cases[] = {
      {"0", "5", grid},     {"-10", "5", grid},   {"letters", "5", grid},
      {"1e-50", "5", grid}, {"1e39", "5", grid},  {"0", "0", grid},
      {"50", "0", snap},    {"50", "-0.5", snap}, {"50", "", snap},
  };
  for (const auto &c : cases) {
    Settings settings;
    EXPECT_EQ(StoreGridSnapEntries({c.gridSpacing, "100", c.snapSpacing, "1"},
                                   settings),
              c.refusal)
        << c.gridSpacing << " " << c.snapSpacing;
    EXPECT_EQ(settings.GridSpacing, 50.0f);
    EXPECT_EQ(settings.GridExtent, 500.0f);
    EXPECT_EQ(settings.SnapSpacing, 5.0f);
  }
}

TEST(ManipulatorEntriesTest, ChecksTheHotspotSizeThenTheHandleSize) {
  const EntryRefusal hotspot{ManipulatorEntries::kHotspotSize,
                             kHotspotSizeMessage};
  const EntryRefusal handle{ManipulatorEntries::kHandleSize,
                            kHandleSizeMessage};
  const struct {
    const char *handleSize;
    const char *hotspotSize;
    std::optional<EntryRefusal> refusal;
    float storedHandle;
    std::int16_t storedHotspot;
  } cases[] = {
      {"0.11", "9", std::nullopt, 0.11f, 9},
      {"12345678.9", " 7 ", std::nullopt, 12345678.0f, 7}, // 8 characters
      {"0.1", "9", handle, 3.0f, 9}, // the hot spot stays stored
      {"0", "9", handle, 3.0f, 9},
      {"size", "9", handle, 3.0f, 9},
      {"2", "nine", hotspot, 3.0f, 5},
      {"2", "-4", hotspot, 3.0f, 5},
      {"2", "", hotspot, 3.0f, 5},
      {"2", "40000", hotspot, 3.0f, 5}, // more than the field holds
      {"2", "32767", std::nullopt, 2.0f, 32767},
  };
  for (const auto &c : cases) {
    Settings settings;
    State state;
    EXPECT_EQ(
        StoreManipulatorEntries({c.handleSize, c.hotspotSize}, settings, state),
        c.refusal)
        << c.handleSize << " " << c.hotspotSize;
    EXPECT_EQ(settings.HandleSize, c.storedHandle) << c.handleSize;
    EXPECT_EQ(settings.HotspotSize, c.storedHotspot) << c.hotspotSize;
    EXPECT_EQ(state.ManipulatorsChanged, !c.refusal.has_value());
  }
  const Settings defaults;
  const ManipulatorEntries shown = ShownManipulatorEntries(defaults);
  EXPECT_EQ(shown.handleSize, "3");
  EXPECT_EQ(shown.hotspotSize, "5");
}

TEST(DetailLevelControlsTest, TheStepStaysWithinOneToTen) {
  using platform::ScrollCode;
  const struct {
    std::int16_t step;
    ScrollCode code;
    int position;
    std::int16_t next;
  } cases[] = {
      {10, ScrollCode::LineDown, 0, 10},
      {1, ScrollCode::LineUp, 0, 1},
      {3, ScrollCode::LineDown, 0, 4},
      {3, ScrollCode::PageDown, 0, 4},
      {3, ScrollCode::PageUp, 0, 2},
      {1, ScrollCode::PageUp, 0, 1},
      {3, ScrollCode::ThumbTrack, 7, 7},
      {3, ScrollCode::ThumbPosition, 9, 9},
      {3, ScrollCode::ThumbPosition, 42, 10},
      {7, ScrollCode::Top, 0, 1},
      {2, ScrollCode::Bottom, 0, 10},
      {0, ScrollCode::LineUp, 0, 1},
  };
  for (const auto &c : cases)
    EXPECT_EQ(ScrolledDetailStep(c.step, c.code, c.position), c.next)
        << c.step << " " << static_cast<int>(c.code);
}

} // namespace
} // namespace tav
