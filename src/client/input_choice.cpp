// Choosing which chi shape to call, or which of several own-turn kans to declare: the
// hand is greyed out but for the tiles that can take part, a touch picks a variant and
// raises its tiles, and the decide button sends it.

#include "client/input_scene.h"

namespace mahjong {

using input_detail::humanSlots;
using input_detail::placeImage;
using input_detail::slotImage;

namespace {

void clearCursor(GameController& g) {
  for (int s = 1; s <= 14; ++s) g.JyanTaku->PaiCursol[s] = 0;
}

// Raises the marked slots by pai_up and sets the others at rest; greyed slots stay put.
void redrawChoice(GameController& g) {
  const int last = humanSlots(g);
  for (int e = 1; e <= last; ++e) {
    const auto& p = g.poin0[e];
    if (p.k < 1 || p.u < 1 || g.JyanTaku->Tehai_Pai_Dark[e] != 0) continue;
    const float y = g.JyanTaku->PaiCursol[e] == 1 ? p.y + g.pai_up : p.y;
    placeImage(slotImage(g, e), p.x, y);
  }
}

// Puts every tile back at rest and white again.
void restoreHand(GameController& g) {
  const int last = humanSlots(g);
  for (int e = 1; e <= last; ++e) {
    const auto& p = g.poin0[e];
    platform::GameObject* image = slotImage(g, e);
    if (p.k >= 1 && p.u >= 1) placeImage(image, p.x, p.y);
    if (g.JyanTaku->Tehai_Pai_Kind[1][e] >= 1 && g.JyanTaku->Tehai_Pai_Dark[e] >= 1) {
      input_detail::tintImage(image, input_detail::kOpaqueWhite);
    }
  }
}

void pickChiShape(GameController& g, int shape) {
  clearCursor(g);
  g.JyanTaku->PaiCursol[g.chee_pm[shape][1]] = 1;
  g.JyanTaku->PaiCursol[g.chee_pm[shape][2]] = 1;
  g.ChieKind = shape;
  g.mgnkmsg->ChieKind = shape;
}

}  // namespace

void GameController::FUKUCHIE(int kind) {
  auto& model = *JyanTaku;
  if (kind == 0) {
    ntQUICK(1);
    Nyuryoku = 1;
    for (int s = 1; s <= 14; ++s) model.Tehai_Pai_Dark[s] = 1;
    for (int shape = 1; shape <= 3; ++shape) {
      if (!input_detail::chiShapeFits(*this, shape)) continue;
      for (int which = 0; which < 2; ++which) {
        const int tile = input_detail::chiShapeTile(pHO, shape, which);
        for (int s = 1; s <= 13; ++s) {
          if (model.Tehai_Pai_Kind[1][s] == tile) {
            chee_pm[shape][which + 1] = s;
            model.Tehai_Pai_Dark[s] = 0;
            break;
          }
        }
      }
    }
    tehai_kesi(1);
    tehai_hyoujikun(6);
    // The lowest fitting shape goes into the answer before any touch; nothing is marked.
    for (int shape = 3; shape >= 1; --shape) {
      if (chee_pm[shape][1] >= 1) {
        clearCursor(*this);
        mgnkmsg->ChieKind = shape;
      }
    }
    return;
  }
  if (kind == 1) {
    for (int s = 1; s <= 14; ++s) model.Tehai_Pai_Dark[s] = 1;
    for (int s = 1; s <= 14; ++s) {
      const int t = model.Tehai_Pai_Kind[1][s];
      if (t >= 1 && t <= 37 && (uukk[t] == 1 || uujj[t] == 1)) model.Tehai_Pai_Dark[s] = 0;
    }
    tehai_kesi(1);
    tehai_hyoujikun(6);
  }
}

void GameController::cinopai_routine() {
  auto& model = *JyanTaku;
  const int last = humanSlots(*this);
  const int touched = Nyuryoku_pai;

  if (cinopai == 1) {
    // A later pick wins, so a tile shared by two shapes picks the lower one.
    for (int which = 1; which <= 2; ++which) {
      for (int shape = 1; shape <= 3; ++shape) {
        if (chee_pm[shape][which] >= 1 && touched == chee_pm[shape][which]) {
          pickChiShape(*this, shape);
        }
      }
    }
    redrawChoice(*this);
    return;
  }
  if (knp != 1) return;

  for (int c = 1; c <= 37; ++c) {
    nnk1[c] = 0;
    nnk2[c] = 0;
  }
  const int drawnSlot = last;
  const int drawnTile = model.Tehai_Pai_Kind[1][drawnSlot];
  for (int s = 14; s >= 1; --s) {
    const int t = model.Tehai_Pai_Kind[1][s];
    if (t < 1 || t > 37 || uukk[t] != 1) continue;
    nnk1[t] = s;
    nnk2[t] = t != drawnTile ? s + 3 : drawnSlot;
  }
  for (int s = 1; s <= 14; ++s) {
    if (richiko[0] != 0 || s != touched) continue;
    const int t = model.Tehai_Pai_Kind[1][s];
    if (t < 1 || t > 37) continue;
    if (uukk[t] == 1) {
      kuk = 1;
      FOX2 = t;
    } else if (uujj[t] == 1) {
      kuk = 2;
      FOX3 = t;
      xm = s;
    }
  }
  if (kuk == 1) {
    clearCursor(*this);
    for (int s : {nnk1[FOX2], nnk1[FOX2] + 1, nnk1[FOX2] + 2, nnk2[FOX2]}) {
      if (s >= 1 && s <= 14) model.PaiCursol[s] = 1;
    }
  } else if (kuk == 2) {
    clearCursor(*this);
    if (xm >= 1 && xm <= 14) model.PaiCursol[xm] = 1;
  }
  redrawChoice(*this);
}

void GameController::button_click_ten6() {
  if (cyudan_flag) return;
  if (cinopai == 1) {
    if (ChieKind == 0) return;  // nothing picked yet
    CENTER_TEXT_KESI();
    Nyuryoku = 2;
    cinopai = 2;
    Nyuryoku_pai = 0;
    Nyuryoku_up_pai = 0;
    restoreHand(*this);
    button_click_ten2();
  } else if (kuk == 1 || kuk == 2) {
    for (int c = 1; c <= 37; ++c) {
      uukk[c] = 0;
      uujj[c] = 0;
    }
    if (kuk == 1) {
      uukk[FOX2] = 1;
      KAKANDA = 0;
    } else {
      uujj[FOX3] = 1;
      KAKANDA = 1;
    }
    KNP = 1;
    CENTER_TEXT_KESI();
    Nyuryoku_up_pai = 0;
    Nyuryoku_pai = 0;
    restoreHand(*this);
    button_click_ten4();
  } else {
    return;
  }
  tehai_kesi(1);
  tehai_hyoujikun(1);
}

}  // namespace mahjong
