#include "platform/log.h"

#include <cstdio>

namespace platform {

void Log::write(std::string line) {
  if (echo_) std::fprintf(stderr, "%s\n", line.c_str());
  lines_.push_back(std::move(line));
}

}  // namespace platform
