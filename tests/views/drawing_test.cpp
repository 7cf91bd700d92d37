#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/recording_device_context.h"
#include "scene/camera.h"
#include "scene/composite.h"
#include "scene/world.h"
#include "views/camera_view.h"
#include "views/draw_scene.h"
#include "views/fake_camera.h"
#include "views/parallel_views.h"
#include "views/test_shapes.h"
#include "views/view_fixture.h"

namespace tav {
namespace {

using platform::RasterOp;
using platform::RecordingDeviceContext;
using platform::Rgb;
using test::TestShape;

class DrawingTest : public test::ViewTest {
protected:
  // Links a new object under the world and returns it.
  template <typename T>
  T *Add(std::unique_ptr<T> object, GROUP *group = nullptr) {
    T *raw = object.release();
    (group ? group : static_cast<GROUP *>(&world_))->Link(raw);
    return raw;
  }

  // One pass of the front view (centre (100, 50)) into a fresh recorder.
  RecordingDeviceContext Paint(DrawMode mode, const DetailLevel &detail,
                               bool grid = false) {
    RecordingDeviceContext dc;
    world_.Draw(view_, detail);
    DrawInView(view_, world_, mode, 1, detail, grid, dc);
    return dc;
  }

  void UseBackground(platform::StockBrush background) {
    settings().Background = background;
    settings().PublishDisplaySettings();
  }

  World world_;
  FrontView view_;

  void SetUp() override { view_.SetClientRect({0, 0, 200, 100}); }
};

TEST_F(DrawingTest, GridHasNLinesEachWayAndNoneThroughTheLastCorner) {
  struct Case {
    float extent, spacing;
    std::size_t linesEachWay;
  };
  for (const Case c : {Case{10, 2, 10}, Case{0.5f, 0.2f, 2}, Case{1, 3, 0}}) {
    TopView top;
    RecordingDeviceContext dc;
    DrawGrid(top, dc, c.spacing, c.extent, 1, Rgb(1, 2, 3));
    ASSERT_EQ(dc.Segments().size(), 2 * c.linesEachWay)
        << c.extent << " / " << c.spacing;
    for (const auto &s : dc.Segments())
      EXPECT_EQ(s.pen,
                (platform::Pen{platform::PenStyle::Solid, 1, Rgb(1, 2, 3)}));
  }
  // Top view, extent 10, spacing 2: lines of constant x from -10 up to 8
  // (z runs from -10 to 10, device y downward), then lines of constant z.
  TopView top;
  RecordingDeviceContext dc;
  DrawGrid(top, dc, 2, 10, 1, Rgb(0, 0, 0));
  const auto &s = dc.Segments();
  EXPECT_EQ(s[0].from, (platform::Point{-10, 10}));
  EXPECT_EQ(s[0].to, (platform::Point{-10, -10}));
  EXPECT_EQ(s[9].from, (platform::Point{8, 10}));
  EXPECT_EQ(s[10].from, (platform::Point{-10, 10}));
  EXPECT_EQ(s[10].to, (platform::Point{10, 10}));
  EXPECT_EQ(s[19].from, (platform::Point{-10, -8}));
  // The old pen comes back.
  EXPECT_EQ(dc.CurrentPen(), platform::Pen{});
}

TEST_F(DrawingTest, GridIsLeftOutInCameraViewsAndBeyondTheDrawableRange) {
  test::FakeCamera camera(
      Matrix4::FromRows({1, 0, 0}, {0, 1, 0}, {0, 0, 10}, {0, 50, 0}));
  CameraView cameraView(&camera);
  cameraView.SetClientRect({0, 0, 200, 200});
  RecordingDeviceContext dc;
  DrawGrid(cameraView, dc, 2, 10, 1, Rgb(0, 0, 0));
  EXPECT_TRUE(dc.Calls().empty());

  TopView top;
  top.Zoom(nullptr, 2000.0f); // a corner at x = 20002
  DrawGrid(top, dc, 2, 10.001f, 1, Rgb(0, 0, 0));
  EXPECT_TRUE(dc.Calls().empty());
  DrawGrid(top, dc, 2, 10, 1, Rgb(0, 0, 0)); // exactly 20000
  EXPECT_EQ(dc.Segments().size(), 20u);
}

TEST_F(DrawingTest, SceneGridUsesTheSettingsAndTheGridColourOfTheBackground) {
  settings().GridExtent = 10;
  settings().GridSpacing = 2;
  UseBackground(platform::StockBrush::Black);
  const RecordingDeviceContext dc = Paint(DrawMode::Draw, kStaticDetail, true);
  ASSERT_EQ(dc.Segments().size(), 20u);
  EXPECT_EQ(dc.Segments()[0].pen.color, Rgb(75, 75, 75));
  // The pass put the origin at the view's centre and took it back; the
  // view keeps no context.
  EXPECT_EQ(dc.Calls().front(), "Origin 100 50");
  EXPECT_EQ(dc.Calls().back(), "Origin 0 0");
  EXPECT_EQ(view_.hdc, nullptr);
  UseBackground(platform::StockBrush::White);
  EXPECT_EQ(Paint(DrawMode::Draw, kStaticDetail, true).Segments()[0].pen.color,
            Rgb(200, 200, 200));
}

TEST_F(DrawingTest, EachModeHasItsRasterOperationAndPen) {
  Add(test::BoxAt(0, 0, 0, 10));
  struct Case {
    DrawMode mode;
    RasterOp op;
    platform::ColorRef colour; // white background
  };
  for (const Case c :
       {Case{DrawMode::Draw, RasterOp::Copy, Rgb(0, 0, 0)},
        Case{DrawMode::Erase, RasterOp::Copy, Rgb(255, 255, 255)},
        Case{DrawMode::RubberBand, RasterOp::Xor, Rgb(0, 0, 255)}}) {
    const RecordingDeviceContext dc = Paint(c.mode, kStaticDetail);
    ASSERT_EQ(dc.Segments().size(), 12u);
    for (const auto &s : dc.Segments()) {
      EXPECT_EQ(s.op, c.op);
      EXPECT_EQ(s.pen, (platform::Pen{platform::PenStyle::Solid, 1, c.colour}));
    }
    EXPECT_EQ(dc.CurrentPen(), platform::Pen{}); // old pen selected back
  }
}

TEST_F(DrawingTest, SelectedObjectsTakeTheSelectionColourOfTheBackground) {
  TestShape *shape = Add(test::BoxAt(0, 0, 0, 10));
  shape->SetControlsShown(true);
  UseBackground(platform::StockBrush::Black);
  EXPECT_EQ(Paint(DrawMode::Draw, kStaticDetail).Segments()[0].pen.color,
            Rgb(0, 255, 0));
  UseBackground(platform::StockBrush::White);
  EXPECT_EQ(Paint(DrawMode::Draw, kStaticDetail).Segments()[0].pen.color,
            Rgb(0, 0, 255));
  // Erasing a selected object still uses the erase colour.
  EXPECT_EQ(Paint(DrawMode::Erase, kStaticDetail).Segments()[0].pen.color,
            Rgb(255, 255, 255));
}

TEST_F(DrawingTest, KindsHaveTheirColourAndTheirShowFlag) {
  Add(std::make_unique<Camera>(Vector3(0, 0, -10), Vector3(0, 0, 0), 1.0f,
                               0.0f));
  const RecordingDeviceContext dc = Paint(DrawMode::Draw, kStaticDetail);
  // The camera symbol: 11 edges in the camera colour.
  ASSERT_EQ(dc.Segments().size(), 11u);
  EXPECT_EQ(dc.Segments()[0].pen.color, Rgb(0, 0, 255));
  settings().ShowCameras = false;
  settings().PublishDisplaySettings();
  EXPECT_TRUE(Paint(DrawMode::Draw, kStaticDetail).Segments().empty());
}

TEST_F(DrawingTest, DetailLevelsChooseRepresentationAndEdges) {
  TestShape *shape = Add(test::BoxAt(0, 0, 0, 10));
  // A fan of 30 edges as the full representation.
  std::vector<Vector3> vertices{{0, 0, 0}};
  std::vector<Edge> edges;
  for (std::uint32_t i = 1; i <= 30; ++i) {
    vertices.push_back({static_cast<float>(i), 20, 0});
    edges.push_back({0, i});
  }
  shape->SetEdges(vertices, edges);

  // The representation first, then the SpeedBrep.
  RecordingDeviceContext full = Paint(DrawMode::Draw, {DetailLevel::kFull, 1});
  ASSERT_EQ(full.Segments().size(), 30u + 12u);
  EXPECT_EQ(full.Segments()[0].to, (platform::Point{1, -20}));
  // Box: only the 12 SpeedBrep edges.
  EXPECT_EQ(Paint(DrawMode::Draw, {DetailLevel::kBox, 1}).Segments().size(),
            12u);
  // Skip 3: edges 0, 3, ... of each (10 + 4).
  EXPECT_EQ(Paint(DrawMode::Draw, {DetailLevel::kSkip, 3}).Segments().size(),
            14u);
  // The object's own level combines: its Box wins over a requested Full.
  shape->SetStaticDetail({DetailLevel::kBox, 1});
  EXPECT_EQ(Paint(DrawMode::Draw, {DetailLevel::kFull, 1}).Segments().size(),
            12u);
}

TEST_F(DrawingTest, DetailRecordsCombineToTheCoarser) {
  struct Case {
    DetailLevel requested, own, expected;
  };
  const Case cases[] = {
      {{DetailLevel::kSkip, 3},
       {DetailLevel::kSkip, 5},
       {DetailLevel::kSkip, 5}},
      {{DetailLevel::kSkip, 5},
       {DetailLevel::kSkip, 3},
       {DetailLevel::kSkip, 5}},
      // Steps compare unsigned: -1 is the largest.
      {{DetailLevel::kSkip, 3},
       {DetailLevel::kSkip, -1},
       {DetailLevel::kSkip, -1}},
      {{DetailLevel::kFull, 1},
       {DetailLevel::kSkip, 3},
       {DetailLevel::kSkip, 3}},
      {{DetailLevel::kBox, 7}, {DetailLevel::kSkip, 3}, {DetailLevel::kBox, 7}},
      // Equal levels keep the requested record, step included.
      {{DetailLevel::kFull, 1},
       {DetailLevel::kFull, 3},
       {DetailLevel::kFull, 1}},
  };
  for (const Case &c : cases)
    EXPECT_EQ(CombineDetail(c.requested, c.own), c.expected);
}

TEST_F(DrawingTest, HiddenObjectsAndHiddenGroupsDrawNothing) {
  TestShape *alone = Add(test::BoxAt(0, 0, 0, 10));
  auto group = std::make_unique<Composite>();
  Composite *composite = Add(std::move(group));
  Add(test::BoxAt(20, 0, 0, 10), composite);
  EXPECT_EQ(Paint(DrawMode::Draw, kStaticDetail).Segments().size(), 24u);
  alone->SetHidden(true);
  EXPECT_EQ(Paint(DrawMode::Draw, kStaticDetail).Segments().size(), 12u);
  composite->SetHidden(true);
  EXPECT_TRUE(Paint(DrawMode::Draw, kStaticDetail).Segments().empty());
  alone->SetHidden(false);
  EXPECT_EQ(Paint(DrawMode::Draw, kStaticDetail).Segments().size(), 12u);
}

TEST_F(DrawingTest, SegmentsWithAnEndOutOfRangeAreLeftOut) {
  TestShape *shape = Add(test::BoxAt(0, 0, 0, 10));
  const std::vector<Vector3> vertices{{0, 0, 0}, {30000, 0, 0}, {5, 5, 0}};
  const std::vector<Edge> edges{{0, 1}, {0, 2}};
  shape->SetEdges(vertices, edges);
  EXPECT_EQ(Paint(DrawMode::Draw, kStaticDetail).Segments().size(), 1u + 12u);
}

} // namespace
} // namespace tav
