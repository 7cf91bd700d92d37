#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

namespace tav {

class PrinterDeviceContext;

// Opens the system's default printer; null when none is set up.
using DefaultPrinterOpener =
    std::function<std::unique_ptr<PrinterDeviceContext>()>;

// The default printer through the installed opener (Qt's printer support
// unless another was installed).
std::unique_ptr<PrinterDeviceContext> OpenDefaultPrinter();

// Installs an opener and returns the previous; null installs Qt's.
DefaultPrinterOpener SetDefaultPrinterOpener(DefaultPrinterOpener opener);

// Installs an opener for its lifetime. For tests.
class ScopedDefaultPrinter {
public:
  explicit ScopedDefaultPrinter(DefaultPrinterOpener opener)
      : previous_(SetDefaultPrinterOpener(std::move(opener))) {}
  ~ScopedDefaultPrinter() { SetDefaultPrinterOpener(std::move(previous_)); }
  ScopedDefaultPrinter(const ScopedDefaultPrinter &) = delete;
  ScopedDefaultPrinter &operator=(const ScopedDefaultPrinter &) = delete;

private:
  DefaultPrinterOpener previous_;
};

// Where a print goes as a PDF file when there is no printer: next to the
// scene file (scenePath, the full path of the last opened or saved scene),
// or in the scenes directory (else the current directory) for a scene that
// was never saved, named after the scene with the extension "pdf".
std::filesystem::path PrintFallbackPath(std::string_view scenePath,
                                        std::string_view sceneFileName,
                                        std::string_view scenesDirectory);

} // namespace tav
