// Wins: serving the claims on a discard by priority and settling the winner's entry.

#include "host/host_internal.h"
#include "rules/win_check.h"

namespace mahjong {

// Settles a discard claimed by up to three seats, serving priority 3 first. RONKETTEI checks the
// seat in Kcoro1, and TEHAIJYOUKYOU settles it and writes its hand into entry nhoura of mgoumsg,
// so both members must be set before the calls. The first valid claim ends the search; if every
// claim proves invalid, all are settled instead, with minacyonbo set. KYOKUKOUSIN runs last, once
// FUKURON holds the number of settled entries.
void GameController::HOURAPERIOD() {
  const auto saved = RONROM;
  nhoura = -1;
  int invalid = 0;
  int lastExamined = Kcoro1;
  int order[4] = {-1, -1, -1, -1};
  int claims = 0;

  for (OMn = 3; OMn >= 1; --OMn) {
    int s = -1;
    for (int x = 0; x <= 3; ++x) {
      if (saved[x] == OMn) {
        s = x;
        break;
      }
    }
    if (s < 0) continue;
    order[claims++] = s;
    lastExamined = s;
    Kcoro1 = s;
    RONKETTEI();
    if (cyonbo_kind == 0) {
      nhoura += 1;
      TEHAIJYOUKYOU();
    } else {
      wherecyonbo[s + 1] = cyonbo_kind;
      invalid += 1;
    }
    if (nhoura == 0) break;
  }
  Kcoro1 = lastExamined;
  RONROM = saved;

  // With two claims, both invalid, invalid and FUKURON are both 2, and entries 0 and 1 are filled
  // in priority order. A valid claim would leave FUKURON at 1.
  if (invalid == FUKURON && invalid > 0) {
    minacyonbo = 1;
    nhoura = -1;
    for (int c = 0; c < claims; ++c) {
      Kcoro1 = order[c];
      RONKETTEI();
      nhoura += 1;
      TEHAIJYOUKYOU();
    }
  }
  FUKURON = nhoura + 1;
  RONROM = saved;

  if (REECHGEN > 0) {
    mgoumsg->REECHGEN = REECHGEN;
    REECHGEN = 0;
  }
  KYOKUKOUSIN(1);
}

void GameController::RONKETTEI() {
  for (int x = 0; x <= 3; ++x) cyonbokind[x] = 0;
  cyonbokind[Kcoro1] = checkWin({Kcoro1, HO, false}).reason;
  // This erases the claim, which is why HOURAPERIOD looks priorities up in its saved copy and
  // restores RONROM after each pass.
  RONROM[Kcoro1] = 0;
  mQUICK(Kcoro1 + 1);  // the claimer's hand again without the discard
}

void GameController::TEHAIJYOUKYOU() {
  const int w = Kcoro1 + 1;
  const int entry = nhoura;
  settleWin({Kcoro1, NV, Tumo != 0});
  // The check follows settleWin, so a win with an entry outside 0 to 2 is still settled but not
  // written to the message.
  if (entry < 0 || entry > 2) return;
  mgoumsg->KYOKU_Jyansi[entry] = w;
  mgoumsg->KYOKU_Houjyou[0] = HOUJYU;
  if (Tumo == 1) mgoumsg->KYOKU_Houjyou[0] = 0;

  for (int slot = 1; slot <= 14; ++slot) {
    mgoumsg->KYOKU_Houra_Pai_Kind[entry][slot] = MQ_Kind[w][slot];
    mgoumsg->KYOKU_Houra_Pai_Aka[entry][slot] = MQ_Aka[w][slot];
    mgoumsg->KYOKU_Houra_Pai_CGKind[entry][slot] = MQ_Kind[w][slot] > 0 ? 1 : 2;
  }
  // This must come after the slot loop, whose values it overwrites: 4 replaces the 1 of a filled
  // slot or the 2 of an empty one.
  const int t = drawSlot(mfurokazu[Kcoro1]);
  mgoumsg->KYOKU_Houra_Pai_Kind[entry][t] = NV;
  const bool red = (Tumo == 0 && Pkot > 0) || (Tumo == 1 && MU_Aka > 0);
  mgoumsg->KYOKU_Houra_Pai_Aka[entry][t] = red ? 1 : 0;
  mgoumsg->KYOKU_Houra_Pai_CGKind[entry][t] = 4;

  for (int m = 1; m <= 4; ++m) {
    mgoumsg->KYOKU_Houra_Furo_Kind[entry][m] = JyanTaku->Tehai_Furo_Kind[w][m];
    mgoumsg->KYOKU_Houra_Furo_FromKind[entry][m] = JyanTaku->Tehai_Furo_FromKind[w][m];
    mgoumsg->KYOKU_Houra_Furo_Pai1[entry][m] = JyanTaku->Tehai_Furo_Pai1[w][m];
    mgoumsg->KYOKU_Houra_Furo_Pai2[entry][m] = JyanTaku->Tehai_Furo_Pai2[w][m];
    mgoumsg->KYOKU_Houra_Furo_Pai3[entry][m] = JyanTaku->Tehai_Furo_Pai3[w][m];
    mgoumsg->KYOKU_Houra_Furo_Pai4[entry][m] = JyanTaku->Tehai_Furo_Pai4[w][m];
    mgoumsg->KYOKU_Houra_Furo_Aka1[entry][m] = JyanTaku->Tehai_Furo_Aka1[w][m];
    mgoumsg->KYOKU_Houra_Furo_Aka2[entry][m] = JyanTaku->Tehai_Furo_Aka2[w][m];
    mgoumsg->KYOKU_Houra_Furo_Aka3[entry][m] = JyanTaku->Tehai_Furo_Aka3[w][m];
    mgoumsg->KYOKU_Houra_Furo_Aka4[entry][m] = JyanTaku->Tehai_Furo_Aka4[w][m];
    mgoumsg->KYOKU_Houra_Furo_Aka5[entry][m] = JyanTaku->Tehai_Furo_Aka5[w][m];
    mgoumsg->KYOKU_Houra_Furo_Aka6[entry][m] = JyanTaku->Tehai_Furo_Aka6[w][m];
  }
}

}  // namespace mahjong
