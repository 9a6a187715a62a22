#pragma once

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

// A disk that fills during a save, simulated without privileges: while a
// FileSizeLimit lives, no file of the process grows past `bytes`. A write
// past the limit fails, or is cut short, as one past the free space of a full
// disk does ("File too large" in place of "No space left on device"); the
// signal the limit raises is ignored, so the write returns its error.
namespace testenv {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &old_), 0);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = SIG_DFL;
};

// What a file system says of a write past a file-size limit.
inline constexpr char kFileTooLarge[] = "File too large";

}  // namespace testenv
