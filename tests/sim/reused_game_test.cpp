// One booted game played again and again: restarted with a seed, it must stand exactly where a
// fresh boot with that seed stands, and play every match the same way.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "sim/headless_game.h"
#include "sim/match_runner.h"

namespace mahjong::sim {
namespace {

std::string put(const platform::Vec3& v) {
  std::ostringstream s;
  s << v.x << "," << v.y << "," << v.z;
  return s.str();
}
std::string put(const platform::Color& c) {
  std::ostringstream s;
  s << c.r << "," << c.g << "," << c.b << "," << c.a;
  return s.str();
}

// Every object of the scene, one line each: what it is, where it hangs and what its components
// hold.
std::vector<std::string> sceneLines(const platform::Scene& scene) {
  std::unordered_map<const platform::GameObject*, std::size_t> index;
  for (std::size_t i = 0; i < scene.size(); ++i) index[&scene.at(i)] = i;
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < scene.size(); ++i) {
    const platform::GameObject& o = scene.at(i);
    std::ostringstream s;
    s << o.name() << " tag=" << o.tag() << " active=" << o.activeSelf() << " static=" << o.isStatic
      << " at=" << put(o.localPosition) << " rot=" << put(o.localEulerAngles)
      << " scale=" << put(o.localScale)
      << " parent=" << (o.parent() != nullptr ? static_cast<long>(index.at(o.parent())) : -1L)
      << " sibling=" << o.siblingIndex() << " children=";
    for (const platform::GameObject* child : o.children()) s << index.at(child) << ";";
    if (const platform::Image* m = o.image()) {
      s << " image=" << m->enabled << "," << put(m->color) << "," << m->rect.x << "," << m->rect.y
        << "," << m->rect.width << "," << m->rect.height << "," << m->pivot.x << "," << m->pivot.y
        << "," << m->sprite << "," << m->raycastTarget;
    }
    if (const platform::Text* t = o.text()) {
      s << " text=" << t->enabled << "," << t->text << "," << put(t->color) << "," << t->fontSize;
    }
    if (const platform::Button* b = o.button()) {
      s << " button=" << b->interactable << "," << b->listenerCount();
      for (const std::string& label : b->listenerLabels()) s << "," << label;
    }
    if (const platform::Renderer* r = o.renderer()) {
      s << " renderer=" << r->enabled << "," << r->mesh << "," << put(r->color);
      for (const auto& m : r->materials) {
        s << "," << (m ? m->name + "/" + m->texture + "/" + put(m->color) : std::string("-"));
      }
    }
    if (const platform::Camera* c = o.camera()) {
      s << " camera=" << c->enabled << "," << c->orthographic << "," << c->orthographicSize << ","
        << c->fieldOfView << "," << c->depth << "," << c->viewport.x << "," << c->viewport.width;
    }
    if (const platform::AudioSource* a = o.audio()) {
      s << " audio=" << a->clip << "," << a->loop << "," << a->playing << "," << a->volume << ","
        << a->playCount;
    }
    s << " components=" << o.behaviours().size();
    lines.push_back(s.str());
  }
  return lines;
}

// What the platform and the controller show from outside: the clock and its routines, the
// frames, the log, the store, the sounds, the ads, the downloads and the streams' next draws.
std::vector<std::string> engineLines(HeadlessGame& world) {
  auto& e = world.engine;
  std::vector<std::string> lines;
  std::ostringstream s;
  s << "now=" << e.routines.now() << " pending=" << e.routines.pending()
    << " next=" << e.routines.nextDue() << " frames=" << e.frame.count();
  lines.push_back(s.str());
  for (const std::string& line : e.log.lines()) lines.push_back("log " + line);
  for (const auto& [key, value] : e.memoryStore().values()) {
    lines.push_back("store " + key + "=" + std::to_string(value));
  }
  lines.push_back("saves " + std::to_string(e.memoryStore().saves()));
  for (const auto& event : e.audioRecorder().events()) {
    lines.push_back("sound " + std::to_string(static_cast<int>(event.kind)) + " " + event.clip);
  }
  for (const std::string& call : e.scriptedAds().calls()) lines.push_back("ads " + call);
  for (const auto& ad : e.scriptedAds().created()) {
    lines.push_back("ad " + ad->unitId() + " " + std::to_string(ad->isLoaded()) +
                    std::to_string(ad->showing()) + std::to_string(ad->destroyed()));
  }
  for (const std::string& url : e.scriptedHttp().requested()) lines.push_back("http " + url);
  platform::RandomStream wall = e.wallRandom, ai = e.aiRandom, display = e.displayRandom;
  lines.push_back("draws " + std::to_string(wall.next()) + " " + std::to_string(ai.next()) + " " +
                  std::to_string(display.next()));
  const GameController& g = world.game;
  std::ostringstream c;
  c << "screen=" << g.SCREEN_PROCESS << " auto=" << g.JIDOKUN << g.jidou << " hito=" << g.hito
    << " mode=" << g.GAME_MODE << " over=" << g.HancyanOwari
    << " instance=" << (GameController::instance_GameController == &g);
  for (int r : g.rule) c << " " << r;
  lines.push_back(c.str());
  return lines;
}

void expectSameLines(const std::vector<std::string>& fresh, const std::vector<std::string>& reused,
                     const std::string& what) {
  ASSERT_EQ(fresh.size(), reused.size()) << what;
  for (std::size_t i = 0; i < fresh.size(); ++i) {
    ASSERT_EQ(fresh[i], reused[i]) << what << " line " << i;
  }
}

// The report as the simulator prints it, and everything else the match counted.
std::string reportText(const MatchReport& r) {
  std::ostringstream s;
  s << r.finished << " hands=" << r.hands << " wins=" << r.wins << " draws=" << r.draws
    << " seconds=" << r.virtualSeconds << " actions=" << r.seat1Actions;
  for (int seat = 1; seat <= 4; ++seat) {
    const SeatFigures& f = r.seats[seat];
    s << " | " << f.place << " " << f.points << " " << f.wins << " " << f.dealIns << " "
      << f.riichis << " " << f.calls;
  }
  for (const auto& [name, count] : r.seat1Touches) s << " " << name << "=" << count;
  for (const std::string& failure : r.failures) s << " failed: " << failure;
  return s.str();
}

MatchOptions optionsFor(int players, int length, bool randomSeat1, bool computerSeat1,
                        int mode = 2) {
  MatchOptions o;
  o.players = players;
  o.length = length;
  o.mode = mode;
  o.randomSeat1 = randomSeat1;
  o.computerSeat1 = computerSeat1;
  o.check = true;
  return o;
}

// A fresh game booted with the seed (with no other game registered meanwhile), optionally
// played through one match: its report, its scene and its engine.
struct Seen {
  std::string report;
  std::vector<std::string> scene, engine;
};
Seen seenOn(HeadlessGame& world, const MatchOptions* options, std::uint64_t seed) {
  Seen seen;
  if (options != nullptr) seen.report = reportText(playMatchOn(world, *options, seed));
  seen.scene = sceneLines(world.engine.scene);
  seen.engine = engineLines(world);
  return seen;
}
Seen seenFresh(const MatchOptions* options, std::uint64_t seed) {
  HeadlessGame fresh(seed, SceneKind::Authored);
  return seenOn(fresh, options, seed);
}

void expectSame(const Seen& fresh, const Seen& reused, const std::string& what) {
  EXPECT_EQ(fresh.report, reused.report) << what;
  expectSameLines(fresh.scene, reused.scene, what + ": scene");
  expectSameLines(fresh.engine, reused.engine, what + ": engine");
}

TEST(ReusedGame, RestartStandsWhereAFreshBootStands) {
  HeadlessGame reused(3, SceneKind::Authored);
  ASSERT_TRUE(reused.keepBootedState());
  // Dirty it with a match seat 1 plays by the input path: touches, ads, sounds, texts, timers.
  const MatchOptions options = optionsFor(4, 0, true, false);
  playMatchOn(reused, options, 3);
  reused.park();
  const Seen fresh = seenFresh(nullptr, 8);
  ASSERT_TRUE(reused.restart(8));
  expectSame(fresh, seenOn(reused, nullptr, 8), "restarted");
}

TEST(ReusedGame, MatchesOnARestartedGamePlayAsOnAFreshOne) {
  struct Case {
    const char* what;
    MatchOptions options;
  };
  const std::vector<Case> cases = {
      {"four players, automatic seat 1, east and south", optionsFor(4, 1, false, false)},
      {"three players, random seat 1", optionsFor(3, 0, true, false)},
      {"four players, computer seat 1", optionsFor(4, 0, false, true)},
      {"series, random seat 1", optionsFor(4, 0, true, false, 3)},
  };
  HeadlessGame reused(1, SceneKind::Authored);
  ASSERT_TRUE(reused.keepBootedState());
  std::uint64_t seed = 20;
  for (const Case& c : cases) {
    // Two matches in a row on the same game, the second after the first has dirtied it.
    // The report, and the game the match leaves behind, are a fresh game's.
    for (int round = 0; round < 2; ++round, ++seed) {
      reused.park();
      const Seen fresh = seenFresh(&c.options, seed);
      ASSERT_TRUE(reused.restart(seed));
      expectSame(fresh, seenOn(reused, &c.options, seed),
                 std::string(c.what) + ", seed " + std::to_string(seed));
    }
  }
}

TEST(ReusedGame, PlayMatchGivesTheSameReportsInAnyOrder) {
  // playMatch keeps one game per thread: a seed played after others gives what it gives alone.
  const MatchOptions options = optionsFor(4, 0, true, false);
  std::map<std::uint64_t, std::string> first;
  for (std::uint64_t seed : {31, 32, 33}) first[seed] = reportText(playMatch(options, seed));
  for (std::uint64_t seed : {33, 31, 32}) {
    EXPECT_EQ(first[seed], reportText(playMatch(options, seed))) << seed;
  }
}

// A component of a kind the restart does not know how to put back.
struct Unknown : platform::Behaviour {
  int value = 0;
};

TEST(ReusedGame, RefusesWhatItCannotPutBack) {
  HeadlessGame notKept(1, SceneKind::Authored);
  EXPECT_FALSE(notKept.restart(2));  // nothing kept

  HeadlessGame unknown(1, SceneKind::Authored);
  unknown.engine.scene.find("Canvas")->addComponent<Unknown>();
  EXPECT_FALSE(unknown.keepBootedState());
  EXPECT_FALSE(unknown.restart(2));

  HeadlessGame drawn(1, SceneKind::Authored);
  drawn.engine.aiRandom.next();  // a stream that no longer starts where the seed puts it
  EXPECT_FALSE(drawn.keepBootedState());
}

TEST(ReusedGame, SceneRestoreDropsWhatCameLater) {
  platform::Scene scene;
  platform::GameObject& root = scene.create("root");
  platform::GameObject& a = scene.create("a", &root);
  platform::GameObject& b = scene.create("b", &root);
  a.addText().text = "before";
  const platform::SceneState kept = scene.save();

  b.setAsFirstSibling();
  a.setName("renamed");
  a.text()->text = "after";
  a.addImage();
  a.setActive(false);
  scene.create("later", &b);
  scene.create("a");

  scene.restore(kept);
  ASSERT_EQ(scene.size(), 3u);
  EXPECT_EQ(scene.find("a"), &a);
  EXPECT_EQ(scene.find("renamed"), nullptr);
  EXPECT_EQ(scene.find("later"), nullptr);
  EXPECT_EQ(root.children(), (std::vector<platform::GameObject*>{&a, &b}));
  EXPECT_TRUE(b.children().empty());
  EXPECT_EQ(a.text()->text, "before");
  EXPECT_EQ(a.image(), nullptr);
  EXPECT_TRUE(a.activeSelf());
  EXPECT_EQ(b.siblingIndex(), 1u);
}

}  // namespace
}  // namespace mahjong::sim
