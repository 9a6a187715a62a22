#include "platform/TextFile.h"

#include <QDir>

#include "platform/WholeFile.h"

namespace platform {

namespace {

// The program's own texts (the user manual, the guidelines) are a few hundred
// kilobytes; a file far larger is not taken in.
constexpr std::int64_t kLargestTextFile = 16 * 1024 * 1024;

}  // namespace

TextFileReading ReadTextFile(const QString& path) {
  TextFileReading reading;
  const QString name = QDir::toNativeSeparators(path);
  const WholeFileReading file = ReadWholeFile(path, kLargestTextFile);
  switch (file.problem) {
    case ReadProblem::None: reading.text = QString::fromUtf8(file.bytes); break;
    case ReadProblem::Missing: reading.error = QStringLiteral("The file %1 was not found.").arg(name); break;
    case ReadProblem::NotAFile: reading.error = QStringLiteral("%1 is %2, not a file.").arg(name, file.reason); break;
    case ReadProblem::TooLarge: reading.error = QStringLiteral("The file %1 is too large to be read.").arg(name); break;
    case ReadProblem::Folder:
    case ReadProblem::Unreadable: reading.error = QStringLiteral("The file %1 could not be read.").arg(name); break;
  }
  return reading;
}

}  // namespace platform
