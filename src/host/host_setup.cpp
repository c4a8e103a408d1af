// Match and hand set-up of the referee: the match start, the per-hand reset, the per-hand
// counters, the clearing of an outgoing record and the computer dealer's first draw.

#include "host/host_internal.h"

namespace mahjong {

void GameController::InitGame() {
  syoukakun = 0;
  k_increment += 1;

  for (int s = 1; s <= 4; ++s) {
    for (std::size_t d = 0; d <= 7 && d < tensu[s].size(); ++d) {
      if (platform::GameObject* digit = tensu[s][d]) digit->setActive(false);
    }
  }
  if (cancel_back) {
    if (platform::Image* img = cancel_back->image()) {
      img->rect.x = 0.0f;
      img->rect.y = 0.0f;
      img->enabled = false;
    }
  }

  // The computer players' copy of the first 20 rules is stored one higher than the rule itself.
  for (int r = 0; r < 20; ++r) THINK_rule[r] = rule[r] + 1;

  if (GAME_MODE == MODE_RASUMAESEN) {
    // Hand 7 of four-player and hand 5 of three-player both lie in the South round, in line with
    // the 32 given to yk1 below.
    TONKYOKU = GAME_JOIN ? 7 : 5;
  } else {
    TONKYOKU = 1;
  }
  HONBA = 0;
  RIICHBOU = 0;

  // Pcompu is indexed by seat minus one, so this marks seats 2 to 4 as computer players and leaves
  // seat 1's entry alone.
  for (int s = 1; s <= 3; ++s) Pcompu[s] = 1;

  if (GAME_MODE == MODE_SASIUMASEN) {
    MYOY = engine.wallRandom.range(1, 3);
    // A draw of 2 is turned into 3, so seat 2 is never the first dealer in the challenge series.
    if (MYOY == 2) MYOY = 3;
  } else {
    MYOY = engine.wallRandom.range(1, GAME_JOIN ? 5 : 4);
  }
  // The developer test switch starts in East 4 with the human dealing.
  if (test == 1) {
    TONKYOKU = 4;
    MYOY = 1;
  }
  tnsp_henkou();

  yk1 = GAME_MODE == MODE_RASUMAESEN ? 32 : 31;

  const int start = GAME_MODE == MODE_SASIUMASEN ? 1500 : (GAME_JOIN ? 25000 : 30000);
  for (int s = 1; s <= 4; ++s) TOKUU[s] = start;
  // ... and, outside the challenge series, with seat 2 far below zero.
  if (test == 1 && GAME_MODE != MODE_SASIUMASEN) {
    for (int s = 1; s <= 4; ++s) TOKUU[s] = 25000;
    TOKUU[2] = GAME_JOIN ? -40300 : -20300;
  }

  // This marks the first hand of the match; the next-hand routine sets it to 0.
  mgfirst->first = 1;
  pMYOY = MYOY;
  // MYOY moves on with the deal, while this keeps the first dealer, whom JUNIKETTEI needs to break
  // ties.
  KAIKYOKU_OY = MYOY;
  MU_FF = MYOY;
  mgfirst->OY = MYOY;
  Tumo = 1;

  // The dealer gets East and the winds follow in seat order: with four players and dealer 3, seats
  // 3, 4, 1, 2 get 31, 32, 33, 34.
  for (int s = 1; s <= hito; ++s) yk[s] = 31 + mod(s - MYOY, hito);
}

// This runs before every hand, so it leaves alone what must outlast one: scores, dealer, hand
// number, honba, sticks and seat winds.
void GameController::mZERO() {
  fillAll(MQ_Kind, 0);
  fillAll(MQ_Aka, 0);
  fillAll(Q, 0);
  fillAll(infre, 0);
  fillAll(infre_my, 0);
  fillAll(infre_me, 0);
  fillAll(infreym, 0);
  // Each tile code starts with four copies; mcontrolCallOffers takes one off for a discard.
  fillAll(NOPAI, 4);

  Tumo = 0;
  MU_FF = 0;
  MU_Kind = 0;
  MU_Aka = 0;
  rnyn = 0;
  mcompu_MO_FF = 0;
  mcompu_MO_Kind = 0;
  mcompu_MO_Aka = 0;
  mcompu_MO_ON = 0;

  fillAll(DORA, 0);
  mkunk = 0;

  fillAll(RNN, 0);
  fillAll(KOHO, 0);
  fillAll(Friten_mino, 0);
  fillAll(Friten_minogo, 0);
  Friten_ho = 0;

  fillAll(SUTEPAI_paikind, 0);
  fillAll(ORIHO, 0);
  fillAll(SUTEWHERE, 0);
  fillAll(mNPHO, 0);
  fillAll(PLAYER_SUTEPAI_paicount, 0);
  fillAll(PLAYER_REACH_SUTE_count, 0);
  fillAll(SOKUHIKKAKE, 0);
  sutecount = 0;
  fe = 0;
  HO = 0;

  fillAll(mrichiko, 0);
  fillAll(doubree, 0);
  fillAll(compuDMKN, 0);
  compureech = 0;
  REECHGEN = 0;
  nkch = 0;
  mchomsg_EP = EP_NONE;
  mchomsg_xm = 0;
  comp_reach_last_sutecount = 0;

  fillAll(STOCK11, 0);
  fillAll(STOCK21, 0);
  fillAll(STOCK31, 0);
  fillAll(STOCK41, 0);
  fillAll(FUROKIND0, 0);
  fillAll(FUROKIND1, 0);
  fillAll(FUROKIND2, 0);
  fillAll(FUROKIND3, 0);
  fillAll(mfurokazu, 0);
  fillAll(FUROTENP, 0);
  fillAll(NKfuro, 0);
  fillAll(mYNKIKN, 0);
  HOST_ChieKind = 0;
  mFFKind = 0;

  fillAll(NKGOON, 0);
  fillAll(mNKGOON, 0);
  fillAll(nknk, 0);
  fillAll(NKFF, 0);
  fillAll(MWFF, 0);
  fillAll(PLFF, 0);
  fillAll(RONROM, 0);
  NKkind = 0;
  NKpeek = 0;
  epron = 0;
  canselji = 0;
  ponchie_ryukyoku = 0;
  cykn = 0;
  ignore_jyoukyou = 0;
  GOhomsg_EP = EP_NONE;

  for (auto& flag : NakinasiFlag) {
    if (flag == 1) flag = 0;
  }

  FUKURON = 0;
  nhoura = 0;
  npng = 0;
  minacyonbo = 0;
  PAO_Mn = 0;
  fillAll(cyonbokind, 0);
  fillAll(wherecyonbo, 0);

  fillAll(HOTEJI, 1);

  fillAll(comp_TOITOI_ON, 0);
  fillAll(comp_furokazu, 0);
  fillAll(comp_PLAYER_TEHAI_dora_n, 0);
  fillAll(comp_PLAYER_kuitan, 0);
  fillAll(comp_PLAYER_ykponed, 0);
  fillAll(comp_PLAYER_CHIN, 0);
  fillAll(comp_Tenpaikun_zenkai, 0);
  fillAll(comp_PLAYER_Old_toitu, 0);

  for (int s = 1; s <= 3; ++s) Pcompu[s] = 1;

  Zeromemory_host(2);
  Zeromemory_host(3);
  // This clears mgoumsg, including the end kind that mKYOU and JYUNIWO read, so the hand must have
  // been advanced before mZERO runs.
  Zeromemory_host(4);

  INITIALIZE_COMP();
  INITIALIZE_YK();
}

void GameController::mKYOKUINIT() {
  if (GAME_MODE == MODE_JIYUTAIKYOKU || GAME_MODE == MODE_DANKYUISEN) {
    n_koukokun[0] = 10000;
    n_koukokun[1] = 3;
    n_koukokun[2] = 10000;
    Koukoku_count += 1;
  }
  // With four players, 136 tiles less the 14 of the dead wall and the 53 dealt leave 69. The 53
  // set in oppen below is four hands of 13 plus the dealer's extra tile; three hands give 40.
  mNOKORI = GAME_JOIN ? 69 : 54;
  // The test value has to be set before the count is copied to the table and displayed.
  if (test == 1) mNOKORI = 29;
  JyanTaku->Situation_Nokori = mNOKORI;
  Hyouji_nokori();
  mcompu_MO_FF = 0;
  mcompu_MO_Kind = 0;
  mcompu_MO_Aka = 0;
  mcompu_MO_ON = 0;
  nkch = 0;
  oppen = GAME_JOIN ? 53 : 40;
}

void GameController::Zeromemory_host(int msgtype) {
  // Each record knows which of its fields the host writes and so clears.
  if (msgtype == 2) {
    mghomsg->clearForHost();
  } else if (msgtype == 3) {
    mgnkclmsg->clearForHost();
  } else if (msgtype == 4) {
    mgoumsg->clearForHost();
  }
}

void GameController::Pcompu_ROUTIN() {
  // A human dealer has no computer turn, so the fields are cleared and MCONTROL will not choose a
  // discard for that seat.
  if (Pcompu[MYOY - 1] < 1) {
    mcompu_MO_FF = 0;
    mcompu_MO_Aka = 0;
    mcompu_MO_ON = 0;
    return;
  }
  // The dealer's extra tile from the deal is recorded as its draw, so MCONTROL can take the first
  // discard from this seat.
  mcompu_MO_ON = 1;
  mcompu_MO_FF = MYOY;
  mcompu_MO_Kind = mgfirst->OYTM_Kind;
  mcompu_MO_Aka = mgfirst->OYTM_Aka;
  if (MOHO(0) < 1) return;

  // The dealer wins on its dealt hand. The win is settled now and handed to the client
  // only after the client has acknowledged the deal (the turn controller parks it).
  POhomsg = mghomsg;
  // FROM counts seats from 0, unlike MYOY. The call has to be filled in before MWHO carries it
  // out, as for a parked kan.
  mgnkmsg->FROM = MYOY - 1;
  mgnkmsg->Nk = CALL_WIN;
  MWHO(0);
  // The turn record saved before the settlement is made current again.
  mghomsg = POhomsg;
}

}  // namespace mahjong
