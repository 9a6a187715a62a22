#pragma once

#include <QFileIconProvider>

namespace platform::ui {

// The icon and the type a file dialog lists a file with, taken from its name
// alone (its extension), never from its contents: no file is opened to list
// it, so a file whose read never answers (a device's log, a file on a lost
// network share) cannot hold up a dialog and the program with it. The
// program's own kinds (platform/FileKinds.h: case data, affidavit data, PDF)
// are typed by the program's table, any other file by the MIME database's
// type of its extension. Folders and drives take the style's icons.
class FileIconsByName final : public QFileIconProvider {
 public:
  using QFileIconProvider::icon;
  QIcon icon(const QFileInfo& info) const override;
  QString type(const QFileInfo& info) const override;
};

}  // namespace platform::ui
