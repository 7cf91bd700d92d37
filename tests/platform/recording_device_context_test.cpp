/*
 * Runs one sequence of drawing calls through a recording context and checks three results: the old
 * values that setters return, the text line logged for each call, and the line segments kept with
 * the pen and raster operation in force.
 */
#include <gtest/gtest.h>

#include "platform/recording_device_context.h"

namespace tav::platform {
namespace {

TEST(RecordingDeviceContextTest, KeepsCallsInOrderAndLinesWithTheirPen) {
  RecordingDeviceContext dc(800, 600);
  Pen red{PenStyle::Solid, 2, Rgb(255, 0, 0)};
  Pen previous = dc.SelectPen(red);
  EXPECT_EQ(previous, Pen{});
  EXPECT_EQ(dc.SetRasterOp(RasterOp::Xor), RasterOp::Copy);
  EXPECT_EQ(dc.SetViewportOrigin({400, 300}), (Point{0, 0}));
  dc.SelectBrush(StockBrush::LightGray);
  dc.MoveTo(1, 2);
  dc.LineTo(3, 4);
  dc.LineTo(5, 6);
  Point triangle[] = {{0, 0}, {10, 0}, {10, 10}};
  dc.Polygon(triangle);
  dc.Rectangle(0, 0, 5, 5);
  dc.TextOut(3, 4, "hello");
  EXPECT_EQ(dc.SetTextColor(Rgb(75, 75, 90)), Rgb(0, 0, 0));
  EXPECT_EQ(dc.SetBackgroundMode(BackgroundMode::Transparent),
            BackgroundMode::Opaque);

  EXPECT_EQ(dc.Calls(),
            (std::vector<std::string>{
                "Pen solid 2 #ff0000", "Rop xor", "Origin 400 300", "Brush 1",
                "MoveTo 1 2", "LineTo 3 4", "LineTo 5 6",
                "Polygon 0 0 10 0 10 10", "Rectangle 0 0 5 5", "Text 3 4 hello",
                "TextColor #4b4b5a", "BkMode transparent"}));
  // Two LineTo calls make two segments; the polygon and the rectangle add none. The second starts
  // at 3 4, where the first ended, and its points are not shifted by the origin 400 300.
  ASSERT_EQ(dc.Segments().size(), 2u);
  EXPECT_EQ(dc.Segments()[1].from, (Point{3, 4}));
  EXPECT_EQ(dc.Segments()[1].to, (Point{5, 6}));
  EXPECT_EQ(dc.Segments()[1].pen, red);
  EXPECT_EQ(dc.Segments()[1].op, RasterOp::Xor);
  EXPECT_EQ(dc.DeviceWidth(), 800);
  EXPECT_EQ(dc.DeviceHeight(), 600);
}

} // namespace
} // namespace tav::platform
