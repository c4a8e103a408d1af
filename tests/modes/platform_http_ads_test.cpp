// The download and advertisement interfaces: main-thread delivery, the https rule, the size
// cap and timeout, the scripted providers, the game's own card provider and libcurl against a
// local HTTPS server.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "https_server.h"
#include "platform/ads_card.h"
#include "platform/curl/curl_http.h"
#include "platform/headless/headless.h"

namespace {

using platform::AdEvent;
using platform::AdKind;
using platform::HttpResponse;
using platform::HttpStatus;

// The worker only posts; the closure it posts records the thread that runs it. Joining the worker
// first guarantees that the item is queued before pending is read, and drain then has to run it on
// the test's own thread.
TEST(MainThreadQueue, WorkPostedFromAnotherThreadRunsOnlyWhenDrained) {
  platform::MainThreadQueue queue;
  std::thread::id ranOn;
  std::thread worker([&] { queue.post([&] { ranOn = std::this_thread::get_id(); }); });
  worker.join();
  EXPECT_EQ(queue.pending(), 1u);
  EXPECT_EQ(queue.drain(), 1u);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

// The table covers the scheme in either case, other schemes, an empty host, and a space or line
// break inside the address.
TEST(Http, OnlyHttpsAddressesWithAHostAreAllowed) {
  struct Case {
    const char* url;
    bool allowed;
  } cases[] = {
      {"https://example.org/game/v.txt", true},
      {"HTTPS://example.org/", true},
      {"http://example.org/v.txt", false},
      {"file:///etc/passwd", false},
      {"https://", false},
      {"https:///path", false},
      {"https://exa mple.org/", false},
      {"https://example.org/\nx", false},
      {"", false},
      {"ftp://example.org/", false},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::Http::allowed(c.url), c.allowed) << c.url;
}

// Four requests start together and share one stepped clock. The answer scripted at 0.5 s is absent
// at 0.4 s and there at 0.6 s; the unscripted address with its 2 s limit is still silent at 0.6 s
// and has failed by 2.1 s.
TEST(ScriptedHttp, AnswersAfterItsDelayCapsTheSizeAndTimesOutWhenSilent) {
  platform::headless::HeadlessPlatform engine;
  auto& http = engine.scriptedHttp();
  http.script("https://h/a", HttpResponse{HttpStatus::Ok, 200, "1", ""}, 0.5);
  http.script("https://h/big", HttpResponse{HttpStatus::Ok, 200, std::string(100, 'x'), ""});
  std::optional<HttpResponse> a, big, silent, plain;
  http.get({"https://h/a"}, [&](const HttpResponse& r) { a = r; });
  // 100 scripted bytes against a cap of 50: the result is an error with no text, not a shortened
  // body.
  http.get({"https://h/big", 10.0, 50}, [&](const HttpResponse& r) { big = r; });
  http.get({"https://h/none", 2.0}, [&](const HttpResponse& r) { silent = r; });
  // A refused address is still answered through the callback, on a later step, so callers have one
  // path for every outcome.
  http.get({"http://h/a"}, [&](const HttpResponse& r) { plain = r; });
  EXPECT_FALSE(a || big || silent || plain);  // never inside get
  engine.step(0.4f);
  EXPECT_FALSE(a);
  engine.step(0.2f);
  ASSERT_TRUE(a && big && plain);
  EXPECT_EQ(a->text, "1");
  EXPECT_EQ(big->status, HttpStatus::DataError);
  EXPECT_TRUE(big->text.empty());
  EXPECT_EQ(plain->status, HttpStatus::ConnectionError);
  EXPECT_FALSE(silent);
  engine.step(1.5f);
  ASSERT_TRUE(silent);
  EXPECT_EQ(silent->status, HttpStatus::ConnectionError);
}

TEST(ScriptedAds, ProducesTheScriptedSequencesOnTheClockAndDropsEventsOfADestroyedAd) {
  platform::headless::HeadlessPlatform engine;
  auto& ads = engine.scriptedAds();
  // The queued outcomes are used up in order, one for each load: the first fails, the second never
  // answers, and the third finds the queue empty and loads.
  ads.queueLoads(AdKind::Rewarded, {{platform::ScriptedAds::LoadOutcome::Failed, {}},
                                    {platform::ScriptedAds::LoadOutcome::Silent, {}}});
  // This show leaves out the reward event, so "reward" must not turn up in the list of events
  // seen.
  ads.queueShows(AdKind::Rewarded, {{AdEvent::Opened, AdEvent::Closed}});
  std::vector<std::string> seen;
  auto* ad = ads.createRewarded("unit");
  ad->events.loaded = [&] { seen.push_back("loaded"); };
  ad->events.failedToLoad = [&](const platform::AdError& e) {
    seen.push_back("failed " + std::to_string(e.code));
  };
  ad->events.opened = [&] { seen.push_back("opened"); };
  ad->events.closed = [&] { seen.push_back("closed"); };
  ad->events.rewardEarned = [&](const platform::AdReward&) { seen.push_back("reward"); };
  ad->events.failedToShow = [&](const platform::AdError&) { seen.push_back("no show"); };

  ad->load();
  engine.step(1.0f);
  ad->load();  // silent
  engine.step(5.0f);
  EXPECT_FALSE(ad->isLoaded());
  // This failed show does not use up the queued sequence, which is still there for the successful
  // show below.
  ad->show();  // not loaded: fails to show
  engine.step(0.1f);
  ad->load();  // default: loaded
  engine.step(1.0f);
  EXPECT_TRUE(ad->isLoaded());
  ad->show();
  engine.step(5.0f);
  EXPECT_EQ(seen, (std::vector<std::string>{"failed 3", "no show", "loaded", "opened", "closed"}));

  seen.clear();
  // The ad is destroyed while its load is still pending; the two seconds that follow would
  // otherwise deliver an answer.
  ad->load();
  ad->destroy();
  engine.step(2.0f);
  EXPECT_TRUE(seen.empty());
  // Three loads in the first part and the one just before the destroy; failed and silent loads
  // count too.
  EXPECT_EQ(ads.count("load rewarded"), 4);
  EXPECT_EQ(ads.count("destroy rewarded"), 1);
}

// A headless engine with the card provider installed, and a list of the ad events in the order
// they arrive. The engine owns the provider; cards is a plain pointer to it, taken before
// ownership moves.
struct CardWorld {
  platform::headless::HeadlessPlatform engine;
  platform::CardAds* cards;
  std::vector<std::string> seen;
  CardWorld() {
    auto owned = std::make_unique<platform::CardAds>(engine.scene, engine.routines);
    cards = owned.get();
    engine.setAds(std::move(owned));
  }
  // Takes an ad from creation to an open card. The listeners are attached before load so that no
  // event is missed, the 0.5 s step lets the load answer, and the short step after show lets the
  // card open. The listeners hold this world's address, so it must outlive the ad.
  platform::Ad* make(AdKind kind) {
    platform::Ad* ad = kind == AdKind::Rewarded
                           ? static_cast<platform::Ad*>(cards->createRewarded("u"))
                           : static_cast<platform::Ad*>(cards->createInterstitial("u"));
    ad->events.loaded = [this] { seen.push_back("loaded"); };
    ad->events.opened = [this] { seen.push_back("opened"); };
    ad->events.closed = [this] { seen.push_back("closed"); };
    ad->events.rewardEarned = [this](const platform::AdReward&) { seen.push_back("reward"); };
    ad->load();
    engine.step(0.5f);
    ad->show();
    engine.step(0.01f);
    return ad;
  }
  // Advances in steps of 0.1 s, with any remainder dropped: 4.9 gives 49 steps and 10.1 gives 101.
  void wait(double seconds) {
    for (int t = 0; t < static_cast<int>(seconds * 10); ++t) engine.step(0.1f);
  }
};

// The two waits straddle the five-second countdown: the button is still hidden after about 4.9 s
// and is there after about 5.1 s.
TEST(CardAds, InterstitialCardShowsATipAndItsCloseButtonOnlyAfterTheCountdown) {
  CardWorld w;
  w.make(AdKind::Interstitial);
  ASSERT_NE(w.cards->card(), nullptr);
  EXPECT_TRUE(w.cards->card()->activeInHierarchy());
  EXPECT_FALSE(w.cards->tip().empty());
  EXPECT_FALSE(w.cards->closeButton()->activeInHierarchy());
  EXPECT_EQ(w.cards->countdown(), "5");
  // The card lies over the whole canvas and takes the taps.
  EXPECT_EQ(w.engine.input.hit({-600.0f, 300.0f}), w.cards->card());
  w.wait(4.9);
  EXPECT_FALSE(w.cards->closeButton()->activeInHierarchy());
  w.wait(0.2);
  ASSERT_TRUE(w.cards->closeButton()->activeInHierarchy());
  EXPECT_TRUE(w.engine.tapObject(*w.cards->closeButton()));
  // The tap is followed by a step before the closed event and the hidden card are checked.
  w.engine.step(0.01f);
  EXPECT_FALSE(w.cards->card()->activeInHierarchy());
  EXPECT_EQ(w.seen, (std::vector<std::string>{"loaded", "opened", "closed"}));
}

// The close button is already there after 3 s, so being able to close the card does not mean the
// reward is earned. The second card runs for 10.1 s before the tap, and its reward arrives ahead
// of the closed event.
TEST(CardAds, RewardedCardRewardsOnlyWhenWatchedToTheEnd) {
  CardWorld w;
  w.make(AdKind::Rewarded);
  w.wait(3.0);
  ASSERT_TRUE(w.cards->closeButton()->activeInHierarchy());
  w.engine.tapObject(*w.cards->closeButton());  // closed early: no reward
  w.engine.step(0.01f);
  EXPECT_EQ(w.seen, (std::vector<std::string>{"loaded", "opened", "closed"}));

  w.seen.clear();
  // Kept as a copy, since the next card puts its own tip in place.
  std::string firstTip = w.cards->tip();
  w.make(AdKind::Rewarded);
  EXPECT_NE(w.cards->tip(), firstTip);  // the tips take turns
  w.wait(10.1);
  w.engine.tapObject(*w.cards->closeButton());
  w.engine.step(0.01f);
  EXPECT_EQ(w.seen, (std::vector<std::string>{"loaded", "opened", "reward", "closed"}));
}

// ---- libcurl against a local HTTPS server ----

class CurlHttpTest : public ::testing::Test {
 protected:
  // A machine where the server cannot start, for example one without the openssl command, skips
  // these tests with the server's reason instead of failing them.
  void SetUp() override {
    if (!server.ok()) GTEST_SKIP() << server.error();
  }
  // Answered downloads get a time no busy machine reaches; only the stalled one times out.
  HttpResponse fetch(const std::string& url, double timeout = 60.0, std::size_t cap = 64 * 1024) {
    // The server's own certificate is passed as the one to trust, since no public authority signed
    // it.
    return platform::CurlHttp::fetch({url, timeout, cap}, server.certificateFile());
  }
  // GoogleTest builds a new fixture for each test, so each has its own server, certificate and
  // empty route table.
  mahjong::testing::LocalHttpsServer server;
};

// Each kind of failure has to arrive as its own status: an HTTP error code as ProtocolError, a
// body over the cap as DataError, and a timeout, a refused connection or an unaccepted certificate
// as ConnectionError.
TEST_F(CurlHttpTest, TellsAnswersErrorsOversizeAndTimeoutsApart) {
  server.route("/v.txt", {200, "1\n"});
  // 10 MiB is far above the 64 KiB cap that fetch uses by default.
  server.route("/big.txt", {200, std::string(10 * 1024 * 1024, '9')});
  // The fourth value is the stall flag: the connection opens but no answer comes, so only the
  // client's 0.5 s limit ends the download.
  server.route("/slow.txt", {200, "", "text/plain", true});
  HttpResponse ok = fetch(server.url("/v.txt"));
  EXPECT_EQ(ok.status, HttpStatus::Ok);
  EXPECT_EQ(ok.text, "1\n");
  HttpResponse missing = fetch(server.url("/missing.txt"));
  EXPECT_EQ(missing.status, HttpStatus::ProtocolError);
  EXPECT_EQ(missing.code, 404);
  EXPECT_EQ(fetch(server.url("/big.txt")).status, HttpStatus::DataError);
  EXPECT_EQ(fetch(server.url("/slow.txt"), 0.5).status, HttpStatus::ConnectionError);
  const int closed = mahjong::testing::LocalHttpsServer::closedPort();
  EXPECT_EQ(fetch("https://127.0.0.1:" + std::to_string(closed) + "/v.txt").status,
            HttpStatus::ConnectionError);
  // A certificate nobody vouches for is refused.
  HttpResponse untrusted = platform::CurlHttp::fetch({server.url("/v.txt"), 60.0}, "/nonexistent");
  EXPECT_EQ(untrusted.status, HttpStatus::ConnectionError);
}

// The callback writes plain locals without a lock, which works because it runs on the thread that
// drains the queue; the recorded thread id checks exactly that.
TEST_F(CurlHttpTest, DeliversOnTheMainThreadThroughTheQueue) {
  server.route("/v.txt", {200, "2"});
  platform::headless::HeadlessPlatform engine;
  engine.setHttp(std::make_unique<platform::CurlHttp>(engine.mainThread, server.certificateFile()));
  std::optional<HttpResponse> got;
  std::thread::id ranOn;
  engine.http().get({server.url("/v.txt")}, [&](const HttpResponse& r) {
    got = r;
    ranOn = std::this_thread::get_id();
  });
  // Holds however fast the server answers, because nothing has drained the queue yet.
  EXPECT_FALSE(got);
  // Drains until the answer is in; the 120 s limit turns a lost answer into a failed test instead
  // of an endless wait.
  ASSERT_TRUE(engine.mainThread.drainUntil([&] { return got.has_value(); }, 120.0));
  EXPECT_EQ(got->text, "2");
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

}  // namespace
