// The version and advertising-level checks, against a local HTTPS server through libcurl and
// against scripted answers.

#include <chrono>
#include <thread>

#include "https_server.h"
#include "modes_fixture.h"
#include "platform/curl/curl_http.h"

namespace mahjong::testing {
namespace {

// Two ways of answering the checks meet here. This fixture puts a real curl client in front of a
// local HTTPS server, so its tests wait on a download thread, while the tests on the plain
// ModesFixture script each answer and move time on with run(). Either way the outcome is read from
// the log, the notice and the game's own fields.
class VersionCheckTest : public ModesFixture {
 protected:
  void SetUp() override {
    // Without a server the test is skipped, not failed, and the real client is never installed.
    if (!server.ok()) GTEST_SKIP() << server.error();
    engine.setHttp(
        std::make_unique<platform::CurlHttp>(engine.mainThread, server.certificateFile()));
    game.web_check_timeout = 1.0;
  }
  // Runs the check and waits until its answer has been handled, however long the download
  // thread takes (two minutes at most), then runs one frame.
  void check(const std::string& url) {
    game.CheckURL = url;
    // Counted before the request starts, so a quick answer is not missed. The wait ends when the
    // log grows, which relies on every outcome writing at least one line, even when nothing is
    // announced.
    const auto before = engine.log.lines().size();
    game.GetLatestVersion();
    EXPECT_TRUE(
        engine.mainThread.drainUntil([&] { return engine.log.lines().size() > before; }, 120.0));
    engine.step(0.01f);
  }
  bool announced() const { return loggedPrefix("a newer version is out"); }

  LocalHttpsServer server;
};

TEST_F(VersionCheckTest, OnlyANewerVersionNumberAnnouncesTheUpdate) {
  struct Case {
    const char* name;
    LocalHttpsServer::Reply reply;
    bool announce;
  };
  // The running version counts as 1: " 1.0 \r\n" equals it once trimmed, and 1.0.1 is above it.
  // The ten megabytes of digits and the 404 body "2" must be refused although both look like
  // higher numbers.
  const Case cases[] = {
      {"same", {200, "1"}, false},
      {"same with a line break", {200, "1\n"}, false},
      {"same with spaces", {200, " 1.0 \r\n"}, false},
      {"empty", {200, ""}, false},
      {"newer", {200, "2"}, true},
      {"newer minor", {200, "1.0.1"}, true},
      {"older", {200, "0.9"}, false},
      {"html page", {200, "<html><body>Sign in to the network</body></html>", "text/html"}, false},
      {"ten megabytes", {200, std::string(10 * 1024 * 1024, '2')}, false},
      {"not found", {404, "2"}, false},
  };
  // Every case answers: a download time that no busy machine reaches.
  game.web_check_timeout = 60.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // announced() searches the whole log, so an earlier case's line would count for this one.
    engine.log = platform::Log{};
    game.latestVersion.clear();
    game.SCREEN_PROCESS = game.SCREEN_TITLE;
    game.osirase_kesi();  // the last case's notice closed
    // The case's index, 0 to 9, names its path; the subtraction needs c to be a reference into the
    // array.
    const std::string path = std::string("/") + std::to_string(&c - cases) + ".txt";
    server.route(path, c.reply);
    check(server.url(path));
    EXPECT_EQ(announced(), c.announce);
    EXPECT_EQ(noticeShown(7), c.announce);
  }
}

TEST_F(VersionCheckTest, ATimeoutOrARefusedConnectionOnlyWritesTheLog) {
  // The body is a newer version, so using the late reply would show as an announcement.
  server.route("/slow.txt", {200, "2", "text/plain", true});
  check(server.url("/slow.txt"));
  EXPECT_FALSE(announced());
  EXPECT_TRUE(game.latestVersion.empty());
  EXPECT_EQ(engine.log.lines().size(), 1u);

  engine.log = platform::Log{};
  check("https://127.0.0.1:" + std::to_string(LocalHttpsServer::closedPort()) + "/v.txt");
  EXPECT_FALSE(announced());
  EXPECT_EQ(engine.log.lines().size(), 1u);
}

TEST_F(ModesFixture, WithoutAnAddressNoCheckRunsAndTheLogSaysSo) {
  game.GetLatestVersion();
  game.admoblevelVersion();
  // Leaves time for a delayed request to show up before the list is checked.
  run(1.0);
  EXPECT_TRUE(engine.scriptedHttp().requested().empty());
  EXPECT_TRUE(logged("version check off: no version file address is set"));
  EXPECT_TRUE(logged("advertising-level check off: no address is set"));
}

TEST_F(ModesFixture, AdvertisingLevelIsParsedAsAnIntAndABadTextKeepsTheOldLevel) {
  struct Case {
    std::string text;
    int level;
  } cases[] = {{" 3 \n", 3}, {"-2", -2}, {"three", 0}, {"99999999999", 0}, {"", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The old level that unusable text must leave in place; 99999999999 does not fit a 32-bit int.
    game.admob_level = 0;
    game.AdLevelURL = "https://maker.example/game/vemolt/koukoku_level.txt";
    engine.scriptedHttp().script(game.AdLevelURL, {platform::HttpStatus::Ok, 200, c.text, ""});
    game.admoblevelVersion();
    run(0.5);
    EXPECT_EQ(game.admob_level, c.level);
    // The text is kept exactly as received, spaces included, even when it gives no level.
    EXPECT_EQ(game.admob_level_text, c.text);
  }
}

TEST_F(ModesFixture, TheTwoChecksMayAnswerInEitherOrder) {
  game.CheckURL = "https://maker.example/game/vemolt/appversion.txt";
  game.AdLevelURL = "https://maker.example/game/vemolt/koukoku_level.txt";
  // Asked first but answered at 2.0 s, after the level's 0.5 s: at 1.0 s only the level is in, at
  // 2.5 s both are.
  engine.scriptedHttp().script(game.CheckURL, {platform::HttpStatus::Ok, 200, "2\n", ""}, 2.0);
  engine.scriptedHttp().script(game.AdLevelURL, {platform::HttpStatus::Ok, 200, "4", ""}, 0.5);
  game.GetLatestVersion();
  game.admoblevelVersion();
  run(1.0);
  EXPECT_EQ(game.admob_level, 4);
  EXPECT_FALSE(loggedPrefix("a newer version is out"));
  run(1.5);
  EXPECT_TRUE(logged("a newer version is out: 2"));
}

}  // namespace
}  // namespace mahjong::testing
