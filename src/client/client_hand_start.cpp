// The hand start on the client: the hand's situation into the table model, and the deal shown
// block by block until the dealer holds his fourteenth tile.

#include <utility>

#include "client/client_internal.h"
#include "state/timed_routine.h"

namespace mahjong {

using client_detail::effects;
using client_detail::isViewSeat;

namespace {

constexpr double kDealStep = 0.0825;  // seconds between two deal steps

}  // namespace

// The caller adds one to the tile code and the lookup takes it off again: an empty indicator slot
// (kind 0) arrives as 1 and yields 0, while kind 9 arrives as 10 and is looked up as 9.
int GameController::pDORA_KIME(int D) {
  // D is the indicator plus one; 1 is no indicator.
  if (D == 1) return 0;
  return doraAfterIndicator(D - 1, GAME_JOIN);
}

// Turns the host's hand-start record into view-seat state, then starts the timed deal. The
// dealer's view seat is worked out early because the wind, the match's first dealer and the deal's
// last step all read pMYOY.
void GameController::pMFIRST() {
  JyanTakuScript& model = *JyanTaku;
  const mgfirstscript& first = *gfirst;

  model.Situation_Kyoku = first.TONKYOKU;
  if (GAME_JOIN) {
    KYOKUN = first.TONKYOKU;
  } else if (first.TONKYOKU >= 1 && first.TONKYOKU <= 6) {
    // Three-player hands skip index 4: hand 3 gives 3, but hand 4 gives 5. A number outside 1 to 6
    // leaves KYOKUN as it was.
    static constexpr int kThreePlayerImage[7] = {0, 1, 2, 3, 5, 6, 7};
    KYOKUN = kThreePlayerImage[first.TONKYOKU];
  }
  model.Situation_Honba = first.HONBA;
  model.Situation_Reachbou = first.RIICHBOU;

  pMYOY = ntCUNIT(first.OY);
  model.turnchar = pMYOY;
  if (GAME_JOIN) {
    // Indexed by the dealer's view seat, giving the human's own wind. A dealer on seat 2 plays
    // right after the human, who is then last in turn order: 34 with four players, 33 with three.
    static constexpr int kWind[5] = {0, 31, 34, 33, 32};
    if (isViewSeat(pMYOY)) mykaze = kWind[pMYOY];
  } else {
    static constexpr int kWind[4] = {0, 31, 33, 32};
    if (pMYOY >= 1 && pMYOY <= 3) mykaze = kWind[pMYOY];
  }

  for (int x = 1; x <= 10; ++x) {
    pM_Kind[x] = first.M_Kind[x];
    pM_Aka[x] = first.M_Aka[x] > 0 ? 1 : 0;
  }
  model.DORA[1] = pDORA_KIME(pM_Kind[1] + 1);

  // The dealer's first draw, as the turn record would announce it.
  ghomsg->MO_FF = first.OY;
  ghomsg->MO_Kind = first.OYTM_Kind;
  ghomsg->MO_Aka = first.OYTM_Aka;

  if (first.first >= 1) {
    HancyanOwari = 0;
    Nyuryoku = 0;
    motoOY = pMYOY;
    model.Teacya = pMYOY;
  } else {
    // The second round is marked by adding 4 to the first dealer's seat, in both game sizes. With
    // three players, hands 1 to 3 give motoOY and hands 4 to 6 give motoOY + 4; later hands leave
    // the value alone.
    const int kyoku = model.Situation_Kyoku;
    const int eastHands = GAME_JOIN ? 4 : 3;
    if (kyoku <= eastHands) {
      model.Teacya = motoOY;
    } else if (kyoku <= 2 * eastHands) {
      model.Teacya = motoOY + 4;
    }
  }
  // The points as the hand starts.
  model.Replay_Tehai_Tokuten = model.Tehai_Tokuten;

  // The record's hands are indexed by host seat from 0, the deal's working copy by view seat from
  // 1, so later deal steps need no seat mapping.
  for (int s = 1; s <= hito && s <= 4; ++s) {
    const int v = ntCUNIT(s);
    for (int x = 1; x <= 13; ++x) {
      WQ_Kind[v][x] = first.MQ_Kind[s - 1][x];
      WQ_Aka[v][x] = first.MQ_Aka[s - 1][x];
    }
  }
  // The order in which the tiles appear during the deal.
  for (int v = 1; v <= hito && v <= 4; ++v) {
    for (int turn = 0; turn < 50; ++turn) {
      p = engine.displayRandom.range(1, 14);
      k = engine.displayRandom.range(1, 14);
      // Kind and red flag swap with the same pair of slots, so a red tile keeps its flag. The
      // mixing affects only the blocks shown during the deal, since the last step reloads the
      // hands from the record.
      std::swap(WQ_Kind[v][k], WQ_Kind[v][p]);
      std::swap(WQ_Aka[v][k], WQ_Aka[v][p]);
    }
  }

  Nyuryoku_pai = 0;
  Nyuryoku_up_pai = 0;
  model.cyonbo = 0;
  model.turnchar = pMYOY;
  model.Process_Number = PROCESS_MAHJONG;

  YMDORA(1);
  VISUAL_BACK_ROUTINE();

  // The forced setting is applied before the test below, yet the two modes named there still keep
  // every hand closed. Gamekind records the outcome, and revealHandEnd uses it to avoid laying
  // open hands that already lie open.
  if (openmode == 1) rule[RULE_SHOW_HANDS] = 1;
  model.Tehai_Open[1] = 0;
  if (rule[RULE_SHOW_HANDS] < 1 || GAME_MODE == MODE_SASIUMASEN || GAME_MODE == MODE_DANKYUISEN) {
    for (int v = 1; v <= 4; ++v) model.Tehai_Open[v] = 0;
    Gamekind = GAME_HITORINORMAL;
  } else {
    for (int v = 2; v <= 4; ++v) model.Tehai_Open[v] = 1;
    Gamekind = GAME_HITORIOPEN;
  }

  timeElapsed = 0.0f;
  count_haipai = 0;
  // The deal's counters are set before its timer starts: seat 1, first slot 1, and PN5 at 1,
  // without which each step returns at once.
  PEN_NO = 1;
  hj = 1;
  PN5 = 1;
  timer_haipaikun();

  // After an advertisement the sound comes back with the next hand.
  if (koukoku_hyouji) {
    koukoku_hyouji = false;
    engine.audio().resetConfiguration();
  }

  if (rule[RULE_MUSIC] > 0) {
    bgmon = 1;
    switch (rule[RULE_MUSIC]) {
      case 1:
        if (AudioScript_bgm::instance != nullptr) AudioScript_bgm::instance->PlayButton();
        break;
      case 2:
        if (AudioScript_bgm2::instance != nullptr) AudioScript_bgm2::instance->PlayButton();
        break;
      case 3:
        if (AudioScript_bgm3::instance != nullptr) AudioScript_bgm3::instance->PlayButton();
        break;
      default:
        break;
    }
  }
  Bgm_jyoukyou = 1;
}

// Each step shows one block for one seat. PEN_NO walks the seats and hj, the block's first slot,
// goes 1, 5, 9, 13 as each pass ends. Four players take 16 block steps and a closing one, three
// players take 12 and a closing one.
void GameController::timer_haipaikun() {
  // A new hand's deal replaces whatever deal is still on its way.
  startRepeatingTimedRoutine(engine.routines, timer_haipai, timer_haipai_on, RoutineClash::Replace,
                             kDealStep, kDealStep, [this] {
                               timeElapsed = 0.0f;
                               if (PN5 < 1) return;
                               const int passEnd = GAME_JOIN ? 5 : 4;
                               bool finalStep = false;
                               if (PEN_NO >= passEnd) {
                                 if (hj == 13) {
                                   // Setting PEN_NO to 5 selects the full-hand branch of pPOINT_J,
                                   // and the increment after it gives 6, the only value that ends
                                   // the deal. Three-player passes stop at 4, so the jump must be
                                   // explicit.
                                   PN5 = 0;
                                   PEN_NO = 5;
                                   finalStep = true;
                                 } else {
                                   PEN_NO = 1;
                                   hj += 4;
                                 }
                               }
                               if (!finalStep) {
                                 ++count_haipai;
                                 if (count_haipai % 2 == 0) {
                                   if (AudioScript* sound = effects(*this)) sound->PAIMEKURI_();
                                 }
                               }
                               pPOINT_J();
                               ++PEN_NO;
                               if (PEN_NO != 6) return;

                               // The deal is done: the dealer takes his fourteenth tile.
                               stopTimedRoutine(engine.routines, timer_haipai, timer_haipai_on);
                               JyanTakuScript& model = *JyanTaku;
                               const mgfirstscript& first = *gfirst;
                               pai_up = 23.0f;
                               for (int s = 1; s <= 14; ++s) model.PaiCursol[s] = 0;
                               Nyuryoku_pai = 0;
                               Nyuryoku_up_pai = 0;
                               model.cyonbo = 0;
                               const int dealer = pMYOY;
                               if (!isViewSeat(dealer)) return;
                               // No seat has melds yet, so the drawn tile's slot is 14. It is
                               // filled before ontimer_mousepoint, which counts the human's tiles
                               // from these slots.
                               model.Tehai_Pai_Kind[dealer][14] = first.OYTM_Kind;
                               model.Tehai_Pai_CGKind[dealer][14] = 1;
                               model.Tehai_Pai_Aka[dealer][14] = first.OYTM_Aka;
                               model.Tehai_TumoPai[dealer] = 1;
                               model.turnchar = dealer;
                               if (dealer == 1) {
                                 ontimer_mousepoint();
                                 tehai_hyoujikun(11);
                                 if (first.OYTM_Aka > 0) {
                                   // Maps the red fives to suits 1 to 3: 5 gives 1, 15 gives 2, 25
                                   // gives 3.
                                   const int suit = (first.OYTM_Kind + 5) / 10;
                                   if (suit >= 1 && suit <= 3) ++infre_my[dealer][suit];
                                 }
                                 if (first.RN >= 1) {
                                   model.NakiKind[8] = 1;
                                   if (AudioScript* sound = effects(*this)) sound->HOUR_();
                                   // ontimer_mousepoint already ran this before the win offer was
                                   // set, so it runs again to take the offer in.
                                   Tentou_routine();
                                 }
                                 model.WaitTimeFlag = 1;
                               } else {
                                 tehai_kesi(dealer);
                                 tehai_hyoujikun(dealer);
                                 // The host reads the acknowledgement in place from the turn
                                 // record, so it must be written before the host is called.
                                 client_detail::writeAcknowledgement(*this);
                                 Hostreceive(HOST_DEAL_SHOWN);
                               }
                             });
}

void GameController::pPOINT_J() {
  JyanTakuScript& model = *JyanTaku;
  if (PEN_NO >= 1 && PEN_NO <= 4) {
    const int s = PEN_NO;
    // A block is four slots, except the last, which is slot 13 alone: hj 9 covers 9 to 12.
    const int last = hj == 13 ? 13 : hj + 3;
    const bool copy = s == 1 || model.Tehai_Open[s] == 0 || model.Tehai_Open[s] == 1;
    for (int slot = hj; slot <= last && slot <= 14; ++slot) {
      // An empty slot in the mixed hand is passed over, leaving the table's slot unchanged.
      if (!copy || WQ_Kind[s][slot] == 0) continue;
      model.Tehai_Pai_Aka[s][slot] = WQ_Aka[s][slot] > 0 ? 1 : 0;
      model.Tehai_Pai_Kind[s][slot] = WQ_Kind[s][slot];
      model.Tehai_Pai_CGKind[s][slot] = 1;
    }
    tehai_haipai_hyoujikun(s);
  } else if (PEN_NO == 5) {
    big_tehai_kesi();
    const mgfirstscript& first = *gfirst;
    // Replaces the mixed order with the record's own. These hands are still by host seat, so each
    // one is mapped to its view seat here.
    for (int f = 1; f <= hito && f <= 4; ++f) {
      const int v = ntCUNIT(f);
      for (int slot = 1; slot <= 13; ++slot) {
        model.Tehai_Pai_Kind[v][slot] = first.MQ_Kind[f - 1][slot];
        model.Tehai_Pai_Aka[v][slot] = first.MQ_Aka[f - 1][slot];
      }
    }
    tehai_hyoujikun(1);
    for (int s = 2; s <= 4; ++s) {
      tehai_kesi(s);
      tehai_hyoujikun(s);
    }
  }
}

}  // namespace mahjong
