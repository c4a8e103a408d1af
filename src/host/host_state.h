#pragma once

#include <array>

#include "state/field_types.h"

namespace mahjong {

class SeatDecider;

// The match as the host keeps it: the table, the round and its counters, the wall, the hands,
// rivers, melds and waits of every seat, the pending calls and the characters at the seats. The
// host writes it, the settling pass pays into its scores and sticks and the screens set the mode
// and the table size; the computer players, the client and the results read it.
struct HostState {
  // The character at a seat: voice class (1 male, 2 second male, 3 female, 4 second female,
  // 100 a challenge-series opponent) and character number (1..36, 101..106).
  struct CharData {
    int SEX = 0;
    int charno = 0;
  };

  bool GAME_JOIN = true;  // four-player table
  int hito = 0;           // seats of the match, 4 or 3
  int GAME_MODE = 0;      // 0 before a mode is chosen
  int TONKYOKU = 0, HONBA = 0, RIICHBOU = 0;
  int MYOY = 0, KAIKYOKU_OY = 0;
  int yk1 = 0;   // round wind, tile code 31..34
  Ints<5> yk{};  // seat winds by seat
  Ints<5> TOKUU{}, kTOKUU{};
  Ints<137> M{};        // the wall by position
  Ints<138> infreym{};  // red-five mark by wall position: 0 none, else the suit
  Ints<4> infre{};      // red fives in play per suit
  IntTable<5, 4> infre_my{};
  int oppen = 0, mNOKORI = 0;
  IntTable<5, 15> MQ_Kind{}, MQ_Aka{};
  int MU_FF = 0, MU_Kind = 0, MU_Aka = 0, Tumo = 0;
  Ints<38> NOPAI{};
  IntTable<5, 15> RNN{};  // wait list by seat, entries 1..13, 0 ends it
  Ints<15> pRNN{};        // wait list of a kan check, entries 1..13, 0 ends it
  Ints<21> DORA{};        // [0] first dora, [1..4] kan dora, [5..9] ura dora
  int mkunk = 0;
  IntTable<5, 31> SUTEPAI_paikind{};
  Ints<5> SUTEWHERE{};
  IntTable<5, 38> KOHO{};
  IntTable<4, 38> STOCK11{}, STOCK21{}, STOCK31{}, STOCK41{};
  // Melds of seat index 0..3: row = kind (0 chi by lowest tile, 1 pon, 2 concealed kan,
  // 3 open kan, 4 added kan), column = tile code, entry = count.
  IntTable<5, 38> FUROKIND0{}, FUROKIND1{}, FUROKIND2{}, FUROKIND3{};
  Ints<4> mrichiko{};
  Ints<5> doubree{}, mNPHO{}, HOTEJI{}, ngmngn{}, wherecyonbo{}, mYNKIKN{};
  Ints<4> mfurokazu{}, Friten_mino{}, Friten_minogo{}, cyonbokind{}, FUROTENP{}, Pcompu{};
  Ints<5> NKfuro{};
  Ints<4> PLFF{}, NPFF{}, MWFF{}, RONROM{}, NKFF{};
  IntTable<4, 4> NKGOON{}, mNKGOON{};
  IntTable<4, 9> nknk{};
  IntTable<4, 38> compuDMKN{};
  Ints<5> JUN{}, UM{}, UMPOINT{}, UMTENSU{};
  std::array<CharData, 5> CharDataSetting{};
  int cyonbo_kind = 0, NV = 0, Kcoro1 = 0, PAO_Mn = 0, HCK = 0, preHCK = 0, mngnijyou = 0;
  int nkch = 0, mchomsg_EP = 0, mchomsg_xm = 0, GOhomsg_EP = 0, GOhomsg_lpno = 0, GOhomsg_PKind = 0;
  int mcompu_MO_FF = 0, mcompu_MO_ON = 0, mcompu_MO_Kind = 0, mcompu_MO_Aka = 0, compureech = 0;
  int NKpeek = 0, epron = 0, REECHGEN = 0, ponchie_ryukyoku = 0, canselji = 0, sutecount = 0,
      cykn = 0, rnyn = 0, mFFKind = 0, glmoho_check = 0, npng = 0, nhoura = 0, FUKURON = 0,
      HOST_ChieKind = 0, wmojhain = 0, ignore_jyoukyou = 0;
  Ints<4> NakinasiFlag{};  // never set: no seat is barred from calls
  int cyknHOUJYU = 0;      // never written
  Ints<4> PLAYER_REACH_SUTE_count{};
  Ints<38> SOKUHIKKAKE{};
  int NKop_ChieKind = 0;  // chi shape of the last chi answer recorded
  // Who decides for each seat, by seat 1..4 (entry 0 unused); an empty entry takes the
  // game's own (the client for seat 1, the computer players for the others).
  std::array<SeatDecider*, 5> seatDeciders{};
};

}  // namespace mahjong
