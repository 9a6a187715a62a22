#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

// Tests of code that may wait for ever (a read of a pipe nothing writes to, a
// device that never ends) end by themselves, whatever the code does.
namespace testenv {

// How long a test lets something it waits for take before it takes it for a
// hang: far past what the work takes on a machine loaded with four times as
// many jobs as cores (there the slowest act, a whole modal window's work,
// takes about two minutes). A test never asserts on speed (that is bench/'s);
// CTest's own timeout (CMakePresets.json), longer than the slowest test with
// this limit spent in it, stays the last guard, so a hang is reported by the
// test itself.
inline constexpr int kHangMs = 300'000;
inline constexpr double kHangSeconds = kHangMs / 1000.0;

enum class Outcome { Passed, Failed, Hung };

// Runs `work` in a child process and waits at most `seconds` for it: a `work`
// that hangs ends the child, not the test. Passed or Failed as `work` returns.
inline Outcome RunWithin(const std::function<bool()>& work, double seconds = kHangSeconds) {
  const pid_t child = fork();
  if (child == 0) _exit(work() ? 0 : 1);
  if (child < 0) return Outcome::Failed;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      return Outcome::Hung;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Outcome::Passed : Outcome::Failed;
}

// A pipe at `path` that nothing writes to, until `afterSeconds`: from then
// until the pipe goes, a writer opens it as soon as a reader is waiting to
// open it, and closes it at once, so that a reader that waits on the pipe is
// let go with nothing read, and is told (`readerWaited`). A reader that
// refuses the pipe without opening it is never seen by the writer, however
// long it takes: the test of a reader that should not wait reads that, not a
// clock, and ends by itself even when the reader waits.
class PipeWithLateWriter {
 public:
  PipeWithLateWriter(const QString& path, double afterSeconds) : path_(QFile::encodeName(path)) {
    made_ = mkfifo(path_.constData(), 0600) == 0;
    writer_ = std::thread([this, afterSeconds] {
      const auto due = std::chrono::steady_clock::now() + std::chrono::duration<double>(afterSeconds);
      while (!stop_) {
        if (std::chrono::steady_clock::now() >= due) {
          // Without a reader waiting, this open fails at once (ENXIO).
          const int fd = open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
          if (fd >= 0) {
            writerOpened_ = true;
            close(fd);
          }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
    });
  }
  ~PipeWithLateWriter() {
    stop_ = true;
    writer_.join();
  }
  PipeWithLateWriter(const PipeWithLateWriter&) = delete;
  PipeWithLateWriter& operator=(const PipeWithLateWriter&) = delete;

  bool made() const { return made_; }
  // Whether a reader was found waiting on the pipe and let go.
  bool readerWaited() const { return writerOpened_; }

 private:
  QByteArray path_;
  bool made_ = false;
  std::atomic<bool> stop_{false};
  std::atomic<bool> writerOpened_{false};
  std::thread writer_;
};

}  // namespace testenv
