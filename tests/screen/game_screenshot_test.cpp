// The desktop game run as a script runs it: offscreen, booted from the real scene and art,
// writing one frame as PNG. The title, a table in mid-match, the letterbox, the same picture
// for the same seed, and start-up on bad data (damaged settings, no audio device).

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "../modes/https_server.h"
#include "platform/gl/bitmap.h"
#include "platform/sdl/file_store.h"

namespace {

namespace fs = std::filesystem;
using platform::gl::Bitmap;

class GameScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() /
             ("mahjong-shot-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  // Runs the game with `arguments` (and `environment` before it) and reads its screenshot.
  Bitmap shoot(const std::string& arguments, const std::string& environment = "") {
    const std::string file = (folder / "shot.png").string();
    fs::remove(file);
    const std::string command = "env SDL_VIDEODRIVER=offscreen " + environment + " " +
                                MAHJONG_GAME_BINARY + " --screenshot " + file + " " + arguments +
                                " > " + (folder / "log.txt").string() + " 2>&1";
    const int status = std::system(command.c_str());
    const auto exited = fs::file_time_type::clock::now();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    Bitmap shot;
    EXPECT_TRUE(platform::gl::loadPicture(file, shot)) << command;
    // The game quits right after writing its frame: how long the quitting took.
    std::error_code error;
    const auto written = fs::last_write_time(file, error);
    quitSeconds = error ? -1.0 : std::chrono::duration<double>(exited - written).count();
    return shot;
  }

  // How many pixels of the region [x0, x1) x [y0, y1) satisfy `test` (r, g, b).
  static int count(const Bitmap& b, int x0, int y0, int x1, int y1,
                   const std::function<bool(int, int, int)>& test) {
    int n = 0;
    for (int y = y0; y < y1 && y < b.height; ++y) {
      for (int x = x0; x < x1 && x < b.width; ++x) {
        const unsigned char* p = &b.rgba[(static_cast<std::size_t>(y) * b.width + x) * 4];
        n += test(p[0], p[1], p[2]) ? 1 : 0;
      }
    }
    return n;
  }
  static bool warm(int r, int g, int) { return r > g + 40; }
  static bool cloth(int r, int g, int b) { return g > r + 30 && g > b; }
  static bool bright(int r, int g, int b) { return r > 200 && g > 200 && b > 180; }

  // Writes a UI script into the test's folder and returns its path.
  std::string script(const std::string& lines) const {
    const fs::path file = folder / "play.script";
    std::ofstream(file) << lines;
    return file.string();
  }

  std::string log() const {
    std::ifstream in(folder / "log.txt");
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path folder;
  double quitSeconds = -1.0;  // of the last shot
};

TEST_F(GameScreenshot, TitleShowsItsLogoOverTheBackground) {
  const Bitmap shot = shoot("--frames 30 --seed 3");
  ASSERT_EQ(shot.width, 1280);
  ASSERT_EQ(shot.height, 720);
  // The logo across the top centre is red and gold; the background around it is green.
  EXPECT_GT(count(shot, 330, 50, 930, 140, warm), 5000);
  EXPECT_GT(count(shot, 0, 200, 60, 700, cloth), 5000);
}

TEST_F(GameScreenshot, TitleDrawsTheGoldHeldAsItsDigit) {
  // The same title with 0, 1 and 3 gold saved: the digit beside ゴールド is a different picture
  // each time.
  const fs::path data = folder / "data";
  fs::create_directories(data);
  std::vector<Bitmap> shots;
  for (int gold : {0, 1, 3}) {
    fs::remove(data / "settings.txt");
    platform::sdl::FileStore store((data / "settings.txt").string());
    store.set("rule18", gold);
    store.save();
    shots.push_back(shoot("--frames 30 --seed 3 --data " + data.string()));
    ASSERT_EQ(shots.back().width, 1280);
  }
  // The digit stands at canvas (581, 215): about (1221, 145) in the 1280 x 720 frame.
  const auto digit = [](const Bitmap& b) {
    std::vector<unsigned char> region;
    for (int y = 118; y < 172; ++y) {
      const auto row = b.rgba.begin() + (static_cast<std::ptrdiff_t>(y) * b.width + 1196) * 4;
      region.insert(region.end(), row, row + 50 * 4);
    }
    return region;
  };
  const auto gilded = [](int r, int g, int b) { return r > 180 && g > 120 && b < 90; };
  for (std::size_t i = 0; i < shots.size(); ++i) {
    EXPECT_GT(count(shots[i], 1196, 118, 1246, 172, gilded), 40) << i;
    for (std::size_t j = i + 1; j < shots.size(); ++j) {
      EXPECT_NE(digit(shots[i]), digit(shots[j])) << i << " " << j;
    }
  }
}

TEST_F(GameScreenshot, TheRecordsHideTheTitlesGuideButton) {
  // The guide button's blue at the bottom right of the title; over the records the darkened
  // margin there is plain, without the button even dimmed.
  const auto blue = [](int r, int g, int b) { return b > r + 60 && b > g + 20; };
  const auto lit = [](int r, int g, int b) { return std::max({r, g, b}) > 20; };
  const Bitmap title = shoot("--frames 30 --seed 3");
  EXPECT_GT(count(title, 1050, 675, 1210, 718, blue), 2000);
  const Bitmap records =
      shoot("--frames 30 --seed 3 --script " + script("click title_button[3]\n"));
  EXPECT_EQ(count(records, 1050, 675, 1210, 718, lit), 0) << log();
}

TEST_F(GameScreenshot, AutomaticMatchShowsTheTableAndTheHand) {
  const Bitmap shot = shoot("--auto --frames 1500 --seed 7");
  // The cloth between the hand and the centre, and the human's hand row at the bottom.
  EXPECT_GT(count(shot, 300, 480, 560, 600, cloth), 20000);
  EXPECT_GT(count(shot, 20, 650, 1120, 716, bright), 15000);
}

TEST_F(GameScreenshot, HandResultShowsTheLimitNameAndItsOkOverTheDimmedTable) {
  // Seed 7: an opponent's ron for a mangan ends the first hand; its screen shows from 30.4 s.
  const Bitmap shot = shoot("--auto --frames 1950 --seed 7");
  const auto blue = [](int r, int g, int b) { return b > r + 60 && b > g + 20; };
  EXPECT_GT(count(shot, 1140, 495, 1270, 550, blue), 5000) << log();  // OK at the right
  EXPECT_GT(count(shot, 880, 320, 1150, 375, warm), 5000);            // the limit's name
  EXPECT_LT(count(shot, 300, 480, 560, 560, cloth), 1000);            // the table behind, dimmed
  EXPECT_LT(count(shot, 20, 590, 1120, 680, bright), 1000);
}

TEST_F(GameScreenshot, AutomaticPlayPressesTheOksAndPlaysOnIntoLaterHands) {
  const Bitmap shot = shoot("--auto --frames 9000 --seed 7 --verbose");
  // The result screens, the score panel and its one-time notice were answered; a later hand
  // is in play at 150 s.
  EXPECT_NE(log().find("auto: pressed button_kakunin_dialog"), std::string::npos) << log();
  EXPECT_NE(log().find("auto: pressed button_ok"), std::string::npos);
  EXPECT_GT(count(shot, 300, 480, 560, 560, cloth), 20000);
  EXPECT_GT(count(shot, 20, 590, 1120, 680, bright), 40000);
}

TEST_F(GameScreenshot, ScriptPlaysFromTheTitleBeforeTheScreenshot) {
  const std::string toTurn =
      "click title_button[1]\nclick title_button[9]\nclick model[2]\nclick model[3]\n"
      "click member_cg[0]\nclick member_cg[1]\nuntil-turn\n";
  const Bitmap shot = shoot("--frames 2 --seed 1 --script " + script(toTurn));
  // The match has started and the human's 14 tiles stand at the bottom over the cloth.
  EXPECT_GT(count(shot, 300, 480, 560, 560, cloth), 15000) << log();
  EXPECT_GT(count(shot, 20, 590, 1120, 680, bright), 40000) << log();
  // One view a line for each of the seven actions.
  int jsonLines = 0;
  std::istringstream lines(log());
  for (std::string line; std::getline(lines, line);) jsonLines += line.rfind("{", 0) == 0;
  EXPECT_EQ(jsonLines, 7);

  // An action that cannot be done names its line and fails the run; the frame is still written.
  const std::string file = (folder / "shot.png").string();
  const std::string command = std::string("env SDL_VIDEODRIVER=offscreen ") + MAHJONG_GAME_BINARY +
                              " --screenshot " + file + " --seed 1 --script " +
                              script("click title_button[1]\nclick no_such_object\n") + " > " +
                              (folder / "log.txt").string() + " 2>&1";
  const int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
  EXPECT_NE(log().find("line 2: click no_such_object"), std::string::npos) << log();
  EXPECT_TRUE(fs::exists(file));
}

TEST_F(GameScreenshot, WebChecksThatStallFailOrAnswerLateLeaveTheGameToPlay) {
  mahjong::testing::LocalHttpsServer server;
  ASSERT_TRUE(server.ok()) << server.error();
  server.route("/stall.txt", {200, "", "text/plain", true});
  server.route("/late.txt", {200, "0.0.1", "text/plain", false, 0.25});
  const std::string trust = " --verbose --certificates " + server.certificateFile();
  const std::string refused =
      "https://127.0.0.1:" + std::to_string(mahjong::testing::LocalHttpsServer::closedPort()) +
      "/level.txt";

  // A version file whose server is not there and a level file that never comes (downloads
  // run one after the other): the run waits for the refusal to be logged, however long the
  // download thread takes, and then the title shows, and the game quits without waiting out
  // the stalled download's 10 s. Timed from the frame's writing to the exit, not from the
  // start, so that a slow start on a busy machine does not count.
  const Bitmap title =
      shoot("--frames 30 --seed 3 --script " + script("until-log 127.0.0.1\n") + " --version-url " +
            refused + " --ad-level-url " + server.url("/stall.txt") + trust);
  EXPECT_GE(quitSeconds, 0.0);
  EXPECT_LT(quitSeconds, 8.0);
  EXPECT_GT(count(title, 330, 50, 930, 140, warm), 5000) << log();

  // The same while a match plays.
  const Bitmap table = shoot("--auto --frames 1500 --seed 7 --version-url " +
                             server.url("/stall.txt") + " --ad-level-url " + refused + trust);
  EXPECT_GT(count(table, 300, 480, 560, 600, cloth), 20000) << log();

  // A version file that answers late, in mid-match: taken in 20 s into the first hand, an
  // older version so no notice, and the matches go on to the later hand of the 9000-frame
  // run.
  const Bitmap later =
      shoot("--auto --frames 7800 --seed 7 --script " + script("wait 20\nuntil-log 0.0.1\n") +
            " --version-url " + server.url("/late.txt") + trust);
  EXPECT_EQ(log().find("a newer version"), std::string::npos) << log();
  EXPECT_GT(count(later, 20, 590, 1120, 680, bright), 40000) << log();
}

TEST_F(GameScreenshot, SameSeedGivesTheSameFrame) {
  const Bitmap first = shoot("--auto --frames 900 --seed 11 --size 640x360");
  const Bitmap second = shoot("--auto --frames 900 --seed 11 --size 640x360");
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first.rgba, second.rgba);
}

TEST_F(GameScreenshot, FourByThreeWindowLetterboxesTheTitle) {
  const Bitmap shot = shoot("--frames 30 --seed 3 --size 960x720");
  ASSERT_EQ(shot.width, 960);
  // The 16:9 box is 960 x 540 from y 90: nothing of the title on the bars, the logo inside.
  EXPECT_EQ(count(shot, 0, 0, 960, 88, warm) + count(shot, 0, 632, 960, 720, warm), 0);
  EXPECT_EQ(count(shot, 0, 0, 960, 88, cloth) + count(shot, 0, 632, 960, 720, cloth), 0);
  EXPECT_GT(count(shot, 240, 125, 700, 195, warm), 3000);
}

// A page the game cannot show (here its file is missing from the asset folder): the backdrop
// says so in light letters and names the file, and the terminal has the error.
TEST_F(GameScreenshot, APageThatCannotBeShownIsNamedOnItsBackdrop) {
  const fs::path built = fs::path(MAHJONG_BINARY_DIR) / "assets";
  const fs::path assets = folder / "assets";
  fs::create_directories(assets);
  for (const char* part : {"fonts", "meshes", "scene", "sounds", "sprites"}) {
    fs::create_directory_symlink(built / part, assets / part);
  }
  const Bitmap shot = shoot("--frames 2 --seed 3 --assets " + assets.string() + " --script " +
                            script("click nyumon\n"));
  const std::string page = (assets / "pages" / "rules.html").string();
  EXPECT_NE(log().find("web view: cannot show " + page + " (the file is missing)"),
            std::string::npos)
      << log();
  const auto light = [](int r, int g, int b) { return r > 180 && g > 170 && b > 140; };
  EXPECT_GT(count(shot, 200, 260, 1080, 460, light), 1500) << log();
}

// The terminal shows the errors (a damaged settings file, no sound device); the game's own
// trace, such as the advertising events, only with --verbose or in the --log file.
TEST_F(GameScreenshot, TheTerminalShowsErrorsAndTheWholeLogOnlyWhenAsked) {
  const fs::path data = folder / "data";
  fs::create_directories(data);
  const auto damaged = [&] {
    std::ofstream(data / "settings.txt", std::ios::binary | std::ios::trunc) << "rule0=2;0000\n";
  };
  const std::string run = "--frames 30 --seed 3 --data " + data.string();
  const std::string noSound = "SDL_AUDIODRIVER=no_such_device";
  const std::string trace = "HandleAdLoaded event received";
  damaged();
  shoot(run, noSound);
  EXPECT_NE(log().find("store: "), std::string::npos) << log();
  EXPECT_NE(log().find("audio: no audio, playing silent"), std::string::npos) << log();
  EXPECT_EQ(log().find(trace), std::string::npos) << log();
  EXPECT_EQ(log().find("start-up: title"), std::string::npos) << log();

  damaged();
  shoot(run + " --verbose", noSound);
  EXPECT_NE(log().find("store: "), std::string::npos) << log();
  EXPECT_NE(log().find(trace), std::string::npos) << log();

  damaged();
  const fs::path file = folder / "game.log";
  shoot(run + " --log " + file.string(), noSound);
  EXPECT_EQ(log().find(trace), std::string::npos) << log();
  EXPECT_NE(log().find("store: "), std::string::npos) << log();
  std::ifstream in(file);
  const std::string written{std::istreambuf_iterator<char>(in), {}};
  EXPECT_NE(written.find(trace), std::string::npos) << written;
  EXPECT_NE(written.find("store: "), std::string::npos) << written;
  EXPECT_NE(written.find("start-up: title"), std::string::npos) << written;
}

TEST_F(GameScreenshot, DamagedSettingsAndNoAudioDeviceStillReachTheTitle) {
  const fs::path data = folder / "data";
  fs::create_directories(data);
  for (const char* damage : {"rule0=2;00000000\nrule1=\x01\xfe\n", "ukind=0;d1b6", ""}) {
    SCOPED_TRACE(damage);
    std::ofstream(data / "settings.txt", std::ios::binary | std::ios::trunc) << damage;
    const Bitmap shot =
        shoot("--frames 30 --seed 3 --data " + data.string(), "SDL_AUDIODRIVER=no_such_device");
    EXPECT_GT(count(shot, 330, 50, 930, 140, warm), 5000) << log();
  }
  // The start-up wrote every default, so the file now reads back whole.
  std::ifstream in(data / "settings.txt");
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  EXPECT_NE(text.find("rule0="), std::string::npos);
}

}  // namespace
