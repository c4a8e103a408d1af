#pragma once

// The client's model of the table, per view seat (1 the human at the bottom, 2 right,
// 3 across, 4 left; entry 0 stays empty). The client writes it as it applies the host's
// messages, the presentation and the result screens draw from it, and the host reads its meld
// tables by its own seat numbers (equal to the view seats while the human sits in seat 1).

#include "platform/scene/scene.h"
#include "state/game_controller.h"

namespace mahjong {

class mgnkclmsgscript;

class JyanTakuScript : public platform::Behaviour {
 public:
  void Start() {}
  void Update() {}

  // The table model's part of the client's per-hand reset: hands (kinds only), rivers, melds,
  // per-seat flags, offers, greyed slots and cursor, the in-use tables, the dora list and the
  // result copy. Points, the situation counters, Tehai_Open, Tehai_Pai_Aka, Tehai_Pai_CGKind,
  // Kyoku_Kind, the winning-hand copy, the settlement rows and the match result are kept.
  void clearForHand();
  // Clears every in-use table of tile images and objects (also when the tile design changes).
  void clearInUseTables();
  // Writes a resolved call into meld `meld` (1..4) of view seat `seat` (1..4): its kind, its
  // tiles and red flags, and where the called tile came from (an added kan keeps the source of
  // the pon it extends). Out-of-range positions are ignored.
  void storeMeld(int seat, int meld, const mgnkclmsgscript& result);

  // Size constants.
  int PLAYER_MAX = 4, TEHAI_MAX = 14, YAMA_MAX = 136;
  int RULE_MAX = 10, SUTEHAI_MAX = 30, FURO_MAX = 4, FURO_PAI_MAX = 4, FURO_AKA_MAX = 6,
      JYANSI_MAX = 4, DICE_MAX = 2, YAKU_MAX = 50, ROYALNAME_MAX = 16, PLAYERNAME_MAX = 16,
      DORA_MAX = 5, FURO_ALL_PAI_DRAW_MAX = 16;

  // Hands and table state.
  IntTable<5, 15> Tehai_Pai_Kind{}, Tehai_Pai_Aka{}, Tehai_Pai_CGKind{};
  Ints<16> Tehai_Pai_Dark{};  // the human's slots 1..14: > 0 greyed out, not selectable
  Ints<21> PaiCursol{};       // the human's slots: 1 marked as part of a chi or kan choice
  Ints<5> Tehai_TumoPai{}, Tehai_Open{}, Tehai_ReachFlag{}, Tehai_Tokuten{}, Replay_Tehai_Tokuten{};
  IntTable<5, 31> Tehai_SutePai_Kind{}, Tehai_SutePai_Aka{}, Tehai_SutePai_Reach{};
  int Situation_Nokori = 0;
  int Situation_Kyoku = 0, Situation_Honba = 0, Situation_Reachbou = 0;
  int Teacya = 0;
  int turnchar = 0;
  Ints<21> DORA{};

  // Melds, [view seat][meld number 1..4].
  IntTable<5, 5> Tehai_Furo_Kind{}, Tehai_Furo_FromKind{};
  IntTable<5, 5> Tehai_Furo_Pai1{}, Tehai_Furo_Pai2{}, Tehai_Furo_Pai3{}, Tehai_Furo_Pai4{};
  IntTable<5, 5> Tehai_Furo_Aka1{}, Tehai_Furo_Aka2{}, Tehai_Furo_Aka3{}, Tehai_Furo_Aka4{},
      Tehai_Furo_Aka5{}, Tehai_Furo_Aka6{};
  IntTable<5, 5> Tehai_Furo_Pai5{}, Tehai_Furo_Pai6{};  // only cleared

  // The human's actions.
  Ints<10> NakiKind{};  // [1] chi [2] pon [3] kan [4] riichi [5] ron [7] pass [8] self-draw
  int cyonbo = 0;
  int Process_Number = 0;
  int Message_Fukusu = 0;
  int WaitTimeFlag = 0, WaitTimeCancelFlag = 0;
  int NakinasiFlag = 0;  // never written

  // Copy of the last hand result; the first winner at index 1.
  Ints<4> Kyoku_Jyansi{}, Kyoku_Tumo{}, Kyoku_YakuMax{}, Kyoku_Fu{}, Kyoku_Fan{}, Kyoku_TenRon{},
      Kyoku_HouratenOya{}, Kyoku_HouratenKo{}, Kyoku_Mangan{};
  Ints<4> Kyoku_Kind{};
  Ints<4> Kyoku_Houjyou{};  // only cleared
  int Mangan = 0;           // only cleared
  int Message_Ryukyoku = 0;
  IntTable<4, 7> Kyoku_OmoteDora_Kind{}, Kyoku_OmoteDora_Aka{}, Kyoku_UraDora_Kind{},
      Kyoku_UraDora_Aka{};
  IntTable<4, 21> Kyoku_Yaku_Name{}, Kyoku_Yaku_Number{};
  IntTable<4, 15> Kyoku_Houra_Pai_Kind{}, Kyoku_Houra_Pai_Aka{}, Kyoku_Houra_Pai_CGKind{};
  IntTable<5, 5> Kyoku_Houra_Furo_Kind{}, Kyoku_Houra_Furo_FromKind{};
  IntTable<5, 5> Kyoku_Houra_Furo_Pai1{}, Kyoku_Houra_Furo_Pai2{}, Kyoku_Houra_Furo_Pai3{},
      Kyoku_Houra_Furo_Pai4{};
  IntTable<5, 5> Kyoku_Houra_Furo_Aka1{}, Kyoku_Houra_Furo_Aka2{}, Kyoku_Houra_Furo_Aka3{},
      Kyoku_Houra_Furo_Aka4{}, Kyoku_Houra_Furo_Aka5{}, Kyoku_Houra_Furo_Aka6{};
  IntTable<5, 5> Kyoku_Houra_Furo_Pai5{}, Kyoku_Houra_Furo_Pai6{};  // only cleared
  IntTable<4, 5> Kyoku_Open{}, Kyoku_Syuusi_Tenpai{}, Kyoku_Syuusi_Mototen{},
      Kyoku_Syuusi_Houraten{}, Kyoku_Syuusi_Kensyou{}, Kyoku_Syuusi_Tensu{};
  Ints<5> Hancyan_Juni{}, Hancyan_Tensu{}, Hancyan_UMtensu{}, Hancyan_Uma{}, Hancyan_Ruike{};

  // In-use tables of tile images and objects, [display code][copy 1..4].
  IntTable<38, 5> poin0{}, Pai_te_u{}, Pai_front_u{};
  IntTable<39, 5> furo_tehai_u{};
  IntTable<38, 5> furo_tehai_right_u{};
  Ints<9> furo_paise_u{};
  IntTable<39, 5> kyoku_furo_tehai_u{};
  IntTable<38, 5> kyoku_furo_tehai_right_u{};
  Ints<9> kyoku_furo_paise_u{};
  IntTable<38, 5> Kyoku_pai_te_u{}, Kyoku_doran_u{};

  // Declared and never written: they stay 0 or are only cleared.
  IntTable<38, 5> Pai_right_u{}, Pai_rear_u{}, Pai_left_u{}, Kyoku_pai_front_u{},
      Kyoku_pai_right_u{}, Furo_front_u{}, Furo_right_u{}, Furo_rear_u{}, Furo_left_u{};
  Ints<16> Tehai_front_u{}, Tehai_right_u{}, Tehai_rear_u{}, Tehai_left_u{};
  IntTable<5, 31> Tehai_SutePai_Dora{}, Tehai_SutePai_k{}, Tehai_SutePai_u{}, Tehai_SutePai_v{};
  Ints<5> Hancyan_Yakitori{}, Hancyan_Tobi{}, Richiko{}, Tehai_Kaze{}, Tehai_Yakitori{},
      Tehai_Nakinasi{}, whereCG{};
  Ints<6> Tehai_Furo{};
  Ints<3> Saikoro{};
  Ints<6> Situation_Dora{};
  Ints<11> tkrule{};
  Ints<4> TOKUTEN{};
  IntTable<20, 5> anime{};
  int dore = 0, Message_Aka = 0, pucimessage = 0, CLNO = 0, pOya = 0, Oya = 0, Situation_Ba = 0,
      Situation_nObserve = 0, ware = 0, first = 0, KAIKYOKU_OY = 0, n_kyoku = 0, WatchModeFlag = 0;
  int turn_sutepai = 0;  // set to 1 at start-up, read by nothing
};

}  // namespace mahjong
