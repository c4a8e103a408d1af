/*
 * Empties the client's table model between hands and writes called melds into it. The per-hand
 * reset clears the hand, river and meld tables, then the in-use tables, then the result copy.
 * During the hand, storeMeld fills the meld tables from the host's call result, and an added kan
 * relies on what the earlier pon left there.
 */
#include "state/table_model.h"

#include <algorithm>

#include "state/messages.h"

namespace mahjong {

void JyanTakuScript::clearInUseTables() {
  // These two tables have 39 rows and are cleared through row 38; the ones in the next loop have
  // 38 rows and end at 37.
  for (auto* table : {&furo_tehai_u, &kyoku_furo_tehai_u}) zeroBlock(*table, 1, 38, 1, 4);
  for (auto* table :
       {&furo_tehai_right_u, &kyoku_furo_tehai_right_u, &poin0, &Pai_te_u, &Pai_front_u,
        &Pai_right_u, &Pai_rear_u, &Pai_left_u, &Furo_front_u, &Furo_right_u, &Furo_rear_u,
        &Furo_left_u, &Kyoku_doran_u, &Kyoku_pai_te_u, &Kyoku_pai_front_u, &Kyoku_pai_right_u}) {
    zeroBlock(*table, 1, 37, 1, 4);
  }
  zeroRange(furo_paise_u, 1, 8);
  zeroRange(kyoku_furo_paise_u, 1, 8);
  for (auto* row : {&Tehai_front_u, &Tehai_right_u, &Tehai_rear_u, &Tehai_left_u}) {
    zeroRange(*row, 1, 14);
  }
}

void JyanTakuScript::clearForHand() {
  cyonbo = Message_Fukusu = Message_Aka = pucimessage = WaitTimeCancelFlag = Mangan = 0;
  Message_Ryukyoku = 0;
  zeroRange(DORA, 1, 5);

  zeroBlock(Tehai_Pai_Kind, 0, 4, 1, 14);
  for (auto* river : {&Tehai_SutePai_Kind, &Tehai_SutePai_Aka, &Tehai_SutePai_Reach,
                      &Tehai_SutePai_Dora, &Tehai_SutePai_k, &Tehai_SutePai_u}) {
    zeroBlock(*river, 0, 4, 1, 29);
  }
  for (auto* meld :
       {&Tehai_Furo_Kind, &Tehai_Furo_FromKind, &Tehai_Furo_Pai1, &Tehai_Furo_Pai2,
        &Tehai_Furo_Pai3, &Tehai_Furo_Pai4, &Tehai_Furo_Pai5, &Tehai_Furo_Pai6, &Tehai_Furo_Aka1,
        &Tehai_Furo_Aka2, &Tehai_Furo_Aka3, &Tehai_Furo_Aka4, &Tehai_Furo_Aka5, &Tehai_Furo_Aka6}) {
    // Stale sources must go too: storeMeld leaves Tehai_Furo_FromKind alone for an added kan, so a
    // value from an earlier hand could otherwise survive.
    zeroBlock(*meld, 0, 4, 0, 4);
  }
  for (auto* seat : {&Tehai_ReachFlag, &Tehai_TumoPai, &Richiko}) zeroRange(*seat, 0, 4);
  zeroRange(Tehai_Pai_Dark, 1, 14);
  zeroRange(PaiCursol, 0, 14);
  zeroRange(NakiKind, 0, 9);

  clearInUseTables();

  for (auto* entry :
       {&Kyoku_Jyansi, &Kyoku_Houjyou, &Kyoku_Tumo, &Kyoku_YakuMax, &Kyoku_Fu, &Kyoku_Fan,
        &Kyoku_TenRon, &Kyoku_HouratenOya, &Kyoku_HouratenKo, &Kyoku_Mangan}) {
    zeroRange(*entry, 0, 3);
  }
  zeroBlock(Kyoku_Yaku_Name, 0, 3, 0, 20);
  zeroBlock(Kyoku_Yaku_Number, 0, 3, 0, 20);
  zeroBlock(Kyoku_Open, 0, 3, 0, 4);
  for (auto* dora :
       {&Kyoku_OmoteDora_Kind, &Kyoku_OmoteDora_Aka, &Kyoku_UraDora_Kind, &Kyoku_UraDora_Aka}) {
    zeroBlock(*dora, 0, 3, 0, 6);
  }
  for (auto* meld : {&Kyoku_Houra_Furo_Kind, &Kyoku_Houra_Furo_FromKind, &Kyoku_Houra_Furo_Pai1,
                     &Kyoku_Houra_Furo_Pai2, &Kyoku_Houra_Furo_Pai3, &Kyoku_Houra_Furo_Pai4,
                     &Kyoku_Houra_Furo_Pai5, &Kyoku_Houra_Furo_Pai6, &Kyoku_Houra_Furo_Aka1,
                     &Kyoku_Houra_Furo_Aka2, &Kyoku_Houra_Furo_Aka3, &Kyoku_Houra_Furo_Aka4,
                     &Kyoku_Houra_Furo_Aka5, &Kyoku_Houra_Furo_Aka6}) {
    // The meld copies have five rows, so this runs to row 4, while the other result tables here
    // have four rows and stop at 3.
    zeroBlock(*meld, 0, 4, 0, 4);
  }
}

void JyanTakuScript::storeMeld(int seat, int meld, const mgnkclmsgscript& result) {
  // Row and column 0 are unused by melds, so a seat or meld number of 0 or 5 returns before
  // anything is written.
  if (seat < 1 || seat > 4 || meld < 1 || meld > 4) return;
  Tehai_Furo_Kind[seat][meld] = result.Furo_Kind;
  // A pon taken from across stores source 2; when it becomes an added kan, the kind changes from 2
  // to 5 and the source stays 2.
  if (result.Furo_Kind != CALL_ADDED_KAN) Tehai_Furo_FromKind[seat][meld] = result.Furo_FromKind;
  Tehai_Furo_Pai1[seat][meld] = result.Furo_PaiKind[1];
  Tehai_Furo_Pai2[seat][meld] = result.Furo_PaiKind[2];
  Tehai_Furo_Pai3[seat][meld] = result.Furo_PaiKind[3];
  // Furo_PaiKind ends at index 4, so Tehai_Furo_Pai5 and Pai6 have no source here, unlike the red
  // flags, which run to 6.
  Tehai_Furo_Pai4[seat][meld] = result.Furo_PaiKind[4];
  Tehai_Furo_Aka1[seat][meld] = result.Furo_Aka[1];
  Tehai_Furo_Aka2[seat][meld] = result.Furo_Aka[2];
  Tehai_Furo_Aka3[seat][meld] = result.Furo_Aka[3];
  Tehai_Furo_Aka4[seat][meld] = result.Furo_Aka[4];
  Tehai_Furo_Aka5[seat][meld] = result.Furo_Aka[5];
  Tehai_Furo_Aka6[seat][meld] = result.Furo_Aka[6];
}

}  // namespace mahjong
