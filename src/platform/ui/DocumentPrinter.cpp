/*
 * Prints a Document on a QPrinter and reports failure as an OutputResult message. File output goes
 * to SaveDocumentAsPdf. Device output paints each page in the range with QPainter and PaintPage,
 * switching orientation before each new page. The PrinterChoice overloads build a high-resolution
 * QPrinter, apply the choice with UseChosenPrinter and call the QPrinter versions. PrinterSetupFor
 * reports the resolution and the minimum margins in twips.
 */
#include "platform/ui/DocumentPrinter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinterInfo>

#include <algorithm>

#include "platform/document/PageRenderer.h"
#include "platform/document/PdfWriter.h"

namespace platform {

namespace {

QPageLayout::Orientation QtOrientation(const Page& page) {
  return page.orientation() == PageOrientation::Landscape ? QPageLayout::Landscape
                                                          : QPageLayout::Portrait;
}

bool PrinterIsThere(const QPrinter& printer) {
  // A PDF printer needs only a file name; a device printer must be valid and the system must know
  // a printer.
  if (printer.outputFormat() == QPrinter::PdfFormat) return !printer.outputFileName().isEmpty();
  return printer.isValid() && PrinterAvailable();
}

QString PrinterFailure(const QPrinter& printer) {
  return QStringLiteral("The document could not be printed on \"%1\".").arg(printer.printerName());
}

}  // namespace

bool PrinterAvailable() { return !QPrinterInfo::availablePrinters().isEmpty(); }

PrinterSetup PrinterSetupFor(const QPrinter& printer) {
  QPageLayout layout = printer.pageLayout();
  // Portrait and points are set first, so the margins are the portrait edges in points before
  // conversion to twips.
  layout.setOrientation(QPageLayout::Portrait);
  layout.setUnits(QPageLayout::Point);
  const QMarginsF points = layout.minimumMargins();
  PrinterSetup setup;
  setup.printQuality = printer.resolution();
  setup.unprintable = points * kTwipsPerPoint;
  return setup;
}

OutputResult PrintDocument(const Document& document, QPrinter& printer) {
  if (!PrinterIsThere(printer)) return {QString::fromUtf8(kNoPrinterMessage)};

  int first = 1;
  int last = document.pageCount();
  // The range is used only when a page range was chosen with a positive start. With 5 pages, 2 to
  // 9 prints 2 to 5; a start of 7 prints nothing.
  if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    first = std::max(first, printer.fromPage());
    if (printer.toPage() > 0) last = std::min(last, printer.toPage());
  }
  // An empty range prints nothing and reports no message.
  if (first > last) return {};
  // Printing to a file is a PDF file saved as every file of the program is:
  // it replaces an earlier file only once it is whole.
  if (printer.outputFormat() == QPrinter::PdfFormat)
    return SaveDocumentAsPdf(document, printer.outputFileName(), first, last);

  // Full-page mode puts the painter's origin at the paper corner rather than the printable area.
  printer.setFullPage(true);
  printer.setPageSize(QPageSize(QPageSize::Letter));
  // The first page's orientation must be set before begin; later pages set theirs before newPage.
  printer.setPageOrientation(QtOrientation(document.pages[static_cast<std::size_t>(first - 1)]));
  QPainter painter;
  if (!painter.begin(&printer)) return {PrinterFailure(printer)};
  // Device pixels per twip, which PaintPage uses to scale twip coordinates.
  const double scale = printer.resolution() / kTwipsPerInch;
  bool ok = true;
  // Stops at the first newPage that fails.
  for (int p = first; p <= last && ok; ++p) {
    const Page& page = document.pages[static_cast<std::size_t>(p - 1)];
    if (p > first) {
      printer.setPageOrientation(QtOrientation(page));
      ok = printer.newPage();
    }
    if (ok) PaintPage(painter, page, scale);
  }
  // end is always called, and its failure also counts.
  ok = painter.end() && ok;
  if (!ok || printer.printerState() == QPrinter::Error) return {PrinterFailure(printer)};
  return {};
}

void UseChosenPrinter(QPrinter& printer, const PrinterChoice& choice) {
  // An output file takes precedence over a printer name; with neither set, the default printer
  // stays.
  if (!choice.outputFile.isEmpty()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(choice.outputFile);
  } else if (!choice.printerName.isEmpty()) {
    printer.setPrinterName(choice.printerName);
  }
  if (!choice.allPages) {
    printer.setPrintRange(QPrinter::PageRange);
    // The range is stored as given; PrintDocument clamps it to the document.
    printer.setFromTo(choice.fromPage, choice.toPage);
  }
  // Zero or negative copies become one.
  printer.setCopyCount(std::max<int>(1, choice.copies));
}

PrinterSetup PrinterSetupFor(const PrinterChoice& choice) {
  QPrinter printer(QPrinter::HighResolution);
  UseChosenPrinter(printer, choice);
  return PrinterSetupFor(printer);
}

OutputResult PrintDocument(const Document& document, const PrinterChoice& choice) {
  QPrinter printer(QPrinter::HighResolution);
  UseChosenPrinter(printer, choice);
  return PrintDocument(document, printer);
}

}  // namespace platform
