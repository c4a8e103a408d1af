// Touches on the human's hand row: raising a tile on the press, discarding it on the
// release (one-tap) or on a second tap (two-tap), and committing the discard to the host.

#include <string>

#include "client/input_scene.h"

namespace mahjong {

using input_detail::humanSlots;
using input_detail::setSlotHeight;
using input_detail::slotImage;
using input_detail::slotOfImage;

namespace {

constexpr float kOneTapRise = 21.8f;
constexpr float kTwoTapRise = 31.0f;

// Touches count only while Nyuryoku is 1: pKOUHAN sets it to 0 after a discard, and a call
// question sets it to 2.
bool touchesClosed(const GameController& g) {
  return g.cyudan_flag || g.SCREEN_PROCESS != g.SCREEN_JONG || g.Nyuryoku != 1;
}

bool choiceOpen(const GameController& g) {
  return g.cinopai == 1 || g.knp == 1;
}

// In riichi with a kan or the self-draw win on offer only the drawn tile may be touched.
bool riichiForbids(const GameController& g, int slot) {
  const auto& offer = g.JyanTaku->NakiKind;
  return g.richiko[0] >= 1 && (offer[3] > 0 || offer[8] > 0) && slot != humanSlots(g);
}

// Four melds and both remaining tiles greyed out by the last call: one must go all the same.
bool fourMeldException(const GameController& g) {
  const auto& dark = g.JyanTaku->Tehai_Pai_Dark;
  return g.furokazu[0] == 4 && dark[1] >= 1 && dark[2] >= 1;
}

// Exact comparison works because a tile at rest holds the very value of PAI_TE_FRONT_Y.
void lowerRaisedTiles(GameController& g, int last) {
  for (int s = 1; s <= last; ++s) {
    if (g.poin0[s].y != g.PAI_TE_FRONT_Y) setSlotHeight(g, s, g.PAI_TE_FRONT_Y);
  }
}

}  // namespace

namespace input_detail {

// Clears Nyuryoku_pai and Nyuryoku_kind, which pKOUHAN reads, so it has to run after the discard
// is committed.
void closeDiscardInput(GameController& g) {
  g.REACHPUSHED_COUNT = 0;
  g.Nyuryoku_kind = GameController::MAJONG_NO_INPUT;
  g.button_disable();
  for (auto& slot : g.Tentou) slot.kind = 0;
  g.Nyuryoku_pai = 0;
  g.Nyuryoku_up_pai = 0;
}

}  // namespace input_detail

// A press only raises or selects; discards happen on the release. While a choice is open it does
// nothing, since the pick is also made on the release.
void GameController::Mousedown(int k, int u) {
  if (touchesClosed(*this)) return;
  const int last = humanSlots(*this);
  const auto& dark = JyanTaku->Tehai_Pai_Dark;
  if (choiceOpen(*this)) return;

  if (rule[RULE_TAP_STYLE] == 0) {
    // Lowering comes first, so at most one tile stays up even when the new press hits a greyed or
    // forbidden one.
    lowerRaisedTiles(*this, last);
    const int s = slotOfImage(*this, k, u, last);
    if (s == 0 || dark[s] != 0 || riichiForbids(*this, s)) return;
    setSlotHeight(*this, s, PAI_TE_FRONT_Y + kOneTapRise);
    return;
  }

  // Stays 0 when the press misses or hits a greyed tile, and Mouseup then stops without selecting
  // or discarding.
  down_pai = 0;
  const int s = slotOfImage(*this, k, u, last);
  if (s == 0) return;
  if (dark[s] > 0 && !fourMeldException(*this)) return;
  down_pai = s;
  // paiupon is the slot chosen by an earlier tap. After a tap on slot 4, pressing 4 again keeps
  // the choice and the release discards it; pressing 7 drops the choice, lowers 4 and raises 7,
  // whose release then selects 7.
  if (paiupon != s) {
    paiupon = 0;
    lowerRaisedTiles(*this, last);
    for (int t = 1; t <= last; ++t) poin0[t].y = PAI_TE_FRONT_Y;
  }
  if (poin0[s].y != PAI_TE_FRONT_Y) return;  // raised already: the release discards it
  if (riichiForbids(*this, s)) return;
  setSlotHeight(*this, s, PAI_TE_FRONT_Y + kTwoTapRise);
}

void GameController::Mouseup(int k, int u) {
  if (touchesClosed(*this)) return;
  const int last = humanSlots(*this);
  auto& dark = JyanTaku->Tehai_Pai_Dark;

  Nyuryoku_pai = 0;
  // Mousedown records no slot in these modes, so the released tile stands in for it and the
  // comparison below passes. In two-tap play the press and the release must hit the same tile.
  if (rule[RULE_TAP_STYLE] == 0 || choiceOpen(*this)) down_pai = slotOfImage(*this, k, u, last);
  Nyuryoku_pai = slotOfImage(*this, k, u, last);
  if (Nyuryoku_pai != down_pai) return;
  if (choiceOpen(*this)) {
    cinopai_routine();
    return;
  }

  if (rule[RULE_TAP_STYLE] == 0) {
    Nyuryoku_up_pai = Nyuryoku_pai;
  } else {
    if (down_pai == 0) return;
    if (paiupon == 0) {
      paiupon = down_pai;  // the first tap selects; the tile stays raised
      return;
    }
    if (paiupon != Nyuryoku_pai) return;
    Nyuryoku_up_pai = paiupon;
    down_pai = 0;
    paiupon = 0;
  }
  // Slot 0 means no tile was hit; pKOUHAN uses the slot as an index without checking it, so it
  // must be refused here.
  if (Nyuryoku_up_pai < 1 || Nyuryoku_pai != Nyuryoku_up_pai) return;
  if (riichiForbids(*this, Nyuryoku_pai)) return;

  Nyuryoku_kind = MAJONG_SUTEPAI;
  if (REACHPUSHED_COUNT == 1 && richiko[0] == 0) Nyuryoku_kind = MAJONG_SUTEPAI_WITH_REACH;
  // Ungreys the tile so that the next test lets it through.
  if (fourMeldException(*this)) dark[Nyuryoku_pai] = 0;
  if (dark[Nyuryoku_pai] > 0) return;

  pKOUHAN();
  input_detail::closeDiscardInput(*this);
}

// Commits the discard of slot Nyuryoku_pai, which the caller must have checked to be 1 to 14. The
// slot is emptied before the counts are taken, and the message is completed before MCONTROL runs.
void GameController::pKOUHAN() {
  auto& model = *JyanTaku;
  CENTER_TEXT_KESI();

  KNP = 0;
  for (int a = 1; a <= 8; ++a) model.NakiKind[a] = 0;
  for (int c = 1; c <= 37; ++c) {
    uukk[c] = 0;
    uujj[c] = 0;
  }

  // The message carries the hand slot, and the seat counted from 0.
  ghomsg->xm = Nyuryoku_pai;
  ghomsg->lpno = lp - 1;
  const int slot = Nyuryoku_pai;

  model.Tehai_Pai_Kind[1][slot] = 0;
  model.Tehai_Pai_Aka[1][slot] = 0;
  model.Tehai_Pai_CGKind[1][slot] = 0;

  // The slot's 3D tile, while the hand is drawn in 3D.
  const int k3 = poin1[slot].k;
  const int u3 = poin1[slot].u;
  if (k3 >= 1 && k3 <= 37 && u3 >= 1 && u3 <= 4) {
    model.Pai_te_u[k3][u3] = 0;
    if (platform::GameObject* tile = input_detail::tableObject(tehai, k3, u3)) {
      tile->setActive(false);
    }
  }
  poin1[slot].k = 0;
  poin1[slot].u = 0;

  // The tint has to go while Tehai_Pai_Dark still tells which tiles were greyed; the flags are
  // cleared further down.
  for (int s = 1; s <= 14; ++s) {
    if (model.Tehai_Pai_Dark[s] >= 1 && model.Tehai_Pai_Kind[1][s] >= 1) {
      input_detail::tintImage(slotImage(*this, s), input_detail::kOpaqueWhite);
    }
  }

  // slotImage finds the image through poin0, so it must be fetched and hidden before that record
  // is zeroed.
  platform::GameObject* gone = slotImage(*this, slot);
  input_detail::placeImage(gone, -1000.0f, -1000.0f);
  input_detail::enableImage(gone, false);
  poin0[slot].k = 0;
  poin0[slot].u = 0;

  ntQUICK(1);
  for (int s = 1; s <= 14; ++s) model.Tehai_Pai_Dark[s] = 0;

  // Riichi needs a waiting hand. When the test finds one, the codes held four times are flagged in
  // DMKN and the waits are copied to ppRON.
  if (Nyuryoku_kind == MAJONG_SUTEPAI_WITH_REACH) {
    pMACHI();
    if (INKO4 != 0) {
      ntQUICK(1);  // the counts of the hand after the discard, whatever the wait test left
      for (int c = 1; c <= 37; ++c) {
        if (Q[c] == 4) DMKN[c] = 1;
      }
      for (int w = 1; w <= 13; ++w) ppRON[w] = pRON[w];
    } else {
      Nyuryoku_kind = MAJONG_SUTEPAI;  // not tenpai: silently a plain discard
    }
  }
  // Built only now because the wait test may have turned the riichi into a plain discard.
  ghomsg->EP = discardEvent(lp, Nyuryoku_kind != MAJONG_SUTEPAI);

  Tm = 0;
  Nyuryoku = 0;
  tehai_kesi(1);
  tehai_hyoujikun(1);
  pairefreshen1();
  MCONTROL();
}

// Click version of the release: it takes the pick of an open choice at any nonzero Nyuryoku, but
// discards only at 1. In two-tap play it follows the same paiupon steps as Mouseup.
void GameController::MyOnClick(int k, int u) {
  if (cyudan_flag || SCREEN_PROCESS != SCREEN_JONG || Nyuryoku == 0) return;
  Nyuryoku_pai = slotOfImage(*this, k, u, 14);
  if (choiceOpen(*this)) {
    cinopai_routine();
    return;
  }
  Nyuryoku_up_pai = Nyuryoku_pai;
  if (Nyuryoku != 1) return;
  if (rule[RULE_TAP_STYLE] != 0) {
    if (down_pai == 0) return;
    if (paiupon == 0) {
      paiupon = down_pai;
      return;
    }
    if (paiupon != Nyuryoku_pai) return;
    Nyuryoku_pai = paiupon;
    Nyuryoku_up_pai = paiupon;
    down_pai = 0;
    paiupon = 0;
  }
  if (Nyuryoku_up_pai < 1 || Nyuryoku_pai != Nyuryoku_up_pai) return;
  if (riichiForbids(*this, Nyuryoku_pai)) return;
  Nyuryoku_kind = MAJONG_SUTEPAI;
  if (REACHPUSHED_COUNT == 1 && richiko[0] == 0) Nyuryoku_kind = MAJONG_SUTEPAI_WITH_REACH;
  if (JyanTaku->Tehai_Pai_Dark[Nyuryoku_pai] > 0) return;
  pKOUHAN();
  input_detail::closeDiscardInput(*this);
}

// Turns a tag into k and u: "m5_2" gives code 5, copy 2, and "p10_1" gives code 20, copy 1. A
// malformed tag leaves both unchanged.
void GameController::Hittag_routine(const std::string& tag) {
  // A suit letter, a number without leading zeros, "_" and a copy digit 1..4.
  const auto bar = tag.find('_');
  if (tag.size() < 4 || bar == std::string::npos || bar + 2 != tag.size()) return;
  const std::string number = tag.substr(1, bar - 1);
  if (number.empty() || number.size() > 2 || number[0] < '1' || number[0] > '9') return;
  for (char c : number) {
    if (c < '0' || c > '9') return;
  }
  // One or two checked digits, so the conversion can neither throw nor overflow.
  const int value = std::stoi(number);
  const char copy = tag[bar + 1];
  if (copy < '1' || copy > '4') return;
  int code = 0;
  switch (tag[0]) {
    case 'm':
      code = value <= 10 ? value : 0;
      break;
    case 'p':
      code = value <= 10 ? 10 + value : 0;
      break;
    case 's':
      code = value <= 10 ? 20 + value : 0;
      break;
    case 'j':
      code = value <= 7 ? 30 + value : 0;
      break;
    default:
      break;
  }
  if (code == 0) return;
  this->k = code;
  this->u = copy - '0';
}

}  // namespace mahjong
