#pragma once

#include <QPainter>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/printer_device_context.h"
#include "platform/qt/qt_device_context.h"
#include "platform/safe_write.h"

class QBuffer;
class QPagedPaintDevice;

namespace tav::platform::qt {

// A printer page on Qt's printer support: a system printer or a PDF file.
// The page size is the printable area in device pixels. StartDoc opens the
// document, NewFrame ends the page (drawing after it starts the next one)
// and EndDoc closes the document, which sends it to the printer or writes
// the file. Drawing goes through a QtDeviceContext on the page's painter and
// needs an open document; without one it is ignored.
class QtPrinterDeviceContext : public PrinterDeviceContext {
public:
  // The system's default printer; null when none is set up.
  static std::unique_ptr<QtPrinterDeviceContext> ForDefaultPrinter();
  // A one-page PDF document, made in memory and written to path through the
  // safe write when it ends.
  static std::unique_ptr<QtPrinterDeviceContext>
  ForPdfFile(const std::filesystem::path &path);

  explicit QtPrinterDeviceContext(std::unique_ptr<QPagedPaintDevice> device);
  ~QtPrinterDeviceContext() override;

  int StartDoc(std::string_view documentName) override;
  int NewFrame() override;
  int EndDoc() override;

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Polygon(std::span<const Point> points) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void TextOut(int x, int y, std::string_view text) override;
  Pen SelectPen(const Pen &pen) override;
  StockBrush SelectBrush(StockBrush brush) override;
  RasterOp SetRasterOp(RasterOp op) override;
  Point SetViewportOrigin(Point origin) override;
  ColorRef SetTextColor(ColorRef color) override;
  BackgroundMode SetBackgroundMode(BackgroundMode mode) override;
  int DeviceWidth() const override;
  int DeviceHeight() const override;

  // The file a PDF document goes to; empty for a system printer.
  const std::filesystem::path &OutputFile() const { return outputFile_; }
  // How writing the PDF file ended; not written before EndDoc.
  const SafeWriteResult &Written() const { return written_; }

private:
  // The page context, a new page first when the last one was ended; null
  // outside a document.
  QtDeviceContext *Page();

  // The PDF document's bytes; outlives the writer that fills it.
  std::unique_ptr<QBuffer> pdfBytes_;
  std::unique_ptr<QPagedPaintDevice> device_;
  std::filesystem::path outputFile_;
  SafeWriteResult written_;
  QPainter painter_;
  std::unique_ptr<QtDeviceContext> page_;
  bool pageEnded_ = false;
};

} // namespace tav::platform::qt
