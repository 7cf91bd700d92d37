/*
 * Exercises drawing through device contexts into images and checks single pixels or whole images
 * afterwards. The window tests let a window paint itself into its own image, then draw over that
 * image through a context obtained outside painting. The device context tests skip the window and
 * draw straight onto a QImage. In most cases the context lives in an inner block or a lambda, so
 * it is gone before the finished image is compared.
 */
#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

#include "platform/qt/buffered_window.h"
#include "platform/qt/qt_device_context.h"
#include "platform/window_class.h"

namespace tav::platform::qt {
namespace {

// Draws a fixed picture when it paints and counts its paints.
class TestWindow : public BufferedWindow {
public:
  explicit TestWindow(std::string className)
      : BufferedWindow(std::move(className)) {
    // The sampled points rely on this size: (40, 30) is the centre, and the line from (20, 20) to
    // (60, 40) fits inside.
    resize(80, 60);
  }
  int paints = 0;

protected:
  void OnPaint(DeviceContext &dc) override {
    ++paints;
    dc.MoveTo(0, 0);
    dc.LineTo(10, 0);
  }
};

QRgb At(const QImage &image, int x, int y) {
  // Forces the alpha byte to opaque, because qRgb() gives alpha 255 and the comparison would
  // otherwise depend on what the image holds there.
  return image.pixel(x, y) | 0xFF000000u;
}

TEST(BufferedWindowTest, PaintingErasesWithTheClassBackgroundFirst) {
  RegisterWindowClass({"Test Viewport", StockBrush::LightGray});
  TestWindow window("Test Viewport");
  window.RedrawNow();
  EXPECT_EQ(window.paints, 1);
  EXPECT_EQ(At(window.Image(), 40, 30), qRgb(192, 192, 192));
  EXPECT_EQ(At(window.Image(), 9, 0), qRgb(0, 0, 0));
  EXPECT_EQ(At(window.Image(), 10, 0), qRgb(192, 192, 192)); // end excluded

  // A new background for the class shows at the next repaint.
  SetClassBackground("Test Viewport", StockBrush::Black);
  window.Invalidate();
  EXPECT_TRUE(window.PaintPending());
  window.RedrawNow();
  EXPECT_EQ(At(window.Image(), 40, 30), qRgb(0, 0, 0));
  EXPECT_FALSE(window.PaintPending());
}

TEST(BufferedWindowTest, ContextsOutsidePaintingDrawOverThePicture) {
  TestWindow window("Test Drawing");
  window.RedrawNow();
  // A separate copy, so that later drawing on the window's image cannot change the reference.
  QImage painted = window.Image().copy();
  {
    auto dc = window.GetDC();
    EXPECT_EQ(dc->DeviceWidth(), 80);
    // Moves logical (0, 0) to pixel (40, 30), so the line from (-20, -10) to (20, 10) runs from
    // pixel (20, 20) to (60, 40).
    dc->SetViewportOrigin({40, 30});
    dc->SelectPen({PenStyle::Solid, 1, Rgb(255, 0, 0)});
    dc->SetRasterOp(RasterOp::Xor);
    dc->MoveTo(-20, -10);
    dc->LineTo(20, 10);
  }
  EXPECT_EQ(window.paints, 1); // drawing did not repaint
  EXPECT_NE(window.Image(), painted);
  // Red XOR white is cyan, at the start; the end point stays untouched.
  EXPECT_EQ(At(window.Image(), 20, 20), qRgb(0, 255, 255));
  EXPECT_EQ(At(window.Image(), 60, 40), qRgb(255, 255, 255));
  {
    // The same line again in XOR: each pixel gets the same value a second time, which cancels the
    // first.
    auto dc = window.GetDC();
    dc->SetViewportOrigin({40, 30});
    dc->SelectPen({PenStyle::Solid, 1, Rgb(255, 0, 0)});
    dc->SetRasterOp(RasterOp::Xor);
    dc->MoveTo(-20, -10);
    dc->LineTo(20, 10);
  }
  EXPECT_EQ(window.Image(), painted);
}

// Every kind of drawing, in XOR, twice: the image is as before.
TEST(QtDeviceContextTest, XorTwiceRestoresEveryKindOfDrawing) {
  QImage image(120, 90, QImage::Format_RGB32);
  for (int y = 0; y < 90; ++y)
    for (int x = 0; x < 120; ++x)
      image.setPixel(x, y, qRgb(x * 2, y * 2, (x * y) & 0xFF));
  const QImage before = image.copy();
  auto draw = [&image] {
    QtDeviceContext dc(image);
    dc.SetRasterOp(RasterOp::Xor);
    dc.SelectPen({PenStyle::Solid, 1, Rgb(40, 200, 90)});
    // Both lines leave the 120 by 90 image, so clipping has to pick the same pixels in both
    // passes.
    dc.MoveTo(-5, 3);
    dc.LineTo(130, 70);
    dc.LineTo(60, -10);
    dc.SelectBrush(StockBrush::Hollow);
    dc.Rectangle(10, 10, 50, 40); // the rubber band
    dc.SelectPen({PenStyle::Solid, 4, Rgb(255, 0, 255)});
    dc.MoveTo(20, 80);
    dc.LineTo(100, 20);
    dc.SelectBrush(StockBrush::Gray);
    Point triangle[] = {{70, 50}, {110, 60}, {80, 85}};
    dc.Polygon(triangle);
    dc.SetTextColor(Rgb(255, 255, 255));
    dc.SetBackgroundMode(BackgroundMode::Transparent);
    dc.TextOut(5, 50, "XOR text");
  };
  draw();
  // Without this check a draw that changed nothing would also pass the comparison below.
  EXPECT_NE(image, before);
  draw();
  EXPECT_EQ(image, before);
}

TEST(QtDeviceContextTest, CopyRectanglesAndPolygonsUseBrushAndPen) {
  QImage image(40, 40, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QtDeviceContext dc(image);
    dc.SelectBrush(StockBrush::LightGray);
    // Right and bottom are excluded: the rectangle covers pixels 5 to 14, and its outline lies on
    // 5 and 14.
    dc.Rectangle(5, 5, 15, 15);
    Point square[] = {{20, 20}, {35, 20}, {35, 35}, {20, 35}};
    dc.Polygon(square);
  }
  EXPECT_EQ(At(image, 5, 5), qRgb(0, 0, 0));         // outline
  EXPECT_EQ(At(image, 14, 14), qRgb(0, 0, 0));       // last outline pixel
  EXPECT_EQ(At(image, 15, 15), qRgb(255, 255, 255)); // outside
  EXPECT_EQ(At(image, 10, 10), qRgb(192, 192, 192)); // fill
  EXPECT_EQ(At(image, 27, 27), qRgb(192, 192, 192));
  EXPECT_EQ(At(image, 20, 27), qRgb(0, 0, 0));
}

} // namespace
} // namespace tav::platform::qt
