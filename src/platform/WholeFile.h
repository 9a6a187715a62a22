#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// Files read and written whole: the one way the program takes in a file a
// person names and the one way it puts a file of its own in place.
namespace platform {

// What stood in the way of reading a file.
enum class ReadProblem : std::int8_t {
  None,
  Missing,     // nothing of that name
  Folder,      // a folder
  NotAFile,    // a pipe, a device or a socket (or a link to one)
  TooLarge,    // more bytes than the reader takes
  Unreadable,  // no access, or the reading failed
};

struct WholeFileReading {
  QByteArray bytes;
  ReadProblem problem = ReadProblem::None;
  // For NotAFile: "a pipe", "a device" or "a socket"; for Unreadable: the
  // file system's reason ("Permission denied"). Empty otherwise.
  QString reason;

  bool ok() const { return problem == ReadProblem::None; }
};

// Reads the regular file at `path` (a link is followed) to its end, taking in
// at most `maxBytes` bytes. Anything that is not a regular file is refused at
// once, before it is opened and again as it is opened, so that no reading
// waits on a pipe nothing writes to or runs on through a device that never
// ends; a file that holds, or grows while it is read to, more than `maxBytes`
// bytes is refused as TooLarge.
WholeFileReading ReadWholeFile(const QString& path, std::int64_t maxBytes);

// Puts `bytes` in the place of the file at `path` (a link's target, with the
// old file's permissions): they are written to a temporary file beside it,
// flushed and synced, each step checked, and only then does the temporary
// take the old file's name. On any failure (no room left on the disk, a
// write cut short, no temporary file allowed beside it) the old file stays
// byte for byte as it was, no temporary is left behind, and the file
// system's reason is returned ("No space left on device"); "" when the file
// is in place.
QString WriteWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace platform
