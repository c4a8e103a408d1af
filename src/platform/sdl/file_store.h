#pragma once

#include <map>
#include <string>

#include "platform/log.h"
#include "platform/store.h"

namespace platform::sdl {

// The saved settings as a text file, one `key=value;checksum` line per key. Save writes a
// temporary file beside it, flushes it to the disk and renames it over the old one, so a
// crash mid-save leaves the old file whole. A line that does not read back exactly (a
// corrupt or truncated file) is no value for its key; an unreadable or unwritable file only
// costs what it held or would have held, the values set stay in memory.
class FileStore : public Store {
 public:
  explicit FileStore(std::string path, Log* log = nullptr);

  bool has(const std::string& key) const override { return values_.count(key) != 0; }
  int get(const std::string& key, int fallback = 0) const override;
  void set(const std::string& key, int value) override { values_[key] = value; }
  void save() override;

  const std::string& path() const { return path_; }
  // Whether the last save reached the disk.
  bool lastSaveSucceeded() const { return lastSaveSucceeded_; }
  // Lines of the file that were set aside when it was read.
  int rejectedLines() const { return rejectedLines_; }

  // The checksum a line carries for `key=value`.
  static unsigned checksum(const std::string& text);

 private:
  void load();
  void note(const std::string& line);

  std::string path_;
  Log* log_;
  std::map<std::string, int> values_;
  bool lastSaveSucceeded_ = true;
  int rejectedLines_ = 0;
};

}  // namespace platform::sdl
