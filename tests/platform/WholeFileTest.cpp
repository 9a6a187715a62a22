// Files read and written whole: a save that runs out of room keeps the file
// it would replace, and a name that is no regular file is refused at once.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "platform/SequentialFile.h"
#include "platform/TextFile.h"
#include "platform/WholeFile.h"
#include "platform/document/DrawingCursor.h"
#include "platform/document/PdfWriter.h"
#include "support/FullDisk.h"
#include "support/Hang.h"
#include "support/TestEnvironment.h"

using platform::ReadProblem;
using testenv::FileSizeLimit;
using testenv::Outcome;

namespace {

QString Scratch(const QString& name) { return QDir(testenv::scratchFolder()).filePath(name); }


// A byte string of `size` bytes unlike any other in these tests.
QByteArray Filler(qsizetype size, char c) { return QByteArray(size, c); }

platform::Document OnePage() {
  platform::DrawingCursor vs;
  vs.BeginDocument();
  vs.PrintLine("Recommended alimony: $2,000 a month.");
  vs.EndDocument();
  return vs.TakeDocument();
}

// The limits a save runs into: nothing written, a byte, half the file, all
// but its last byte (the bytes a commit alone would flush, unchecked).
std::vector<rlim_t> LimitsBelow(qsizetype size) {
  return {0, 1, rlim_t(size / 2), rlim_t(size - 1)};
}

}  // namespace

// Each way the program puts a file in place, on a disk that fills during the
// save: the earlier file stays byte for byte, no temporary is left, and the
// reason is said; with room, the new file is written whole.
TEST(WholeFile, ASaveThatRunsOutOfRoomKeepsTheEarlierFile) {
  const QByteArray old = Filler(300, 'o');
  struct Way {
    const char* name;
    std::function<QString(const QString& path)> save;  // the message, "" when saved
  };
  platform::SequentialWriter caseFile;
  for (int i = 0; i < 400; ++i) caseFile.writeLine(platform::SequentialValue::fromText("value"));
  const platform::Document page = OnePage();
  const Way ways[] = {
      {"bytes", [](const QString& path) { return platform::WriteWholeFile(path, Filler(5000, 'n')); }},
      {"data file",
       [&](const QString& path) {
         const auto error = caseFile.save(path);
         return error ? error->message : QString();
       }},
      {"pdf", [&](const QString& path) { return platform::SaveDocumentAsPdf(page, path).error; }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    const QString path = Scratch("earlier.file");
    ASSERT_TRUE(testenv::writeFile(path, old));
    ASSERT_TRUE(way.save(path).isEmpty());
    const QByteArray whole = testenv::fileBytes(path);
    for (const rlim_t limit : LimitsBelow(whole.size())) {
      SCOPED_TRACE(limit);
      ASSERT_TRUE(testenv::writeFile(path, old));
      QString said;
      {
        FileSizeLimit full(limit);
        said = way.save(path);
      }
      EXPECT_EQ(testenv::fileBytes(path), old);
      EXPECT_TRUE(said.contains(testenv::kFileTooLarge)) << said.toStdString();
      if (way.name != std::string("bytes")) {
        EXPECT_TRUE(said.contains("could not be saved")) << said.toStdString();
        EXPECT_TRUE(said.contains("Any earlier file of that name is unchanged.")) << said.toStdString();
      }
      EXPECT_EQ(QDir(testenv::scratchFolder()).entryList(QDir::Files), QStringList{"earlier.file"});
    }
    // Room for exactly the file: written whole.
    ASSERT_TRUE(testenv::writeFile(path, old));
    {
      FileSizeLimit room(rlim_t(whole.size()));
      EXPECT_TRUE(way.save(path).isEmpty());
    }
    if (way.name != std::string("pdf")) EXPECT_EQ(testenv::fileBytes(path), whole);  // a PDF carries its time
    else EXPECT_EQ(testenv::fileBytes(path).size(), whole.size());
  }
}

// A name that is no regular file is refused before anything waits on it:
// pipes, devices (a link to one too), sockets, folders; by each reader.
TEST(WholeFile, ANameThatIsNoRegularFileIsRefusedAtOnce) {
  const QString folder = testenv::scratchFolder();
  ASSERT_TRUE(QFile::link("/dev/zero", Scratch("zero.PVX")));
  ASSERT_TRUE(QFile::link("/dev/null", Scratch("null.PVX")));
  const QString socketPath = Scratch("socket.PVX");
  const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, QFile::encodeName(socketPath).constData(), sizeof address.sun_path - 1);
  ASSERT_EQ(bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  // The pipe's writer comes late, so that a reader that waits on it ends.
  testenv::PipeWithLateWriter pipe(Scratch("pipe.PVX"), 3.0);
  ASSERT_TRUE(pipe.made());

  const struct {
    const char* name;
    ReadProblem problem;
    const char* kind;  // as the data files' reader names it
  } names[] = {
      {"pipe.PVX", ReadProblem::NotAFile, "a pipe"},   {"zero.PVX", ReadProblem::NotAFile, "a device"},
      {"null.PVX", ReadProblem::NotAFile, "a device"}, {"socket.PVX", ReadProblem::NotAFile, "a socket"},
      {".", ReadProblem::Folder, "a folder"},
  };
  for (const auto& n : names) {
    SCOPED_TRACE(n.name);
    const QString path = Scratch(n.name);
    // A reader that would read the device for ever is ended, not waited on.
    const Outcome whole = testenv::RunWithin([&] {
      const platform::WholeFileReading r = platform::ReadWholeFile(path, 1024);
      return r.problem == n.problem && r.bytes.isEmpty();
    });
    EXPECT_EQ(whole, Outcome::Passed) << (whole == Outcome::Hung ? "the read did not end" : "not refused");
    if (whole == Outcome::Hung) continue;

    const auto record = platform::readSequentialFile(path, 399);
    ASSERT_FALSE(record.ok());
    EXPECT_EQ(record.error().message, QStringLiteral("\"%1\" is %2, not a file.").arg(path, n.kind));
    const platform::TextFileReading text = platform::ReadTextFile(path);
    EXPECT_FALSE(text.ok());
    EXPECT_TRUE(text.error.contains(QDir::toNativeSeparators(path))) << text.error.toStdString();
  }
  EXPECT_FALSE(pipe.readerWaited()) << "a reader opened the pipe and waited on it";
  close(sock);
}

// No reader takes in more than its limit, from a file that is that large or
// one that holds more than its size says; up to the limit, every byte.
TEST(WholeFile, NoReaderTakesInMoreThanItsLimit) {
  const QString path = Scratch("file.PVX");
  ASSERT_TRUE(testenv::writeFile(path, Filler(100, 'a')));
  EXPECT_EQ(platform::ReadWholeFile(path, 100).bytes, Filler(100, 'a'));
  EXPECT_EQ(platform::ReadWholeFile(path, 99).problem, ReadProblem::TooLarge);
  EXPECT_EQ(platform::ReadWholeFile(Scratch("none.PVX"), 99).problem, ReadProblem::Missing);
  EXPECT_EQ(platform::ReadWholeFile(Scratch("file.PVX/under"), 99).problem, ReadProblem::Missing);
  EXPECT_EQ(platform::ReadWholeFile(QString(), 99).problem, ReadProblem::Missing);
  QFile::setPermissions(path, QFileDevice::WriteOwner);
  if (!QFileInfo(path).isReadable()) {  // the superuser reads every file
    const platform::WholeFileReading locked = platform::ReadWholeFile(path, 100);
    EXPECT_EQ(locked.problem, ReadProblem::Unreadable);
    EXPECT_EQ(locked.reason, "Permission denied");
  }
  QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

  // A file whose size says nothing of what it holds, as one that grows while
  // it is read: a system file the size of which reads as 0.
  ASSERT_TRUE(QFile::link("/proc/self/status", Scratch("status.PVX")));
  const platform::WholeFileReading grown = platform::ReadWholeFile(Scratch("status.PVX"), 100);
  EXPECT_EQ(grown.problem, ReadProblem::TooLarge);
  EXPECT_TRUE(grown.bytes.isEmpty());
  EXPECT_GT(platform::ReadWholeFile(Scratch("status.PVX"), 1024 * 1024).bytes.size(), 100);
}
