#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "export/pov_status.h"

namespace tav {
namespace {

using Lines = std::vector<std::string>;
using Stage = PovStatus::Stage;

// Feeds the output in pieces of the given size, so that lines arrive cut
// anywhere, as they do from a pipe.
PovStatus Read(std::string_view output, std::size_t piece) {
  PovStatus status;
  for (std::size_t at = 0; at < output.size(); at += piece)
    status.Feed(output.substr(at, piece));
  status.Finish();
  return status;
}

constexpr std::string_view kGoodRun =
    "Parser Options\n"
    "  Input file: scene.pov\n"
    "==== [Parsing...] ===========================\n"
    "Possible Parse Error: assumed_gamma not specified in this POV-Ray 3.7 "
    "or later\n"
    " scene. Future versions of POV-Ray may consider this a fatal error.\n"
    "==== [Rendering...] =========================\n"
    "Rendered 1024 of 9216 pixels (11%)\rRendered 4096 of 9216 pixels (44%)\r"
    "Rendered 9216 of 9216 pixels (100%)\r\n"
    "POV-Ray finished\n";

TEST(PovStatusTest, FollowsTheStagesAndThePixelsWhereverTheOutputIsCut) {
  for (std::size_t piece : {1u, 7u, 1000u}) {
    const PovStatus status = Read(kGoodRun, piece);
    EXPECT_EQ(status.CurrentStage(), Stage::Finished) << piece;
    EXPECT_EQ(status.PixelsDone(), 9216u);
    EXPECT_EQ(status.PixelsTotal(), 9216u);
    EXPECT_EQ(status.Percent(), 100);
    // The gamma warning is no error.
    EXPECT_TRUE(status.ErrorLines().empty());
  }

  PovStatus status;
  EXPECT_EQ(status.CurrentStage(), Stage::Starting);
  EXPECT_EQ(status.Percent(), 0);
  status.Feed("==== [Parsing...] ====\n");
  EXPECT_EQ(status.CurrentStage(), Stage::Parsing);
  // A count is taken once its line has ended.
  status.Feed("==== [Rendering...] ====\nRendered 2048 of 8192 pix");
  EXPECT_EQ(status.CurrentStage(), Stage::Rendering);
  EXPECT_EQ(status.PixelsDone(), 0u);
  status.Feed("els (25%)\r");
  EXPECT_EQ(status.PixelsDone(), 2048u);
  EXPECT_EQ(status.Percent(), 25);
}

// A scene of 30000 spheres at 1600 x 1200: POV-Ray says it renders a while
// before its first count, which comes once a block of pixels is done. The
// status line names no count until then (never "0 of 0 pixels").
TEST(PovStatusTest, TheStatusLineShowsACountOnlyOncePovRayGaveOne) {
  const struct {
    std::string_view output; // what arrived since the step before
    const char *text;
    int percent;
  } steps[] = {
      {"", "Starting POV-Ray...", 0},
      {"Parser Options\n  Input file: big.pov\n"
       "==== [Parsing...] =========================================\n",
       "Parsing the scene...", 0},
      {"Finite Objects:        30000\n"
       "Total:                 30001\n"
       "Render Options\n  Quality:  9\n"
       "  Antialiasing.........On  (Method 1, Threshold 0.300, Depth 3, "
       "Jitter 1.00,\n Gamma 2.50)\n"
       "==== [Rendering...] =======================================\n",
       "Rendering...", 0},
      {"Rendered 1024 of 1920000 pixels (0%)\n",
       "Rendering: 1024 of 1920000 pixels", 0},
      {"Rendered 960000 of 1920000 pixels (50%)\r",
       "Rendering: 960000 of 1920000 pixels", 50},
      // A count without pixels is no count.
      {"Rendered 0 of 0 pixels (0%)\n", "Rendering...", 0},
      {"POV-Ray finished\n", "", 0},
  };
  PovStatus status;
  for (const auto &step : steps) {
    status.Feed(step.output);
    EXPECT_EQ(ProgressText(status), step.text) << step.output;
    EXPECT_EQ(status.Percent(), step.percent) << step.output;
  }
}

TEST(PovStatusTest, KeepsTheFirstErrorWithItsFileLineAndVerdict) {
  struct Case {
    std::string_view output;
    Lines expected;
  } cases[] = {
      {"==== [Parsing...] ====\n"
       "File 'scene.pov' line 2: Possible Parse Error: Cannot find file "
       "'nosuch.inc', even\n"
       " after trying to append file type extension.\n"
       "File 'scene.pov' line 2: Parse Error: Cannot open include file "
       "nosuch.inc.\n"
       "Fatal error in parser: Cannot parse input.\n"
       "Render failed\n"
       "later talk\n",
       {"File 'scene.pov' line 2: Parse Error: Cannot open include file "
        "nosuch.inc.",
        "Fatal error in parser: Cannot parse input.", "Render failed"}},
      {"File 'b.pov' line 2: Parse Error: No matching } in 'pigment', "
       "undeclared\n"
       " identifier 'colr' found instead\n"
       "Fatal error in parser: Cannot parse input.\n"
       "Render failed",
       {"File 'b.pov' line 2: Parse Error: No matching } in 'pigment', "
        "undeclared",
        " identifier 'colr' found instead",
        "Fatal error in parser: Cannot parse input.", "Render failed"}},
      {"Problem with option setting\n"
       "povray -D NOPE.DEF\n"
       "Failed to parse command-line option\n",
       {"Problem with option setting", "povray -D NOPE.DEF",
        "Failed to parse command-line option"}},
  };
  for (const Case &c : cases)
    EXPECT_EQ(Read(c.output, 5).ErrorLines(), c.expected) << c.output;

  // An endless report is cut.
  std::string flood = "Parse Error: first\n";
  for (int i = 0; i < 20; ++i)
    flood += " more\n";
  EXPECT_EQ(Read(flood, 64).ErrorLines().size(), PovStatus::kMaxErrorLines);
}

TEST(PovStatusTest, TheLastLinesStandInForAFailureWithoutErrorLines) {
  std::string output;
  for (int i = 1; i <= 20; ++i)
    output += "line " + std::to_string(i) + "\n\n";
  const PovStatus status = Read(output, 3);
  EXPECT_EQ(status.LastLines(3), (Lines{"line 18", "line 19", "line 20"}));
  EXPECT_EQ(Read("only\n", 3).LastLines(3), (Lines{"only"}));
}

} // namespace
} // namespace tav
