// The scorer tool against the independently worked-out scoring cases, and its handling of
// lines it cannot read.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace mahjong {
namespace {

using nlohmann::json;

const std::string kTool = std::string(MAHJONG_BINARY_DIR) + "/app/mahjong-score";
const std::string kCases = std::string(MAHJONG_SHARED_DIR) + "/scoring/cases.jsonl";

// Runs the tool with the file as its standard input; returns its output lines.
std::vector<std::string> runTool(const std::string& inputFile) {
  std::vector<std::string> lines;
  const std::string command = "'" + kTool + "' < '" + inputFile + "'";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return lines;
  std::string current;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
    current += buffer;
    if (!current.empty() && current.back() == '\n') {
      current.pop_back();
      lines.push_back(current);
      current.clear();
    }
  }
  if (!current.empty()) lines.push_back(current);
  pclose(pipe);
  return lines;
}

std::vector<std::string> readLines(const std::string& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

TEST(ScorerTool, EveryScoringCaseMatches) {
  const std::vector<std::string> cases = readLines(kCases);
  ASSERT_FALSE(cases.empty()) << "no cases in " << kCases;
  const std::vector<std::string> results = runTool(kCases);
  ASSERT_EQ(results.size(), cases.size()) << "the tool (" << kTool << ") gave too few lines";
  int mismatches = 0;
  for (std::size_t n = 0; n < cases.size(); ++n) {
    const json in = json::parse(cases[n]);
    const json got = json::parse(results[n]);
    if (got != in["expect"]) {
      ++mismatches;
      ADD_FAILURE() << in["id"] << "\n  expected " << in["expect"].dump() << "\n  got      "
                    << got.dump();
      if (mismatches >= 20) break;
    }
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(ScorerTool, BadLinesGetAnErrorAndTheToolGoesOn) {
  const std::string file = ::testing::TempDir() + "scorer_bad_lines.jsonl";
  {
    std::ofstream out(file);
    out << "{\"id\": 1, \"hand\": \"123m456p789s11z333z\", \"win_tile\": \"3z\"}\n"  // good
        << "not json at all\n"
        << "{\"id\": 3, \"win_tile\": \"1m\"}\n"
        << "{\"id\": 4, \"hand\": \"123m456p789s11z33x\", \"win_tile\": \"2z\"}\n"
        << "{\"id\": 5, \"hand\": \"123m456p789s1z\", \"win_tile\": \"1z\"}\n"
        << "{\"id\": 6, \"hand\": \"11111m456p789s333z\", \"win_tile\": \"1m\"}\n"
        << "{\"id\": 7, \"hand\": \"123m456p789s11z333z\", \"win_tile\": \"4z\"}\n"
        << "{\"id\": 8, \"hand\": \"345m456p789s11z333z\", \"win_tile\": \"3m\", \"players\": 3}\n"
        << "{\"id\": 9, \"hand\": \"123m456p789s11z333z\", \"win_tile\": \"3z\", \"colour\": 1}\n"
        << "{\"id\": 10, \"hand\": \"123m456p789s11z333z\", \"win_tile\": \"3z\", \"ippatsu\": "
           "true}\n"
        << "{\"id\": 11, \"hand\": \"456p789s11z333z\", \"win_tile\": \"3z\", \"melds\": "
           "[\"chi:135m\"]}\n"
        << "\n"
        << "{\"id\": 12, \"hand\": \"123m456p789s11z333z\", \"win_tile\": \"3z\", \"honba\": -1}\n"
        << "{\"id\": 13, \"hand\": \"123m456p789s11z333z\", \"win_tile\": \"3z\", \"tsumo\": "
           "true}\n";
  }
  const std::vector<std::string> results = runTool(file);
  ASSERT_EQ(results.size(), 13u);
  const json first = json::parse(results[0]);
  EXPECT_EQ(first["win"], false);
  EXPECT_EQ(first["reason"], "no_yaku");
  for (std::size_t n = 1; n <= 11; ++n) {
    const json r = json::parse(results[n]);
    EXPECT_TRUE(r.contains("error")) << results[n];
    EXPECT_TRUE(r["error"].is_string() && !r["error"].get<std::string>().empty()) << results[n];
  }
  EXPECT_TRUE(json::parse(results[1])["id"].is_null());
  EXPECT_EQ(json::parse(results[2])["id"], 3);
  const json last = json::parse(results[12]);
  EXPECT_EQ(last["id"], 13);
  EXPECT_EQ(last["win"], true);
  EXPECT_EQ(last["yaku"], json::parse("[[56, 1]]"));
}

}  // namespace
}  // namespace mahjong
