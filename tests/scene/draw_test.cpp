#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/recording_device_context.h"
#include "representation/edge_container.h"
#include "scene/composite.h"
#include "scene/scene_context.h"
#include "scene_test_objects.h"

namespace tav {
namespace {

using platform::RasterOp;
using platform::Rgb;
using test::CountingCanvas;
using test::TestBall;

constexpr DetailLevel kFull{DetailLevel::kFull, 1};
constexpr DetailLevel kBox{DetailLevel::kBox, 1};

// Restores the program-wide display settings after each test.
class DrawTest : public ::testing::Test {
protected:
  ~DrawTest() override { DisplaySettings() = saved; }

  ObjectDisplaySettings saved = DisplaySettings();
};

// Notes the pen and raster operation in force when the first line is drawn.
class PenProbe : public CANVAS {
public:
  explicit PenProbe(platform::RecordingDeviceContext &dc) : dc_(dc) {}
  std::uint8_t DrawLine(const ViewPoint &, const ViewPoint &) override {
    if (lines++ == 0) {
      pen = dc_.CurrentPen();
      op = dc_.CurrentRasterOp();
    }
    return 0;
  }

  int lines = 0;
  platform::Pen pen;
  RasterOp op = RasterOp::Copy;

private:
  platform::RecordingDeviceContext &dc_;
};

std::unique_ptr<EdgeContainer> ThreeEdges() {
  auto edges = std::make_unique<EdgeContainer>();
  edges->Assign(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}},
                std::vector<Edge>{{0, 1}, {1, 2}, {2, 0}});
  return edges;
}

TEST_F(DrawTest, ThePenFollowsModeSelectionAndBackground) {
  struct Case {
    const char *label;
    DrawMode mode;
    int background;
    bool selected;
    platform::ColorRef colour;
    RasterOp op;
  };
  constexpr int kWhite = ObjectDisplaySettings::kWhiteBackground;
  constexpr int kBlack = ObjectDisplaySettings::kBlackBackground;
  const Case cases[] = {
      {"solid on white", DrawMode::Draw, kWhite, false, Rgb(0, 0, 0),
       RasterOp::Copy},
      {"solid on black", DrawMode::Draw, kBlack, false, Rgb(255, 255, 255),
       RasterOp::Copy},
      {"selected on black", DrawMode::Draw, kBlack, true, Rgb(0, 255, 0),
       RasterOp::Copy},
      {"selected on white", DrawMode::Draw, kWhite, true, Rgb(0, 0, 255),
       RasterOp::Copy},
      {"erase on white", DrawMode::Erase, kWhite, true, Rgb(255, 255, 255),
       RasterOp::Copy},
      {"rubber band on black", DrawMode::RubberBand, kBlack, false,
       Rgb(255, 255, 255), RasterOp::Xor},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    DisplaySettings().background = c.background;
    TestBall ball;
    ball.SetControlsShown(c.selected);
    platform::RecordingDeviceContext dc;
    const platform::Pen before = dc.CurrentPen();
    PenProbe canvas(dc);
    ball.DrawInMode(canvas, &dc, c.mode, 2, kFull, false);
    EXPECT_EQ(canvas.lines, 12);
    EXPECT_EQ(canvas.pen.color, c.colour);
    EXPECT_EQ(canvas.pen.width, 2);
    EXPECT_EQ(canvas.op, c.op);
    EXPECT_EQ(dc.CurrentPen(), before);
  }
}

TEST_F(DrawTest, RepresentationUseAndDetailChooseWhatIsDrawn) {
  struct Case {
    const char *label;
    std::uint8_t use;
    DetailLevel requested;
    DetailLevel own;
    int lines;
  };
  const DetailLevel ownFull{DetailLevel::kFull, 3};
  const Case cases[] = {
      {"SpeedBrep only", kUseSpeedBrep, kFull, ownFull, 12},
      {"Representation only", kUseRepresentation, kFull, ownFull, 3},
      {"both", kUseSpeedBrep | kUseRepresentation, kFull, ownFull, 15},
      {"requested Box", kUseRepresentation, kBox, ownFull, 12},
      {"own Box", kUseRepresentation, kFull, kBox, 12},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    TestBall ball;
    ball.SetRepresentation(ThreeEdges());
    ball.SetRepresentationUse(c.use);
    ball.SetStaticDetail(c.own);
    CountingCanvas canvas;
    canvas.stopAtFirstLine = false;
    ball.DrawInMode(canvas, nullptr, DrawMode::Draw, 1, c.requested, false);
    EXPECT_EQ(canvas.lines, c.lines);
  }
}

TEST_F(DrawTest, AHiddenGroupDrawsAndPicksNoneOfItsChildren) {
  Composite group;
  auto *first = new TestBall;
  auto *second = new TestBall;
  group.Link(first);
  group.Link(second);

  group.SetHidden(true);
  CountingCanvas hidden;
  group.DrawInMode(hidden, nullptr, DrawMode::Draw, 1, kFull, false);
  EXPECT_EQ(hidden.lines, 0);
  EXPECT_EQ(group.HitTest(hidden, hidden, kFull), 0u);

  group.SetHidden(false);
  CountingCanvas fence;
  EXPECT_EQ(group.HitTest(fence, fence, kFull), 2u);
  EXPECT_EQ(fence.found, (std::vector<REAL_OBJECT *>{first, second}));

  CountingCanvas click;
  click.singleClick = true;
  EXPECT_EQ(group.HitTest(click, click, kFull), 1u);
  EXPECT_EQ(click.found, (std::vector<REAL_OBJECT *>{first}));
}

TEST_F(DrawTest, KindsSwitchedOffAreNeitherDrawnNorPicked) {
  TestBall ball;
  DisplaySettings().showSolids = false;
  EXPECT_FALSE(ball.IsVisible());
  CountingCanvas canvas;
  ball.DrawInMode(canvas, nullptr, DrawMode::Draw, 1, kFull, false);
  EXPECT_EQ(canvas.lines, 0);
  EXPECT_EQ(ball.HitTest(canvas, canvas, kFull), 0u);
  ball.Draw(canvas, kFull);
  EXPECT_FALSE(ball.GetSpeedBrep()->ProjectionValid(0));

  DisplaySettings().showSolids = true;
  DisplaySettings().showSurfaces = false;
  EXPECT_TRUE(ball.IsVisible());
  Composite plain; // no kind of its own: always shown
  EXPECT_TRUE(plain.IsVisible());
}

TEST_F(DrawTest, ShowingAHiddenObjectAgainProjectsItAnew) {
  TestBall ball;
  CountingCanvas canvas;
  canvas.index = 2;
  ball.Draw(canvas, kFull);
  ASSERT_TRUE(ball.GetSpeedBrep()->ProjectionValid(2));
  ball.SetHidden(true);
  EXPECT_TRUE(ball.GetSpeedBrep()->ProjectionValid(2));
  ball.SetHidden(false);
  EXPECT_FALSE(ball.GetSpeedBrep()->ProjectionValid(2));
  EXPECT_FALSE(ball.IsHidden());
}

} // namespace
} // namespace tav
