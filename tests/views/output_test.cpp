#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/message_box.h"
#include "platform/printer_device_context.h"
#include "platform/recording_device_context.h"
#include "platform/wmf_svg.h"
#include "scene/object_selection.h"
#include "scene/world.h"
#include "support/temp_environment.h"
#include "views/camera_view.h"
#include "views/draw_scene.h"
#include "views/export_metafile.h"
#include "views/fake_camera.h"
#include "views/hidden_surface.h"
#include "views/parallel_views.h"
#include "views/print_view.h"
#include "views/test_shapes.h"
#include "views/view_fixture.h"

namespace tav {
namespace {

using platform::Point;
using platform::RecordingDeviceContext;
using test::TestShape;

// A printer page that records what is drawn on it and answers the escapes
// as told.
class FakePrinter : public PrinterDeviceContext {
public:
  FakePrinter(int width, int height) : page(width, height) {}

  int StartDoc(std::string_view name) override {
    escapes.push_back("StartDoc " + std::string(name));
    return startDocResult;
  }
  int NewFrame() override {
    escapes.push_back("NewFrame");
    return newFrameResult;
  }
  int EndDoc() override {
    escapes.push_back("EndDoc");
    return 1;
  }

  void MoveTo(int x, int y) override { page.MoveTo(x, y); }
  void LineTo(int x, int y) override { page.LineTo(x, y); }
  void Polygon(std::span<const Point> points) override { page.Polygon(points); }
  void Rectangle(int l, int t, int r, int b) override {
    page.Rectangle(l, t, r, b);
  }
  void TextOut(int x, int y, std::string_view text) override {
    page.TextOut(x, y, text);
  }
  platform::Pen SelectPen(const platform::Pen &pen) override {
    return page.SelectPen(pen);
  }
  platform::StockBrush SelectBrush(platform::StockBrush brush) override {
    return page.SelectBrush(brush);
  }
  platform::RasterOp SetRasterOp(platform::RasterOp op) override {
    return page.SetRasterOp(op);
  }
  Point SetViewportOrigin(Point origin) override {
    return page.SetViewportOrigin(origin);
  }
  platform::ColorRef SetTextColor(platform::ColorRef color) override {
    return page.SetTextColor(color);
  }
  platform::BackgroundMode
  SetBackgroundMode(platform::BackgroundMode mode) override {
    return page.SetBackgroundMode(mode);
  }
  int DeviceWidth() const override { return page.DeviceWidth(); }
  int DeviceHeight() const override { return page.DeviceHeight(); }

  RecordingDeviceContext page;
  std::vector<std::string> escapes;
  int startDocResult = 1;
  int newFrameResult = 1;
};

class OutputTest : public test::ViewTest {
protected:
  template <typename T> T *Add(std::unique_ptr<T> object) {
    T *raw = object.release();
    world_.Link(raw);
    return raw;
  }

  World world_;
};

// One triangle parallel to the XY plane at depth z, its corners offset by
// dx so that the painted polygons tell the triangles apart.
TestShape *AddTriangleAt(World &world, float z, float dx) {
  auto shape = test::BoxAt(0, 0, 0);
  shape->SetTriangles({{dx, 0, z}, {dx + 10, 0, z}, {dx, 10, z}}, {{0, 1, 2}});
  TestShape *raw = shape.release();
  world.Link(raw);
  return raw;
}

TEST_F(OutputTest, HiddenSurfacePaintsFarToNearInLightGrey) {
  FrontView view; // depth is z
  view.SetClientRect({0, 0, 200, 100});
  AddTriangleAt(world_, 1, 0);
  AddTriangleAt(world_, 5, 100);
  AddTriangleAt(world_, 3, 200);
  // Two triangles of one object at equal depth are both drawn; the walk
  // runs backwards through the sorted order, so the later one comes first.
  TestShape *pair = AddTriangleAt(world_, 2, 300);
  pair->SetTriangles({{300, 0, 2}, {310, 0, 2}, {300, 10, 2}, {305, 5, 2}},
                     {{0, 1, 2}, {1, 3, 2}});
  RecordingDeviceContext dc;
  ASSERT_TRUE(PaintHiddenSurface(view, world_, dc));
  EXPECT_EQ(dc.Calls(),
            (std::vector<std::string>{
                "Origin 100 50", "Brush 1", "Polygon 100 0 110 0 100 -10",
                "Polygon 200 0 210 0 200 -10", "Polygon 310 0 305 -5 300 -10",
                "Polygon 300 0 310 0 300 -10", "Polygon 0 0 10 0 0 -10",
                "Brush 0", "Origin 0 0"}));
}

// A picture large enough to be gathered on several threads: the order and
// the points are those of the plain rule (projected corners truncated, the
// centroid's depth, farthest first, equal depths latest first), triangles
// with a corner that cannot be drawn or outside the vertices left out.
TEST_F(OutputTest, ALargeHiddenSurfacePictureFollowsThePlainRule) {
  FrontView view;
  view.SetClientRect({0, 0, 800, 600});
  std::mt19937 random(41);
  std::uniform_real_distribution<float> at(-300.0f, 300.0f);
  std::uniform_int_distribution<int> depth(0, 40); // many equal depths
  std::vector<Vector3> vertices;
  for (int i = 0; i < 60000; ++i)
    vertices.push_back(
        {at(random), at(random), static_cast<float>(depth(random))});
  vertices[77] = {1e30f, 0, 0}; // cannot be drawn
  std::vector<Triangle> triangles;
  std::uniform_int_distribution<std::uint32_t> corner(0, 59999);
  for (int i = 0; i < 150000; ++i)
    triangles.push_back({corner(random), corner(random), corner(random)});
  triangles[5] = {77, 1, 2};
  triangles[6] = {1, 60000, 2}; // outside the vertices
  TestShape *shape = AddTriangleAt(world_, 0, 0);
  shape->SetTriangles(vertices, triangles);

  std::vector<Vector3> projected = vertices;
  std::vector<ViewPoint> points(vertices.size());
  std::vector<std::uint8_t> flags(vertices.size());
  view.ProjectPoints(projected.data(), points.data(), flags.data(),
                     static_cast<std::uint32_t>(vertices.size()), true);
  std::vector<std::pair<float, std::size_t>> order;
  for (std::size_t i = 0; i < triangles.size(); ++i) {
    const Triangle &t = triangles[i];
    if (t.a >= vertices.size() || t.b >= vertices.size() ||
        t.c >= vertices.size() || flags[t.a] || flags[t.b] || flags[t.c])
      continue;
    order.emplace_back(
        static_cast<float>(
            (double{projected[t.a].z} + projected[t.b].z + projected[t.c].z) /
            3.0),
        i);
  }
  std::stable_sort(
      order.begin(), order.end(),
      [](const auto &a, const auto &b) { return a.first < b.first; });
  const auto device = [&](std::uint32_t v) {
    return Point{static_cast<int>(points[v].x), static_cast<int>(-points[v].y)};
  };
  std::vector<std::array<Point, 3>> expected;
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    const Triangle &t = triangles[it->second];
    expected.push_back({device(t.a), device(t.b), device(t.c)});
  }

  const std::optional<HiddenSurfacePicture> picture =
      CollectHiddenSurface(view, world_);
  ASSERT_TRUE(picture);
  EXPECT_LE(expected.size(), triangles.size() - 2);
  EXPECT_TRUE(picture->triangles == expected);
}

TEST_F(OutputTest, HiddenSurfaceLeavesOutTrianglesBehindTheCamera) {
  // The camera at z = -10 looking along +z; one triangle has a corner
  // behind it.
  test::FakeCamera camera(
      Matrix4::FromRows({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, -10}));
  CameraView view(&camera);
  view.SetClientRect({0, 0, 200, 200});
  AddTriangleAt(world_, 0, 0);
  TestShape *straddling = AddTriangleAt(world_, 0, 0);
  straddling->SetTriangles({{0, 0, 0}, {1, 0, 0}, {0, 1, -20}}, {{0, 1, 2}});
  RecordingDeviceContext dc;
  ASSERT_TRUE(PaintHiddenSurface(view, world_, dc));
  std::size_t polygons = 0;
  for (const std::string &call : dc.Calls())
    polygons += call.starts_with("Polygon");
  EXPECT_EQ(polygons, 1u);
  // (10, 10, 0) is 10 in front of the eye: 97 pixels per unit of x / z.
  EXPECT_NE(
      std::find(dc.Calls().begin(), dc.Calls().end(), "Polygon 0 0 97 0 0 -97"),
      dc.Calls().end());
}

TEST_F(OutputTest, HiddenSurfaceOfAnEmptySceneOrHiddenObjectsPaintsNothing) {
  FrontView view;
  RecordingDeviceContext dc;
  ASSERT_TRUE(PaintHiddenSurface(view, world_, dc));
  TestShape *hidden = AddTriangleAt(world_, 1, 0);
  hidden->SetHidden(true);
  ASSERT_TRUE(PaintHiddenSurface(view, world_, dc));
  for (const std::string &call : dc.Calls())
    EXPECT_FALSE(call.starts_with("Polygon")) << call;
}

TEST_F(OutputTest, HiddenSurfaceFailureIsReportedInAnErrorBox) {
  platform::ScopedMessageBoxRecorder boxes;
  ReportHiddenSurfaceFailure();
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].text,
            "Unable to perform painters algoritm, out of memory ?");
  EXPECT_EQ(boxes.Records()[0].caption, "Error");
  EXPECT_EQ(boxes.Records()[0].Buttons(), platform::MbOk);
}

TEST_F(OutputTest, PrintingScalesTheViewToThePageAndRestoresTheZoom) {
  Add(test::BoxAt(0, 0, 0, 10));
  FrontView view;
  view.SetClientRect({0, 0, 400, 300});
  view.Pan(&world_, {5, 0});
  world_.Draw(view, kStaticDetail);
  FakePrinter printer(2400, 3000);
  ASSERT_TRUE(PrintView(view, world_, world_, DrawMode::Draw, 4, kStaticDetail,
                        false, printer));
  EXPECT_EQ(printer.escapes,
            (std::vector<std::string>{"StartDoc Printing TAV Viewport",
                                      "NewFrame", "EndDoc"}));
  // The smaller of 2400 / 400 and 3000 / 300: 6. The box corner (10, 10)
  // with the pan of 5 lands at (90, -60) from the page centre (1200, 1500).
  EXPECT_EQ(printer.page.Calls().front(), "Origin 1200 1500");
  ASSERT_EQ(printer.page.Segments().size(), 12u);
  bool cornerSeen = false;
  for (const auto &s : printer.page.Segments()) {
    EXPECT_EQ(s.pen.width, 4);
    cornerSeen |= s.to == Point{90, -60} || s.from == Point{90, -60};
  }
  EXPECT_TRUE(cornerSeen);
  EXPECT_FLOAT_EQ(view.GetZoom(), 1.0f);
  EXPECT_FLOAT_EQ(view.GetPan().x, 5.0f);
  EXPECT_EQ(view.hdc, nullptr);
  // The cached picture of the window is back at its own scale.
  RecordingDeviceContext screen;
  DrawInView(view, world_, DrawMode::Draw, 1, kStaticDetail, false, screen);
  bool screenCorner = false;
  for (const auto &s : screen.Segments())
    screenCorner |= s.to == Point{15, -10} || s.from == Point{15, -10};
  EXPECT_TRUE(screenCorner);
}

TEST_F(OutputTest, PrintingStopsWhenAnEscapeFails) {
  Add(test::BoxAt(0, 0, 0, 10));
  FrontView view;
  view.SetClientRect({0, 0, 400, 300});
  FakePrinter refusing(2400, 3000);
  refusing.startDocResult = 0;
  EXPECT_FALSE(PrintView(view, world_, world_, DrawMode::Draw, 4, kStaticDetail,
                         false, refusing));
  EXPECT_TRUE(refusing.page.Calls().empty());
  FakePrinter failingPage(2400, 3000);
  failingPage.newFrameResult = -1;
  EXPECT_FALSE(PrintView(view, world_, world_, DrawMode::Draw, 4, kStaticDetail,
                         false, failingPage));
  EXPECT_EQ(failingPage.escapes.back(), "NewFrame");
  // A view that has no size yet prints nothing.
  FrontView unsized;
  FakePrinter printer(2400, 3000);
  EXPECT_FALSE(PrintView(unsized, world_, world_, DrawMode::Draw, 4,
                         kStaticDetail, false, printer));
  EXPECT_TRUE(printer.escapes.empty());
}

TEST_F(OutputTest, PrintAndMetafileQuestionsDependOnTheSelection) {
  platform::ScopedMessageBoxRecorder boxes;
  boxes.Answer(platform::IdCancel);
  EXPECT_EQ(AskPrintScope(nullptr, nullptr), DrawingScope::Cancelled);
  EXPECT_EQ(boxes.Records().back().text, "Print this viewport ?");
  EXPECT_EQ(boxes.Records().back().caption, "Print");
  EXPECT_EQ(boxes.Records().back().Buttons(), platform::MbOkCancel);
  EXPECT_EQ(boxes.Records().back().Icon(), platform::MbIconQuestion);
  EXPECT_EQ(AskPrintScope(nullptr, nullptr), DrawingScope::WholeScene);

  ObjectSelection selection;
  EXPECT_EQ(AskPrintScope(nullptr, &selection), DrawingScope::WholeScene);
  EXPECT_EQ(AskMetafileScope(nullptr, &selection), DrawingScope::WholeScene);
  EXPECT_EQ(boxes.Records().size(), 2u);

  TestShape *shape = Add(test::BoxAt(0, 0, 0));
  selection.Select(shape);
  boxes.Answer(platform::IdYes);
  EXPECT_EQ(AskPrintScope(nullptr, &selection), DrawingScope::Selection);
  EXPECT_EQ(boxes.Records().back().text, "Print only selected objects ?");
  EXPECT_EQ(boxes.Records().back().Buttons(), platform::MbYesNoCancel);
  boxes.Answer(platform::IdNo);
  EXPECT_EQ(AskMetafileScope(nullptr, &selection), DrawingScope::WholeScene);
  EXPECT_EQ(boxes.Records().back().text, "Export only selected objects ?");
  EXPECT_EQ(boxes.Records().back().caption, "To Windows MetaFile");
  boxes.Answer(platform::IdCancel);
  EXPECT_EQ(AskMetafileScope(nullptr, &selection), DrawingScope::Cancelled);
  selection.ClearSelection();
}

TEST_F(OutputTest, MetafileNameFollowsTheSceneName) {
  const std::pair<const char *, const char *> cases[] = {
      {"UNNAMED.TAV", "UNNAMED.wmf"},
      {"scene", "scene.wmf"},
      {"eightchr", "eightchr.wmf"},
      {"ninechars", "error.wmf"},
      {"thirteen.chrs", "thirteen.wmf"},
      {"fourteen.chars", "error.wmf"},
      {"a.b.TAV", "a.b.wmf"},
  };
  for (const auto &[scene, proposed] : cases)
    EXPECT_EQ(ProposedMetafileName(scene), proposed) << scene;
}

TEST_F(OutputTest, MetafileHoldsTheGridAndTheObjectsForOtherPrograms) {
  settings().GridExtent = 10;
  settings().GridSpacing = 2;
  Add(test::BoxAt(0, 0, 0, 10));
  TopView view;
  view.SetClientRect({0, 0, 400, 300});
  world_.Draw(view, kStaticDetail);
  const std::filesystem::path dir = test::MakeTempDirectory();
  ASSERT_TRUE(ExportMetafile(view, world_, dir / "view.wmf", true));
  EXPECT_EQ(view.hdc, nullptr);
  EXPECT_FALSE(
      ExportMetafile(view, world_, dir / "missing" / "view.wmf", true));

  const test::SvgConversion svg = test::ConvertWithWmf2Svg(dir / "view.wmf");
  std::filesystem::remove_all(dir);
  if (!svg.skipReason.empty())
    GTEST_SKIP() << svg.skipReason;
  ASSERT_EQ(svg.error, "");
  // 10 grid lines each way and the 12 box edges, of which the top view
  // shows 4 on top of 4 others and 4 as points.
  EXPECT_EQ(test::CountElements(svg.svg, "<line"), 20u + 12u);
  EXPECT_EQ(test::CountElements(svg.svg, "<polygon"), 0u);
}

} // namespace
} // namespace tav
