// Whole matches through the real host, client and computer players with the table's scene bound:
// after every message the client has applied, the scene shows what the table model holds; and
// drawing it changes nothing of the game.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

#include "sim/headless_game.h"
#include "sim/seat1_driver.h"
#include "support/boot_fixture.h"
#include "support/game_fixture.h"
#include "support/table_scene.h"

namespace mahjong::testing {
namespace {

struct Played {
  std::vector<int> points;            // final points by seat
  std::vector<std::string> mismatch;  // what the scene showed wrongly, with the moment
  std::map<std::string, int> events;  // what the matches went through
};

int displayed(int code, int red) {
  return code % 10 == 5 && red >= 1 ? code + 5 : code;
}

// The game before the match starts: the plain headless game with the test table bound, the
// same game without any table, or the game booted from the authored scene.
enum class Table { Drawn, Bare, Authored };

class InPlay {
 public:
  InPlay(std::uint64_t seed, int players, Table table) {
    if (table == Table::Authored) {
      BootSettings settings;
      settings.seed = seed;
      booted_ = std::make_unique<BootedGame>(settings);
      engine_ = &booted_->engine;
      g_ = &booted_->game;
    } else {
      world_ = std::make_unique<sim::HeadlessGame>(seed);
      engine_ = &world_->engine;
      g_ = &world_->game;
      driver_ = std::make_unique<sim::Seat1Driver>(*engine_, *g_);
      if (table == Table::Drawn) buildTableScene(*engine_, *g_);
      engine_->frame.setCallback([this](float) { g_->Update(); });
    }
    withScene_ = table != Table::Bare;
    GameController& g = *g_;
    g.GAME_JOIN = players == 4;
    g.hito = players;
    g.GAME_MODE = GameController::MODE_JIYUTAIKYOKU;
    g.rule[RULE_LENGTH] = 1;
    g.rule[RULE_SOUND] = 1;
    g.rule[RULE_MUSIC] = 2;
    g.rule[RULE_STRENGTH] = static_cast<int>(seed % 5);  // the weaker players call more
    g.JIDOKUN = 1;                                       // the game's own automatic play for seat 1
    g.jidou = 1;
    // The client applies each message as it does in play; the check follows.
    watch_.onReceive = [this](GameController& game, int kind) {
      game.clientHandleMessage(kind);
      after(kind);
    };
    watch_.sit(g, 1, 1);
  }

  Played play() {
    g_->ontimer_kakuninclick(0);
    for (int guard = 0; guard < 400000; ++guard) {
      if (g_->SCREEN_PROCESS == g_->SCREEN_JYUNI_PRE && g_->HancyanOwari == 1) break;
      engine_->step(1.0f / 30.0f);
    }
    for (int s = 1; s <= g_->hito; ++s) played_.points.push_back(g_->TOKUU[s]);
    return played_;
  }

 private:
  void fail(const std::string& what) {
    if (played_.mismatch.size() < 10) {
      played_.mismatch.push_back("hand " + std::to_string(g_->TONKYOKU) + ", message " +
                                 std::to_string(lastType_) + ": " + what);
    }
  }

  void after(int type) {
    lastType_ = type;
    if (type == MSG_CALL_RESULT) {
      static const char* kNames[6] = {"", "chi", "pon", "closed kan", "open kan", "added kan"};
      const int kind = g_->mgnkclmsg->Furo_Kind;
      if (kind >= 1 && kind <= 5) played_.events[kNames[kind]] += 1;
    }
    if (type == MSG_TURN && g_->mghomsg->EP >= 12 && g_->mghomsg->EP <= 18 &&
        g_->mghomsg->EP % 2 == 0) {
      played_.events["riichi"] += 1;
    }
    if (type == MSG_HAND_RESULT) {
      played_.events[g_->mgoumsg->KYOKU_Kind[0] == END_WIN ? "win" : "other end"] += 1;
      // The next hand starts once the result screens are through, as the player confirms it.
      engine_->routines.start(4.0, [this] { g_->Kyoku_kaisin(); });
    }
    if (!withScene_ || type != MSG_TURN || g_->timer_haipai_on) return;
    check();
  }

  // The scene against the table model, as a player would see it between two turns.
  void check() {
    const JyanTakuScript& m = *g_->JyanTaku;
    int handTiles = 0;
    for (int v = 2; v <= g_->hito; ++v) {
      const auto& rec = v == 2 ? g_->poin2 : (v == 3 ? g_->poin3 : g_->poin4);
      for (int s = 1; s <= 14; ++s) {
        const int t = m.Tehai_Pai_Kind[v][s];
        if (t < 1) continue;
        ++handTiles;
        const auto& p = rec[static_cast<std::size_t>(s)];
        if (p.k != displayed(t, m.Tehai_Pai_Aka[v][s]) || !seen(g_->tehai[p.k][p.u])) {
          fail("seat " + std::to_string(v) + " slot " + std::to_string(s) + " not shown");
        }
      }
    }
    int shown3D = 0, table = 0, row = 0;
    for (int c = 1; c <= 37; ++c) {
      for (int u = 1; u <= 4; ++u) {
        shown3D += seen(g_->tehai[c][u]) ? 1 : 0;
        table += seen(g_->pai[c][u]) ? 1 : 0;
        row += seen(g_->tehaikun[c][u]) ? 1 : 0;
      }
    }
    if (shown3D != handTiles) fail("3D hand tiles " + std::to_string(shown3D));
    int rivers = 0;
    for (int v = 1; v <= g_->hito; ++v) rivers += g_->NPHO[v];
    const int melds = g_->furo2[2] + g_->furo3[3] + g_->furo4[4];
    const int blinking = g_->timer_nkgon_on ? 1 : 0;
    if (table < rivers + melds - blinking || table > rivers + melds) {
      fail("table tiles " + std::to_string(table) + ", rivers " + std::to_string(rivers) +
           " and melds " + std::to_string(melds));
    }
    int human = 0;
    for (int s = 1; s <= 14; ++s) {
      const int t = m.Tehai_Pai_Kind[1][s];
      if (t < 1) continue;
      ++human;
      const auto& p = g_->poin0[s];
      if (p.k != displayed(t, m.Tehai_Pai_Aka[1][s]) || !seen(g_->tehaikun[p.k][p.u]) ||
          g_->tehaikun[p.k][p.u]->image()->rect.x != p.x) {
        fail("the human's slot " + std::to_string(s) + " not shown");
      }
    }
    if (row != human) fail("hand row images " + std::to_string(row));
    const int centre = m.Situation_Nokori;
    if (centre >= 10 && !seen(g_->nokori[1])) fail("tiles-left tens digit");
    int doras = 0;
    for (int c = 1; c <= 37; ++c) {
      for (int u = 1; u <= 4; ++u) doras += seen(g_->dorahyouji_pai[c][u]) ? 1 : 0;
    }
    if (doras != 1 + g_->pkunk) fail("dora indicators " + std::to_string(doras));
    checkLastDiscard();
    checkMelds();
  }

  // The last discard lies in its seat's river at its row and column.
  void checkLastDiscard() {
    const int v = g_->nkgon_vector, pos = g_->nkgon_p;
    if (v < 1 || v > 4 || pos < 1 || g_->nkgon_k < 1) return;
    const platform::GameObject* t = g_->pai[g_->nkgon_k][g_->nkgon_u];
    const platform::Vec3 p = inSeatFrame(t->localPosition, v);
    const int n = pos - 1, row = n <= 5 ? 1 : (n <= 11 ? 2 : 3), col = n - 6 * (row - 1);
    const bool riichi = g_->JyanTaku->Tehai_SutePai_Reach[v][pos] >= 1;
    float x = -1.2992951f + 0.70948567f * static_cast<float>(col);
    float z = -2.3054826f - 0.93948764f * static_cast<float>(row - 1);
    if (riichi) {
      x += 0.1115f;
      z -= 0.102f;
    } else if (g_->reach_posi_y[v] == row) {
      x += 0.219f;
    }
    if (std::abs(p.x - x) > 1e-3f || std::abs(p.z - z) > 1e-3f) {
      fail("discard " + std::to_string(pos) + " of seat " + std::to_string(v) + " misplaced");
    }
  }

  // Every called meld of an opponent lies on the table, its first tile at the meld's anchor.
  void checkMelds() {
    const JyanTakuScript& m = *g_->JyanTaku;
    static constexpr float kStart[5] = {0, 4.6f, 3.7f, 3.6f, 2.2f};
    for (int v = 2; v <= g_->hito; ++v) {
      int melds = 0;
      for (int e = 1; e <= 4; ++e) melds += m.Tehai_Furo_Kind[v][e] >= 1 ? 1 : 0;
      const int records = v == 2 ? g_->furo2[2] : (v == 3 ? g_->furo3[3] : g_->furo4[4]);
      if (records < 3 * melds) fail("melds of seat " + std::to_string(v) + " not on the table");
      if (melds == 0) continue;
      const auto& k = v == 2 ? g_->furo_right_k : (v == 3 ? g_->furo_rear_k : g_->furo_left_k);
      const auto& u = v == 2 ? g_->furo_right_u : (v == 3 ? g_->furo_rear_u : g_->furo_left_u);
      const platform::GameObject* first = g_->pai[k[0]][u[0]];
      const float x = inSeatFrame(first->localPosition, v).x;
      if (!seen(first) || x < kStart[v] - 1e-3f || x > kStart[v] + 0.103f) {
        fail("first meld of seat " + std::to_string(v) + " misplaced");
      }
    }
  }

  static platform::Vec3 inSeatFrame(platform::Vec3 p, int seat) {
    static constexpr float kTurn[5] = {0, 0, 270, 180, 90};
    const double a = -kTurn[seat] * 3.14159265358979323846 / 180.0;
    return platform::Vec3{static_cast<float>(p.x * std::cos(a) + p.z * std::sin(a)), p.y,
                          static_cast<float>(-p.x * std::sin(a) + p.z * std::cos(a))};
  }

  std::unique_ptr<sim::HeadlessGame> world_;
  std::unique_ptr<BootedGame> booted_;
  platform::headless::HeadlessPlatform* engine_ = nullptr;
  GameController* g_ = nullptr;
  std::unique_ptr<sim::Seat1Driver> driver_;
  ScriptedSeat watch_;
  bool withScene_ = false;
  int lastType_ = 0;
  Played played_;
};

class TableInPlay : public ::testing::Test {};

TEST_F(TableInPlay, TheSceneFollowsEveryTurnAndDrawingChangesNothing) {
  std::map<std::string, int> events;
  for (const auto& [seed, players] : {std::pair{11u, 4}, std::pair{12u, 4}, std::pair{13u, 4},
                                      std::pair{14u, 4}, std::pair{15u, 3}, std::pair{16u, 3}}) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed << ", " << players << " players");
    const Played drawn = InPlay(seed, players, Table::Drawn).play();
    const Played bare = InPlay(seed, players, Table::Bare).play();
    EXPECT_EQ(drawn.mismatch, std::vector<std::string>{});
    EXPECT_EQ(drawn.points, bare.points);
    EXPECT_EQ(drawn.events, bare.events);
    for (const auto& [what, count] : drawn.events) events[what] += count;
  }
  // The matches went through the moments the drawing has to follow.
  for (const char* what : {"chi", "pon", "riichi", "win"}) EXPECT_GT(events[what], 0) << what;
  EXPECT_GT(events["closed kan"] + events["open kan"] + events["added kan"], 0);
}

}  // namespace
}  // namespace mahjong::testing

namespace mahjong::testing {
namespace {

// The same on the authored scene, booted as the game starts: every object the drawing reads is
// there and follows the table model.
TEST_F(TableInPlay, TheAuthoredSceneFollowsEveryTurn) {
  for (const auto& [seed, players] : {std::pair{21u, 4}, std::pair{22u, 3}}) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed << ", " << players << " players");
    const Played authored = InPlay(seed, players, Table::Authored).play();
    EXPECT_EQ(authored.mismatch, std::vector<std::string>{});
    EXPECT_EQ(authored.points.size(), static_cast<std::size_t>(players));
    EXPECT_GT(authored.events.count("win") + authored.events.count("other end"), 0u);
  }
}

}  // namespace
}  // namespace mahjong::testing
