/*
 * Draws document pages with QPdfWriter into an in-memory buffer, one Letter page per document page
 * in that page's orientation, then hands the bytes to WriteWholeFile and turns any failure into a
 * message naming the file.
 */
#include "platform/document/PdfWriter.h"

#include <QBuffer>
#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

#include "platform/WholeFile.h"
#include "platform/document/PageRenderer.h"

namespace platform {

namespace {

QPageLayout LetterLayout(PageOrientation orientation) {
  return QPageLayout(QPageSize(QPageSize::Letter),
                     orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                               : QPageLayout::Portrait,
                     QMarginsF());
}

QString Failure(const QString& path, const QString& reason) {
  return QStringLiteral("The PDF file \"%1\" could not be saved: %2. Any earlier file of that name is unchanged.")
      .arg(QDir::toNativeSeparators(path), reason);
}

}  // namespace

OutputResult SaveDocumentAsPdf(const Document& document, const QString& path) {
  // The max keeps the range at least 1 to 1, so a document without pages still yields one blank
  // portrait page.
  return SaveDocumentAsPdf(document, path, 1, std::max(1, document.pageCount()));
}

OutputResult SaveDocumentAsPdf(const Document& document, const QString& path, int firstPage, int lastPage) {
  // The file is made in memory first, so that it is written to the disk in
  // one checked step.
  QBuffer file;
  file.open(QIODevice::WriteOnly);
  bool drawn = true;
  {
    // Out-of-range numbers give nullptr, which ends the page loop early: pages 3 to 9 of a 5-page
    // document print 3, 4 and 5.
    const auto pageAt = [&](int number) -> const Page* {
      return number >= 1 && number <= document.pageCount() ? &document.pages[static_cast<std::size_t>(number - 1)]
                                                           : nullptr;
    };
    QPdfWriter writer(&file);
    writer.setResolution(static_cast<int>(kTwipsPerInch));
    const Page* first = pageAt(firstPage);
    writer.setPageLayout(LetterLayout(first ? first->orientation() : PageOrientation::Portrait));
    QPainter painter;
    if (!painter.begin(&writer)) {
      drawn = false;
    } else {
      for (int number = firstPage; number <= lastPage && drawn; ++number) {
        const Page* page = pageAt(number);
        if (!page) break;
        // The first page uses the layout set before painting began; each later one sets its own
        // orientation before newPage so the new page takes it.
        if (number > firstPage) {
          writer.setPageLayout(LetterLayout(page->orientation()));
          drawn = writer.newPage();
        }
        if (drawn) PaintPage(painter, *page, 1.0);
      }
      // end is called even after a failed newPage, and either failure marks the drawing as failed.
      drawn = painter.end() && drawn;
    }
  }
  // The writer's scope has closed by here; nothing reaches the disk unless every page was drawn.
  if (!drawn) return {Failure(path, QStringLiteral("the pages could not be drawn"))};
  const QString failure = WriteWholeFile(path, file.data());
  if (!failure.isEmpty()) return {Failure(path, failure)};
  return {};
}

}  // namespace platform
