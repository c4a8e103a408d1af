#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// The engine's log: plain text lines, kept for tests and tools. A line is either the game's
// own trace (what it and its services do, for whoever develops or debugs it) or an error the
// player should see (no window or sound, a damaged file, a page that cannot be shown). The
// backends print the errors; every line is printed only when asked (the desktop's --verbose)
// and goes to a log file when one is set. The lines kept are the latest: a game left playing
// for days keeps no more of them than one just started (at least kKeptLines, at most twice
// that).
class Log {
 public:
  enum class Echo { None, Errors, All };
  static constexpr std::size_t kKeptLines = 1000;

  void write(std::string line);
  void error(std::string line);
  const std::vector<std::string>& lines() const { return lines_; }

  // What is printed, and where to (standard error unless told).
  void setEcho(Echo echo, std::FILE* to = stderr) {
    echo_ = echo;
    to_ = to;
  }
  // Every line from now on is also appended to this file, a line at a time; false (and no
  // file) when it cannot be opened.
  bool setFile(const std::string& path);

 private:
  void add(std::string line, bool error);

  std::vector<std::string> lines_;
  Echo echo_ = Echo::None;
  std::FILE* to_ = stderr;
  std::shared_ptr<std::FILE> file_;
};

}  // namespace platform
