/*
 * Lookups read the live map; a save snapshots it whole.
 */
#include "platform/store.h"

namespace platform {

int MemoryStore::get(const std::string& key, int fallback) const {
  const auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

void MemoryStore::save() {
  saved_ = values_;
  // Counts even a save that changed nothing.
  ++saves_;
}

}  // namespace platform
