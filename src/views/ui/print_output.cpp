#include "views/ui/print_output.h"

#include <system_error>

#include "platform/qt/qt_printer_device_context.h"

namespace tav {

namespace {

std::unique_ptr<PrinterDeviceContext> QtDefaultPrinter() {
  return platform::qt::QtPrinterDeviceContext::ForDefaultPrinter();
}

DefaultPrinterOpener &Installed() {
  static DefaultPrinterOpener opener = QtDefaultPrinter;
  return opener;
}

} // namespace

std::unique_ptr<PrinterDeviceContext> OpenDefaultPrinter() {
  return Installed()();
}

DefaultPrinterOpener SetDefaultPrinterOpener(DefaultPrinterOpener opener) {
  if (!opener)
    opener = QtDefaultPrinter;
  std::swap(Installed(), opener);
  return opener;
}

std::filesystem::path PrintFallbackPath(std::string_view scenePath,
                                        std::string_view sceneFileName,
                                        std::string_view scenesDirectory) {
  std::filesystem::path name = std::filesystem::path(sceneFileName).stem();
  if (name.empty())
    name = "UNNAMED";
  name += ".pdf";
  std::error_code error;
  if (!scenePath.empty())
    return std::filesystem::path(scenePath).parent_path() / name;
  if (!scenesDirectory.empty() &&
      std::filesystem::is_directory(scenesDirectory, error))
    return std::filesystem::path(scenesDirectory) / name;
  const std::filesystem::path current = std::filesystem::current_path(error);
  return error ? name : current / name;
}

} // namespace tav
