#pragma once

#include <map>
#include <string>
#include <vector>

namespace platform {

struct Sprite {
  std::string file;
  std::string name;
};

// The sprites each resource file holds, in the file's order.
class SpriteLibrary {
 public:
  void add(const std::string& file, const std::string& name) {
    files_[file].push_back(Sprite{file, name});
  }
  // Every sprite of the file; empty when there is no such file.
  std::vector<Sprite> loadAll(const std::string& file) const {
    const auto it = files_.find(file);
    return it == files_.end() ? std::vector<Sprite>{} : it->second;
  }

 private:
  std::map<std::string, std::vector<Sprite>> files_;
};

}  // namespace platform
