#pragma once

// The simulator as scripts run it: the built mahjong-sim with its arguments, its output and
// its exit status.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace mahjong::testing {

inline const std::string kSimulator = std::string(MAHJONG_BINARY_DIR) + "/app/mahjong-sim";

struct SimRun {
  int status = -1;  // the exit status, -1 when it did not exit
  std::string out;  // standard output and error, in order
};

inline SimRun runSimulator(const std::string& arguments) {
  SimRun run;
  if (!std::filesystem::exists(kSimulator)) {
    run.out = kSimulator + " is not built (build the target mahjong-sim)";
    return run;
  }
  const std::string command = kSimulator + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) {
    run.out += buffer.data();
  }
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace mahjong::testing
