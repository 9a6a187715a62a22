/*
 * Types a file name by the text after its last dot, compared case-insensitively with each entry of
 * kFileKinds in order.
 */
#include "platform/FileKinds.h"

namespace platform {

const FileKind* FileKindOf(QStringView fileName) {
  const qsizetype dot = fileName.lastIndexOf(u'.');
  if (dot < 0) return nullptr;
  const QStringView suffix = fileName.mid(dot + 1);
  for (const FileKind* kind : kFileKinds)
    if (suffix.compare(kind->suffix, Qt::CaseInsensitive) == 0) return kind;
  return nullptr;
}

}  // namespace platform
