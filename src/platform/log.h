#pragma once

#include <string>
#include <vector>

namespace platform {

// The engine's log: plain text lines. The headless backend keeps them for tests;
// the desktop and browser backends also print them.
class Log {
 public:
  void write(std::string line);
  const std::vector<std::string>& lines() const { return lines_; }
  void setEcho(bool echo) { echo_ = echo; }

 private:
  std::vector<std::string> lines_;
  bool echo_ = false;
};

}  // namespace platform
