// The built tools run as processes, one row a command line: the exit status and what it says
// on stderr. A bad number, a folder where a file or the input belongs, and the settings
// folder of a headless run.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

const std::string kApp = std::string(MAHJONG_BINARY_DIR) + "/app/";

class CommandLine : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() /
             ("mahjong-tools-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder / "dir");
    std::ofstream empty(folder / "empty.script");
    std::ofstream(folder / "blocker") << "a file where the settings folder should be";
    fs::create_directories(folder / "damaged");
  }
  void TearDown() override { fs::remove_all(folder); }

  struct Run {
    int status = -1;
    std::string err;
  };

  // Runs `tool` (a file of the build's app folder) with `arguments`, in which {f} stands for
  // the test's folder; `input` is its standard input.
  Run run(const std::string& tool, std::string arguments, const std::string& input) const {
    for (std::size_t at; (at = arguments.find("{f}")) != std::string::npos;) {
      arguments.replace(at, 3, folder.string());
    }
    std::string in = input;
    if (in.find("{f}") == 0) in = folder.string() + in.substr(3);
    const fs::path errFile = folder / "err.txt";
    // The desktop game's GL driver leaks at unload (as in the screen tests).
    const std::string leaks =
        arguments.find("--screenshot") != std::string::npos ? "ASAN_OPTIONS=detect_leaks=0 " : "";
    const std::string command = "env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + leaks +
                                kApp + tool + " " + arguments + " < " + in + " > /dev/null 2> " +
                                errFile.string();
    const int status = std::system(command.c_str());
    Run r;
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream file(errFile);
    r.err.assign(std::istreambuf_iterator<char>(file), {});
    return r;
  }

  fs::path folder;
};

TEST_F(CommandLine, EachToolSaysWhatIsWrongAndExitsTwoOrDoesAsDocumented) {
  struct Row {
    const char* tool;
    const char* arguments;
    const char* input;
    int status;
    const char* says;  // a text stderr holds; "" for nothing to look for
  };
  const Row rows[] = {
      // The scene tool's developer switch is 0 or 1, read whole.
      {"mahjong-scene", "--dump --tocyu x", "/dev/null", 2, "bad value for --tocyu: x"},
      {"mahjong-scene", "--dump --tocyu -1", "/dev/null", 2, "bad value for --tocyu: -1"},
      {"mahjong-scene", "--dump --tocyu 99999999999", "/dev/null", 2, "bad value for --tocyu"},
      {"mahjong-scene", "--dump --tocyu 1x", "/dev/null", 2, "bad value for --tocyu"},
      {"mahjong-scene", "--dump --tocyu 1", "/dev/null", 0, ""},
      // A script that is a folder, or missing, is a bad start.
      {"mahjong", "--headless --script {f}/dir", "/dev/null", 2, "it is a folder"},
      {"mahjong", "--headless --script {f}/missing", "/dev/null", 2, "cannot read"},
      {"mahjong", "--screenshot {f}/shot.png --script {f}/dir", "/dev/null", 2, "it is a folder"},
      // The scorer's input is a file or a stream of lines, never a folder.
      {"mahjong-score", "", "{f}/dir", 2, "cannot read the input"},
      {"mahjong-score", "", "/dev/null", 0, ""},
      {"mahjong-score", "--threads 65", "/dev/null", 2, "--threads takes a count"},
      {"mahjong-score", "--threads 2x", "/dev/null", 2, "--threads takes a count"},
      // Every 64-bit seed, and nothing past it, in the game and the simulator alike.
      {"mahjong-sim", "--matches 1 --seed 0", "/dev/null", 0, ""},
      {"mahjong-sim", "--matches 1 --seed 10000000000000000000", "/dev/null", 0, ""},
      {"mahjong-sim", "--matches 1 --seed 18446744073709551615", "/dev/null", 0, ""},
      {"mahjong-sim", "--matches 1 --seed 18446744073709551616", "/dev/null", 2,
       "bad value for --seed"},
      {"mahjong-sim", "--matches 1x", "/dev/null", 2, "bad value for --matches"},
      {"mahjong", "--headless --script {f}/empty.script --seed 0", "/dev/null", 0, ""},
      {"mahjong", "--headless --script {f}/empty.script --seed 18446744073709551615", "/dev/null",
       0, ""},
      {"mahjong", "--headless --script {f}/empty.script --seed 18446744073709551616", "/dev/null",
       2, "bad value for --seed"},
      {"mahjong", "--headless --script {f}/empty.script --seed -1", "/dev/null", 2,
       "bad value for --seed"},
      // The settings folder of a headless run as of the desktop's: a damaged line and a save
      // that cannot be written are logged.
      {"mahjong", "--headless --script {f}/empty.script --data {f}/damaged", "/dev/null", 0,
       "store: 1 damaged line(s) in "},
      {"mahjong", "--headless --script {f}/empty.script --data {f}/blocker", "/dev/null", 0,
       "store: cannot write "},
      {"mahjong", "--screenshot {f}/shot.png --data {f}/damaged", "/dev/null", 0,
       "store: 1 damaged line(s) in "},
      {"mahjong", "--screenshot {f}/shot.png --data {f}/blocker", "/dev/null", 0,
       "store: cannot write "},
  };
  for (const Row& row : rows) {
    const std::string what = std::string(row.tool) + " " + row.arguments + " < " + row.input;
    if (!fs::exists(kApp + row.tool)) {
      // Without SDL2 the desktop game (and its headless runner) is not built.
      if (std::string(row.tool) != "mahjong" || MAHJONG_GAME_BUILT) {
        ADD_FAILURE() << row.tool << " is not built: " << what;
      }
      continue;
    }
    // A line whose checksum does not match (a run before may have rewritten the file).
    std::ofstream(folder / "damaged" / "settings.txt", std::ios::trunc) << "rule0=2;00000000\n";
    const Run r = run(row.tool, row.arguments, row.input);
    EXPECT_EQ(r.status, row.status) << what << "\n" << r.err;
    EXPECT_NE(r.err.find(row.says), std::string::npos) << what << "\n" << r.err;
  }
}

// With --data the headless run keeps its settings in that folder: the start-up's defaults are
// written there, and the next run reads them back without a damaged line.
TEST_F(CommandLine, HeadlessRunKeepsItsSettingsInTheDataFolder) {
  if (!MAHJONG_GAME_BUILT) GTEST_SKIP() << "the desktop game is not built";
  const std::string arguments = "--headless --script {f}/empty.script --data {f}/kept";
  Run r = run("mahjong", arguments, "/dev/null");
  ASSERT_EQ(r.status, 0) << r.err;
  std::ifstream in(folder / "kept" / "settings.txt");
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  EXPECT_NE(text.find("rule0="), std::string::npos) << text;
  r = run("mahjong", arguments, "/dev/null");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err.find("store:"), std::string::npos) << r.err;
}

}  // namespace
