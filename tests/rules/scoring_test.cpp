// Whole wins read, counted and paid by the game's evaluation on a table set up for them.

#include <random>
#include <sstream>
#include <tuple>
#include <utility>

#include "rules/scoring_codes.h"
#include "rules_fixture.h"
#include "state/messages.h"

namespace mahjong {
namespace {

using scoring::ScoringTable;
using scoring::WinOutcome;
using scoring::WinSituation;
using Yaku = std::vector<std::pair<int, int>>;

// A situation from a hand, its winning tile and options: tsumo riichi double ippatsu rinshan
// haitei houtei tenhou chiihou notanyao seat=E round=S dora=1m ura=2p honba=N sticks=N
// players=3 meld=pon:555z (repeatable).
WinSituation situation(const std::string& hand, const std::string& winTile,
                       const std::string& options = "") {
  WinSituation s;
  EXPECT_EQ(scoring::parseTiles(hand, s.hand), "");
  std::vector<scoring::Tile> win;
  EXPECT_EQ(scoring::parseTiles(winTile, win), "");
  s.winTile = win.at(0);
  std::istringstream in(options);
  std::string word;
  while (in >> word) {
    const auto eq = word.find('=');
    const std::string key = word.substr(0, eq);
    const std::string value = eq == std::string::npos ? "" : word.substr(eq + 1);
    if (key == "tsumo") s.tsumo = true;
    if (key == "riichi") s.riichi = true;
    if (key == "double") s.riichi = s.doubleRiichi = true;
    if (key == "ippatsu") s.ippatsu = true;
    if (key == "rinshan") s.rinshan = true;
    if (key == "haitei") s.haitei = true;
    if (key == "houtei") s.houtei = true;
    if (key == "tenhou") s.tenhou = true;
    if (key == "chiihou") s.chiihou = true;
    if (key == "notanyao") s.openTanyao = false;
    if (key == "seat") {
      EXPECT_EQ(scoring::parseWind(value, s.seatWind), "");
    }
    if (key == "round") {
      EXPECT_EQ(scoring::parseWind(value, s.roundWind), "");
    }
    if (key == "dora") {
      EXPECT_EQ(scoring::parseTiles(value, s.dora), "");
    }
    if (key == "ura") {
      EXPECT_EQ(scoring::parseTiles(value, s.ura), "");
    }
    if (key == "honba") s.honba = std::stoi(value);
    if (key == "sticks") s.riichiSticks = std::stoi(value);
    if (key == "players") s.players = std::stoi(value);
    if (key == "meld") {
      scoring::Meld m;
      EXPECT_EQ(scoring::parseMeld(value, m), "");
      s.melds.push_back(m);
    }
  }
  EXPECT_EQ(ScoringTable::validate(s), "") << hand;
  return s;
}

class ScoringTest : public ::testing::Test {
 protected:
  ScoringTable table;
  GameController& game = table.game();
};

using Y = GameController;

struct WinRow {
  const char* what;
  const char* hand;
  const char* win;
  const char* options;
  int han, fu, yakuman;
  Yaku yaku;
  int paid;  // ron: the discarder's payment; self-draw: the winner's gain
};

TEST_F(ScoringTest, Wins) {
  const WinRow rows[] = {
      {"thirteen orphans, thirteen-sided wait",
       "19m19p19s12345677z",
       "7z",
       "",
       0,
       0,
       2,
       {{Y::YAKU_KOKUSI_13MEN, 2}},
       64000},
      {"thirteen orphans on the missing kind",
       "19m19p19s11234567z",
       "7z",
       "riichi dora=6z",
       0,
       0,
       1,
       {{Y::YAKU_KOKUSIMUSOU, 1}},
       32000},
      {"dealer's thirteen orphans on the dealt hand",
       "19m19p19s11234567z",
       "7z",
       "tsumo tenhou seat=E",
       0,
       0,
       2,
       {{Y::YAKU_KOKUSIMUSOU, 1}, {Y::YAKU_TENHOU, 1}},
       96000},
      {"seven pairs", "1133m5577p2244s66z", "6z", "", 2, 25, 0, {{Y::YAKU_TITOITU, 2}}, 1600},
      {"seven pairs of honours", "11223344556677z", "7z", "", 0, 0, 1, {{Y::YAKU_TUISO, 1}}, 32000},
      {"riichi seven pairs drawn in the one-shot",
       "1133m5577p2244s66z",
       "6z",
       "tsumo riichi ippatsu dora=3s",
       7,
       25,
       0,
       {{Y::YAKU_REACH, 1},
        {Y::YAKU_IPPATU, 1},
        {Y::YAKU_TITOITU, 2},
        {Y::YAKU_DORA, 2},
        {Y::YAKU_TUMO, 1}},
       12000},
      {"nine gates, nine-sided",
       "11112345678999m",
       "1m",
       "",
       0,
       0,
       2,
       {{Y::YAKU_TYUURENPOTOU_9MEN, 2}},
       64000},
      {"nine gates", "11123456789999m", "4m", "", 0, 0, 1, {{Y::YAKU_TYUURENPOTOU, 1}}, 32000},
      {"stacked yakuman",
       "11122233344455z",
       "5z",
       "",
       0,
       0,
       5,
       {{Y::YAKU_4ANKO_TANKI, 2}, {Y::YAKU_DAI4SI, 2}, {Y::YAKU_TUISO, 1}},
       160000},
      {"four concealed triplets by ron on a pair wait",
       "111m333p555s77799s",
       "7s",
       "",
       4,
       50,
       0,
       {{Y::YAKU_TOITOI, 2}, {Y::YAKU_3ANKO, 2}},
       8000},
      {"the same by self-draw",
       "111m333p555s77799s",
       "7s",
       "tsumo",
       0,
       0,
       1,
       {{Y::YAKU_4ANKO, 1}},
       32000},
      {"counted yakuman",
       "11112222333399s",
       "1s",
       "riichi seat=S round=S dora=9s ura=6z "
       "sticks=2 players=3",
       18,
       30,
       0,
       {{Y::YAKU_REACH, 1},
        {Y::YAKU_PINFU, 1},
        {Y::YAKU_JYUNCYAN, 3},
        {Y::YAKU_RYANPEIKOU, 3},
        {Y::YAKU_TINITU, 6},
        {Y::YAKU_DORA, 4}},
       32000},
      // Read as runs the hand counts 16 han, a counted yakuman that pays as much as the four
      // concealed triplets: the real yakuman is kept.
      {"four concealed triplets, not a counted yakuman of the same hand",
       "11122233344666s",
       "1s",
       "tsumo riichi ippatsu dora=5s1s",
       0,
       0,
       1,
       {{Y::YAKU_4ANKO, 1}},
       32000},
      // Two readings pay a baiman; the one with more han is kept.
      {"two pairs of identical runs, not three triplets",
       "22223333444499m",
       "9m",
       "",
       9,
       40,
       0,
       {{Y::YAKU_RYANPEIKOU, 3}, {Y::YAKU_TINITU, 6}},
       16000},
      // An edge wait that can also be read as the pair wait adds 2 fu, not 4: 40 fu.
      {"edge and pair wait", "12333m456p789s111z", "3m", "", 1, 40, 0, {{Y::YAKU_TON, 1}}, 1300},
      // The winning 1 can complete the run 123 instead of the triplet: three concealed triplets.
      {"the winning tile read into a run",
       "111123m555p999s44z",
       "1m",
       "",
       2,
       50,
       0,
       {{Y::YAKU_3ANKO, 2}},
       3200},
      {"pinfu by ron", "234m567p234678s99s", "6s", "", 1, 30, 0, {{Y::YAKU_PINFU, 1}}, 1000},
      {"pinfu by self-draw",
       "234m567p234678s99s",
       "6s",
       "tsumo",
       2,
       20,
       0,
       {{Y::YAKU_PINFU, 1}, {Y::YAKU_TUMO, 1}},
       1500},
      {"100 fu",
       "234p678s66z",
       "8s",
       "riichi seat=E players=3 meld=ankan:1111s meld=ankan:1111m",
       1,
       100,
       0,
       {{Y::YAKU_REACH, 1}},
       4800},
      {"110 fu",
       "22678s333z",
       "7s",
       "seat=E round=S meld=ankan:9999m meld=ankan:1111p",
       2,
       110,
       0,
       {{Y::YAKU_3ANKO, 2}},
       10600},
      {"open hand with no fu but the base",
       "234m678p55s",
       "2m",
       "meld=chi:345s meld=chi:567m",
       1,
       30,
       0,
       {{Y::YAKU_TANYAO, 1}},
       1000},
      {"red fives in hand, melds and on the discard",
       "340m50p",
       "0p",
       "meld=pon:055s meld=chi:678m meld=chi:678p",
       4,
       30,
       0,
       {{Y::YAKU_TANYAO, 1}, {Y::YAKU_DORA, 3}},
       8000},
      {"a kan of the dora counts four",
       "123p234m55p678s",
       "5p",
       "riichi dora=8m meld=ankan:9999m",
       5,
       70,
       0,
       {{Y::YAKU_REACH, 1}, {Y::YAKU_DORA, 4}},
       8000},
      {"win on a kan replacement, never one-shot",
       "234m678p345s55s",
       "5s",
       "tsumo riichi ippatsu haitei rinshan meld=ankan:1111z",
       4,
       60,
       0,
       {{Y::YAKU_REACH, 1}, {Y::YAKU_TON, 1}, {Y::YAKU_RINSYANKAIHOU, 1}, {Y::YAKU_TUMO, 1}},
       8000},
      {"three-player North triplet",
       "123p567p789s55s444z",
       "5s",
       "players=3",
       1,
       40,
       0,
       {{Y::YAKU_PEI, 1}},
       1300},
  };
  for (const WinRow& r : rows) {
    const WinOutcome o = table.score(situation(r.hand, r.win, r.options));
    ASSERT_TRUE(o.win) << r.what << ": reason " << o.reason;
    EXPECT_EQ(o.han, r.han) << r.what;
    EXPECT_EQ(o.fu, r.fu) << r.what;
    EXPECT_EQ(o.yakuman, r.yakuman) << r.what;
    EXPECT_EQ(o.yaku, r.yaku) << r.what;
    EXPECT_EQ(o.tsumo ? o.total : o.ron, r.paid) << r.what;
  }
}

TEST_F(ScoringTest, InvalidWins) {
  struct Row {
    const char* what;
    const char* hand;
    const char* win;
    const char* options;
    int reason;
  };
  const Row rows[] = {
      {"no yaku", "123m456p789s11z333z", "3z", "dora=2z", kNoYaku},
      {"open all-simples refused", "234m55p", "5p",
       "notanyao meld=pon:666s meld=chi:345p "
       "meld=chi:678m",
       kOpenTanyaoRefused},
      {"seven pairs with four of a kind", "1111m2255p3399s77z", "7z", "riichi", kNotAWinningHand},
      {"a run across suits", "89m1p123456s789s11z", "1p", "riichi", kNotAWinningHand},
      {"a near thirteen orphans", "19m19p19s12345655z", "5z", "", kNotAWinningHand},
  };
  for (const Row& r : rows) {
    const WinOutcome o = table.score(situation(r.hand, r.win, r.options));
    EXPECT_FALSE(o.win) << r.what;
    EXPECT_EQ(o.reason, r.reason) << r.what;
  }
}

TEST_F(ScoringTest, FuritenRon) {
  // The hand waits on 3z and 1z; the winner has discarded a 1z.
  for (const char* seat : {"W", "S"}) {
    table.setUp(situation("123m456p789s11z333z", "3z", std::string("seat=") + seat));
    game.KOHO[1][31] = 1;
    const WinVerdict verdict = table.checkWin();
    // With the seat wind West the hand has a yaku and is furiten; without yaku it reports that.
    EXPECT_EQ(verdict.reason, std::string(seat) == "W" ? kFuritenRon : kNoYaku) << seat;
    EXPECT_EQ(game.cyonbo_kind, verdict.reason);
    EXPECT_EQ(game.fan, 0);
  }
}

TEST_F(ScoringTest, TheTableKeepsTheWinnersWaitsOfTheHandBeforeTheWin) {
  for (const char* how : {"", "tsumo"}) {
    table.setUp(situation("123m456p789s11z333z", "3z", how));
    EXPECT_EQ(testing::waitList(game.RNN[1]), (std::vector<int>{31, 33})) << how;
  }
}

TEST_F(ScoringTest, FuritenWhenRobbingAKan) {
  table.setUp(situation("123m456p789s11z333z", "3z", "seat=W"));
  game.KOHO[1][31] = 1;
  game.cykn = 1;
  EXPECT_EQ(table.checkWin().reason, kFuritenRobbedKan);
  game.cykn = 0;
}

TEST_F(ScoringTest, AHandThatIsNoWinClearsTheLastEvaluation) {
  table.setUp(situation("11122233344455z", "5z"));
  ASSERT_TRUE(table.checkWin().valid());
  ASSERT_GT(game.yakuman, 0);
  table.setUp(situation("1357m2468p1357s11z", "1z"));
  EXPECT_EQ(table.checkWin().reason, kNotAWinningHand);
  EXPECT_EQ(game.fan, 0);
  EXPECT_EQ(game.fu, 0);
  EXPECT_EQ(game.yakuman, 0);
}

TEST_F(ScoringTest, AnInvalidWinSettledIsAPenalty) {
  // A non-dealer declares a win without yaku; seat 3 has a riichi stick on the table.
  table.setUp(situation("123m456p789s11z333z", "3z", "sticks=1"));
  game.mrichiko[2] = 2;
  table.settleWin();
  const auto& rec = *game.mgoumsg;
  EXPECT_EQ(rec.KYOKU_TenRon[0], -8000);
  EXPECT_EQ(rec.KYOKU_HouratenOya[0], 56);
  EXPECT_EQ(game.TOKUU[1], 25000 - 8000);
  EXPECT_EQ(game.TOKUU[game.MYOY], 25000 + 4000);
  EXPECT_EQ(game.TOKUU[3], 25000 + 2000 + 1000);
  EXPECT_EQ(game.RIICHBOU, 0);
}

TEST_F(ScoringTest, SelfDrawPaymentsByRole) {
  const WinOutcome nonDealer = table.score(situation("234m567p234678s99s", "6s", "tsumo honba=1"));
  EXPECT_EQ(nonDealer.tsumoDealer, 800);
  EXPECT_EQ(nonDealer.tsumoOther, 500);
  EXPECT_EQ(nonDealer.total, 1800);
  const WinOutcome dealer =
      table.score(situation("234m567p234678s99s", "6s", "tsumo seat=E sticks=1"));
  EXPECT_TRUE(dealer.dealer);
  EXPECT_EQ(dealer.tsumoOther, 700);
  EXPECT_EQ(dealer.total, 3100);
  const WinOutcome three =
      table.score(situation("234p567p234678s99s", "6s", "tsumo players=3 seat=W"));
  EXPECT_EQ(three.tsumoDealer, 700);
  EXPECT_EQ(three.tsumoOther, 400);
  EXPECT_EQ(three.total, 1100);
}

bool sameOutcome(const WinOutcome& a, const WinOutcome& b) {
  return a.win == b.win && a.reason == b.reason && a.han == b.han && a.fu == b.fu &&
         a.yakuman == b.yakuman && a.yaku == b.yaku && a.ron == b.ron &&
         a.tsumoDealer == b.tsumoDealer && a.tsumoOther == b.tsumoOther && a.total == b.total &&
         a.error == b.error && a.dealer == b.dealer && a.tsumo == b.tsumo &&
         a.limitClass == b.limitClass;
}

// A random win to score: four sets and a pair over a few parts (now and then a set called as
// a pon or chi, now and then a tile moved so that the hand is no win), with random flags,
// winds, indicators and counters. Not every one is valid.
WinSituation randomSituation(std::mt19937& random) {
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  auto tileOf = [](int part, int digit) {
    return part == 3 ? 31 + (digit - 1) % 7 : 10 * part + digit;
  };
  WinSituation s;
  const int parts[2] = {pick(4), pick(4)};
  std::vector<int> concealed;
  for (int set = 0; set < 4; ++set) {
    const int part = parts[pick(2)];
    std::vector<int> tiles;
    scoring::Meld meld;
    if (part < 3 && pick(3) != 0) {
      const int start = 1 + pick(7);
      for (int d = 0; d < 3; ++d) tiles.push_back(tileOf(part, start + d));
      meld.kind = scoring::MeldKind::Chi;
    } else {
      tiles.assign(3, tileOf(part, 1 + pick(9)));
      meld.kind = scoring::MeldKind::Pon;
    }
    if (set == 0 && pick(4) == 0) {
      for (int code : tiles) meld.tiles.push_back({code, false});
      s.melds.push_back(meld);
    } else {
      concealed.insert(concealed.end(), tiles.begin(), tiles.end());
    }
  }
  concealed.insert(concealed.end(), 2, tileOf(parts[pick(2)], 1 + pick(9)));
  if (pick(4) == 0)
    concealed[pick(static_cast<int>(concealed.size()))] = tileOf(pick(4), 1 + pick(9));
  for (int code : concealed) s.hand.push_back({code, code % 10 == 5 && pick(8) == 0});
  s.winTile = s.hand[pick(static_cast<int>(s.hand.size()))];
  s.tsumo = pick(2) == 0;
  s.riichi = s.melds.empty() && pick(3) == 0;
  s.ippatsu = s.riichi && pick(3) == 0;
  s.haitei = s.tsumo && pick(20) == 0;
  s.houtei = !s.tsumo && pick(20) == 0;
  s.seatWind = 31 + pick(4);
  s.roundWind = 31 + pick(2);
  for (int n = pick(3); n > 0; --n) s.dora.push_back({1 + pick(37), false});
  if (s.riichi) s.ura.push_back({1 + pick(37), false});
  s.honba = pick(4);
  s.riichiSticks = pick(3);
  s.players = pick(5) == 0 ? 3 : 4;
  return s;
}

// One table scoring hand after hand clears only what the last hand wrote: every hand, after
// each of the others (melds of every kind, indicators at both table sizes, self-draws and
// wins on a discard, no wins), scores as it does on a fresh table.
TEST(ScoringTableReuse, EachHandAfterAnyOtherScoresAsOnAFreshTable) {
  const std::vector<WinSituation> hands = {
      situation("11z", "1z", "meld=pon:222z meld=ankan:3333z meld=kan:4444z meld=kakan:5555z"),
      situation("234m567p234678s99s", "6s", "tsumo honba=1 dora=1m ura=2p"),
      situation("111m456p789s11z333z", "3z",
                "riichi seat=S round=S dora=9s ura=6z sticks=2 "
                "players=3"),
      situation("456p789s11z333z", "3z", "meld=chi:123m seat=W"),
      situation("123m406p789s11z333z", "1z", "tsumo seat=E dora=4p dora=1z"),
      situation("1357m2468p1357s11z", "1z"),
      situation("123m456p789s11z333z", "3z"),
  };
  // The hand-result record as the settling pass leaves it, its yaku lists up to their counts
  // (the settling pass copies its whole list of lines, past the count too).
  auto record = [](ScoringTable& t) {
    const mgoumsgscript& r = *t.game().mgoumsg;
    auto names = r.KYOKU_Yaku_Name;
    auto numbers = r.KYOKU_Yaku_Number;
    for (std::size_t e = 0; e < names.size(); ++e) {
      for (std::size_t x = 0; x < names[e].size(); ++x) {
        if (static_cast<int>(x) > r.KYOKU_YakuMax[e]) names[e][x] = numbers[e][x] = 0;
      }
    }
    return std::tuple(r.KYOKU_Fu, r.KYOKU_Fan, r.KYOKU_Tumo, r.KYOKU_TenRon, r.KYOKU_HouratenOya,
                      r.KYOKU_HouratenKo, r.KYOKU_Mangan, names, numbers, r.KYOKU_OmoteDora_Kind,
                      r.KYOKU_OmoteDora_Aka, r.KYOKU_UraDora_Kind, r.KYOKU_UraDora_Aka,
                      r.KYOKU_Syuusi_Mototen, r.KYOKU_Syuusi_Houraten, r.KYOKU_Syuusi_Kensyou,
                      r.KYOKU_Syuusi_Tensu);
  };
  std::vector<WinOutcome> alone;
  std::vector<decltype(record(std::declval<ScoringTable&>()))> aloneRecord;
  for (const WinSituation& h : hands) {
    ScoringTable fresh;
    alone.push_back(fresh.score(h));
    ScoringTable freshNext;  // the record as the tool's way of scoring leaves it
    freshNext.scoreNext(h);
    aloneRecord.push_back(record(freshNext));
  }
  ASSERT_TRUE(alone[0].win);
  ASSERT_FALSE(alone[5].win);
  for (std::size_t before = 0; before < hands.size(); ++before) {
    ScoringTable table;
    for (std::size_t after = 0; after < hands.size(); ++after) {
      table.scoreNext(hands[before]);
      EXPECT_TRUE(sameOutcome(table.scoreNext(hands[after]), alone[after]))
          << "hand " << after << " after hand " << before;
      EXPECT_TRUE(record(table) == aloneRecord[after])
          << "record of hand " << after << " after hand " << before;
    }
  }
}

// The tool's way of scoring (one table for every hand, the settling pass alone) gives what
// the check pass and then the settling pass give on a table set up afresh, for wins and for
// hands that are no win.
TEST(ScoringTableReuse, TheSettlingPassAloneGivesWhatBothPassesGive) {
  std::mt19937 random(2026);
  ScoringTable both;
  ScoringTable alone;
  int wins = 0;
  int noWins = 0;
  for (int n = 0; n < 4000; ++n) {
    const WinSituation s = randomSituation(random);
    if (!ScoringTable::validate(s).empty()) continue;
    const WinOutcome expected = both.score(s);
    const WinOutcome got = alone.scoreNext(s);
    ASSERT_TRUE(sameOutcome(got, expected)) << "situation " << n;
    (expected.win ? wins : noWins) += 1;
  }
  EXPECT_GT(wins, 500);
  EXPECT_GT(noWins, 300);
}

// The check pass's verdict, on which the host offers a win and marks it as a limit hand, says
// what the settling pass then pays: the same validity and reason, the han counted and mangan
// or more exactly when the settled win has a limit class; the settling pass's own verdict is
// the same. (The check counts no ura dora, which are turned over only when the win is
// settled: these hands have none.)
TEST(ScoringTableReuse, TheCheckVerdictSaysWhatTheSettlementPays) {
  std::mt19937 random(27);
  ScoringTable checked;
  ScoringTable settled;
  int limits = 0;
  for (int n = 0; n < 4000; ++n) {
    WinSituation s = randomSituation(random);
    s.ura.clear();
    if (!ScoringTable::validate(s).empty()) continue;
    checked.setUp(s);
    const WinVerdict verdict = checked.checkWin();
    const WinVerdict settledVerdict = checked.settleWin();
    EXPECT_EQ(settledVerdict.reason, verdict.reason) << "situation " << n;
    EXPECT_EQ(settledVerdict.han, verdict.han) << "situation " << n;
    EXPECT_EQ(settledVerdict.mangan, verdict.mangan) << "situation " << n;
    const WinOutcome paid = settled.scoreNext(s);
    ASSERT_EQ(verdict.valid(), paid.win) << "situation " << n;
    ASSERT_EQ(verdict.reason, paid.reason) << "situation " << n;
    if (!paid.win) continue;
    if (paid.yakuman == 0) {
      EXPECT_EQ(verdict.han, paid.han) << "situation " << n;
    }
    EXPECT_EQ(verdict.mangan, paid.limitClass > 0) << "situation " << n;
    limits += verdict.mangan ? 1 : 0;
  }
  EXPECT_GT(limits, 50);
}

}  // namespace
}  // namespace mahjong
