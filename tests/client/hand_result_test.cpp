// The hand result on the client: the human's statistics, the copy for the result screens, the
// pause and the reveal, and the match's gold.

#include <limits>

#include "client_fixture.h"

namespace mahjong::testing {
namespace {

// Fills a host hand-result record, runs the client's end-of-hand handling on it and checks what
// reaches the statistics, the result tables, the announcement and the gold. KYOKUROUTINE does its
// copying and counting at once and leaves the reveal to a timed routine, so the tests check the
// copied state first and then advance the engine clock past the pause. Row 0 of the record appears
// as row 1 of the model. Seats are numbered from 1, the human being seat 1. One test calls goldn_
// directly to isolate the charge.
class HandResultTest : public ClientTest {
 protected:
  // A fresh hand-result record, as the host hands over.
  void fresh() { game.goumsg = &engine.scene.create("goumsg").addComponent<mgoumsgscript>(); }
  // Looks the record up at each use, because fresh() points the game at a new one and a kept
  // reference would still write to the old.
  mgoumsgscript& r() { return *game.goumsg; }

  // Starts with three gold and no hand end counted, the state in which the next hand end costs one
  // gold.
  void SetUp() override {
    table(true);
    game.goldn = 3;
    game.gold_count = 0;
  }

  // A win by `winner` (host seat); `from` the seat that dealt in, 0 after a self-draw; the
  // human's change for the hand is `humanChange`.
  void win(int code, int winner, int from, int humanChange) {
    // Writes only the fields below and clears nothing, so a record used again keeps what an
    // earlier call left, such as the open flag of another winner. Callers that change the winner
    // call fresh() first, and callers that want other values, such as a higher han count, set them
    // after this call.
    r().KYOKU_Kind[0] = code;
    r().KYOKU_Jyansi[0] = winner;
    r().KYOKU_Houjyou[0] = from;
    // The self-draw flag follows from the missing dealer-in: from 0 gives 1, from 3 gives 0.
    r().KYOKU_Tumo[0] = from == 0 ? 1 : 0;
    r().KYOKU_Open[0][winner] = 1;
    r().KYOKU_YakuMax[0] = 2;
    r().KYOKU_Yaku_Name[0][1] = GameController::YAKU_REACH;
    r().KYOKU_Yaku_Number[0][1] = 1;
    r().KYOKU_Yaku_Name[0][2] = GameController::YAKU_TANYAO;
    r().KYOKU_Yaku_Number[0][2] = 1;
    r().KYOKU_Fu[0] = 40;
    r().KYOKU_Fan[0] = 2;
    r().KYOKU_Mangan[0] = GameController::TENSUU_NORMAL;
    r().KYOKU_OmoteDora_Kind[0][1] = 7;
    r().KYOKU_UraDora_Kind[0][1] = 23;
    r().KYOKU_Houra_Pai_Kind[0][1] = 2;
    r().KYOKU_Houra_Furo_Kind[0][1] = 2;
    r().KYOKU_Syuusi_Houraten[0][1] = humanChange;
    r().KYOKU_Syuusi_Houraten[0][0] = 2600;
    r().KYOKU_Syuusi_Tensu[0][4] = 21000;
  }

  // The statistics entries this file looks at.
  std::array<int, 8> stats() const {
    // Not in index order: the count of hands, entry 12, comes last. The expected rows in the tests
    // must follow this same order.
    const auto& o = game.option;
    return {o[5], o[6], o[7], o[8], o[11], o[15], o[16], o[12]};
  }
};

TEST_F(HandResultTest, WinStatisticsByWhoWonAndHow) {
  struct Case {
    const char* name;
    int code, winner, from, change, riichi, called;
    std::array<int, 8> expected;  // wins, deal-ins, won, paid, self-draws, in riichi, called, hands
  };
  // Points count as won or paid only when the human wins or deals in. The computer's self-draw
  // costs him 1000, yet the paid entry stays 0 and only the hand is counted.
  const Case cases[] = {
      {"human ron", 1, 1, 3, 3900, 1, 0, {1, 0, 3900, 0, 0, 1, 0, 1}},
      {"human self-draw after a call", 1, 1, 0, 4000, 0, 1, {1, 0, 4000, 0, 1, 0, 1, 1}},
      {"human deals in", 1, 2, 1, -2600, 0, 0, {0, 1, 0, 2600, 0, 0, 0, 1}},
      {"another seat deals in", 1, 2, 3, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 1}},
      {"computer self-draw", 1, 4, 0, -1000, 0, 0, {0, 0, 0, 0, 0, 0, 0, 1}},
      // A penalty for an invalid win moves points but counts as no win and no deal-in.
      {"human's invalid win", 10, 1, 0, -12000, 1, 1, {0, 0, 0, 0, 0, 0, 0, 1}},
      {"computer's invalid ron on the human", 10, 3, 1, 4000, 0, 0, {0, 0, 0, 0, 0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    // Statistics add up across calls, so they restart from zero to make the expected rows the
    // effect of a single hand.
    game.option.fill(0);
    fresh();
    // A marker no seat can produce: a ron overwrites it with the zero-based seat that dealt in
    // (seat 3 gives 2), so a 7 that survives proves a self-draw did not touch it.
    game.CLHOUJYU = 7;
    model.Tehai_ReachFlag[1] = c.riichi;
    game.FUROED = c.called;
    win(c.code, c.winner, c.from, c.change);
    game.KYOKUROUTINE();
    EXPECT_EQ(stats(), c.expected) << c.name;
    EXPECT_EQ(game.Tm, c.from == 0 ? 1 : 0) << c.name;
    EXPECT_EQ(game.CLHOUJYU, c.from == 0 ? 7 : c.from - 1) << c.name;  // a self-draw leaves it
    // Riichi and calls are counted for the hand whatever its outcome, unlike entries 15 and 16,
    // which need a win by the human. The invalid win shows the difference: 1 here, 0 there.
    EXPECT_EQ(game.option[9], c.riichi) << c.name;
    EXPECT_EQ(game.option[10], c.called) << c.name;
    // Drops the reveal still waiting on its pause so that it cannot run during a later case, and
    // clears the pause flag by hand so that the next case starts without it.
    engine.routines.stopAll();
    game.timer_pChange_on = false;
  }
}

// Counts at the end of int's range stay there: a win and a deal-in neither wrap them negative
// nor trip the sanitizers.
TEST_F(HandResultTest, StatisticsAtTheLimitStayThere) {
  constexpr int kMax = std::numeric_limits<int>::max();
  // One below the limit, so a single count just reaches it and the 48000 points would run far past
  // it.
  game.option.fill(kMax - 1);
  // The human first wins by ron from seat 3, then deals in to seat 2. The hand count is therefore
  // raised twice, and the second time it is already at the limit.
  for (const int winner : {1, 2}) {
    fresh();
    model.Tehai_ReachFlag[1] = 1;
    game.FUROED = 1;
    win(1, winner, winner == 1 ? 3 : 1, winner == 1 ? 48000 : -48000);
    game.KYOKUROUTINE();
    engine.routines.stopAll();
    game.timer_pChange_on = false;
  }
  // The fifth entry, self-draws, keeps its starting value because both hands end by ron.
  EXPECT_EQ(stats(), (std::array<int, 8>{kMax, kMax, kMax, kMax, kMax - 1, kMax, kMax, kMax}));
}

TEST_F(HandResultTest, WinIsCopiedAnnouncedAndRevealedAfterThePause) {
  win(1, 3, 1, -7700);
  r().REECHGEN = 1;  // the human's riichi discard was won on
  r().HancyanOwari = 1;
  platform::GameObject& stick = engine.scene.create("reachbou1");
  game.reachbou_object[1] = &stick;
  game.richiko[0] = 1;
  // The human's river holds six tiles, so the sixth is the discard that was won on, and its riichi
  // mark is the one to be taken back. The richiko entry counts seats from 0, the river and flag
  // entries from 1.
  game.NPHO[1] = 6;
  model.Tehai_ReachFlag[1] = 1;
  model.Tehai_SutePai_Reach[1][6] = 1;
  game.KYOKUROUTINE();

  EXPECT_EQ(game.HancyanOwari, 1);
  EXPECT_EQ(game.FUKURON, 1);
  EXPECT_EQ(model.Kyoku_Jyansi[1], 3);
  EXPECT_EQ(model.Kyoku_YakuMax[1], 2);
  EXPECT_EQ(model.Kyoku_Yaku_Name[1][2], GameController::YAKU_TANYAO);
  // Row 0 of the model stays empty, which shows that the copy moves up one row rather than filling
  // both.
  EXPECT_EQ(model.Kyoku_Yaku_Name[0][1], 0);
  EXPECT_EQ(model.Kyoku_Fu[1], 40);
  EXPECT_EQ(model.Kyoku_Fan[1], 2);
  EXPECT_EQ(model.Kyoku_OmoteDora_Kind[1][1], 7);
  EXPECT_EQ(model.Kyoku_UraDora_Kind[1][1], 23);
  EXPECT_EQ(model.Kyoku_Houra_Pai_Kind[1][1], 2);
  EXPECT_EQ(model.Kyoku_Houra_Furo_Kind[1][1], 2);
  EXPECT_EQ(model.Kyoku_Open[1][3], 1);
  EXPECT_EQ(model.Kyoku_Syuusi_Houraten[1][0], 2600);
  EXPECT_EQ(model.Kyoku_Syuusi_Tensu[1][4], 21000);
  EXPECT_EQ(game.CharAct_Situation[19], 1);
  EXPECT_EQ(game.CharAct_TurnChar, 3);
  EXPECT_FLOAT_EQ(game.voice_wait, 0.4f);
  EXPECT_EQ(game.Changeflag, 5);

  // Stops just short of the 2.4 s pause. Gold and the winner's hand are still untouched, so both
  // belong to the reveal and not to the call that started it.
  engine.routines.advance(2.39);
  EXPECT_EQ(game.goldn, 3);
  EXPECT_EQ(model.Tehai_Open[3], 0);
  engine.routines.advance(0.02);  // 2.4 s: the reveal
  EXPECT_EQ(model.Tehai_Open[3], 1);
  // Only the winner's hand is opened; the record's open flags decide which.
  EXPECT_EQ(model.Tehai_Open[2], 0);
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_YAKU_PRE);
  // The riichi declared with the winning discard is taken back.
  EXPECT_EQ(game.richiko[0], 0);
  EXPECT_EQ(model.Tehai_ReachFlag[1], 0);
  EXPECT_EQ(model.Tehai_SutePai_Reach[1][6], 0);
  EXPECT_FALSE(stick.activeSelf());
  EXPECT_EQ(game.goldn, 2);
}

// The fullest win the host writes reaches the result screens whole: nineteen yaku lines,
// five dora and five ura-dora indicators with their red flags, fourteen hand tiles and four
// melds with every red flag.
TEST_F(HandResultTest, TheFullestWinReachesTheResultScreensWhole) {
  // Supplies the ordinary fields first; the loops and the yaku count of 19 then overwrite its
  // two-line win. The at() calls throw on an index outside the array, so a table too small for the
  // fullest win fails the test instead of touching neighbouring memory.
  win(1, 3, 1, -7700);
  auto& rec = r();
  for (int x = 1; x <= 19; ++x) {
    rec.KYOKU_Yaku_Name.at(0).at(x) = x;
    rec.KYOKU_Yaku_Number.at(0).at(x) = 20 + x;
  }
  rec.KYOKU_YakuMax[0] = 19;
  for (int x = 1; x <= 5; ++x) {
    rec.KYOKU_OmoteDora_Kind.at(0).at(x) = x;
    rec.KYOKU_OmoteDora_Aka.at(0).at(x) = 1;
    rec.KYOKU_UraDora_Kind.at(0).at(x) = 10 + x;
    rec.KYOKU_UraDora_Aka.at(0).at(x) = 1;
  }
  for (int s = 1; s <= 14; ++s) {
    rec.KYOKU_Houra_Pai_Kind.at(0).at(s) = s;
    rec.KYOKU_Houra_Pai_Aka.at(0).at(s) = 1;
    rec.KYOKU_Houra_Pai_CGKind.at(0).at(s) = 1;
  }
  // Gathers the twelve meld tables as pointers so that one loop can fill them. The array's element
  // type is deduced, which requires all the tables to share one type.
  const auto meldRows = [](auto& m) {
    return std::array{
        &m.KYOKU_Houra_Furo_Kind, &m.KYOKU_Houra_Furo_FromKind, &m.KYOKU_Houra_Furo_Pai1,
        &m.KYOKU_Houra_Furo_Pai2, &m.KYOKU_Houra_Furo_Pai3,     &m.KYOKU_Houra_Furo_Pai4,
        &m.KYOKU_Houra_Furo_Aka1, &m.KYOKU_Houra_Furo_Aka2,     &m.KYOKU_Houra_Furo_Aka3,
        &m.KYOKU_Houra_Furo_Aka4, &m.KYOKU_Houra_Furo_Aka5,     &m.KYOKU_Houra_Furo_Aka6};
  };
  for (auto* row : meldRows(rec)) {
    for (int m = 1; m <= 4; ++m) row->at(0).at(m) = m;
  }
  game.KYOKUROUTINE();

  for (int x = 1; x <= 19; ++x) {
    EXPECT_EQ(model.Kyoku_Yaku_Name.at(1).at(x), x);
    EXPECT_EQ(model.Kyoku_Yaku_Number.at(1).at(x), 20 + x);
  }
  EXPECT_EQ(model.Kyoku_YakuMax[1], 19);
  for (int x = 1; x <= 5; ++x) {
    EXPECT_EQ(model.Kyoku_OmoteDora_Kind.at(1).at(x), x);
    EXPECT_EQ(model.Kyoku_OmoteDora_Aka.at(1).at(x), 1);
    EXPECT_EQ(model.Kyoku_UraDora_Kind.at(1).at(x), 10 + x);
    EXPECT_EQ(model.Kyoku_UraDora_Aka.at(1).at(x), 1);
  }
  for (int s = 1; s <= 14; ++s) {
    EXPECT_EQ(model.Kyoku_Houra_Pai_Kind.at(1).at(s), s);
    EXPECT_EQ(model.Kyoku_Houra_Pai_Aka.at(1).at(s), 1);
    EXPECT_EQ(model.Kyoku_Houra_Pai_CGKind.at(1).at(s), 1);
  }
  // Listed in the same order as the record's tables above, so the row number in a failure message
  // names the same field in both lists.
  const auto modelRows = std::array{
      &model.Kyoku_Houra_Furo_Kind, &model.Kyoku_Houra_Furo_FromKind, &model.Kyoku_Houra_Furo_Pai1,
      &model.Kyoku_Houra_Furo_Pai2, &model.Kyoku_Houra_Furo_Pai3,     &model.Kyoku_Houra_Furo_Pai4,
      &model.Kyoku_Houra_Furo_Aka1, &model.Kyoku_Houra_Furo_Aka2,     &model.Kyoku_Houra_Furo_Aka3,
      &model.Kyoku_Houra_Furo_Aka4, &model.Kyoku_Houra_Furo_Aka5,     &model.Kyoku_Houra_Furo_Aka6};
  for (std::size_t k = 0; k < modelRows.size(); ++k) {
    for (int m = 1; m <= 4; ++m) EXPECT_EQ(modelRows[k]->at(1).at(m), m) << "row " << k;
  }
}

TEST_F(HandResultTest, YakumanShowsNoFuOrHanButACountedYakumanKeepsThem) {
  const int limits[] = {GameController::TENSUU_YAKUMAN, GameController::TENSUU_DOUBLE_YAKUMAN,
                        GameController::TENSUU_KAZOE_YAKUMAN, GameController::TENSUU_3BAIMAN};
  for (int limit : limits) {
    // Has to come before the two lines below, since it resets the limit to normal and the han to
    // 2. The winner stays the same in each round, so the record can be used again without
    // leftovers.
    win(1, 2, 0, -16000);
    r().KYOKU_Mangan[0] = limit;
    r().KYOKU_Fan[0] = 13;
    game.KYOKUROUTINE();
    const bool shown =
        limit == GameController::TENSUU_KAZOE_YAKUMAN || limit == GameController::TENSUU_3BAIMAN;
    EXPECT_EQ(model.Kyoku_Fan[1], shown ? 13 : 0) << "limit " << limit;
    EXPECT_EQ(model.Kyoku_Fu[1], shown ? 40 : 0) << "limit " << limit;
    engine.routines.stopAll();
  }
}

TEST_F(HandResultTest, NagashiManganIsOneLineOfFourHanWithoutAnnouncement) {
  r().KYOKU_Kind[0] = END_NAGASHI_MANGAN;
  r().KYOKU_Jyansi[0] = 1;
  r().KYOKU_Open[0][1] = 1;
  r().KYOKU_TenRon[0] = 8000;
  r().KYOKU_OmoteDora_Kind[0][1] = 14;
  r().KYOKU_UraDora_Kind[0][1] = 22;
  r().KYOKU_Syuusi_Houraten[0][1] = 8000;
  game.KYOKUROUTINE();
  EXPECT_EQ(model.Message_Ryukyoku, 9);
  // The record names no yaku and sets no self-draw flag; the client itself supplies the single
  // line, its four han and the flag.
  EXPECT_EQ(model.Kyoku_YakuMax[1], 1);
  EXPECT_EQ(model.Kyoku_Yaku_Name[1][1], GameController::YAKU_NAGASI_MANGAN);
  EXPECT_EQ(model.Kyoku_Yaku_Number[1][1], 4);
  EXPECT_EQ(model.Kyoku_Tumo[1], 1);
  EXPECT_EQ(model.Kyoku_TenRon[1], 8000);
  EXPECT_EQ(model.Kyoku_OmoteDora_Kind[1][1], 14);
  // The record does carry an ura-dora indicator, 22, but it is not passed on, while the open
  // indicator 14 is.
  EXPECT_EQ(model.Kyoku_UraDora_Kind[1][1], 0);
  EXPECT_EQ(game.CharAct_Situation[18], 0);
  EXPECT_EQ(game.CharAct_Situation[19], 0);
  // The human gains 8000 here, yet neither a win nor points won are counted, only the hand.
  EXPECT_EQ(game.option[5], 0);
  EXPECT_EQ(game.option[7], 0);
  EXPECT_EQ(game.option[12], 1);
  // Without an announcement the pause is 1.3 s instead of 2.4 s, and the hand end is counted
  // towards the gold only when it is over.
  engine.routines.advance(1.29);
  EXPECT_EQ(game.gold_count, 0);
  engine.routines.advance(0.02);  // 1.3 s: the reveal opens no hand
  EXPECT_EQ(game.gold_count, 1);
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_YAKU_PRE);
  for (int v = 1; v <= 4; ++v) EXPECT_EQ(model.Tehai_Open[v], 0) << "seat " << v;
}

TEST_F(HandResultTest, DrawnHandsCountExhaustiveDrawsAndRevealTheTenpaiHands) {
  struct Case {
    int code;
    int humanOpen;
    int draws, tenpai;
  };
  // Only code 2 counts as an exhaustive draw, and the human's tenpai is counted only with it: code
  // 4 with his hand open leaves both entries at 0.
  const Case cases[] = {{2, 1, 1, 1}, {2, 0, 1, 0}, {4, 1, 0, 0}, {6, 0, 0, 0}};
  for (const Case& c : cases) {
    game.option.fill(0);
    // The reveal of the previous case leaves hands open. Without this, seat 1 opened by the first
    // case would still be open in the second, which expects it closed.
    model.Tehai_Open.fill(0);
    fresh();
    r().KYOKU_Kind[0] = c.code;
    r().KYOKU_Open[0][1] = c.humanOpen;
    r().KYOKU_Open[0][3] = 1;
    // For a drawn hand the indicators are read from row 1 of the record, while the settlement
    // below still comes from row 0. The win tests put both in row 0.
    r().KYOKU_OmoteDora_Kind[1][1] = 28;
    r().KYOKU_Syuusi_Tenpai[0][3] = 1;
    r().KYOKU_Syuusi_Houraten[0][3] = 3000;
    game.Gamekind = GameController::GAME_HITORINORMAL;
    game.KYOKUROUTINE();
    EXPECT_EQ(game.option[19], c.draws) << "code " << c.code;
    EXPECT_EQ(game.option[18], c.tenpai) << "code " << c.code;
    EXPECT_EQ(model.Message_Ryukyoku, c.code);
    EXPECT_EQ(model.Kyoku_OmoteDora_Kind[1][1], 28);
    EXPECT_EQ(model.Kyoku_Syuusi_Houraten[1][3], 3000);
    EXPECT_EQ(model.Kyoku_Syuusi_Tenpai[1][3], 1);
    EXPECT_EQ(game.Changeflag, 7);
    engine.routines.advance(1.31);
    EXPECT_EQ(model.Tehai_Open[3], 1) << "code " << c.code;
    EXPECT_EQ(model.Tehai_Open[1], c.humanOpen) << "code " << c.code;
    EXPECT_EQ(model.Tehai_Open[2], 0);
  }
}

TEST_F(HandResultTest, ThreePlayerSettlementCoversThreeSeats) {
  table(false);
  win(1, 2, 0, -1300);
  r().KYOKU_Syuusi_Tensu[0][3] = 33000;
  // A conspicuous value that must not be copied; the model's entry is zeroed below so that any
  // write to it would show.
  r().KYOKU_Syuusi_Tensu[0][4] = 99999;  // no fourth seat at this table
  model.Kyoku_Syuusi_Tensu[1][4] = 0;
  game.KYOKUROUTINE();
  EXPECT_EQ(model.Kyoku_Syuusi_Tensu[1][3], 33000);
  EXPECT_EQ(model.Kyoku_Syuusi_Tensu[1][4], 0);
}

TEST_F(HandResultTest, OnlyTheFirstHandEndOfAMatchCostsGoldAndItIsSavedAtOnce) {
  auto& store = engine.memoryStore();
  // Called directly, without a hand result or a pause. The count of hand ends decides the charge:
  // at 0 one gold is taken, and the earlier amount, 3, is kept in m_goldn.
  game.goldn_();
  EXPECT_EQ(game.goldn, 2);
  EXPECT_EQ(game.m_goldn, 3);
  EXPECT_EQ(game.rule[RULE_GOLD], 2);
  EXPECT_EQ(store.saved().at("rule18"), 2);
  // The count is now above 0, so these two calls raise it to 3 and leave the gold at 2.
  game.goldn_();
  game.goldn_();
  EXPECT_EQ(game.goldn, 2);
  EXPECT_EQ(game.gold_count, 3);

  game.gold_count = 0;  // a new match with no gold left
  game.goldn = 0;
  // Again the first hand end of a match, but the gold stops at 0 instead of going to -1, and that
  // 0 is saved as well.
  game.goldn_();
  EXPECT_EQ(game.goldn, 0);
  EXPECT_EQ(store.saved().at("rule18"), 0);
}

TEST_F(HandResultTest, CodesThatEndNothingStillCountTheHand) {
  for (int code : {0, 8, 11}) {
    r().KYOKU_Kind[0] = code;
    // Cleared each round so that a 0 afterwards shows that this code started no change of state
    // and no pause.
    game.Changeflag = 0;
    game.KYOKUROUTINE();
    EXPECT_EQ(game.Changeflag, 0) << "code " << code;
    EXPECT_FALSE(game.timer_pChange_on) << "code " << code;
  }
  // One for each of the three codes, as the hand is counted before or apart from the choice by
  // code.
  EXPECT_EQ(game.option[12], 3);
}

}  // namespace
}  // namespace mahjong::testing
