// The simulator's output for a fixed set of seeds at both table sizes, every level, mixed
// levels and every seat-1 policy, against the recorded reference in tests/data: a change of
// the game's shape must leave every line but the run time as it was.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "sim_fixture.h"

namespace {

const std::string kReference = std::string(MAHJONG_SOURCE_DIR) + "/tests/data/sim_reference.txt";

struct ReferenceRun {
  std::string arguments;
  std::string expected;  // the output without the "seconds" line, then "exit <status>"
};

// The reference: blocks of "## <arguments>", the output lines and "exit <status>".
std::vector<ReferenceRun> readReference() {
  std::vector<ReferenceRun> runs;
  std::ifstream in(kReference);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("## ", 0) == 0) {
      runs.push_back({line.substr(3), ""});
    } else if (!runs.empty()) {
      runs.back().expected += line + "\n";
    }
  }
  return runs;
}

// The run's output without its "seconds" line, then "exit <status>".
std::string simulate(const std::string& arguments) {
  const mahjong::testing::SimRun run = mahjong::testing::runSimulator(arguments + " --check");
  std::string out;
  std::istringstream lines(run.out);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind("seconds ", 0) != 0) out += line + "\n";
  }
  return out + "exit " + std::to_string(run.status) + "\n";
}

TEST(SimulatorReference, SameSeedsGiveTheRecordedOutput) {
  const std::vector<ReferenceRun> runs = readReference();
  ASSERT_GE(runs.size(), 40u) << kReference;
  // The sanitizer build is many times slower: there every fourth run stands for the rest.
#ifdef MAHJONG_SANITIZED
  const std::size_t step = 4;
#else
  const std::size_t step = 1;
#endif
  for (std::size_t r = 0; r < runs.size(); r += step) {
    EXPECT_EQ(simulate(runs[r].arguments), runs[r].expected) << runs[r].arguments;
  }
}

}  // namespace
