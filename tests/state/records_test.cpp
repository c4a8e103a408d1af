/*
 * Checks the record components the game controller holds: that each hangs on the scene object of
 * its name, that their arrays have the sizes the rest relies on, and which fields their resets
 * clear or leave. The reset tests share one pattern: fill the fields with a non-zero value, call
 * the reset, then look at the cleared range and at what lies just past it. Only the binding test
 * needs the fixture's controller and scene; the others build a bare record and call it directly. A
 * change to what a reset covers has to be matched in the fill and in the check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "state/messages.h"
#include "state/table_model.h"
#include "support/game_fixture.h"

namespace mahjong {
namespace {

using testing::GameFixture;

// The flat form, for one row of numbers. An empty row passes, since all_of is true for an empty
// range, so the size checks are kept apart from it.
template <class Array>
bool allEqual(const Array& a, int value) {
  return std::all_of(a.begin(), a.end(), [value](int x) { return x == value; });
}

// The form for two-index tables. It is the more specialised template, so a call with an IntTable
// lands here, and each row then goes to the flat form above.
template <std::size_t A, std::size_t B>
bool allEqual(const IntTable<A, B>& t, int value) {
  return std::all_of(t.begin(), t.end(), [value](const auto& row) { return allEqual(row, value); });
}

// Writes every element, index 0 and the spare entries at the end included. The checks for
// untouched entries depend on that: an entry left at zero could not show whether a reset had
// reached it.
template <class T>
void fill(T& a, int value) {
  for (auto& x : a) x = value;
}

// Picked over the flat form for an IntTable in the same way as allEqual, so one name serves both
// shapes.
template <std::size_t A, std::size_t B>
void fill(IntTable<A, B>& t, int value) {
  for (auto& row : t) fill(row, value);
}

TEST_F(GameFixture, RecordsAreBoundToTheObjectsOfTheirNames) {
  // One row for each record: the name to find in the scene, the object the controller holds and
  // the component on it. The component is held by its base type so that records of unrelated
  // classes fit one array.
  struct Binding {
    const char* name;
    platform::GameObject* object;
    platform::Behaviour* record;
  };
  const Binding bindings[] = {
      {"JyanTaku", game.JyanTakuObject, game.JyanTaku},
      {"mgfirst", game.mgfirstObject, game.mgfirst},
      {"gfirst", game.gfirstObject, game.gfirst},
      {"mgnkmsg", game.mgnkmsgObject, game.mgnkmsg},
      {"gnkmsg", game.gnkmsgObject, game.gnkmsg},
      {"lpnkmsg", game.lpnkmsgObject, game.lpnkmsg},
      {"mgnkclmsg", game.mgnkclmsgObject, game.mgnkclmsg},
      {"mpnkclmsg", game.mpnkclmsgObject, game.mpnkclmsg},
      {"gnkclmsg", game.gnkclmsgObject, game.gnkclmsg},
      {"mgoumsg", game.mgoumsgObject, game.mgoumsg},
      {"goumsg", game.goumsgObject, game.goumsg},
      {"mghomsg", game.mghomsgObject, game.mghomsg},
      {"ghomsg", game.ghomsgObject, game.ghomsg},
      {"lphomsg", game.lphomsgObject, game.lphomsg},
      {"mgkirumsg", game.mgkirumsgObject, game.mgkirumsg},
      {"gkirumsg", game.gkirumsgObject, game.gkirumsg},
      {"POhomsg", game.POhomsgObject, game.POhomsg},
  };
  for (const Binding& b : bindings) {
    SCOPED_TRACE(b.name);
    ASSERT_NE(b.object, nullptr);
    EXPECT_EQ(engine.scene.find(b.name), b.object);
    // Has to be fatal, because the next line dereferences the record.
    ASSERT_NE(b.record, nullptr);
    EXPECT_EQ(b.record->gameObject(), b.object);
  }
  // Until the first hand-over the client's records are objects of their own.
  EXPECT_NE(game.gfirst, game.mgfirst);
  EXPECT_NE(game.ghomsg, game.mghomsg);
  // Once the references are re-pointed, a write through one is seen through the others.
  game.ghomsg = game.mghomsg;
  // This must come after ghomsg is re-pointed. It copies the pointer as it stands, so in the other
  // order lphomsg would keep the client's old record and the last check would fail.
  game.lphomsg = game.ghomsg;
  game.ghomsg->EP = EP_ACKNOWLEDGE;
  // The plain number fixes the value of EP_ACKNOWLEDGE as well as the sharing.
  EXPECT_EQ(game.mghomsg->EP, 50);
  EXPECT_EQ(game.lphomsg->EP, 50);
}

// The result and first-deal records' rows are checked by what they carry (the client's
// hand-result tests, the fresh controller's first deal); these are left.
TEST(MessageRecords, ConstantsAndShapes) {
  mgoumsgscript result;
  EXPECT_EQ(result.PLAYER_MAX, 4);
  EXPECT_EQ(result.KYOKU_MAX, 3);
  EXPECT_EQ(result.TEHAI_MAX, 14);
  mgnkclmsgscript call;
  // Sizes count index 0, so Furo_Aka runs from 0 to 6 and MQ_Kind from 0 to 14. The call-result
  // reset test below relies on Furo_Aka having entries 5 and 6.
  EXPECT_EQ(call.Furo_PaiKind.size(), 5u);
  EXPECT_EQ(call.Furo_Aka.size(), 7u);
  EXPECT_EQ(call.MQ_Kind.size(), 15u);
}

TEST(MessageRecords, TurnRecordResetKeepsOnlyTheIdentification) {
  mghomsgscript r;
  // Two different values, so a reset that mixed up the two fields would show as well as one that
  // cleared them.
  r.KO_CL = 1;
  r.CLNO = 2;
  // Pointers let one loop write all the single fields. The list after the reset names the same
  // fields again, so a new field belongs in both: missing here it would be zero from the start or
  // unset, missing there it would go unchecked.
  for (int* x : {&r.EP,           &r.xm,       &r.NPHO, &r.MO_FF,        &r.MO_Kind,
                 &r.MO_Aka,       &r.HO,       &r.Aka,  &r.NOKORI,       &r.RIICHBOU,
                 &r.RN,           &r.RYUKYOKU, &r.GO,   &r.RIICHIFF,     &r.NAVI_KN,
                 &r.oppen,        &r.NK,       &r.lpno, &r.RYON,         &r.PKind,
                 &r.NakinasiFlag, &r.fromcomp, &r.wait, &r.tenpai_reach, &r.CYONBOWARNING}) {
    *x = 9;
  }
  fill(r.TE_Kind, 9);
  fill(r.TE_Aka, 9);
  fill(r.NKGOON, 9);
  fill(r.NAVI_CYONBO, 9);

  r.clearForHost();
  EXPECT_EQ(r.KO_CL, 1);
  EXPECT_EQ(r.CLNO, 2);
  // This list copies the values at the point where it is built, so it has to stand after
  // clearForHost.
  for (int x :
       {r.EP,       r.xm,     r.NPHO,         r.MO_FF,        r.MO_Kind,  r.MO_Aka, r.HO,
        r.Aka,      r.NOKORI, r.RIICHBOU,     r.RN,           r.RYUKYOKU, r.GO,     r.RIICHIFF,
        r.NAVI_KN,  r.oppen,  r.NK,           r.lpno,         r.RYON,     r.PKind,  r.NakinasiFlag,
        r.fromcomp, r.wait,   r.tenpai_reach, r.CYONBOWARNING}) {
    EXPECT_EQ(x, 0);
  }
  EXPECT_TRUE(allEqual(r.TE_Kind, 0));
  EXPECT_TRUE(allEqual(r.TE_Aka, 0));
  EXPECT_TRUE(allEqual(r.NKGOON, 0));
  EXPECT_TRUE(allEqual(r.NAVI_CYONBO, 0));
}

// The narrower of the turn record's two resets. It takes back RIICHIFF, RN, NKGOON, RYUKYOKU and
// GO, while EP and xm, which clearForHost zeroes, must survive it.
TEST(MessageRecords, AfterATurnNoticeOnlyTheOffersAreCleared) {
  mghomsgscript r;
  r.RIICHIFF = 2;
  r.RN = 100;
  fill(r.NKGOON, 1);
  r.RYUKYOKU = 3;
  r.GO = 50;
  r.EP = 13;
  r.xm = 7;
  // One marked entry is enough here, since the array is expected to be left alone.
  r.NAVI_CYONBO[0] = 1;
  r.clearAfterNotice();
  EXPECT_EQ(r.RIICHIFF, 0);
  EXPECT_EQ(r.RN, 0);
  EXPECT_TRUE(allEqual(r.NKGOON, 0));
  EXPECT_EQ(r.RYUKYOKU, 0);
  EXPECT_EQ(r.GO, 0);
  EXPECT_EQ(r.EP, 13);
  EXPECT_EQ(r.xm, 7);
  EXPECT_EQ(r.NAVI_CYONBO[0], 1);
}

// Here too KO_CL and CLNO outlive the reset, but one array is cleared only in part: Furo_Aka loses
// entries 0 to 4 of its seven.
TEST(MessageRecords, CallResultResetLeavesTheLastTwoRedFlags) {
  mgnkclmsgscript r;
  r.KO_CL = 1;
  r.CLNO = 1;
  for (int* x : {&r.Furo_FFKind, &r.Furo_nFuro, &r.Furo_Kind, &r.Furo_ChieKind, &r.Furo_FromKind,
                 &r.MO_FF, &r.MO_Kind, &r.MO_Aka, &r.RN, &r.NOKORI, &r.RIICHBOU, &r.RIICHIFF,
                 &r.NAVI_KN, &r.Nk, &r.oppen, &r.pkunk, &r.tenpai_reach}) {
    *x = 9;
  }
  fill(r.Furo_PaiKind, 9);
  fill(r.Furo_Aka, 1);
  fill(r.MQ_Kind, 9);
  fill(r.MQ_Aka, 1);
  fill(r.NKGOON, 9);
  fill(r.NAVI_CYONBO, 9);

  r.clearForHost();
  for (int x : {r.Furo_FFKind, r.Furo_nFuro, r.Furo_Kind, r.Furo_ChieKind, r.Furo_FromKind, r.MO_FF,
                r.MO_Kind, r.MO_Aka, r.RN, r.NOKORI, r.RIICHBOU, r.RIICHIFF, r.NAVI_KN, r.Nk,
                r.oppen, r.pkunk, r.tenpai_reach}) {
    EXPECT_EQ(x, 0);
  }
  EXPECT_TRUE(allEqual(r.Furo_PaiKind, 0));
  // Checked entry by entry because the reset stops at index 4. Widening it to the whole array
  // would turn entries 5 and 6 from 1 to 0 and fail the two lines below.
  for (int e = 0; e <= 4; ++e) EXPECT_EQ(r.Furo_Aka[e], 0) << e;
  EXPECT_EQ(r.Furo_Aka[5], 1);
  EXPECT_EQ(r.Furo_Aka[6], 1);
  EXPECT_TRUE(allEqual(r.MQ_Kind, 0));
  EXPECT_TRUE(allEqual(r.MQ_Aka, 0));
  EXPECT_TRUE(allEqual(r.NKGOON, 0));
  EXPECT_TRUE(allEqual(r.NAVI_CYONBO, 0));
  EXPECT_EQ(r.KO_CL, 1);
  EXPECT_EQ(r.CLNO, 1);
}

TEST(MessageRecords, HandResultResetClearsTheThreeWinnerEntries) {
  mgoumsgscript r;
  // Neither of these two is cleared, unlike the three set on the next line.
  r.type = r.KO_CL = 5;
  r.kind = r.Fukuron = r.taku_no = 2;
  // Braces with auto make an initializer_list of pointers that lives as long as the variable, so
  // the same list drives the fill now and the checks after the reset. Its members must all have
  // one type, which is why the fields are grouped by shape.
  auto perWinner = {&r.KYOKU_Jyansi,     &r.KYOKU_Kind,   &r.KYOKU_Houjyou, &r.KYOKU_Tumo,
                    &r.KYOKU_Fu,         &r.KYOKU_Fan,    &r.KYOKU_TenRon,  &r.KYOKU_HouratenOya,
                    &r.KYOKU_HouratenKo, &r.KYOKU_Mangan, &r.KYOKU_YakuMax};
  for (auto* a : perWinner) fill(*a, 7);
  // Kept apart from the other tables because the reset clears only the first six columns of these.
  auto dora = {&r.KYOKU_OmoteDora_Kind, &r.KYOKU_OmoteDora_Aka, &r.KYOKU_UraDora_Kind,
               &r.KYOKU_UraDora_Aka};
  for (auto* t : dora) fill(*t, 7);
  auto hand = {&r.KYOKU_Houra_Pai_Kind, &r.KYOKU_Houra_Pai_Aka, &r.KYOKU_Houra_Pai_CGKind};
  for (auto* t : hand) fill(*t, 7);
  // Grouped by type and by how they are cleared, not by meaning: KYOKU_Open and the KYOKU_Syuusi
  // tables sit here beside the meld fields.
  auto melds = {&r.KYOKU_Houra_Furo_Kind,     &r.KYOKU_Houra_Furo_ChieKind,
                &r.KYOKU_Houra_Furo_FromKind, &r.KYOKU_Houra_Furo_Pai1,
                &r.KYOKU_Houra_Furo_Pai2,     &r.KYOKU_Houra_Furo_Pai3,
                &r.KYOKU_Houra_Furo_Pai4,     &r.KYOKU_Houra_Furo_Aka1,
                &r.KYOKU_Houra_Furo_Aka2,     &r.KYOKU_Houra_Furo_Aka3,
                &r.KYOKU_Houra_Furo_Aka4,     &r.KYOKU_Houra_Furo_Aka5,
                &r.KYOKU_Houra_Furo_Aka6,     &r.KYOKU_Open,
                &r.KYOKU_Syuusi_Tenpai,       &r.KYOKU_Syuusi_Mototen,
                &r.KYOKU_Syuusi_Houraten,     &r.KYOKU_Syuusi_Kensyou,
                &r.KYOKU_Syuusi_Tensu};
  for (auto* t : melds) fill(*t, 7);
  fill(r.KYOKU_Yaku_Name, 7);
  fill(r.KYOKU_Yaku_Number, 7);
  auto match = {&r.Hancyan_Juni,     &r.Hancyan_Tensu, &r.Hancyan_UMtensu,    &r.Hancyan_Uma,
                &r.Hancyan_Yakitori, &r.Hancyan_Ruike, &r.Hancyan_SecondName, &r.Hancyan_FirstName};
  for (auto* a : match) fill(*a, 7);
  for (int* x : {&r.Situation_Kyoku, &r.Situation_Honba, &r.Situation_Reachbou, &r.Hancyan_nuke,
                 &r.Hancyan_mcompu, &r.HancyanOwari, &r.REECHGEN, &r.EP, &r.Aka, &r.xm, &r.NPHO,
                 &r.NOKORI, &r.RIICHBOU}) {
    *x = 7;
  }

  r.clearForHost();

  EXPECT_EQ(r.kind, 0);
  EXPECT_EQ(r.Fukuron, 0);
  EXPECT_EQ(r.taku_no, 0);
  EXPECT_EQ(r.type, 5);
  EXPECT_EQ(r.KO_CL, 5);
  for (auto* a : perWinner) {
    // KYOKU_YakuMax is filled with the others but the reset passes over it, so entries 0 to 2 must
    // still hold 7.
    const bool kept = a == &r.KYOKU_YakuMax;
    for (int e = 0; e <= 2; ++e) EXPECT_EQ((*a)[e], kept ? 7 : 0);
    EXPECT_EQ((*a)[3], 7);  // winner entry 3 is left
  }
  for (auto* t : dora) {
    for (int e = 0; e <= 2; ++e) {
      for (int x = 0; x <= 5; ++x) EXPECT_EQ((*t)[e][x], 0);
      // Column 6 lies just past the cleared columns 0 to 5, and row 3 just past the cleared rows.
      EXPECT_EQ((*t)[e][6], 7);
    }
    EXPECT_TRUE(allEqual((*t)[3], 7));
  }
  for (auto* t : hand) {
    for (int e = 0; e <= 2; ++e) EXPECT_TRUE(allEqual((*t)[e], 0));
    EXPECT_TRUE(allEqual((*t)[3], 7));
  }
  for (auto* t : melds) {
    for (int e = 0; e <= 2; ++e) EXPECT_TRUE(allEqual((*t)[e], 0));
    EXPECT_TRUE(allEqual((*t)[3], 7));
  }
  for (int e = 0; e <= 2; ++e) {
    // The yaku lists are cleared for columns 0 to 19 in the three winner rows, so column 20 still
    // holds the fill.
    for (int x = 0; x <= 19; ++x) {
      EXPECT_EQ(r.KYOKU_Yaku_Name[e][x], 0);
      EXPECT_EQ(r.KYOKU_Yaku_Number[e][x], 0);
    }
    EXPECT_EQ(r.KYOKU_Yaku_Name[e][20], 7);
  }
  for (auto* a : match) {
    // These arrays are cleared over their whole length, not just three entries, apart from the two
    // name arrays, which are kept whole.
    const bool kept = a == &r.Hancyan_SecondName || a == &r.Hancyan_FirstName;
    EXPECT_TRUE(allEqual(*a, kept ? 7 : 0));
  }
  for (int x : {r.Situation_Kyoku, r.Situation_Honba, r.Situation_Reachbou, r.Hancyan_nuke,
                r.Hancyan_mcompu, r.HancyanOwari, r.REECHGEN, r.EP, r.Aka, r.xm, r.NPHO, r.NOKORI,
                r.RIICHBOU}) {
    EXPECT_EQ(x, 0);
  }
  // The limit is a member of the record too, and must still match the three winner entries after
  // the reset.
  EXPECT_EQ(r.KYOKU_MAX, 3);
}

TEST(TableModel, SizeConstantsAndShapes) {
  JyanTakuScript t;
  EXPECT_EQ(t.PLAYER_MAX, 4);
  EXPECT_EQ(t.TEHAI_MAX, 14);
  EXPECT_EQ(t.YAMA_MAX, 136);
  EXPECT_EQ(t.SUTEHAI_MAX, 30);
  EXPECT_EQ(t.FURO_AKA_MAX, 6);
  EXPECT_EQ(t.YAKU_MAX, 50);
  EXPECT_EQ(t.FURO_ALL_PAI_DRAW_MAX, 16);
  EXPECT_EQ(t.Tehai_Pai_Dark.size(), 16u);
  EXPECT_EQ(t.PaiCursol.size(), 21u);
  // One row longer than furo_tehai_right_u: this table ends at row 38, that one at 37. The hand
  // reset test reads row 38, so the two sizes can't be made equal by shortening this one.
  EXPECT_EQ(t.furo_tehai_u.size(), 39u);
  EXPECT_EQ(t.furo_tehai_right_u.size(), 38u);
  EXPECT_EQ(t.Pai_front_u[0].size(), 5u);
  EXPECT_EQ(t.Tehai_Furo_Kind.size(), 5u);
  EXPECT_EQ(t.Tehai_Furo_Kind[0].size(), 5u);
  EXPECT_EQ(t.Kyoku_Houra_Furo_Kind.size(), 5u);
  EXPECT_EQ(t.Kyoku_Syuusi_Tensu.size(), 4u);
  EXPECT_EQ(t.anime.size(), 20u);
  EXPECT_EQ(t.turn_sutepai, 0);
}

// Fixes the line between what belongs to one hand and what is carried over. The values filled in
// are arbitrary apart from being non-zero, and both halves are filled before the single call so
// that each can be told from the other.
TEST(TableModel, HandResetClearsThePlayStateAndKeepsPointsAndResults) {
  JyanTakuScript t;
  // What the reset clears.
  fill(t.Tehai_Pai_Kind, 12);
  fill(t.Tehai_SutePai_Kind, 12);
  fill(t.Tehai_SutePai_Reach, 1);
  fill(t.Tehai_Furo_Kind, 2);
  fill(t.Tehai_Furo_Pai6, 2);
  fill(t.Tehai_Furo_Aka1, 1);
  fill(t.Tehai_ReachFlag, 1);
  fill(t.Tehai_TumoPai, 1);
  fill(t.Tehai_Pai_Dark, 1);
  fill(t.PaiCursol, 1);
  fill(t.NakiKind, 1);
  fill(t.DORA, 5);
  fill(t.Pai_te_u, 1);
  fill(t.Pai_front_u, 1);
  fill(t.furo_tehai_u, 1);
  fill(t.kyoku_furo_paise_u, 1);
  fill(t.Tehai_front_u, 1);
  fill(t.Kyoku_Yaku_Name, 20);
  fill(t.Kyoku_Fu, 30);
  fill(t.Kyoku_Houra_Furo_Pai5, 3);
  fill(t.Kyoku_UraDora_Kind, 3);
  t.cyonbo = t.Message_Fukusu = t.Message_Aka = t.pucimessage = 1;
  t.WaitTimeCancelFlag = t.Mangan = t.Message_Ryukyoku = 1;
  // What it keeps.
  fill(t.Tehai_Tokuten, 25000);
  fill(t.Tehai_Pai_Aka, 1);
  fill(t.Tehai_Pai_CGKind, 1);
  fill(t.Tehai_Open, 1);
  fill(t.Tehai_SutePai_v, 4);
  fill(t.Kyoku_Kind, 1);
  fill(t.Kyoku_Houra_Pai_Kind, 9);
  fill(t.Kyoku_Syuusi_Tensu, 30000);
  fill(t.Hancyan_Juni, 2);
  // Four different values, so that a field overwritten with another's would be noticed.
  t.Situation_Kyoku = 3;
  t.Situation_Honba = 1;
  t.Situation_Reachbou = 2;
  t.Situation_Nokori = 40;
  t.WaitTimeFlag = 1;

  t.clearForHand();

  // Seat row 0 is cleared along with rows 1 to 4, but within a row the slots start at 1.
  for (int seat = 0; seat <= 4; ++seat) {
    for (int slot = 1; slot <= 14; ++slot) EXPECT_EQ(t.Tehai_Pai_Kind[seat][slot], 0);
    EXPECT_EQ(t.Tehai_Pai_Kind[seat][0], 12);  // slot 0 is not a slot
    // Discards are checked from position 1 to 29 only; position 0 is not asserted either way.
    for (int pos = 1; pos <= 29; ++pos) {
      EXPECT_EQ(t.Tehai_SutePai_Kind[seat][pos], 0);
      EXPECT_EQ(t.Tehai_SutePai_Reach[seat][pos], 0);
    }
  }
  EXPECT_TRUE(allEqual(t.Tehai_Furo_Kind, 0));
  EXPECT_TRUE(allEqual(t.Tehai_Furo_Pai6, 0));
  EXPECT_TRUE(allEqual(t.Tehai_Furo_Aka1, 0));
  EXPECT_TRUE(allEqual(t.Tehai_ReachFlag, 0));
  EXPECT_TRUE(allEqual(t.Tehai_TumoPai, 0));
  // The two arrays start at different indexes: Tehai_Pai_Dark from 1, PaiCursol from 0. Entries
  // above 14 exist in both, with sizes 16 and 21, and are not asserted.
  for (int s = 1; s <= 14; ++s) EXPECT_EQ(t.Tehai_Pai_Dark[s], 0);
  for (int s = 0; s <= 14; ++s) EXPECT_EQ(t.PaiCursol[s], 0);
  EXPECT_TRUE(allEqual(t.NakiKind, 0));
  for (int x = 1; x <= 5; ++x) EXPECT_EQ(t.DORA[x], 0);
  // Entry 6 is past the cleared range 1 to 5 and keeps its 5.
  EXPECT_EQ(t.DORA[6], 5);
  // These tables are indexed by tile code and then by copy, 1 to 4 for the four tiles of a kind,
  // so row 0 and column 0 are not looked at.
  for (int code = 1; code <= 37; ++code) {
    for (int copy = 1; copy <= 4; ++copy) {
      EXPECT_EQ(t.Pai_te_u[code][copy], 0);
      EXPECT_EQ(t.Pai_front_u[code][copy], 0);
      EXPECT_EQ(t.furo_tehai_u[code][copy], 0);
    }
  }
  // The extra row beyond the tile codes is cleared too, so a loop that stopped at 37 would fail
  // here.
  for (int copy = 1; copy <= 4; ++copy) EXPECT_EQ(t.furo_tehai_u[38][copy], 0);
  for (int x = 1; x <= 8; ++x) EXPECT_EQ(t.kyoku_furo_paise_u[x], 0);
  for (int x = 1; x <= 14; ++x) EXPECT_EQ(t.Tehai_front_u[x], 0);
  EXPECT_TRUE(allEqual(t.Kyoku_Yaku_Name, 0));
  EXPECT_TRUE(allEqual(t.Kyoku_Fu, 0));
  EXPECT_TRUE(allEqual(t.Kyoku_Houra_Furo_Pai5, 0));
  EXPECT_TRUE(allEqual(t.Kyoku_UraDora_Kind, 0));
  for (int x : {t.cyonbo, t.Message_Fukusu, t.Message_Aka, t.pucimessage, t.WaitTimeCancelFlag,
                t.Mangan, t.Message_Ryukyoku}) {
    EXPECT_EQ(x, 0);
  }

  EXPECT_TRUE(allEqual(t.Tehai_Tokuten, 25000));
  // These arrays outlive the tile kinds they sit beside. Code that reads them after a reset sees
  // the last hand's values until they are written again.
  EXPECT_TRUE(allEqual(t.Tehai_Pai_Aka, 1));
  EXPECT_TRUE(allEqual(t.Tehai_Pai_CGKind, 1));
  EXPECT_TRUE(allEqual(t.Tehai_Open, 1));
  EXPECT_TRUE(allEqual(t.Tehai_SutePai_v, 4));
  // The result fields are split: Kyoku_Kind and Kyoku_Houra_Pai_Kind stay while Kyoku_Yaku_Name
  // and Kyoku_Fu are cleared above.
  EXPECT_TRUE(allEqual(t.Kyoku_Kind, 1));
  EXPECT_TRUE(allEqual(t.Kyoku_Houra_Pai_Kind, 9));
  EXPECT_TRUE(allEqual(t.Kyoku_Syuusi_Tensu, 30000));
  EXPECT_TRUE(allEqual(t.Hancyan_Juni, 2));
  EXPECT_EQ(t.Situation_Kyoku, 3);
  EXPECT_EQ(t.Situation_Honba, 1);
  EXPECT_EQ(t.Situation_Reachbou, 2);
  EXPECT_EQ(t.Situation_Nokori, 40);
  // Kept, although WaitTimeCancelFlag is cleared.
  EXPECT_EQ(t.WaitTimeFlag, 1);
}

TEST(TableModel, InUseResetFreesEveryTileCopy) {
  JyanTakuScript t;
  fill(t.poin0, 1);
  fill(t.Kyoku_pai_te_u, 1);
  fill(t.kyoku_furo_tehai_right_u, 1);
  fill(t.furo_paise_u, 1);
  // Filled only to prove that this reset stays away from the hands, which clearForHand is there to
  // clear.
  fill(t.Tehai_Pai_Kind, 5);
  t.clearInUseTables();
  // A copy is free when its entry is 0. Codes and copies both count from 1, as in the hand reset.
  for (int code = 1; code <= 37; ++code) {
    for (int copy = 1; copy <= 4; ++copy) {
      EXPECT_EQ(t.poin0[code][copy], 0);
      EXPECT_EQ(t.Kyoku_pai_te_u[code][copy], 0);
      EXPECT_EQ(t.kyoku_furo_tehai_right_u[code][copy], 0);
    }
  }
  for (int x = 1; x <= 8; ++x) EXPECT_EQ(t.furo_paise_u[x], 0);
  EXPECT_TRUE(allEqual(t.Tehai_Pai_Kind, 5));  // hands are not in-use tables
}

}  // namespace
}  // namespace mahjong
