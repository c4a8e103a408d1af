/*
 * Resets the fields of three message structures so that values from an earlier use do not carry
 * over. Each structure has its own clearForHost, which works in place and returns nothing. The
 * first one also has two narrower methods that write just part of its fields, so whatever they
 * skip keeps its previous value.
 */
#include "state/messages.h"

#include <algorithm>

namespace mahjong {

void mghomsgscript::clearForHost() {
  EP = xm = NPHO = 0;
  MO_FF = MO_Kind = MO_Aka = 0;
  fillAll(TE_Kind, 0);
  fillAll(TE_Aka, 0);
  HO = Aka = 0;
  NOKORI = RIICHBOU = RN = 0;
  fillAll(NKGOON, 0);
  RYUKYOKU = GO = RIICHIFF = 0;
  fillAll(NAVI_CYONBO, 0);
  NAVI_KN = oppen = NK = lpno = RYON = PKind = NakinasiFlag = 0;
  fromcomp = wait = tenpai_reach = CYONBOWARNING = 0;
}

// Overwrites eight fields and leaves the rest, including the MO_ and TE_ groups, as they were; a
// caller wanting a blank message must clear it separately.
void mghomsgscript::setAcknowledgement(int senderIndex, int nakinasiFlag) {
  EP = EP_ACKNOWLEDGE;
  GO = 0;
  KO_CL = 1;
  lpno = senderIndex;
  NakinasiFlag = nakinasiFlag;
  PKind = 0;
  RYUKYOKU = 0;
  xm = 0;
}

// Narrower than clearForHost: EP, lpno and NakinasiFlag survive this call.
void mghomsgscript::clearAfterNotice() {
  RIICHIFF = 0;
  RN = 0;
  fillAll(NKGOON, 0);
  RYUKYOKU = 0;
  GO = 0;
}

void mgnkclmsgscript::clearForHost() {
  Furo_FFKind = Furo_nFuro = Furo_Kind = Furo_ChieKind = Furo_FromKind = 0;
  fillAll(Furo_PaiKind, 0);
  zeroRange(Furo_Aka, 0, 4);
  fillAll(MQ_Kind, 0);
  fillAll(MQ_Aka, 0);
  MO_FF = MO_Kind = MO_Aka = RN = NOKORI = 0;
  fillAll(NKGOON, 0);
  RIICHBOU = RIICHIFF = 0;
  fillAll(NAVI_CYONBO, 0);
  NAVI_KN = Nk = oppen = pkunk = tenpai_reach = 0;
}

void mgoumsgscript::clearForHost() {
  kind = Fukuron = taku_no = 0;
  // KYOKU_MAX is read here and not reset, so it must be set beforehand. Clamping bounds the index:
  // 7 gives 4 passes, -1 gives none. Entries at or beyond the count keep their old contents.
  const int entries = std::clamp(KYOKU_MAX, 0, 4);
  for (int e = 0; e < entries; ++e) {
    KYOKU_Jyansi[e] = KYOKU_Kind[e] = KYOKU_Houjyou[e] = 0;
    zeroRange(KYOKU_OmoteDora_Kind[e], 0, 5);
    zeroRange(KYOKU_OmoteDora_Aka[e], 0, 5);
    zeroRange(KYOKU_UraDora_Kind[e], 0, 5);
    zeroRange(KYOKU_UraDora_Aka[e], 0, 5);
    fillAll(KYOKU_Houra_Pai_Kind[e], 0);
    fillAll(KYOKU_Houra_Pai_Aka[e], 0);
    fillAll(KYOKU_Houra_Pai_CGKind[e], 0);
    // Looping over pointers clears the members themselves rather than copies; all listed members
    // must share one type for the list to deduce.
    for (auto* meld : {&KYOKU_Houra_Furo_Kind, &KYOKU_Houra_Furo_ChieKind,
                       &KYOKU_Houra_Furo_FromKind, &KYOKU_Houra_Furo_Pai1, &KYOKU_Houra_Furo_Pai2,
                       &KYOKU_Houra_Furo_Pai3, &KYOKU_Houra_Furo_Pai4, &KYOKU_Houra_Furo_Aka1,
                       &KYOKU_Houra_Furo_Aka2, &KYOKU_Houra_Furo_Aka3, &KYOKU_Houra_Furo_Aka4,
                       &KYOKU_Houra_Furo_Aka5, &KYOKU_Houra_Furo_Aka6}) {
      fillAll((*meld)[e], 0);
    }
    KYOKU_Tumo[e] = 0;
    zeroRange(KYOKU_Yaku_Name[e], 0, 19);
    zeroRange(KYOKU_Yaku_Number[e], 0, 19);
    KYOKU_Fu[e] = KYOKU_Fan[e] = KYOKU_TenRon[e] = 0;
    KYOKU_HouratenOya[e] = KYOKU_HouratenKo[e] = KYOKU_Mangan[e] = 0;
    fillAll(KYOKU_Open[e], 0);
    for (auto* balance : {&KYOKU_Syuusi_Tenpai, &KYOKU_Syuusi_Mototen, &KYOKU_Syuusi_Houraten,
                          &KYOKU_Syuusi_Kensyou, &KYOKU_Syuusi_Tensu}) {
      fillAll((*balance)[e], 0);
    }
  }
  Situation_Kyoku = Situation_Honba = Situation_Reachbou = 0;
  // These totals are not indexed by entry, so they are cleared even when the loop above ran zero
  // times.
  for (auto* result : {&Hancyan_Juni, &Hancyan_Tensu, &Hancyan_UMtensu, &Hancyan_Uma,
                       &Hancyan_Yakitori, &Hancyan_Ruike}) {
    fillAll(*result, 0);
  }
  Hancyan_nuke = Hancyan_mcompu = HancyanOwari = REECHGEN = 0;
  EP = Aka = xm = NPHO = NOKORI = RIICHBOU = 0;
}

}  // namespace mahjong
