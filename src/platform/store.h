#pragma once

#include <map>
#include <string>

namespace platform {

// The saved settings: ints by key. A set value is kept at once; save makes what
// has been set survive the next start.
class Store {
 public:
  virtual ~Store() = default;
  virtual bool has(const std::string& key) const = 0;
  virtual int get(const std::string& key, int fallback = 0) const = 0;
  virtual void set(const std::string& key, int value) = 0;
  virtual void save() = 0;
};

// The headless store: in memory, counting the saves and keeping what the last save held.
class MemoryStore : public Store {
 public:
  bool has(const std::string& key) const override { return values_.count(key) != 0; }
  int get(const std::string& key, int fallback = 0) const override;
  void set(const std::string& key, int value) override { values_[key] = value; }
  void save() override;

  int saves() const { return saves_; }
  // What a restart would read: the values as of the last save.
  const std::map<std::string, int>& saved() const { return saved_; }
  const std::map<std::string, int>& values() const { return values_; }

 private:
  std::map<std::string, int> values_;
  std::map<std::string, int> saved_;
  int saves_ = 0;
};

}  // namespace platform
