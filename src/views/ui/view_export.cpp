/*
 * Writes a view to a file in the format its extension names and supplies the matching filters for
 * the export dialog. ExportView chooses the path: PNG is drawn into an image and SVG into a
 * recording device context, both at the view's client size over the viewport class background, and
 * everything else goes to ExportMetafile. The image and the SVG share the same DrawInView
 * arguments, so they show the same content.
 */
#include "views/ui/view_export.h"

#include <QString>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "platform/qt/qt_device_context.h"
#include "platform/qt/qt_safe_write.h"
#include "platform/qt/qt_text.h"
#include "platform/window_class.h"
#include "views/draw_scene.h"
#include "views/export_metafile.h"
#include "views/ui/svg_device_context.h"
#include "views/viewport.h"

namespace tav {

namespace {

constexpr std::string_view kViewportClass = "Viewport";

std::optional<platform::ColorRef> ViewportBackground() {
  return platform::StockBrushColor(platform::ClassBackground(kViewportClass));
}

int ClientWidth(const Viewport &view) {
  // At least one pixel, because a QImage with a zero side is a null image that cannot be drawn on.
  return std::max(view.ClientRect().Width(), 1);
}
int ClientHeight(const Viewport &view) {
  return std::max(view.ClientRect().Height(), 1);
}

platform::SafeWriteResult ExportSvg(Viewport &view, BASE3D &root,
                                    const std::filesystem::path &path,
                                    bool drawGrid) {
  SvgDeviceContext svg(ClientWidth(view), ClientHeight(view),
                       ViewportBackground());
  DrawInView(view, root, DrawMode::Draw, 1, kStaticDetail, drawGrid, svg);
  return svg.Save(path);
}

} // namespace

ViewExportFormat ExportFormatOf(const std::filesystem::path &path) {
  std::string extension = path.extension().string();
  // The parameter is unsigned char because std::tolower is undefined for negative values, which a
  // plain char can hold for non-ASCII letters.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  // Only the last extension counts, its dot included: "plan.PNG" gives Png, while "plan.svg.bak"
  // and a name without an extension become metafiles.
  if (extension == ".png")
    return ViewExportFormat::Png;
  if (extension == ".svg")
    return ViewExportFormat::Svg;
  return ViewExportFormat::Metafile;
}

std::vector<platform::FileFilter> ViewExportFilters() {
  // The order is tied to ExportFilterIndex, which returns these positions counted from 1; a filter
  // added or moved here needs the same change there.
  return {{"Windows Metafiles (*.WMF)", "*.wmf"},
          {"PNG Images (*.PNG)", "*.png"},
          {"SVG Drawings (*.SVG)", "*.svg"}};
}

int ExportFilterIndex(ViewExportFormat format) {
  switch (format) {
  case ViewExportFormat::Png:
    return 2;
  case ViewExportFormat::Svg:
    return 3;
  case ViewExportFormat::Metafile:
    break;
  }
  return 1;
}

QImage RenderViewImage(Viewport &view, BASE3D &root, bool drawGrid) {
  QImage image(ClientWidth(view), ClientHeight(view), QImage::Format_RGB32);
  const std::optional<platform::ColorRef> background = ViewportBackground();
  // A new QImage has undefined pixels, so the whole image is filled before anything is drawn;
  // white stands in when the class brush has no colour.
  image.fill(background ? platform::qt::ToQColor(*background)
                        : QColor(Qt::white));
  {
    // The inner block ends the device context before the image is returned, so nothing is still
    // attached to it by then.
    platform::qt::QtDeviceContext dc(image);
    DrawInView(view, root, DrawMode::Draw, 1, kStaticDetail, drawGrid, dc);
  }
  return image;
}

platform::SafeWriteResult ExportView(Viewport &view, BASE3D &root,
                                     const std::filesystem::path &path,
                                     bool drawGrid) {
  switch (ExportFormatOf(path)) {
  case ViewExportFormat::Png:
    return platform::qt::SafeWriteImage(
        path, RenderViewImage(view, root, drawGrid), "PNG");
  case ViewExportFormat::Svg:
    return ExportSvg(view, root, path, drawGrid);
  case ViewExportFormat::Metafile:
    break;
  }
  return ExportMetafile(view, root, path, drawGrid);
}

} // namespace tav
