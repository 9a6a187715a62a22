#pragma once

#include <QString>

#include "platform/document/Document.h"
#include "platform/document/OutputResult.h"

namespace platform {

// Writes the document to a PDF file, one letter page a page, twips mapped one
// to one onto the file's 1440 units to the inch. The file is put in place
// only once every byte of it is known to be written (WriteWholeFile): a failed
// save (a full disk too) leaves no partial file and keeps a file that was
// there before, byte for byte, and its message names the file and the reason.
// A document without pages gives one blank page.
OutputResult SaveDocumentAsPdf(const Document& document, const QString& path);
// The pages `firstPage` to `lastPage` (from 1, within the document) alone.
OutputResult SaveDocumentAsPdf(const Document& document, const QString& path, int firstPage, int lastPage);

}  // namespace platform
