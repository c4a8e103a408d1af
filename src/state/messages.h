#pragma once

// The five message records that carry a hand between the host (the referee) and the client
// (the human's view). Each is a component on a scene object of its own; the host and the client
// share the very same objects, so a record is written, handed over, read and answered in place.
//
// Index words: seat 1..4, seat index 0..3 (seat minus 1), hand slot 1..14, winner entry 0..2.
// Fields marked "not used" are part of the format but carry nothing (they stay 0).

#include <array>

#include "platform/scene/scene.h"
#include "state/game_controller.h"

namespace mahjong {

// Hand start: dealer, round, honba, sticks, dora indicators, the dealt hands.
class mgfirstscript : public platform::Behaviour {
 public:
  void Start() {}
  void Update() {}

  int KO_CL = 0, CLNO = 0;              // not used
  int OY = 0;                           // the dealer's seat
  int CN = 0;                           // not used
  int OYTM_Kind = 0, OYTM_Aka = 0;      // the dealer's fourteenth tile and its red flag
  IntTable<5, 15> MQ_Kind{}, MQ_Aka{};  // dealt hands by seat index, slots 1..13
  int RH = 0, KY = 0, KN = 0;           // not used
  int RN = 0;                           // 1 when the dealer's fourteen tiles already win
  int NOKORI = 0;                       // live tiles left at the deal
  int KYOKU = 0;                        // the hand number
  Ints<11> M_Kind{}, M_Aka{};           // dead-wall tiles 1..10: odd dora, even ura dora
  Ints<4> Pcompu{};                     // not used
  Ints<11> tkrule{};                    // not used
  int TONKYOKU = 0, HONBA = 0, RIICHBOU = 0;
  int REhancyan = 0, Mnumber = 0, ware = 0;  // not used
  int first = 0;                             // 1 for the first hand of a match
  int KAIKYOKU_OY = 0;                       // not used
  Ints<4> TOKUTEN{}, pTOKUTEN{};             // not used
  int n_kyoku = 0;                           // not used
};

// Turn record, in both directions: a discard or draw notice from the host; an
// acknowledgement, a discard or an own-turn kan from the client.
class mghomsgscript : public platform::Behaviour {
 public:
  void Start() {}
  void Update() {}

  // The host's reset of the record before it fills it anew: every field but KO_CL and CLNO.
  void clearForHost();
  // What the hand-over clears once the client has handled a turn notice: the riichi payer,
  // the win offer, the call offers, RYUKYOKU and GO.
  void clearAfterNotice();
  // Writes a client acknowledgement (event 50) from the sender's seat index, filling every
  // field the host copies from a reply, so that nothing stale from an earlier reply goes along.
  void setAcknowledgement(int senderIndex, int nakinasiFlag);

  int KO_CL = 0;  // 1 in every client reply
  int CLNO = 0;   // not used
  int EP = 0;     // event code
  int xm = 0;     // hand slot of the discarded tile
  int NPHO = 0;   // discards the discarder has made this hand
  int MO_FF = 0;  // the seat that draws next, 0 none
  int MO_Kind = 0, MO_Aka = 0;
  Ints<15> TE_Kind{}, TE_Aka{};  // the discarder's hand after the discard
  int HO = 0, Aka = 0;           // the discarded tile and its red flag
  int NOKORI = 0;
  int RIICHBOU = 0;
  int RN = 0;               // win offer on the draw: 0, 1 valid, 2 invalid, 100 mangan or more
  IntTable<4, 4> NKGOON{};  // call offers by seat index: chi, pon, ron, open kan
  int RYUKYOKU = 0;
  int GO = 0;
  int RIICHIFF = 0;            // the seat whose riichi stick is paid with this discard
  Ints<4> NAVI_CYONBO{};       // invalid-win reason by seat index
  int NAVI_KN = 0, oppen = 0;  // not used
  int NK = 0;                  // 1 when some seat may call this discard
  int lpno = 0;                // seat index of a client reply's sender
  int RYON = 0;                // 1 when the hand ends with this discard and no ron is pending
  int PKind = 0;               // tile of an own-turn kan request
  int NakinasiFlag = 0;        // always 0
  int fromcomp = 0, wait = 0, tenpai_reach = 0;  // not used
  int CYONBOWARNING = 0;                         // not used
};

// Call answer of one seat.
class mgnkmsgscript : public platform::Behaviour {
 public:
  void Start() {}
  void Update() {}

  int FROM = 0;      // seat index of the answering seat
  int Nk = 0;        // call code
  int Kind = 0;      // tile of an own-turn kan
  int ChieKind = 0;  // chi shape 1..3
  int pm = 0;        // always 0
  int putou = 0;     // not used
};

// Call result: the resolved call, the meld and its source, the caller's new hand, the
// following draw.
class mgnkclmsgscript : public platform::Behaviour {
 public:
  void Start() {}
  void Update() {}

  // The host's reset of the record before it fills it anew. Furo_Aka[5] and [6] and the
  // identification fields keep their values.
  void clearForHost();

  int KO_CL = 0, CLNO = 0;  // not used
  int Furo_FFKind = 0;      // seat index of the caller
  int Furo_nFuro = 0;       // meld number 1..4 created or upgraded
  int Furo_Kind = 0;        // 1 chi, 2 pon, 3 concealed kan, 4 open kan, 5 added kan
  int Furo_ChieKind = 0;
  int Furo_FromKind = 0;  // 1 next seat, 2 across, 3 previous seat
  Ints<5> Furo_PaiKind{};
  Ints<7> Furo_Aka{};
  Ints<15> MQ_Kind{}, MQ_Aka{};  // the caller's hand after the meld
  int MO_FF = 0, MO_Kind = 0, MO_Aka = 0;
  int RN = 0;
  int NOKORI = 0;
  Ints<4> NKGOON{};  // not used (only cleared)
  int RIICHBOU = 0;
  int RIICHIFF = 0;
  Ints<4> NAVI_CYONBO{};
  int NAVI_KN = 0;  // not used
  int Nk = 0;       // 9: the go-ahead after a kan
  int oppen = 0;
  int pkunk = 0, tenpai_reach = 0;  // not used
};

// Hand result and match result. The per-winner arrays hold winner entries 0..KYOKU_MAX - 1.
class mgoumsgscript : public platform::Behaviour {
 public:
  void Start() {}
  void Update() {}

  // The host's reset of the record before it fills it anew: the listed scalars, winner
  // entries 0..KYOKU_MAX - 1 of the per-winner arrays and the match result. KYOKU_YakuMax,
  // winner entry 3 and the fields no one writes keep their values.
  void clearForHost();

  int PLAYER_MAX = 4;
  int KYOKU_MAX = 3;
  int TEHAI_MAX = 14;
  int type = 0, KO_CL = 0, kind = 0, taku_no = 0;  // not used
  int Fukuron = 0;
  Ints<4> KYOKU_Jyansi{}, KYOKU_Kind{}, KYOKU_Houjyou{};
  IntTable<4, 7> KYOKU_OmoteDora_Kind{}, KYOKU_OmoteDora_Aka{}, KYOKU_UraDora_Kind{},
      KYOKU_UraDora_Aka{};
  IntTable<4, 15> KYOKU_Houra_Pai_Kind{}, KYOKU_Houra_Pai_Aka{}, KYOKU_Houra_Pai_CGKind{};
  IntTable<4, 5> KYOKU_Houra_Furo_Kind{}, KYOKU_Houra_Furo_ChieKind{}, KYOKU_Houra_Furo_FromKind{},
      KYOKU_Houra_Furo_Pai1{}, KYOKU_Houra_Furo_Pai2{}, KYOKU_Houra_Furo_Pai3{},
      KYOKU_Houra_Furo_Pai4{}, KYOKU_Houra_Furo_Aka1{}, KYOKU_Houra_Furo_Aka2{},
      KYOKU_Houra_Furo_Aka3{}, KYOKU_Houra_Furo_Aka4{}, KYOKU_Houra_Furo_Aka5{},
      KYOKU_Houra_Furo_Aka6{};
  Ints<4> KYOKU_Tumo{}, KYOKU_YakuMax{};
  IntTable<4, 21> KYOKU_Yaku_Name{}, KYOKU_Yaku_Number{};
  Ints<4> KYOKU_Fu{}, KYOKU_Fan{}, KYOKU_TenRon{}, KYOKU_HouratenOya{}, KYOKU_HouratenKo{},
      KYOKU_Mangan{};
  IntTable<4, 5> KYOKU_Open{};
  IntTable<4, 5> KYOKU_Syuusi_Tenpai{}, KYOKU_Syuusi_Mototen{}, KYOKU_Syuusi_Houraten{},
      KYOKU_Syuusi_Kensyou{}, KYOKU_Syuusi_Tensu{};
  int Situation_Kyoku = 0, Situation_Honba = 0, Situation_Reachbou = 0;
  Ints<5> Hancyan_SecondName{}, Hancyan_FirstName{};  // not used
  Ints<5> Hancyan_Juni{}, Hancyan_Tensu{}, Hancyan_UMtensu{}, Hancyan_Uma{};
  Ints<5> Hancyan_Yakitori{};  // not used
  Ints<5> Hancyan_Ruike{};
  int Hancyan_nuke = 0, Hancyan_mcompu = 0;                               // not used
  IntTable<5, 15> Tehai_Pai_Kind{}, Tehai_Pai_Aka{}, Tehai_Pai_CGKind{};  // not used
  int HancyanOwari = 0;
  int REECHGEN = 0;
  int EP = 0, Aka = 0, xm = 0, NPHO = 0;  // cleared, read by no one
  int NOKORI = 0, RIICHBOU = 0;
};

}  // namespace mahjong
