// The match simulator as scripts use it: whole matches with the random seat-1 policy and the
// per-hand checks, at both table sizes, and the same output for the same seed.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "sim_fixture.h"

namespace {

using mahjong::testing::SimRun;

SimRun simulate(const std::string& arguments) {
  return mahjong::testing::runSimulator(arguments);
}

// The output without its last line, the run's real time.
std::string withoutSeconds(const std::string& out) {
  const auto end = out.rfind("\nseconds ");
  return end == std::string::npos ? out : out.substr(0, end);
}

// Checked matches with the random seat-1 policy: 200 of them, fewer in the much slower
// sanitizer build.
void playCheckedRandomMatches(int players, int seed) {
#ifdef MAHJONG_SANITIZED
  const std::string count = "40";
#else
  const std::string count = "200";
#endif
  const SimRun run = simulate("--matches " + count + " --seed " + std::to_string(seed) +
                              " --players " + std::to_string(players) + " --seat1 random --check");
  EXPECT_EQ(run.status, 0) << run.out.substr(run.out.size() > 4000 ? run.out.size() - 4000 : 0);
  EXPECT_NE(run.out.find("matches " + count + ","), std::string::npos);
}

TEST(Simulator, RandomSeatOnePlaysCheckedMatchesAtFourPlayers) {
  playCheckedRandomMatches(4, 11);
}

TEST(Simulator, RandomSeatOnePlaysCheckedMatchesAtThreePlayers) {
  playCheckedRandomMatches(3, 12);
}

TEST(Simulator, SouthRoundWithOwnLevelsPerSeat) {
  const SimRun run =
      simulate("--matches 20 --seed 13 --length south --levels 1,3,5 --seat1 random --check");
  EXPECT_EQ(run.status, 0) << run.out.substr(run.out.size() > 4000 ? run.out.size() - 4000 : 0);
  EXPECT_NE(run.out.find("\n2 1 "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\n4 5 "), std::string::npos) << run.out;
}

TEST(Simulator, SameSeedSameOutputAndUsageErrors) {
  const SimRun a = simulate("--matches 5 --seed 3 --levels 1,3,5 --seat1 random");
  const SimRun b = simulate("--matches 5 --seed 3 --levels 1,3,5 --seat1 random");
  ASSERT_EQ(a.status, 0) << a.out;
  EXPECT_EQ(withoutSeconds(a.out), withoutSeconds(b.out));
  const SimRun json = simulate("--matches 2 --seed 3 --json");
  ASSERT_EQ(json.status, 0) << json.out;
  for (const char* key : {"\"seats\"", "\"avg_place\"", "\"deal_in_rate\"", "\"seconds\""}) {
    EXPECT_NE(json.out.find(key), std::string::npos) << key;
  }
  EXPECT_EQ(simulate("--players 5").status, 2);
  EXPECT_EQ(simulate("--players 3 --levels 1,2,3").status, 2);
}

// A match line shows the final standings: the sticks left on the table after a drawn last
// hand are with the top seat, so every line sums to the points the table started with.
TEST(Simulator, MatchLinesShowFinalStandingsThatKeepTheTotal) {
  // Fewer matches in the much slower sanitizer build.
#ifdef MAHJONG_SANITIZED
  const int count = 15;
#else
  const int count = 60;
#endif
  for (const auto& [players, total] : {std::pair{4, 100000}, std::pair{3, 90000}}) {
    const SimRun run = simulate("--matches " + std::to_string(count) + " --seed 21 --players " +
                                std::to_string(players));
    ASSERT_EQ(run.status, 0) << run.out;
    std::istringstream lines(run.out);
    std::string line;
    int matches = 0;
    while (std::getline(lines, line)) {
      const auto at = line.find(", points ");
      if (line.rfind("match ", 0) != 0 || at == std::string::npos) continue;
      std::istringstream points(line.substr(at + 9));
      int sum = 0;
      for (int s = 0; s < players; ++s) {
        int p = 0;
        std::string slash;
        points >> p;
        if (s + 1 < players) points >> slash;
        sum += p;
      }
      EXPECT_EQ(sum, total) << line;
      ++matches;
    }
    EXPECT_EQ(matches, count);
  }
}

// Every malformed value is a usage error, never a run.
TEST(Simulator, MalformedValuesAreUsageErrors) {
  struct Row {
    const char* what;
    const char* arguments;
  };
  const Row rows[] = {
      {"negative seed", "--seed -1"},
      {"signed seed", "--seed +3"},
      {"seed with a leading space", "--seed ' 3'"},
      {"seed beyond 64 bits", "--seed 99999999999999999999"},
      {"signed count", "--matches +2"},
      {"count with a leading space", "--matches ' 2'"},
      {"empty level list", "--levels ''"},
      {"empty level list beside --level", "--level 2 --levels ''"},
      {"trailing comma", "--levels 1,2,3,"},
      {"leading comma", "--levels ,1,2,3"},
      {"doubled comma", "--levels 1,,3"},
      {"level with a space", "--levels '1, 2,3'"},
      {"player count with letters", "--players 4x"},
  };
  for (const Row& r : rows) {
    const SimRun run = simulate(std::string("--matches 1 ") + r.arguments);
    EXPECT_EQ(run.status, 2) << r.what << ": " << run.out;
    EXPECT_NE(run.out.find("usage:"), std::string::npos) << r.what;
  }
}

}  // namespace
