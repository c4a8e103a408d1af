// One rigged hand on the authored scene, booted as the game starts, through the real host and
// client: the deal, a computer's riichi, the human's pon and his added kan on it, a computer's
// closed kan holding a red five, a computer's chi and a computer's win. After each step the test
// reads what the player sees: the human's hand row, the 3D hands, the rivers and melds on the
// table, the human's meld row, the dora column and the centre digits.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "sim/seat1_driver.h"
#include "state/messages.h"
#include "state/table_model.h"
#include "support/boot_fixture.h"
#include "support/host_driver.h"
#include "support/table_scene.h"
#include "support/wall_rig.h"

namespace mahjong::testing {
namespace {

using Lines = std::vector<std::string>;

constexpr float kTurn[5] = {0, 0, 270, 180, 90};
constexpr float kMeldRow[5] = {0, 5.75f, 7.6f, 5.4f, 7.6f};  // how far from the centre melds lie

int face(const platform::GameObject* o, const MaterialList& faces) {
  for (std::size_t f = 0; f < faces.size(); ++f) {
    if (o->renderer()->materials[0] == faces[f]) return static_cast<int>(f);
  }
  return -1;
}

platform::Vec3 inSeatFrame(platform::Vec3 p, int seat) {
  const double a = -kTurn[seat] * 3.14159265358979323846 / 180.0;
  return platform::Vec3{static_cast<float>(p.x * std::cos(a) + p.z * std::sin(a)), p.y,
                        static_cast<float>(-p.x * std::sin(a) + p.z * std::cos(a))};
}

int degrees(float a) {
  const int d = static_cast<int>(std::lround(a)) % 360;
  return d < 0 ? d + 360 : d;
}

std::string format(const char* pattern, auto... values) {
  char buffer[160];
  std::snprintf(buffer, sizeof buffer, pattern, values...);
  return buffer;
}

class ScriptedHand : public ::testing::Test {
 protected:
  BootedGame booted;
  GameController& g = booted.game;
  JyanTakuScript& model = *g.JyanTaku;
  HostDriver computers{g};  // the computer seats' decider; seat 1 is the human's below
  sim::Seat1Driver human{booted.engine, g};
  bool ponNext = false;

  void SetUp() override {
    g.GAME_JOIN = true;
    g.hito = 4;
    g.GAME_MODE = GameController::MODE_JIYUTAIKYOKU;
    for (int s = 2; s <= 4; ++s) g.CharDataSetting[s] = {g.tekisex[s], s};
    g.CharDataSetting[1] = {g.tekisex[1], g.mycharno};
    g.TITLE_KESI();
    g.Getstrage(true);
    g.rule[RULE_LENGTH] = 0;
    g.rule[RULE_SHOW_HANDS] = 0;
    g.JIDOKUN = 0;
    // The computers throw what they draw, so the rigged wall decides every discard; they
    // declare riichi when ready, chi and make a closed kan when they can, and take a win.
    computers.policy.shapeDiscards = false;
    computers.policy.computerRiichi = true;
    computers.policy.computerChis = true;
    computers.policy.computerConcealedKans = true;
    computers.policy.computerPons = false;
    computers.policy.computerTakesWins = true;
    g.seatDeciders[1] = &human;
  }

  // The match start as the opponent screen makes it, with the wall rigged before the deal and
  // the human as the dealer.
  void startRigged(const std::map<int, int>& placed, int redFivePosition) {
    g.SCREEN_PROCESS = g.SCREEN_JONG;
    g.SUB_MODE = GameController::D_JONG;
    g.pZERO();
    g.mZERO();
    g.InitGame();
    g.mKYOKUINIT();
    g.mYMYM();
    g.MYOY = g.KAIKYOKU_OY = g.MU_FF = g.pMYOY = 1;
    for (int s = 1; s <= 4; ++s) g.yk[s] = 31 + (s - 1);
    ASSERT_TRUE(rigWall(g, placed));
    g.infreym[redFivePosition] = (g.M[redFivePosition] + 5) / 10;
    g.mSENTAKU();
    g.kyoku_kaisi_prepare();
    if (g.center_tonkyoku) g.center_tonkyoku->setActive(true);
    if (g.zan) g.zan->setActive(true);
    for (int s = 1; s <= 4; ++s) {
      if (g.tnsp[s]) g.tnsp[s]->setActive(true);
    }
    g.ontimer_taikyoku_kaisi();
  }

  // Runs frames until `done` holds; every call question but an expected pon is passed.
  bool until(const std::function<bool()>& done, double maxSeconds = 60.0) {
    const double end = booted.engine.routines.now() + maxSeconds;
    while (booted.engine.routines.now() < end) {
      if (done()) return true;
      if (human.callQuestionOpen() && !ponNext && g.timer_nkgon_on) human.answer(sim::Answer::Pass);
      booted.engine.step(1.0f / 60.0f);
    }
    return done();
  }

  // What the player sees, as sorted lines.
  Lines scene() const {
    Lines out;
    // The human's hand row: the codes shown left to right, a drawn tile set apart after "|",
    // and where the row starts and its pitch.
    std::vector<std::pair<float, int>> row;
    for (int c = 1; c <= 37; ++c) {
      for (int u = 1; u <= 4; ++u) {
        const platform::GameObject* t = g.tehaikun[c][u];
        if (seen(t)) row.emplace_back(t->image()->rect.x, c);
      }
    }
    std::sort(row.begin(), row.end());
    if (row.size() >= 2) {
      const float pitch = row[1].first - row[0].first;
      std::string codes;
      for (std::size_t i = 0; i < row.size(); ++i) {
        if (i > 0 && std::abs(row[i].first - row[i - 1].first - pitch) > 0.5f) codes += " |";
        codes += " " + std::to_string(row[i].second);
      }
      out.push_back(format("row x %6.1f pitch %4.1f:%s", row[0].first, pitch, codes.c_str()));
    }
    // The opponents' 3D hands: the slots shown from 1, evenly spaced from the first x to the
    // last, and the drawn tile apart.
    for (int v = 2; v <= 4; ++v) {
      const auto& rec = v == 2 ? g.poin2 : (v == 3 ? g.poin3 : g.poin4);
      std::vector<float> xs;
      for (int s = 1; s <= 14; ++s) {
        const auto& p = rec[static_cast<std::size_t>(s)];
        const bool shown = p.k >= 1 && p.k <= 37 && p.u >= 1 && p.u <= 4 && seen(g.tehai[p.k][p.u]);
        if (!shown) continue;
        const float x = inSeatFrame(g.tehai[p.k][p.u]->localPosition, v).x;
        if (static_cast<std::size_t>(s) != xs.size() + 1) {
          out.push_back(format("hand s%d slot %d x %5.2f", v, s, x));
        } else if (xs.size() >= 2 && std::abs(x - xs.back() - (xs[1] - xs[0])) > 0.1f) {
          out.push_back(format("hand s%d slot %d x %5.2f apart", v, s, x));
        } else {
          xs.push_back(x);
        }
      }
      if (!xs.empty()) {
        out.push_back(format("hand s%d %d tiles x %5.2f to %5.2f", v, static_cast<int>(xs.size()),
                             xs.front(), xs.back()));
      }
    }
    // The table tiles: river row and column, or meld place, per seat, with the tile's pose.
    for (int c = 1; c <= 37; ++c) {
      for (int u = 1; u <= 4; ++u) {
        const platform::GameObject* t = g.pai[c][u];
        if (!seen(t)) continue;
        std::string where = "table ? " + std::to_string(c);
        for (int v = 1; v <= 4; ++v) {
          const platform::Vec3 q = inSeatFrame(t->localPosition, v);
          const int turn = degrees(t->localEulerAngles.y - kTurn[v]);
          const int tilt = degrees(t->localEulerAngles.x), roll = degrees(t->localEulerAngles.z);
          if (q.z < -2.0f && q.z > -4.5f && std::abs(q.x) < 3.8f) {
            const int row = static_cast<int>(std::lround((-2.3054826f - q.z) / 0.93948764f));
            const int col = static_cast<int>(std::lround((q.x + 1.2992951f) / 0.70948567f));
            where = format("river s%d r%d c%d %2d turn %3d x %5.2f", v, row + 1, col, c, turn, q.x);
          } else if (std::abs(q.z + kMeldRow[v]) < 0.8f && q.x > -7.5f && q.x < 6.0f) {
            where = format("meld s%d x %5.2f z %5.2f %2d turn %3d tilt %3d roll %3d", v, q.x, q.z,
                           c, turn, tilt, roll);
          }
        }
        out.push_back(where);
      }
    }
    // The human's meld row (2D) and the dora column.
    auto meldRow = [&](const auto& pool) {
      for (std::size_t c = 1; c < pool.size(); ++c) {
        for (const platform::GameObject* t : pool[c]) {
          if (seen(t)) {
            out.push_back(format("meld row %6.1f %6.1f %2d", t->image()->rect.x, t->image()->rect.y,
                                 static_cast<int>(c)));
          }
        }
      }
    };
    meldRow(g.furo_tehai);
    meldRow(g.furo_tehai_right);
    for (const platform::GameObject* t : g.furo_paise) {
      if (seen(t)) {
        out.push_back(format("meld row %6.1f %6.1f back", t->image()->rect.x, t->image()->rect.y));
      }
    }
    for (int c = 1; c <= 37; ++c) {
      for (int u = 1; u <= 4; ++u) {
        const platform::GameObject* t = g.dorahyouji_pai[c][u];
        if (seen(t)) {
          out.push_back(format("dora %6.1f %6.1f %2d", t->image()->rect.x, t->image()->rect.y, c));
        }
      }
    }
    for (int v = 1; v <= 4; ++v) {
      if (seen(g.reachbou_object[v])) out.push_back(format("stick s%d", v));
    }
    // The centre: each seat's score digits left to right (10 is the minus), the tiles left,
    // and the side panel's honba and stick counters.
    for (int v = 1; v <= 4; ++v) {
      std::string digits;
      for (int c = 0; c <= 7; ++c) {
        const platform::GameObject* d = g.tensu[v][c];
        if (seen(d)) digits += " " + std::to_string(face(d, g.tensu_dammy_mats));
      }
      out.push_back(format("score s%d%s", v, digits.c_str()));
    }
    std::string left;
    for (int c = 1; c <= 2; ++c) {
      if (seen(g.nokori[c])) left += " " + std::to_string(face(g.nokori[c], g.nokori_dammy_mats));
    }
    out.push_back("tiles left" + left);
    for (int row = 1; row <= 4; ++row) {
      for (int d = 0; d <= 9; ++d) {
        const platform::GameObject* o = g.tenbou_n[row][d];
        if (seen(o)) out.push_back(format("counter %d %d at %6.1f", row, d, o->image()->rect.x));
      }
    }
    // Every other 2D image shown, by name and place: the panels, buttons, banners and cut-ins.
    std::set<const platform::GameObject*> listed;
    auto skip = [&](const auto& pool) {
      for (const auto& row : pool) {
        for (const platform::GameObject* o : row) listed.insert(o);
      }
    };
    skip(g.tehaikun);
    skip(g.furo_tehai);
    skip(g.furo_tehai_right);
    skip(g.dorahyouji_pai);
    skip(g.tenbou_n);
    for (const platform::GameObject* o : g.furo_paise) listed.insert(o);
    const platform::Scene& world = booted.engine.scene;
    for (std::size_t i = 0; i < world.size(); ++i) {
      const platform::GameObject& o = world.at(i);
      if (o.image() == nullptr || !seen(&o) || listed.count(&o) != 0) continue;
      if (o.image()->color.a <= 0.0f) continue;  // faded out
      out.push_back(format("image %s %6.1f %6.1f alpha %.2f", o.name().c_str(), o.image()->rect.x,
                           o.image()->rect.y, o.image()->color.a));
    }
    std::sort(out.begin(), out.end());
    return out;
  }

  // What appeared and what went since the last step, each sorted. With SCRIPTED_HAND_PRINT set,
  // each step's change is printed in the tables' form, for updating them after a deliberate
  // change of the display.
  struct Change {
    Lines shown, gone;
  };
  Change step() {
    const Lines now = scene();
    Change c;
    std::set_difference(now.begin(), now.end(), last_.begin(), last_.end(),
                        std::back_inserter(c.shown));
    std::set_difference(last_.begin(), last_.end(), now.begin(), now.end(),
                        std::back_inserter(c.gone));
    last_ = now;
    if (std::getenv("SCRIPTED_HAND_PRINT") != nullptr) {
      std::printf("shown\n");
      for (const auto& l : c.shown) std::printf("      \"%s\",\n", l.c_str());
      std::printf("gone\n");
      for (const auto& l : c.gone) std::printf("      \"%s\",\n", l.c_str());
    }
    return c;
  }

 private:
  Lines last_;
};

// Wall positions: the seats' 13 tiles at 13s-12..13s, the dealer's fourteenth at 53, then every
// draw (the replacement after a kan included) at 54, 55, ...; the dora indicator at 127.
std::map<int, int> riggedWall() {
  std::map<int, int> wall;
  auto deal = [&](int seat, std::vector<int> tiles) {
    int p = 13 * seat - 12;
    for (int t : tiles) wall[p++] = t;
  };
  deal(1, {19, 19, 21, 23, 27, 29, 31, 32, 33, 34, 35, 36, 14});
  wall[53] = 16;
  deal(2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 37});  // ready on a single 37
  deal(3, {23, 24, 31, 32, 33, 34, 35, 36, 1, 9, 11, 21, 29});
  deal(4, {15, 15, 15, 15, 31, 32, 33, 34, 35, 36, 3, 6, 26});
  const int draws[] = {
      36,  // seat 2 throws it with riichi
      19,  // seat 3 throws it: the human pons
      7,   // seat 2
      8,   // seat 3
      12,  // seat 4 draws, then makes the closed kan of fives
      2,   // seat 4's replacement, thrown
      19,  // the human's draw: the added kan
      4,   // the human's replacement, thrown
      22,  // seat 2 throws it: seat 3 chis
      17,  // seat 4
      18,  // the human
      37,  // seat 2 wins on its own draw
  };
  int p = 54;
  for (int t : draws) wall[p++] = t;
  wall[127] = 28;  // dora 29
  wall[129] = 9;   // the closed kan's dora indicator
  wall[131] = 1;   // the added kan's
  return wall;
}

TEST_F(ScriptedHand, EachStepShowsOnTheTable) {
  // The deal: the human's fourteenth tile set apart, the opponents' standing hands, the first
  // dora indicator, 69 tiles left and everyone on 25000.
  startRigged(riggedWall(), 40);
  ASSERT_TRUE(until([&] { return human.myTurn(); }));
  {
    const Change c = step();
    EXPECT_EQ(c.shown, (Lines{
                           "counter 2 0 at -577.0",
                           "counter 4 0 at -577.0",
                           "dora -592.0  181.0 28",
                           "hand s2 13 tiles x -3.78 to  4.60",
                           "hand s3 13 tiles x -4.81 to  3.57",
                           "hand s4 13 tiles x -5.39 to  2.99",
                           "image camera0  596.0  221.0 alpha 1.00",
                           "image homebar0  597.0   78.0 alpha 1.00",
                           "image left_waku -592.0  147.0 alpha 1.00",
                           "image left_waku_in -592.0  147.0 alpha 1.00",
                           "image paise_dorahyouji -592.0   34.7 alpha 1.00",
                           "image paise_dorahyouji -592.0   83.5 alpha 1.00",
                           "image paise_dorahyouji -592.0  -14.0 alpha 1.00",
                           "image paise_dorahyouji -592.0  132.2 alpha 1.00",
                           "image paise_dorahyouji -592.0  181.0 alpha 1.00",
                           "image tenbou (0) -606.0  312.0 alpha 1.00",
                           "image tenbou (1) -606.0  252.0 alpha 1.00",
                           "row x -585.0 pitch 85.7: 14 19 19 21 23 27 29 31 32 33 34 35 36 | 16",
                           "score s1 2 5 0 0 0",
                           "score s2 2 5 0 0 0",
                           "score s3 2 5 0 0 0",
                           "score s4 2 5 0 0 0",
                           "tiles left 6 9",
                       }));
    EXPECT_EQ(c.gone, (Lines{}));
  }
  ASSERT_TRUE(human.discardTile(31));

  // Seat 2 throws 36 with riichi: sideways in its river, its stick out, 1000 off its score
  // and one stick on the counter.
  ASSERT_TRUE(until([&] { return seen(g.reachbou_object[2]); }));
  {
    const Change c = step();
    EXPECT_EQ(c.shown, (Lines{
                           "counter 4 1 at -577.0",
                           "hand s3 slot 14 x  4.45 apart",
                           "river s1 r1 c0 31 turn 180 x -1.30",
                           "river s2 r1 c0 36 turn  90 x -1.19",
                           "row x -585.0 pitch 85.7: 14 16 19 19 21 23 27 29 32 33 34 35 36",
                           "score s2 2 4 0 0 0",
                           "stick s2",
                           "tiles left 6 7",
                       }));
    EXPECT_EQ(c.gone, (Lines{
                          "counter 4 0 at -577.0",
                          "row x -585.0 pitch 85.7: 14 19 19 21 23 27 29 31 32 33 34 35 36 | 16",
                          "score s2 2 5 0 0 0",
                          "tiles left 6 9",
                      }));
  }

  // The human pons seat 3's 19: it leaves seat 3's river and the human's meld row shows the
  // pon from across, its called tile sideways in the middle.
  ponNext = true;
  ASSERT_TRUE(until([&] { return human.callQuestionOpen() && g.timer_nkgon_on; }));
  EXPECT_EQ(human.offered(), (std::vector<std::string>{"button_ten3", "cancel_back"}));
  ASSERT_TRUE(human.answer(sim::Answer::Pon));
  ponNext = false;
  ASSERT_TRUE(until([&] { return human.myTurn(); }));
  {
    const Change c = step();
    EXPECT_EQ(c.shown, (Lines{
                           "image f (1)    0.0 -178.0 alpha 0.37",
                           "image furen (1)    0.0 -210.0 alpha 0.37",
                           "meld row  440.0 -335.0 19",
                           "meld row  518.5 -335.0 19",
                           "meld row  597.0 -335.0 19",
                           "row x -585.0 pitch 85.7: 14 16 21 23 27 29 32 33 34 35 36",
                       }));
    EXPECT_EQ(c.gone, (Lines{
                          "hand s3 slot 14 x  4.45 apart",
                          "row x -585.0 pitch 85.7: 14 16 19 19 21 23 27 29 32 33 34 35 36",
                      }));
  }
  ASSERT_TRUE(human.discardTile(32));

  // Seat 4 draws and makes the closed kan of fives holding the red one: face-down ends, the
  // red five (display code 20) on a sideways middle tile, a second dora indicator; then the
  // human draws the fourth 19.
  ASSERT_TRUE(until([&] { return human.myTurn(); }));
  {
    const Change c = step();
    EXPECT_EQ(c.shown, (Lines{
                           "dora -592.0  132.2  9",
                           "hand s4 10 tiles x -5.39 to  0.90",
                           "image button_ten4 -250.0 -146.0 alpha 1.00",
                           "image yohaku4 -250.0 -146.0 alpha 1.00",
                           "meld s4 x  2.20 z -7.60 15 turn 180 tilt   0 roll 180",
                           "meld s4 x  3.01 z -7.00 20 turn 270 tilt   0 roll   0",
                           "meld s4 x  3.01 z -7.70 15 turn 270 tilt   0 roll   0",
                           "meld s4 x  3.84 z -7.60 15 turn 180 tilt   0 roll 180",
                           "river s1 r1 c1 32 turn 180 x -0.59",
                           "river s2 r1 c1  7 turn 180 x -0.37",
                           "river s3 r1 c0  8 turn 180 x -1.30",
                           "river s4 r1 c0  2 turn 180 x -1.30",
                           "row x -585.0 pitch 85.7: 14 16 21 23 27 29 33 34 35 36 | 19",
                           "tiles left 6 2",
                       }));
    EXPECT_EQ(c.gone, (Lines{
                          "hand s4 13 tiles x -5.39 to  2.99",
                          "image f (1)    0.0 -178.0 alpha 0.37",
                          "image furen (1)    0.0 -210.0 alpha 0.37",
                          "row x -585.0 pitch 85.7: 14 16 21 23 27 29 32 33 34 35 36",
                          "tiles left 6 7",
                      }));
  }
  // The human adds the 19 to his pon: it lies on the sideways tile of his meld row; a third
  // dora indicator and the replacement draw.
  EXPECT_EQ(human.offered(), (std::vector<std::string>{"button_ten4"}));
  ASSERT_TRUE(human.answer(sim::Answer::Kan));
  ASSERT_TRUE(until([&] { return human.myTurn() && model.Tehai_Furo_Kind[1][1] == 5; }));
  {
    const Change c = step();
    EXPECT_EQ(c.shown, (Lines{
                           "dora -592.0   83.5  1",
                           "meld row  518.5 -268.8 19",
                           "row x -585.0 pitch 85.7: 14 16 21 23 27 29 33 34 35 36 | 4",
                           "tiles left 6 1",
                       }));
    EXPECT_EQ(c.gone, (Lines{
                          "image button_ten4 -250.0 -146.0 alpha 1.00",
                          "image yohaku4 -250.0 -146.0 alpha 1.00",
                          "row x -585.0 pitch 85.7: 14 16 21 23 27 29 33 34 35 36 | 19",
                          "tiles left 6 2",
                      }));
  }
  ASSERT_TRUE(human.discard(human.drawnSlot()));

  // Seat 3 chis seat 2's 22 (it never shows in seat 2's river): sideways first at seat 3's
  // meld anchor, seat 3's hand down to ten.
  ASSERT_TRUE(until([&] { return human.myTurn(); }));
  {
    const Change c = step();
    EXPECT_EQ(c.shown, (Lines{
                           "hand s3 10 tiles x -4.81 to  1.48",
                           "meld s3 x  3.70 z -5.50 22 turn 270 tilt   0 roll   0",
                           "meld s3 x  4.52 z -5.40 23 turn 180 tilt   0 roll   0",
                           "meld s3 x  5.23 z -5.40 24 turn 180 tilt   0 roll   0",
                           "river s1 r1 c2  4 turn 180 x  0.12",
                           "river s3 r1 c1 36 turn 180 x -0.59",
                           "river s4 r1 c1 17 turn 180 x -0.59",
                           "row x -585.0 pitch 85.7: 14 16 21 23 27 29 33 34 35 36 | 18",
                           "tiles left 5 8",
                       }));
    EXPECT_EQ(c.gone, (Lines{
                          "hand s3 13 tiles x -4.81 to  3.57",
                          "row x -585.0 pitch 85.7: 14 16 21 23 27 29 33 34 35 36 | 4",
                          "tiles left 6 1",
                      }));
  }
  ASSERT_TRUE(human.discard(human.drawnSlot()));

  // Seat 2 draws its 37 and wins: the hand is over with its win tile set apart.
  ASSERT_TRUE(until([&] { return g.SCREEN_PROCESS != g.SCREEN_JONG; }, 30.0));
  ASSERT_FALSE(human.messages().empty());
  EXPECT_EQ(human.messages().back().type, MSG_HAND_RESULT);
  EXPECT_EQ(human.messages().back().kyokuKind, END_WIN);
  EXPECT_EQ(model.Kyoku_Jyansi[1], 2);
  // The calls came from the host as scripted, as (meld kind, caller's seat index); a kan comes
  // twice, as the meld and as the go-ahead with its replacement draw.
  std::vector<std::pair<int, int>> calls;
  for (const sim::HostMessage& m : human.messages()) {
    if (m.type == MSG_CALL_RESULT && m.furoKind >= 1) calls.emplace_back(m.furoKind, m.caller);
  }
  EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{CALL_PON, 0},
                                                     {CALL_CONCEALED_KAN, 3},
                                                     {CALL_CONCEALED_KAN, 3},
                                                     {CALL_ADDED_KAN, 0},
                                                     {CALL_ADDED_KAN, 0},
                                                     {CALL_CHI, 2}}));
  {
    const Change c = step();
    EXPECT_EQ(c.shown, (Lines{
                           "hand s2 slot 14 x  5.48 apart",
                           "river s1 r1 c3 18 turn 180 x  0.83",
                           "row x -585.0 pitch 85.7: 14 16 21 23 27 29 33 34 35 36",
                           "tiles left 5 7",
                       }));
    EXPECT_EQ(c.gone, (Lines{
                          "row x -585.0 pitch 85.7: 14 16 21 23 27 29 33 34 35 36 | 18",
                          "tiles left 5 8",
                      }));
  }
}

}  // namespace
}  // namespace mahjong::testing
