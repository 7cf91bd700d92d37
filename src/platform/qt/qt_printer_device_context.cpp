/*
 * Prints through one QPainter that stays open on a paged device from StartDoc to EndDoc. The
 * drawing calls go through Page(), which starts a pending new page first, while the state setters
 * reach the page context directly and so start no page. For a PDF the document collects in a
 * memory buffer, and EndDoc writes it to the file only after the painter has ended.
 */
#include "platform/qt/qt_printer_device_context.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/qt/qt_safe_write.h"
#include "platform/qt/qt_text.h"

namespace tav::platform::qt {
namespace {

// Print escapes answer a positive number on success, SP_ERROR (-1) on
// failure.
constexpr int kEscapeDone = 1;
constexpr int kEscapeFailed = -1;

// PDF pages are A4 at this many dots per inch.
constexpr int kPdfResolution = 300;

} // namespace

std::unique_ptr<QtPrinterDeviceContext>
QtPrinterDeviceContext::ForDefaultPrinter() {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull())
    return nullptr;
  return std::make_unique<QtPrinterDeviceContext>(
      std::make_unique<QPrinter>(info, QPrinter::HighResolution));
}

std::unique_ptr<QtPrinterDeviceContext>
QtPrinterDeviceContext::ForPdfFile(const std::filesystem::path &path) {
  // The writer paints into this buffer through a plain pointer. That is why pdfBytes_ is declared
  // before device_: members are destroyed in reverse order, so the writer goes first.
  auto bytes = std::make_unique<QBuffer>();
  bytes->open(QIODevice::WriteOnly);
  auto writer = std::make_unique<QPdfWriter>(bytes.get());
  writer->setResolution(kPdfResolution);
  writer->setPageSize(QPageSize(QPageSize::A4));
  writer->setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
  auto context = std::make_unique<QtPrinterDeviceContext>(std::move(writer));
  context->pdfBytes_ = std::move(bytes);
  context->outputFile_ = path;
  return context;
}

QtPrinterDeviceContext::QtPrinterDeviceContext(
    std::unique_ptr<QPagedPaintDevice> device)
    : device_(std::move(device)) {}

QtPrinterDeviceContext::~QtPrinterDeviceContext() {
  // The page context works on painter_, so it goes before the painter ends. A document still open
  // here is closed, but only EndDoc writes PDF bytes to the file.
  page_.reset();
  if (painter_.isActive())
    painter_.end();
}

int QtPrinterDeviceContext::StartDoc(std::string_view documentName) {
  if (!device_ || painter_.isActive())
    return kEscapeFailed;
  if (auto *printer = dynamic_cast<QPrinter *>(device_.get()))
    printer->setDocName(ToQString(documentName));
  else if (auto *writer = dynamic_cast<QPdfWriter *>(device_.get()))
    writer->setTitle(ToQString(documentName));
  if (!painter_.begin(device_.get()))
    return kEscapeFailed;
  page_ = std::make_unique<QtDeviceContext>(painter_, device_->width(),
                                            device_->height());
  pageEnded_ = false;
  return kEscapeDone;
}

int QtPrinterDeviceContext::NewFrame() {
  if (!page_)
    return kEscapeFailed;
  // Only a mark is set, so a document that ends right after NewFrame gets no empty last page, and
  // two NewFrame calls in a row still start one page.
  pageEnded_ = true;
  return kEscapeDone;
}

int QtPrinterDeviceContext::EndDoc() {
  if (!painter_.isActive())
    return kEscapeFailed;
  page_.reset();
  if (!painter_.end())
    return kEscapeFailed;
  if (pdfBytes_) {
    // Ending the painter above completes the PDF in the buffer, so the bytes may be taken only
    // now.
    written_ = SafeWrite(outputFile_, pdfBytes_->data());
    if (!written_)
      return kEscapeFailed;
  }
  return kEscapeDone;
}

QtDeviceContext *QtPrinterDeviceContext::Page() {
  if (page_ && pageEnded_) {
    // The page context keeps its pen and origin across the new page.
    device_->newPage();
    pageEnded_ = false;
  }
  return page_.get();
}

void QtPrinterDeviceContext::MoveTo(int x, int y) {
  if (QtDeviceContext *page = Page())
    page->MoveTo(x, y);
}

void QtPrinterDeviceContext::LineTo(int x, int y) {
  if (QtDeviceContext *page = Page())
    page->LineTo(x, y);
}

void QtPrinterDeviceContext::Polygon(std::span<const Point> points) {
  if (QtDeviceContext *page = Page())
    page->Polygon(points);
}

void QtPrinterDeviceContext::Rectangle(int left, int top, int right,
                                       int bottom) {
  if (QtDeviceContext *page = Page())
    page->Rectangle(left, top, right, bottom);
}

void QtPrinterDeviceContext::TextOut(int x, int y, std::string_view text) {
  if (QtDeviceContext *page = Page())
    page->TextOut(x, y, text);
}

Pen QtPrinterDeviceContext::SelectPen(const Pen &pen) {
  // Without an open document this and the setters below answer a fixed default and keep nothing,
  // so a pen selected before StartDoc is not carried into the page.
  return page_ ? page_->SelectPen(pen) : Pen{};
}

StockBrush QtPrinterDeviceContext::SelectBrush(StockBrush brush) {
  return page_ ? page_->SelectBrush(brush) : StockBrush::White;
}

RasterOp QtPrinterDeviceContext::SetRasterOp(RasterOp op) {
  return page_ ? page_->SetRasterOp(op) : RasterOp::Copy;
}

Point QtPrinterDeviceContext::SetViewportOrigin(Point origin) {
  return page_ ? page_->SetViewportOrigin(origin) : Point{};
}

ColorRef QtPrinterDeviceContext::SetTextColor(ColorRef color) {
  return page_ ? page_->SetTextColor(color) : Rgb(0, 0, 0);
}

BackgroundMode QtPrinterDeviceContext::SetBackgroundMode(BackgroundMode mode) {
  return page_ ? page_->SetBackgroundMode(mode) : BackgroundMode::Opaque;
}

int QtPrinterDeviceContext::DeviceWidth() const {
  return device_ ? device_->width() : 0;
}

int QtPrinterDeviceContext::DeviceHeight() const {
  return device_ ? device_->height() : 0;
}

} // namespace tav::platform::qt
