#pragma once

#include <QString>
#include <QStringView>

#include <array>

// The kinds of file the program writes and opens, each known by its name's
// suffix, matched without regard to case ("Smith.PVX", "smith.pvx"): the
// suffix a save adds, the filter its dialogs list, the type a file listing
// gives it and the icon it is drawn with. A file is typed by its name alone:
// no file is read to type it.
namespace platform {

struct FileKind {
  QStringView suffix;    // without the dot: "PVX"
  QStringView filter;    // a file dialog's filter (FileRequest::filter)
  QStringView typeName;  // what a file listing's Type column says
  QStringView iconName;  // the desktop theme's icon for it
};

inline constexpr FileKind kCaseDataFile{u"PVX", u"Kelvane_2026 Files|*.PVX;*.pvx", u"Case Data File",
                                        u"x-office-document"};
inline constexpr FileKind kAffidavitDataFile{u"FIN", u"Kelvane 2026 Financial Affidavit|*.FIN;*.fin",
                                             u"Affidavit Data File", u"x-office-document"};
inline constexpr FileKind kPdfFile{u"pdf", u"Portable Document File (PDF)|*.pdf", u"PDF Document", u"application-pdf"};
inline constexpr std::array<const FileKind*, 3> kFileKinds{&kCaseDataFile, &kAffidavitDataFile, &kPdfFile};

// The kind a file of this name is, by its suffix; null for a name of no
// kind of the program's.
const FileKind* FileKindOf(QStringView fileName);

}  // namespace platform
