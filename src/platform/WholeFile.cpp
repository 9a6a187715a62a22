#include "platform/WholeFile.h"

#include <QFile>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The file system's reason where the toolkit keeps one, else what the step was.
QString ReasonOf(const QFileDevice& file, const char* step) {
  const QString reason = file.errorString();
  return reason.isEmpty() || reason == QFile().errorString() ? QString::fromLatin1(step) : reason;
}

WholeFileReading Refused(ReadProblem problem, const QString& reason = QString()) {
  WholeFileReading reading;
  reading.problem = problem;
  reading.reason = reason;
  return reading;
}

// What a file of this mode is, when it is not a regular file or a folder.
QString KindOfNonFile(mode_t mode) {
  if (S_ISFIFO(mode)) return QStringLiteral("a pipe");
  if (S_ISSOCK(mode)) return QStringLiteral("a socket");
  return QStringLiteral("a device");
}

// The refusal a file of this mode gets before its bytes are read, if any.
WholeFileReading RefusalFor(const struct stat& info, std::int64_t maxBytes) {
  if (S_ISDIR(info.st_mode)) return Refused(ReadProblem::Folder);
  if (!S_ISREG(info.st_mode)) return Refused(ReadProblem::NotAFile, KindOfNonFile(info.st_mode));
  if (info.st_size > maxBytes) return Refused(ReadProblem::TooLarge);
  return {};
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

WholeFileReading ReadWholeFile(const QString& path, std::int64_t maxBytes) {
  const QByteArray name = QFile::encodeName(path);
  struct stat info {};
  if (path.isEmpty() || ::stat(name.constData(), &info) != 0) {
    const int error = path.isEmpty() ? ENOENT : errno;
    return error == ENOENT || error == ENOTDIR ? Refused(ReadProblem::Missing)
                                               : Refused(ReadProblem::Unreadable, SystemReason(error));
  }
  if (WholeFileReading refusal = RefusalFor(info, maxBytes); !refusal.ok()) return refusal;

  // Opened without waiting, in case the name was given to a pipe since.
  const Descriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) return Refused(ReadProblem::Unreadable, SystemReason(errno));
  if (::fstat(fd.get(), &info) != 0) return Refused(ReadProblem::Unreadable, SystemReason(errno));
  if (WholeFileReading refusal = RefusalFor(info, maxBytes); !refusal.ok()) return refusal;

  // Read to the end, counting: a file may hold more than its size said
  // (one that grows while it is read); one byte past the limit tells it.
  WholeFileReading reading;
  reading.bytes.reserve(static_cast<qsizetype>(info.st_size));
  char chunk[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(fd.get(), chunk, sizeof chunk);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      return Refused(ReadProblem::Unreadable, SystemReason(errno));
    }
    reading.bytes.append(chunk, static_cast<qsizetype>(got));
    if (reading.bytes.size() > maxBytes) return Refused(ReadProblem::TooLarge);
  }
  return reading;
}

QString WriteWholeFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  // Unbuffered, and written through its descriptor, so that every write is
  // checked as it is made and its failure keeps the file system's reason
  // (a write cut short keeps none in the toolkit).
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    return ReasonOf(file, "no temporary file could be made beside it");
  QString failure;
  for (qsizetype done = 0; done < bytes.size() && failure.isEmpty();) {
    const ssize_t wrote = ::write(file.handle(), bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
    if (wrote > 0) done += wrote;
    else if (wrote == 0) failure = QStringLiteral("the data could not be written");
    else if (errno != EINTR) failure = SystemReason(errno);
  }
  if (failure.isEmpty() && ::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS)
    failure = SystemReason(errno);
  if (!failure.isEmpty()) {
    file.cancelWriting();
    return failure;
  }
  if (!file.commit()) return ReasonOf(file, "the new file could not take the place of the old one");
  return {};
}

}  // namespace platform
