// Hand end and round advance: dealer rotation, honba, winds, the match end and the
// next-hand routine.

#include "host/host_internal.h"
#include "state/timed_routine.h"

namespace mahjong {

using host_detail::lastHandNumber;

// With n = 1, a dealer found among the winners is put into Kcoro1, so mKYOU counts the hand as a
// dealer win even when another seat won too. mKYOU must run before the rest, because the message,
// the round wind and the end test all use the advanced hand number.
void GameController::KYOKUKOUSIN(int n) {
  if (n == 1) {
    mgoumsg->Fukuron = FUKURON;
    for (int entry = 0; entry <= 2; ++entry) {
      if (mgoumsg->KYOKU_Jyansi[entry] == MYOY) {
        Kcoro1 = MYOY - 1;
        if (wherecyonbo[MYOY] == 0) break;
      }
    }
  }
  mKYOU();
  mgoumsg->Situation_Kyoku = TONKYOKU;
  mgoumsg->Situation_Honba = HONBA;
  mgoumsg->Situation_Reachbou = RIICHBOU;
  yk1_change();
  JYUNIWO();
}

void GameController::mKYOU() {
  const int end = mgoumsg->KYOKU_Kind[0];
  const int last = lastHandNumber(*this);

  if (rule[RULE_BUST] > 0 || GAME_MODE == MODE_SASIUMASEN) {
    bool bust = false;
    // A score of exactly 0 is not a bust; only a negative one ends the match.
    for (int s = 1; s <= 4; ++s) bust = bust || TOKUU[s] < 0;
    if (bust) {
      // 17 lies past the 16 hands of four full rounds, so yk1_change leaves the round wind as it
      // is.
      TONKYOKU = 17;
      HONBA = 0;
      // After a win or nagashi mangan the sticks went to the winner with the payments.
      if (minacyonbo != 1 && (end == END_WIN || end == END_NAGASHI_MANGAN)) RIICHBOU = 0;
      return;
    }
  }
  // Here the hand is repeated: dealer, hand number, honba and sticks all stay.
  if (minacyonbo == 1) return;

  // This call rewrites JUN and clears UM; JYUNIWO ranks again before it reads the results.
  auto dealerLeads = [this] { return JUNIKETTEI(10) == MYOY; };
  auto passDeal = [this] {
    MYOY += 1;
    if (MYOY > hito) MYOY = 1;
    for (int s = 1; s <= hito; ++s) {
      yk[s] -= 1;
      // Winds turn with the deal: South (32) becomes East (31), and the old dealer's 31 drops to
      // 30 and wraps to North (34), or to West (33) with three players.
      if (yk[s] == 30) yk[s] = GAME_JOIN ? 34 : 33;
    }
    TONKYOKU += 1;
  };

  if (end == END_WIN || end == END_NAGASHI_MANGAN) {
    // A leading dealer ends the match in the last hand. If last is 8, a dealer win gives 9;
    // another seat's win also passes the deal and gives 10, still past the end.
    if (TONKYOKU == last && dealerLeads()) TONKYOKU += 1;
    const bool dealerWon =
        (end == END_WIN && Kcoro1 + 1 == MYOY) || (end == END_NAGASHI_MANGAN && ngmngn[MYOY] == 1);
    if (dealerWon) {
      RIICHBOU = 0;
      HONBA += 1;
      return;
    }
    passDeal();
    HONBA = 0;
    RIICHBOU = 0;
    return;
  }
  if (end == END_EXHAUSTIVE_DRAW) {
    const bool dealerTenpai = mgoumsg->KYOKU_Syuusi_Tenpai[0][MYOY] > 0;
    if (TONKYOKU == last && dealerTenpai && dealerLeads()) TONKYOKU += 1;
    // Honba grows whether or not the dealer is tenpai; tenpai only decides whether the deal stays.
    // The sticks remain for the next hand.
    if (dealerTenpai) {
      HONBA += 1;
      return;
    }
    passDeal();
    HONBA += 1;
    return;
  }
  if (end >= END_FOUR_KANS && end <= END_FOUR_WINDS) HONBA += 1;
}

void GameController::yk1_change() {
  const int perRound = GAME_JOIN ? 4 : 3;
  // Hand 5 gives 31 + 4 / 4 = 32 with four players; with three, hand 4 already gives 32.
  if (TONKYOKU >= 1 && TONKYOKU <= 4 * perRound) yk1 = 31 + (TONKYOKU - 1) / perRound;
}

void GameController::JYUNIWO() {
  const int last = lastHandNumber(*this);
  if (TONKYOKU < last + 1) return;
  // Option 0 fills JUN, UMTENSU and UMPOINT, which the loop below copies out. The leftover sticks
  // are added only to the reported score, not to TOKUU or the settlement.
  JUNIKETTEI(0);
  mgoumsg->HancyanOwari = 1;
  const int end = mgoumsg->KYOKU_Kind[0];
  // Sticks left on the table after a drawn last hand go to the top seat. Nagashi mangan
  // has already paid them to its winner.
  const int leftover =
      (end >= END_EXHAUSTIVE_DRAW && end <= END_FOUR_WINDS && RIICHBOU > 0) ? RIICHBOU * 1000 : 0;
  for (int s = 1; s <= hito; ++s) {
    int rank = 0;
    for (int r = 1; r <= hito; ++r) {
      if (JUN[r] == s) rank = r;
    }
    // Seat 1's rank is kept for the level test in ontimer_syusi_kakunin_click.
    if (s == 1) D_JUNI = rank;
    mgoumsg->Hancyan_Juni[s] = rank;
    mgoumsg->Hancyan_Tensu[s] = TOKUU[s] + (rank == 1 ? leftover : 0);
    mgoumsg->Hancyan_UMtensu[s] = UMTENSU[s];
    mgoumsg->Hancyan_Uma[s] = UMPOINT[s];
    mgoumsg->Hancyan_Ruike[s] = UMTENSU[s];
  }
}

// A second confirmation while the first still waits is refused: the next hand is dealt once.
void GameController::ontimer_syusi_kakunin_click() {
  const double wait = HancyanOwari == 1 ? 0.02 : 0.01;
  limit_syusi_timer = static_cast<float>(wait);
  startTimedRoutine(engine.routines, timer_syusi_kakunin_click, timer_syusi_kakunin_click_on,
                    RoutineClash::Refuse, wait, [this] {
                      stopTimedRoutine(engine.routines, timer_syusi_kakunin_click,
                                       timer_syusi_kakunin_click_on);
                      if (HancyanOwari == 1) {
                        SCREEN_PROCESS = SCREEN_JYUNI_PRE;
                        if (GAME_MODE == MODE_DANKYUISEN) {
                          JYOKEN_CLEAR_ROUTINE();
                          // A rank limit of 3 is met by ranks 1 to 3. The first clear moves
                          // jyoken_clear from 1 to 2, and a value already at 2 raises the level
                          // without the rank test.
                          if (clear_juni >= D_JUNI && jyoken_clear == 1) {
                            levelkun += 1;
                            jyoken_clear = 2;
                          } else if (jyoken_clear == 2) {
                            levelkun += 1;
                          }
                          rule[RULE_RANK] = levelkun;
                          engine.store().set("rule24", levelkun);
                          engine.store().save();
                        }
                        if (right_button[1]) {
                          if (platform::Image* img = right_button[1]->image()) img->enabled = false;
                        }
                        if (yaku_back) {
                          yaku_back->setActive(true);
                          if (platform::Image* img = yaku_back->image()) {
                            img->rect.x = 0.0f;
                            img->rect.y = 0.0f;
                            img->enabled = true;
                            // The backdrop is enabled fully transparent, matching alfa, which is
                            // reset to 0 below.
                            img->color.a = 0.0f;
                          }
                        }
                        alfa = 0.0f;
                        timer_taikyoku_kaisi_expansion_flag = 3;
                        return;
                      }
                      mgfirst->first = 0;
                      SCREEN_PROCESS = SCREEN_JONG;
                      // This is the match-start sequence without InitGame, so scores, dealer,
                      // honba and sticks carry over.
                      pZERO();
                      mZERO();
                      mKYOKUINIT();
                      mYMYM();
                      mSENTAKU();
                      JyanTaku->Situation_Kyoku = TONKYOKU;
                      JyanTaku->Situation_Honba = HONBA;
                      JyanTaku->Situation_Reachbou = RIICHBOU;
                      YMDORA(-1);
                      YMDORA(0);
                      kyoku_kaisi_prepare();
                      ontimer_kaisi_tonkyoku();
                    });
}

}  // namespace mahjong
