/*
 * Gives a file's icon and type from its name alone. Drives and folders take the base provider's
 * icons, and the program's own kinds come from FileKindOf. Any other name uses the MIME type its
 * extension matches, falling back to that type's generic icon and then to the plain file icon.
 */
#include "platform/ui/FileIconsByName.h"

#include <QIcon>
#include <QMimeDatabase>

#include "platform/FileKinds.h"

namespace platform::ui {

namespace {

QMimeType TypeOfName(const QFileInfo& info) {
  // MatchExtension looks only at the name, so the file is never opened to type it.
  return QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
}

}  // namespace

QIcon FileIconsByName::icon(const QFileInfo& info) const {
  if (info.isRoot()) return icon(Drive);
  if (info.isDir()) return icon(Folder);
  if (const FileKind* kind = FileKindOf(info.fileName()))
    return QIcon::fromTheme(kind->iconName.toString(), icon(File));
  const QMimeType type = TypeOfName(info);
  return QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName(), icon(File)));
}

QString FileIconsByName::type(const QFileInfo& info) const {
  // Drives, folders and what is no file are typed without a read.
  if (info.isRoot() || !info.isFile()) return QFileIconProvider::type(info);
  if (const FileKind* kind = FileKindOf(info.fileName())) return kind->typeName.toString();
  const QMimeType type = TypeOfName(info);
  return type.comment().isEmpty() ? type.name() : type.comment();
}

}  // namespace platform::ui
