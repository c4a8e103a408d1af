/*
 * Keeps integer settings in a map and carries them to and from a text file. The constructor reads
 * the file once; from then on get and set work on the map alone, and save rewrites the whole file
 * from it. load and save have to agree on the form of a line, including the checksum over its
 * `key=value` part.
 */
#include "platform/sdl/file_store.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#if !defined(_WIN32)
#include <unistd.h>
#endif

namespace platform::sdl {

namespace {

// Applied on both reading and saving. The allowed characters leave out '=', ';' and line breaks,
// so a key cannot upset the form of its line.
bool validKey(const std::string& key) {
  if (key.empty() || key.size() > 64) return false;
  for (char c : key) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '_' || c == '.' || c == '-';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

unsigned FileStore::checksum(const std::string& text) {
  unsigned hash = 2166136261u;  // FNV-1a
  // Read as unsigned char so that bytes above 127 hash alike whether or not char is signed.
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 16777619u;
  }
  return hash;
}

FileStore::FileStore(std::string path, Log* log) : path_(std::move(path)), log_(log) {
  load();
}

void FileStore::note(const std::string& line) {
  if (log_ != nullptr) log_->error("store: " + line);
}

int FileStore::get(const std::string& key, int fallback) const {
  const auto found = values_.find(key);
  return found == values_.end() ? fallback : found->second;
}

void FileStore::load() {
  std::ifstream in(path_, std::ios::binary);
  if (!in) return;  // no file yet: no values
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t eq = line.find('=');
    const std::size_t semi = line.rfind(';');
    bool ok = eq != std::string::npos && semi != std::string::npos && semi > eq;
    if (ok) {
      const std::string key = line.substr(0, eq);
      // The checksum covers the key as well as the value: for "volume=7;..." it is taken over
      // "volume=7", so a value under the wrong key does not match.
      const std::string body = line.substr(0, semi);
      const std::string valueText = line.substr(eq + 1, semi - eq - 1);
      const std::string sumText = line.substr(semi + 1);
      int value = 0;
      unsigned sum = 0;
      const auto v = std::from_chars(valueText.data(), valueText.data() + valueText.size(), value);
      const auto s = std::from_chars(sumText.data(), sumText.data() + sumText.size(), sum, 16);
      // Comparing ptr with the end rejects trailing characters that from_chars would ignore, as in
      // "7x".
      ok = validKey(key) && v.ec == std::errc() && v.ptr == valueText.data() + valueText.size() &&
           !valueText.empty() && s.ec == std::errc() && s.ptr == sumText.data() + sumText.size() &&
           !sumText.empty() && sum == checksum(body);
      if (ok) values_[key] = value;
    }
    if (!ok && !line.empty()) ++rejectedLines_;
  }
  if (rejectedLines_ > 0) {
    note(std::to_string(rejectedLines_) + " damaged line(s) in " + path_ + " read as no value");
  }
}

void FileStore::save() {
  std::string text;
  for (const auto& [key, value] : values_) {
    if (!validKey(key)) {
      // set() takes any key, so a name the file cannot hold stays usable in memory and is only
      // left out here.
      note("key not saved (not a plain name): " + key);
      continue;
    }
    const std::string body = key + "=" + std::to_string(value);
    char sum[16];
    std::snprintf(sum, sizeof sum, "%08x", checksum(body));
    text += body + ";" + sum + "\n";
  }
  std::error_code ec;
  const std::filesystem::path target(path_);
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
  const std::string temporary = path_ + ".tmp";
  // Stays false on each early return below.
  lastSaveSucceeded_ = false;
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (file == nullptr) {
    note("cannot write " + temporary + ": " + std::generic_category().message(errno));
    return;
  }
  bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  // The call stands before `&& ok` so that it runs even after a failed write; the file is closed
  // in every case.
  ok = std::fflush(file) == 0 && ok;
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
  // The data must be on the disk before the rename puts the new file in place of the old one.
  ok = ::fsync(fileno(file)) == 0 && ok;
#endif
  ok = std::fclose(file) == 0 && ok;
  if (!ok || std::rename(temporary.c_str(), path_.c_str()) != 0) {
    note("saving " + path_ + " failed: " + std::generic_category().message(errno));
    std::remove(temporary.c_str());
    return;
  }
  lastSaveSucceeded_ = true;
}

}  // namespace platform::sdl
