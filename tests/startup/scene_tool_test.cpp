// The scene tool on the authored scene: the names, the check and the bound scene's dump.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {

// Runs the built mahjong-scene program as a child process and judges it by its exit status and its
// printed text. run() collects the standard output, and the tests read it line by line, as plain
// names or as one JSON object per line. The program must have been built under MAHJONG_BINARY_DIR
// beforehand.
const std::string kTool = std::string(MAHJONG_BINARY_DIR) + "/app/mahjong-scene";

struct ToolRun {
  std::string out;
  // Stays -1 if the pipe cannot be opened, so it never looks like a real exit code.
  int status = -1;
};

ToolRun run(const std::string& arguments) {
  ToolRun r;
  FILE* pipe = popen((kTool + " " + arguments + " 2>/dev/null").c_str(), "r");
  if (pipe == nullptr) return r;
  std::array<char, 4096> buffer{};
  // A line longer than the buffer arrives in pieces, which the append joins again.
  while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) {
    r.out += buffer.data();
  }
  const int status = pclose(pipe);
  // A process ended by a signal has no exit code and also gives -1.
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

TEST(SceneTool, NamesEveryAuthoredObject) {
  const ToolRun r = run("--names");
  EXPECT_EQ(r.status, 0);
  std::istringstream lines(r.out);
  std::string line;
  int count = 0;
  bool hand = false, canvas = false;
  while (std::getline(lines, line)) {
    ++count;
    hand = hand || line == "tehaikun37_4";
    canvas = canvas || line == "Canvas";
  }
  EXPECT_GE(count, 1100);
  EXPECT_TRUE(hand);
  EXPECT_TRUE(canvas);
}

TEST(SceneTool, DumpsTheBoundSceneWithItsListeners) {
  const ToolRun r = run("--dump");
  EXPECT_EQ(r.status, 0);
  std::istringstream lines(r.out);
  std::string line;
  int objects = 0;
  nlohmann::json level;
  while (std::getline(lines, line)) {
    const auto j = nlohmann::json::parse(line);
    ++objects;
    if (j["name"] == "30_24") level = j;
  }
  EXPECT_GT(objects, 4000);
  ASSERT_TRUE(level.is_object());
  EXPECT_EQ(level["parent"], "RankPanel");
  EXPECT_EQ(level["image"], false);
  // 13 is the 24 of the name minus 11.
  EXPECT_EQ(level["listeners"], nlohmann::json::array({"Click_button_hikyun(13)"}));
}

TEST(SceneTool, ChecksAndRefusesUnknownOptions) {
  EXPECT_EQ(run("--check --structure").status, 0);
  // An unusable scene folder gives 1; a wrong or empty command line gives 2.
  EXPECT_EQ(run("--check --structure --scene /nonexistent").status, 1);
  EXPECT_EQ(run("--bogus").status, 2);
  EXPECT_EQ(run("").status, 2);
}

}  // namespace
