#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "document/window_placement.h"
#include "platform/profile.h"
#include "platform/user_directories.h"

namespace tav {
namespace {

TEST(WindowPlacementTest, StartsAtFourFifthsOfTheScreenOrWhereItWas) {
  const platform::Rect screen{0, 30, 1280, 1024}; // below a top panel
  const struct {
    const char *label;
    std::optional<WindowPlacement> saved;
    platform::Rect screen;
    WindowPlacement expected;
    int firstWidth = 0;
  } cases[] = {
      {"first start: 80 %, centred, maximised",
       std::nullopt,
       screen,
       {{128, 129, 1152, 924}, true}},
      {"a first start wider for its contents",
       std::nullopt,
       {0, 0, 1024, 768},
       {{62, 77, 962, 691}, true},
       900},
      {"but never wider than the screen",
       std::nullopt,
       {0, 0, 1024, 768},
       {{0, 77, 1024, 691}, true},
       2000},
      {"what it was is kept",
       WindowPlacement{{100, 80, 600, 500}, false},
       screen,
       {{100, 80, 600, 500}, false},
       900},
      {"as it was",
       WindowPlacement{{100, 80, 900, 700}, false},
       screen,
       {{100, 80, 900, 700}, false}},
      {"moved back onto the screen",
       WindowPlacement{{-300, 900, 500, 1500}, false},
       screen,
       {{0, 424, 800, 1024}, false}},
      {"cut to a smaller screen",
       WindowPlacement{{0, 0, 2560, 1440}, true},
       {0, 0, 1024, 768},
       {{0, 0, 1024, 768}, true}},
      {"never below the minimum",
       WindowPlacement{{10, 10, 50, 40}, false},
       screen,
       {{10, 30, 410, 330}, false}},
      {"a screen below the minimum keeps the minimum",
       std::nullopt,
       {0, 0, 320, 200},
       {{0, 0, 400, 300}, true}},
  };
  for (const auto &c : cases)
    EXPECT_EQ(StartPlacement(c.screen, c.saved, 400, 300, c.firstWidth),
              c.expected)
        << c.label;
}

TEST(WindowPlacementTest, IsKeptInTheIniFile) {
  const std::filesystem::path path = platform::ProfilePath("TAV.INI");
  std::filesystem::remove(path);
  EXPECT_FALSE(ReadWindowPlacement());
  const WindowPlacement placement{{-20, 40, 780, 640}, false};
  ASSERT_TRUE(WriteWindowPlacement(placement));
  EXPECT_EQ(ReadWindowPlacement(), placement);
  // A size that is no size is no place.
  std::ofstream(path) << "[Window]\nX=1\nY=2\nWidth=0\nHeight=300\n";
  EXPECT_FALSE(ReadWindowPlacement());
  std::filesystem::remove(path);
}

} // namespace
} // namespace tav
