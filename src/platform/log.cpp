/*
 * Both kinds of line pass through add, which prints, appends to the file and keeps the line, each
 * under its own condition.
 */
#include "platform/log.h"

namespace platform {

void Log::write(std::string line) {
  add(std::move(line), false);
}

void Log::error(std::string line) {
  add(std::move(line), true);
}

void Log::add(std::string line, bool error) {
  if (echo_ == Echo::All || (echo_ == Echo::Errors && error)) {
    std::fprintf(to_, "%s\n", line.c_str());
  }
  if (file_) {
    std::fprintf(file_.get(), "%s\n", line.c_str());
    std::fflush(file_.get());
  }
  // At 2000 lines the oldest 1000 go at once, so the shift is paid once per 1000 lines.
  if (lines_.size() == 2 * kKeptLines) {
    lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(kKeptLines));
  }
  lines_.push_back(std::move(line));
}

bool Log::setFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "a");
  if (file == nullptr) {
    // A failed open also drops the file set before.
    file_.reset();
    return false;
  }
  file_.reset(file, [](std::FILE* f) { std::fclose(f); });
  return true;
}

}  // namespace platform
