#include <QImage>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/qt/qt_printer_device_context.h"
#include "platform/safe_write.h"
#include "support/temp_environment.h"
#include "views/ui/print_output.h"
#include "views/ui/svg_device_context.h"
#include "views/ui/view_export.h"

namespace tav {
namespace {

using platform::Point;
using platform::Rgb;

TEST(SvgDeviceContextTest, JoinsLinesOfOnePenIntoOnePath) {
  SvgDeviceContext svg(40, 30, Rgb(255, 255, 255));
  svg.SetViewportOrigin({20, 15});
  svg.SelectPen({platform::PenStyle::Solid, 1, Rgb(255, 0, 0)});
  svg.MoveTo(0, 0);
  svg.LineTo(10, 0);
  svg.LineTo(10, 5); // continues the path
  svg.MoveTo(-5, -5);
  svg.LineTo(-1, -1); // a new start in the same path
  svg.SelectPen({platform::PenStyle::Solid, 2, Rgb(0, 0, 255)});
  svg.MoveTo(0, 0);
  svg.LineTo(1, 1);
  svg.SelectBrush(platform::StockBrush::LightGray);
  const Point triangle[] = {{0, 0}, {4, 0}, {0, 4}};
  svg.Polygon(triangle);
  svg.TextOut(0, 0, "a<b");
  const std::string text = svg.Text();
  EXPECT_NE(text.find("width=\"40\" height=\"30\""), std::string::npos);
  EXPECT_NE(text.find("fill=\"#ffffff\""), std::string::npos);
  EXPECT_NE(text.find("stroke=\"#ff0000\" stroke-width=\"1\" "
                      "stroke-linecap=\"square\" d=\"M20 15L30 15L30 20M15 "
                      "10L19 14\""),
            std::string::npos);
  EXPECT_NE(text.find("stroke=\"#0000ff\" stroke-width=\"2\" "
                      "stroke-linecap=\"square\" d=\"M20 15L21 16\""),
            std::string::npos);
  EXPECT_NE(text.find("<polygon points=\"20,15 24,15 20,19\" "
                      "fill=\"#c0c0c0\""),
            std::string::npos);
  EXPECT_NE(text.find(">a&lt;b</text>"), std::string::npos);
}

TEST(ViewExportTest, FormatFollowsTheExtension) {
  EXPECT_EQ(ExportFormatOf("a/b.PNG"), ViewExportFormat::Png);
  EXPECT_EQ(ExportFormatOf("b.svg"), ViewExportFormat::Svg);
  EXPECT_EQ(ExportFormatOf("b.wmf"), ViewExportFormat::Metafile);
  EXPECT_EQ(ExportFormatOf("png"), ViewExportFormat::Metafile);
}

TEST(PrintFallbackPathTest, BesideTheSceneOrInTheScenesDirectory) {
  const std::filesystem::path scenes = test::MakeTempDirectory();
  EXPECT_EQ(PrintFallbackPath("/home/u/scenes/house.tav", "HOUSE.TAV",
                              scenes.string()),
            std::filesystem::path("/home/u/scenes/HOUSE.pdf"));
  EXPECT_EQ(PrintFallbackPath("", "UNNAMED.TAV", scenes.string()),
            scenes / "UNNAMED.pdf");
  EXPECT_EQ(PrintFallbackPath("", "PLAIN", "/no/such/directory"),
            std::filesystem::current_path() / "PLAIN.pdf");
  std::filesystem::remove_all(scenes);
}

TEST(QtPrinterDeviceContextTest, WritesAOnePagePdf) {
  const std::filesystem::path dir = test::MakeTempDirectory();
  const std::filesystem::path file = dir / "page.pdf";
  auto pdf = platform::qt::QtPrinterDeviceContext::ForPdfFile(file);
  EXPECT_EQ(pdf->OutputFile(), file);
  // A4 at 300 dots per inch, less the margins.
  EXPECT_GT(pdf->DeviceWidth(), 2000);
  EXPECT_GT(pdf->DeviceHeight(), pdf->DeviceWidth());
  EXPECT_LT(pdf->NewFrame(), 1); // no document yet
  ASSERT_EQ(pdf->StartDoc("Printing TAV Viewport"), 1);
  pdf->SetViewportOrigin({pdf->DeviceWidth() / 2, pdf->DeviceHeight() / 2});
  pdf->SelectPen({platform::PenStyle::Solid, 4, Rgb(0, 0, 0)});
  pdf->MoveTo(-100, -100);
  pdf->LineTo(100, 100);
  EXPECT_EQ(pdf->NewFrame(), 1);
  EXPECT_EQ(pdf->EndDoc(), 1);
  std::ifstream in(file, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  EXPECT_EQ(content.str().substr(0, 5), "%PDF-");
  EXPECT_NE(content.str().find("/Title"), std::string::npos);

  // The document is written when it ends: a place that cannot be written
  // and a full disk fail there, and an earlier file stays whole.
  const std::string earlier = content.str();
  const struct {
    std::filesystem::path path;
    std::string reason;
  } failures[] = {{dir / "missing" / "page.pdf", "No such file or directory"},
                  {file, "No space left on device"}};
  for (const auto &failure : failures) {
    platform::ScopedWriteFault full(ENOSPC, 100);
    auto failing =
        platform::qt::QtPrinterDeviceContext::ForPdfFile(failure.path);
    ASSERT_EQ(failing->StartDoc("Printing TAV Viewport"), 1);
    EXPECT_EQ(failing->NewFrame(), 1);
    EXPECT_LT(failing->EndDoc(), 1);
    EXPECT_EQ(failing->Written().reason, failure.reason);
  }
  std::ifstream again(file, std::ios::binary);
  std::stringstream kept;
  kept << again.rdbuf();
  EXPECT_EQ(kept.str(), earlier);
  std::filesystem::remove_all(dir);
}

} // namespace
} // namespace tav
