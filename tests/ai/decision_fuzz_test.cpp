// Random hands and tables through the decision routine: every answer is a tile of the hand
// (or 0 when the hand has nothing to give), whatever the table holds.

#include <algorithm>
#include <vector>

#include "ai/ai_fixture.h"

namespace mahjong::testing {
namespace {

// Ten shards of ten thousand tables each, so that a parallel test run spreads them out.
constexpr int kShards = 10;
constexpr int kRoundsPerShard = 10000;

// Each round deals a fresh table into the input block, asks the decision routine once, and judges
// the answer only against the hand that was dealt.
class DecisionFuzz : public AiTest, public ::testing::WithParamInterface<int> {
 protected:
  // The seed depends on the shard number alone, so a shard repeats the same tables on every run.
  // Its rounds share one stream: reaching a failing round again means drawing all the rounds
  // before it.
  platform::RandomStream rnd{20240607u + 7919u * static_cast<unsigned>(GetParam())};

  int pick(int a, int b) { return rnd.range(a, b); }

  // A shuffled set of the table's tiles.
  std::vector<int> wall(bool four) {
    std::vector<int> w;
    for (int t = 1; t <= 37; ++t) {
      if (t % 10 == 0) continue;
      // Three-player tables leave out 2m to 8m, which gives 27 kinds and 108 tiles instead of 34
      // and 136.
      if (!four && t >= 2 && t <= 8) continue;
      for (int c = 0; c < 4; ++c) w.push_back(t);
    }
    for (std::size_t k = w.size(); k > 1; --k) {
      // The swap relies on pick leaving out its upper bound: at k == w.size() an index of k would
      // lie past the end.
      std::swap(w[k - 1], w[static_cast<std::size_t>(pick(0, static_cast<int>(k)))]);
    }
    return w;
  }

  void randomTable() {
    const bool four = pick(0, 4) != 0;
    table(pick(1, 6), four);
    auto w = wall(four);
    std::size_t next = 0;
    auto draw = [&] { return next < w.size() ? w[next++] : 0; };

    const int seats = four ? 4 : 3;
    // Starts at 1, so seat index 0 never decides; the choice of meld table below depends on that.
    game.TEBAN_turn = pick(1, seats);
    game.GAME_MODE = pick(0, 5);
    game.jyu_position = pick(1, 5);
    game.jyu_senme = pick(1, 5);
    game.SITUATION_nokori = pick(0, four ? 70 : 55);
    game.SITUATION_ba = pick(0, 2);
    // The limit is drawn again for each slot, so an empty slot can come before a filled one.
    for (int k = 0; k < 5; ++k) game.SITUATION_dora[k] = k < pick(1, 4) ? draw() : 0;
    for (int s = 0; s < 4; ++s) {
      game.PLAYER_tokuten[s] = pick(-5000, 70000);
      game.PLAYER_REACH_on[s] = s < seats && pick(0, 5) == 0 ? pick(1, 3) : 0;
      // The shift is drawn per seat, so two seats may hold the same wind.
      game.PLAYER_kaze[s] = 31 + (s + pick(0, 4)) % 4;
    }
    game.ORIHO = {};
    for (int s = 0; s < seats; ++s) {
      const int n = pick(0, 24);
      for (int d = 1; d <= n; ++d) {
        const int t = draw();
        game.PLAYER_SUTEPAI_paikind[s][d] = t;
        game.ORIHO[s][d] = t;
      }
    }

    // Melds: pons, kans and chis from the wall, the seat's hand shrinking by three for each.
    game.comp_furokazu = {0, 0, 0, 0};
    game.FUROKIND0 = {};
    game.FUROKIND1 = {};
    game.FUROKIND2 = {};
    game.FUROKIND3 = {};
    auto& melds = game.TEBAN_turn == 1 ? game.FUROKIND1
                                       : (game.TEBAN_turn == 2 ? game.FUROKIND2 : game.FUROKIND3);
    const int calls = pick(0, 4) == 0 ? pick(1, 4) : 0;
    for (int m = 0; m < calls; ++m) {
      const int kind = four ? pick(0, 5) : pick(1, 5);
      int t = draw();
      // A run is stored under its lowest tile, so honours and ranks 8 and 9 cannot start one: 18
      // becomes 21, the run 21-22-23.
      if (kind == 0 && (t > 27 || t % 10 > 7)) t = 21;
      // A meld takes one tile from the wall whatever its size, so further copies of that tile can
      // still be dealt elsewhere.
      if (t > 0) ++melds[kind][t];
    }
    game.comp_furokazu[game.TEBAN_turn] = calls;
    game.FUROKIND0[1][draw()] = 1;
    game.comp_furokazu[0] = 1;

    game.TEBAN_TEHAI_paikind.fill(0);
    game.TEBAN_TEHAI_aka.fill(0);
    // One to three calls leave 11, 8 or 5 tiles.
    const int tiles = 14 - 3 * calls;
    for (int s = 0; s < tiles; ++s) {
      const int t = draw();
      game.TEBAN_TEHAI_paikind[s] = t;
      game.TEBAN_TEHAI_aka[s] = (t == 5 || t == 15 || t == 25) && pick(0, 3) == 0 ? 1 : 0;
    }
    const int question = pick(0, 10);
    game.THINK_kind = question == 0 ? 2 : (question == 1 ? 1 : 0);
  }

  // A call question runs on a work copy with the simulated pon already in it.
  void simulatePon() {
    game.INITIALIZE_COMP();
    game.INITIALIZE_YK();
    game.comp_Mn = game.TEBAN_turn;
    for (int r = 0; r < 20; ++r) game.comp_rule[r] = game.THINK_rule[r];
    game.COMPUTER_SIKOU_HENSU_COPY_ROUTINE(0);
    game.keiten_ikeru = 1;
    game.MENZEN_NAITEMOYOI = 0;
    for (int t = 1; t <= 37; ++t) {
      // The lowest tile held at least twice is melded; a hand without a pair goes on with no pon.
      if (game.comp_Q[t] < 2) continue;
      game.comp_Q[t] -= 2;
      game.comp_EQ[t] -= 2;
      game.comp_IE_FUROKIND[1][t] = 1;
      game.comp_FUROED[game.comp_Mn] = 1;
      break;
    }
  }

  void check() {
    std::array<int, 38> counts{};
    for (int t : game.TEBAN_TEHAI_paikind) {
      if (t > 0) ++counts[t];
    }
    const int answer = game.RESULT_SUTEPAI_paikind;
    ASSERT_GE(answer, 0);
    ASSERT_LE(answer, 37);
    ASSERT_TRUE(game.RESULT_SUTEPAI_reach == 0 || game.RESULT_SUTEPAI_reach == 1);
    if (answer > 0) {
      ASSERT_GT(counts[answer], 0) << answer;
    } else {
      // Answering 0 passes only if no tile is held once or twice: 111m 222m may give nothing, 111m
      // 2m may not.
      for (int t = 1; t <= 37; ++t) ASSERT_TRUE(counts[t] == 0 || counts[t] >= 3) << t;
    }
  }
};

TEST_P(DecisionFuzz, RandomTables) {
  for (int round = 0; round < kRoundsPerShard; ++round) {
    randomTable();
    const int kind = game.THINK_kind;
    // No tile has the code -1, so it shows whether the routine wrote an answer: a discard question
    // must replace it, the other kinds must leave it.
    game.RESULT_SUTEPAI_paikind = -1;
    if (kind == 1) simulatePon();
    game.COMPUTER_SIKOU_ROUTINE();
    if (kind != 0) {
      ASSERT_EQ(game.RESULT_SUTEPAI_paikind, -1);
      continue;
    }
    check();
    // A failed ASSERT inside check() returns only from check(), so the loop has to stop itself.
    if (HasFatalFailure()) {
      ADD_FAILURE() << "round " << round;
      return;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(HundredThousand, DecisionFuzz, ::testing::Range(0, kShards));

}  // namespace
}  // namespace mahjong::testing
