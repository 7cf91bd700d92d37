#pragma once

#include <QImage>

#include <filesystem>
#include <vector>

#include "platform/file_dialog.h"
#include "platform/safe_write.h"

namespace tav {

class BASE3D;
class Viewport;

// What a view is exported as, told by the file's extension.
enum class ViewExportFormat { Metafile, Png, Svg };

// ".png" and ".svg" (in any case) give those formats; every other name a
// metafile.
ViewExportFormat ExportFormatOf(const std::filesystem::path &path);

// The file types of the export dialog: "Windows Metafiles (*.WMF)", "PNG
// Images (*.PNG)" and "SVG Drawings (*.SVG)", in this order.
std::vector<platform::FileFilter> ViewExportFilters();
// The dialog's filter index (counted from 1) of a format.
int ExportFilterIndex(ViewExportFormat format);

// The view as it looks on screen: an image of its client size in the
// viewport background, the grid when asked for, then the objects under root
// in their colours at the static detail.
QImage RenderViewImage(Viewport &view, BASE3D &root, bool drawGrid);

// Writes the view in the format of the file's extension: a metafile in view
// coordinates centred on (0, 0), or a PNG image or SVG picture of the view
// as it looks on screen, through the safe write.
platform::SafeWriteResult ExportView(Viewport &view, BASE3D &root,
                                     const std::filesystem::path &path,
                                     bool drawGrid);

} // namespace tav
