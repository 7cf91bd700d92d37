#include <gtest/gtest.h>

#include "app/message_bar_layout.h"
#include "app/message_bar_texts.h"
#include "app/prompt_strings.h"

namespace tav {
namespace {

TEST(MessageBarTextsTest, CoordinatesInThreeSignificantDigits) {
  EXPECT_EQ(CoordinateText({12.3456f, 0.5f, -1.25f}), "12.3, 0.5, -1.25");
  const struct {
    float value;
    const char *text;
  } cases[] = {
      {0.0f, "0"},           {100.0f, "100"},    {-0.0004f, "0"},
      {0.0015f, "0.001"},    {0.0016f, "0.002"}, {2.0f / 3.0f, "0.667"},
      {1234.5f, "1.23e+03"}, {-99.99f, "-100"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(CoordinateNumberText(c.value), c.text) << c.value;
}

TEST(MessageBarTextsTest, NamesOfPlanesModesAndFlags) {
  EXPECT_EQ(WorkingPlaneName(0), "XY (front)");
  EXPECT_EQ(WorkingPlaneName(1), "XZ (top)");
  EXPECT_EQ(WorkingPlaneName(2), "ZY (right)");
  EXPECT_EQ(WorkingPlaneName(3), "error");
  EXPECT_EQ(WorkingPlaneName(-1), "error");
  EXPECT_EQ(InteractionModeName(0), "Select");
  EXPECT_EQ(InteractionModeName(1), "Snap");
  EXPECT_EQ(InteractionModeName(2), "Create");
  EXPECT_EQ(InteractionModeName(3), "View");
  EXPECT_EQ(InteractionModeName(4), "Error");
  EXPECT_EQ(FlagText(true, 'S'), "S");
  EXPECT_EQ(FlagText(false, 'S'), "  ");
  EXPECT_EQ(ObjectNameText("Ball", "Sphere"), "Object: Ball, Type: Sphere");
}

TEST(MessageBarTextsTest, PromptsByNumber) {
  EXPECT_EQ(PromptString(prompt::kSelectObject),
            "Click in viewport to select object");
  EXPECT_EQ(PromptString(prompt::kPaste),
            "Click in viewport to paste copied object");
  EXPECT_EQ(PromptString(prompt::kSetCenter),
            "Click in viewport to set new center of object");
  EXPECT_EQ(PromptString(50), "Click in viewport to set center of sphere");
  EXPECT_EQ(PromptString(201), "No object found");
  EXPECT_EQ(PromptString(0), "");
  EXPECT_EQ(PromptString(51), "");
  EXPECT_EQ(PromptString(9999), "");
  for (unsigned n = 0; n < 300; ++n)
    EXPECT_LE(PromptString(n).size(), kMaxPromptLength) << n;
}

TEST(MessageBarLayoutTest, FieldsAndSeparatorsLeftToRight) {
  const MessageBarLayout layout = LayMessageBarOut(6, 16);
  const std::array<int, 7> ids = {
      kPromptField,   kCoordinateField,    kWorkingPlaneField,    kModeField,
      kSnapFlagField, kAngleSnapFlagField, kUniformScaleFlagField};
  EXPECT_EQ(layout.ids, ids);
  const int widths[] = {360, 120, 72, 48, 12, 12, 12};
  int x = 4;
  for (std::size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(layout.fields[i], (platform::Rect{x, 2, x + widths[i], 20})) << i;
    if (i > 0) {
      EXPECT_EQ(layout.separators[i - 1], (platform::Rect{x - 4, 1, x - 2, 25}))
          << i;
    }
    x += widths[i] + 4;
  }
  const auto frame = MessageBarFrame(500, 25);
  EXPECT_EQ(frame[0], (platform::Rect{0, 0, 500, 2}));
  EXPECT_EQ(frame[1], (platform::Rect{0, 0, 2, 25}));
  EXPECT_EQ(frame[2], (platform::Rect{0, 23, 500, 25}));
  EXPECT_EQ(frame[3], (platform::Rect{498, 0, 500, 25}));
}

TEST(MessageBarLayoutTest, ThePromptFieldTakesTheLongestPromptAndGivesWay) {
  // cw 6: the other fields and the gaps take 46 cw + 32 = 308 pixels.
  const struct {
    int promptWidth;
    int barWidth;
    int expected;
  } cases[] = {
      {0, 0, 360},     // 60 cw
      {500, 0, 500},   // the longest prompt
      {500, 900, 500}, // room enough
      {500, 708, 400}, // the bar is short of 100 pixels
      {500, 200, 60},  // never below 10 cw
      {300, 500, 192}, // below 60 cw when the bar is narrow
  };
  for (const auto &c : cases) {
    const MessageBarLayout layout =
        LayMessageBarOut(6, 16, 25, c.promptWidth, c.barWidth);
    EXPECT_EQ(layout.fields[0].Width(), c.expected)
        << c.promptWidth << " " << c.barWidth;
    // The fields after it keep their widths and follow it.
    EXPECT_EQ(layout.fields[1].left, 4 + c.expected + 4);
    EXPECT_EQ(layout.fields[1].Width(), 120);
  }
}

TEST(MessageBarLayoutTest, MainWindowChildren) {
  const MainWindowLayout layout = LayMainWindowOut(800, 600);
  EXPECT_EQ(layout.viewingArea, (platform::Rect{0, 0, 690, 575}));
  EXPECT_EQ(layout.toolbox, (platform::Rect{690, 0, 800, 575}));
  EXPECT_EQ(layout.messageBar, (platform::Rect{0, 575, 800, 600}));
}

} // namespace
} // namespace tav
