// Turn notices on the client: a riichi announcement, or a discard shown in its river with the
// human's call offers, and the client's answer to it.

#include "client/client_internal.h"
#include "state/timed_routine.h"

namespace mahjong {

using client_detail::effects;
using client_detail::isViewSeat;

namespace {

constexpr double kBlinkStep = 0.285;  // seconds off, then on, of a discard on offer
constexpr double kStickDelay = 0.18;  // the riichi stick after the riichi discard

// The discarder and the riichi flag of an event code 11..34.
struct Discarder {
  int seat;
  bool riichi;
};

// Discard codes are tested before the older riichi range, whose seat is simply the distance from
// EP_OLD_RIICHI.
Discarder discarderOf(int ep) {
  if (isDiscardEvent(ep)) return {discardEventSeat(ep), isRiichiDiscardEvent(ep)};
  if (isOldRiichiEvent(ep)) return {ep - EP_OLD_RIICHI, true};
  return {1, false};  // 19..30, never sent
}

}  // namespace

// Applies one notice in a fixed order: penalty reasons, then the early exit for an announcement,
// then the tile leaves the hand, joins the river and is drawn, then the offers open and the answer
// goes out.
void GameController::pMCONTROL() {
  JyanTakuScript& model = *JyanTaku;
  mghomsgscript& notice = *ghomsg;

  model.cyonbo = 0;
  // The reasons are stored by seat minus 1, and ntCUNIT turns the seat into a view seat, where 1
  // is the human. Reason 100 is left out, so cyonbo stays 0 for it.
  for (int x = 0; x <= 3; ++x) {
    const int reason = notice.NAVI_CYONBO[x];
    if (reason >= 1 && ntCUNIT(x + 1) == 1 && reason != 100) model.cyonbo = reason;
  }

  const int ep = notice.EP;
  if (isAnnouncedRiichiEvent(ep)) {
    // The riichi announcement: the voice now, the acknowledgement 1.76 seconds later, and the
    // discard itself later as an ordinary notice.
    Changeflag = 1;
    CharAct_Situation[22] = 1;
    ontimer_action();
    voice_wait = 0.2f;
    ontimer_voice();
    CharAct_TurnChar = announcedRiichiSeat(ep);
    // Leaving here keeps NPHO unchanged, so the announcement takes no river position; the discard
    // notice that follows does the counting.
    return;
  }

  int v = 1;
  bool riichi = false;
  if (ep >= EP_FIRST_DISCARD && ep <= oldRiichiEvent(4)) {
    const Discarder who = discarderOf(ep);
    v = ntCUNIT(who.seat);
    riichi = who.riichi;
    model.Situation_Reachbou = notice.RIICHBOU;
  }

  pHO = notice.HO;
  // A red five gets its suit number: tile 5 gives 10 / 10 = 1, tile 15 gives 2 and tile 25 gives
  // 3. Any other tile gives 0.
  Pkot = notice.Aka >= 1 ? (pHO + 5) / 10 : 0;

  const int slot = notice.xm;
  // The human's own discard is skipped because pKOUHAN has already emptied that slot.
  if (v != 1 && slot >= 1 && slot <= 14) {
    model.Tehai_Pai_Kind[v][slot] = 0;
    model.Tehai_Pai_Aka[v][slot] = 0;
    if (v >= 2 && v <= 4) {
      POIN& record = v == 2 ? poin2[slot] : v == 3 ? poin3[slot] : poin4[slot];
      if (record.k >= 1 && record.k <= 37 && record.u >= 1 && record.u <= 4) {
        // The copy is marked free and its 3D tile hidden while the record still names them; the
        // record is zeroed only afterwards.
        model.Pai_te_u[record.k][record.u] = 0;
        const auto& copies = tehai[record.k];
        if (static_cast<std::size_t>(record.u) < copies.size() && copies[record.u] != nullptr) {
          copies[record.u]->setActive(false);
        }
      }
      record.k = 0;
      record.u = 0;
      if (slot == client_detail::drawnSlot(*this, v)) model.Tehai_TumoPai[v] = 0;
    }
  }

  // Counted up before use, so the riichi mark, the tile tables and the drawing share one position.
  // The tables take positions 1 to 30 only.
  ++NPHO[v];
  const int position = NPHO[v];
  const bool inRiver = position >= 1 && position <= 30;
  if (riichi && isViewSeat(v)) {
    richiko[v - 1] = 1;
    if (inRiver) model.Tehai_SutePai_Reach[v][position] = 1;
    model.Tehai_ReachFlag[v] = 1;
    // The timed routine runs 0.18 seconds later and reads these copies instead of the notice.
    hozon_ff = v;
    hozon_ghomsg_RIICHIFF = notice.RIICHIFF;
    ontimer_reachbou_sound();
  }
  if (inRiver) {
    model.Tehai_SutePai_Aka[v][position] = Pkot >= 1 ? 1 : 0;
    model.Tehai_SutePai_Kind[v][position] = pHO;
  }
  sutepai_hyouji(v, position, pHO, Pkot);

  RYON = notice.RYON;
  if (RYON == 0) {
    if (notice.NK == 0) ontimer_homo();
    if (notice.MO_FF == lp) ghomsg_RN = notice.RN;
  }

  // Offers are indexed by seat minus 1. Flags are only raised here, and the third cell keeps its
  // own value rather than becoming 1.
  const auto& offer = notice.NKGOON[lp - 1];
  if (offer[0] >= 1) model.NakiKind[1] = 1;
  if (offer[1] >= 1) model.NakiKind[2] = 1;
  if (offer[2] >= 1) model.NakiKind[5] = offer[2];
  if (offer[3] >= 1) model.NakiKind[3] = 1;

  if (AudioScript* sound = effects(*this)) {
    sound->HAI_();
    if (model.NakiKind[5] >= 1) sound->HOUR_();
  }

  // An offer under flag 3 alone opens the question only while Tm is 0.
  if (model.NakiKind[1] > 0 || model.NakiKind[2] > 0 || (Tm == 0 && model.NakiKind[3] > 0) ||
      model.NakiKind[5] >= 1) {
    model.NakiKind[7] = 1;
    // Any value other than 1 closes the hand row to Mousedown and Mouseup while the question
    // stands.
    Nyuryoku = 2;
    Tentou_routine();
    nkgon_time = 0.0f;
    ontimer_nkgon();
  }

  // With no question open the notice is acknowledged at once. A question that offers this seat
  // nothing is declined at once, and one with a real offer sends nothing here, leaving the answer
  // to the buttons.
  if (notice.MO_FF != lp && notice.NK == 0) {
    client_detail::writeAcknowledgement(*this);
    if (RYON >= 1) MCONTROL();
  } else if (notice.NK == 1 && offer[0] == 0 && offer[1] == 0 && offer[2] == 0 && offer[3] == 0) {
    mgnkmsg->FROM = 0;
    mgnkmsg->Nk = CALL_NONE;
    MWHO(0);
  }

  if (v == 2) pairefreshen2();
  if (v == 3) pairefreshen3();
  if (v == 4) pairefreshen4();
}

void GameController::ontimer_nkgon() {
  // One question at a time: a new one takes the blink over.
  startRepeatingTimedRoutine(
      engine.routines, timer_nkgon, timer_nkgon_on, RoutineClash::Replace, kBlinkStep, kBlinkStep,
      [this] {
        if (nkgon_k < 1 || nkgon_u < 1) return;
        nkgon_time += 1.0f;
        platform::GameObject* tile = nullptr;
        if (nkgon_k <= 37 && static_cast<std::size_t>(nkgon_u) < pai[nkgon_k].size()) {
          tile = pai[nkgon_k][nkgon_u];
        }
        if (tile == nullptr) return;
        // The count starts at 0 and rises before this test, so the first step hides the tile and
        // the second shows it. Only tiles of view seats 2 to 4 are hidden.
        if (static_cast<int>(nkgon_time) % 2 == 1) {
          if (nkgon_vector >= 2 && nkgon_vector <= 4) tile->setActive(false);
        } else {
          tile->setActive(true);
        }
      });
}

void GameController::ontimer_reachbou_sound() {
  startTimedRoutine(engine.routines, timer_reachbou_sound, timer_reachbou_sound_on,
                    RoutineClash::Replace, kStickDelay, [this] {
                      stopTimedRoutine(engine.routines, timer_reachbou_sound,
                                       timer_reachbou_sound_on);
                      if (isViewSeat(hozon_ff) && reachbou_object[hozon_ff] != nullptr) {
                        reachbou_object[hozon_ff]->setActive(true);
                      }
                      if (AudioScript* sound = effects(*this)) sound->REACHBOU_();
                      // The 1000 points are taken only when the saved value names a seat;
                      // otherwise just the stick and its sound appear.
                      if (hozon_ghomsg_RIICHIFF >= 1) {
                        e = ntCUNIT(hozon_ghomsg_RIICHIFF);
                        if (e == 1) REACHSITA = 1;
                        JyanTaku->Tehai_Tokuten[e] -= 1000;
                        tokuten_hyouji();
                        YMDORA(-1);
                      }
                    });
}

}  // namespace mahjong
