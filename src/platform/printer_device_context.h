#pragma once

#include <string_view>

#include "platform/device_context.h"

namespace tav {

// A printer page as the print command sees it: a device context whose size
// is the printable area in device pixels (HORZRES x VERTRES), with the print
// escapes of a one-page document. Each escape answers a result below 1 on
// failure.
class PrinterDeviceContext : public platform::DeviceContext {
public:
  virtual int StartDoc(std::string_view documentName) = 0;
  // Ends the page and sends it.
  virtual int NewFrame() = 0;
  virtual int EndDoc() = 0;
};

} // namespace tav
