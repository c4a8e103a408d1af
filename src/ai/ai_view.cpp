// The computer players' view of the table: the input block filled from the host's state, the
// reset of the work copy before every decision, and the work copy itself.

#include <array>
#include <cstddef>

#include "state/game_controller.h"
#include "state/tiles.h"

namespace mahjong {

namespace {

// The host's meld table of one seat index (rows: 0 chi by lowest tile, 1 pon, 2 concealed kan,
// 3 open kan, 4 added kan).
const decltype(GameController::FUROKIND0)& meldTable(const GameController& g, int seat) {
  switch (seat) {
    case 0:
      return g.FUROKIND0;
    case 1:
      return g.FUROKIND1;
    case 2:
      return g.FUROKIND2;
    default:
      return g.FUROKIND3;
  }
}

}  // namespace

void GameController::COMPUTER_JYOUKYOU(int hiton) {
  if (hiton >= 1 && hiton <= 4) {
    TEBAN_turn = mcompu_MO_FF - 1;
    for (int s = 0; s < 14; ++s) {
      TEBAN_TEHAI_paikind[s] = MQ_Kind[hiton][s + 1];
      TEBAN_TEHAI_aka[s] = MQ_Aka[hiton][s + 1];
    }
  }
  for (int k = 0; k < 5; ++k) SITUATION_dora[k] = DORA[k];
  for (int s = 0; s < 4; ++s) {
    for (int d = 0; d < 30; ++d) PLAYER_SUTEPAI_paikind[s][d] = SUTEPAI_paikind[s + 1][d];
  }
  for (int s = 0; s < 4; ++s) {
    PLAYER_REACH_on[s] = mrichiko[s];
    PLAYER_tokuten[s] = TOKUU[s + 1];
  }
  SITUATION_nokori = mNOKORI;
  // The south round starts with hand 5 at four players and hand 4 at three.
  SITUATION_ba = TONKYOKU > (GAME_JOIN ? 4 : 3) ? 1 : 0;
  for (int s = 0; s < 4; ++s) PLAYER_kaze[s] = yk[s + 1];
}

void GameController::INITIALIZE_COMP() {
  // Whole tables are cleared by assignment, which clears each as one block.
  // Scalars of one decision.
  comp_Mn = 0;
  comp_fan = 0;
  comp_reechplus = 0;
  comp_RONNPAI = 0;
  comp_Kcoro1 = 0;
  comp_JONGTO = 0;
  comp_NOKORI = 0;
  comp_SANKA = 0;
  comp_SAN2 = 0;
  comp_in_tennpai = 0;
  comp_BAFU = 0;
  comp_MYFU = 0;
  comp_pokemon = 0;
  comp_pokemon_p = 0;
  comp_futa = 0;
  comp_ho = 0;
  comp_reech_ho = 0;
  comp_futa5 = 0;
  comp_toitu = 0;
  comp_muni = 0;
  comp_RC_MCNOKORI = 0;
  comp_RC_FURITEN = 0;
  comp_RC_damten = 0;
  comp_RC_KOKUSI_MACHI = 0;
  comp_tenp = 0;
  comp_d_ODPN = 0;
  comp_d_ODPN10 = 0;
  comp_mowhere = 0;
  comp_cyonbo_kind = 0;
  comp_RC_PENCYAN = 0;
  comp_noreaction = 0;
  comp_compureech = 0;
  comp_TONKYOKU = 0;
  comp_TOK = 0;
  comp_KOK = 0;
  comp_preKOK = 0;
  comp_RNYN = 0;
  comp_FROMTENP = 1;
  compaka = 0;
  kokusi_machi = 0;
  keiten_ikeru = 0;
  MENZEN_NAITEMOYOI = 0;
  Reachkun = 0;
  RICHKO = {};

  // Per seat index.
  comp_Tenpaikun = {};
  comp_REACH = {};
  comp_FUROED = {};
  comp_NAKI = {};
  comp_TOKUTEN = {};
  comp_CHITOI_ON = {};
  comp_PLAYER_backdrop = {};
  comp_PLAYER_kuitan = {};
  comp_PLAYER_yakuhaipon = {};
  comp_PLAYER_ORI = {};
  comp_IE_feature = {};
  comp_TE_FURO_n_aka = {};
  comp_PLAYER_tenp = {};
  comp_PLAYER_TOITOI = {};
  comp_DORA = {};
  comp_URADORA = {};
  comp_TE_Q_kind = {};
  comp_menn = {};

  // Candidate lists of the tenpai search and their values.
  comp_KRON = {};
  comp_ODP1 = {};
  comp_ODPN = {};
  comp_french = {};
  comp_PENCYAN = {};
  comp_ODFRITEN = {};

  // Tile count tables.
  comp_Q = {};
  comp_DQ = {};
  comp_YKNQ = {};
  comp_EQ = {};
  compQ_Aka = {};
  comp_KABE = {};
  comp_ODPN10 = {};
  comp_SUTEJI = {};
  comp_CHITOJI = {};
  comp_HIKAKE_SUTEJI = {};
  comp_NOPAI.fill(4);

  comp_YK = {};
  comp_YN = {};
  rTOCK = {};
  sutehon = {};
  comp_PLAYER_MF = {};
  comp_SUTEPAI = {};
  comp_IE_FUROKIND = {};
  comp_FN_DECIDE = {};
  comp_FN = {};
  comp_pRON = {};
  comp_nop = {};
  comp_JONGTO_KOHO = {};
  comp_MO = {};
  comp_Mf = {};
  comp_LOCKEN = {};
  comp_LOCKEN_p = {};

  // Work tables of the defence, the seven-pairs plan and the one-away estimate; they are
  // rebuilt by those routines, but nothing of one decision may reach the next.
  comp_MORI = {};
  MMO = {};
  Mf = {};
  nop = {};
  noko = {};
}

void GameController::INITIALIZE_YK() {
  YK_nn = 0;
  fillAll(comp_YK, 0);
  YK_pinfu = 0;
  YK_iip = 0;
  YK_iipe = 0;
  YK_Tumo = 0;
  YK_fu = 0;
  YK_CHU = 0;
  YK_pinfuda = 0;
  YK_KOSU = 0;
  fillAll(YK_MA, 0);
  fillAll(YK_PI, 0);
  fillAll(YK_SO, 0);
  fillAll(YK_KOKE, 0);
  YK_ma = 0;
  YK_pi = 0;
  YK_so = 0;
  YK_ji = 0;
  YK_DOR = 0;
  YK_yakuman = 0;
  YK_JONGTO = 0;
  YK_rya = 0;
  YK_tann = 0;
  YK_kan = 0;
  YK_sha = 0;
  YK_pen = 0;
  YK_DHIKI = 0;
}

void GameController::COMPUTER_SIKOU_HENSU_COPY_ROUTINE(int furo_routine) {
  // 1. Levels of the challenge series.
  if (GAME_MODE == MODE_SASIUMASEN) {
    if (comp_Mn == jyu_position - 1) {
      comp_rule[RULE_STRENGTH] = jyu_senme == 1 ? 2 : 4;
    } else {
      comp_rule[RULE_STRENGTH] = jyu_senme <= 2 ? 2 : 3;
    }
  }
  // 2. The concealed hand.
  if (furo_routine == 0) {
    for (int s = 0; s < 14; ++s) {
      const int t = TEBAN_TEHAI_paikind[s];
      if (!isTile(t)) continue;
      ++comp_Q[t];
      if ((t == 5 || t == 15 || t == 25) && TEBAN_TEHAI_aka[s] > 0)
        compQ_Aka[t] = TEBAN_TEHAI_aka[s];
    }
  }
  // 3. Dora.
  for (int k = 0; k < 5; ++k) comp_DORA[k] = SITUATION_dora[k];
  // 4. Rivers.
  for (int s = 0; s < 4; ++s) {
    for (int d = 0; d < 30; ++d) {
      const int t = PLAYER_SUTEPAI_paikind[s][d];
      if (!isTile(t)) continue;
      comp_SUTEPAI[s][t] = 1;
      --comp_NOPAI[t];
    }
  }
  // 5. Riichi states and points.
  for (int s = 0; s < 4; ++s) {
    comp_REACH[s] = PLAYER_REACH_on[s];
    comp_TOKUTEN[s] = PLAYER_tokuten[s];
  }
  // 6. Tiles left and winds.
  comp_NOKORI = SITUATION_nokori;
  if (SITUATION_ba == 0) {
    comp_BAFU = 31;
  } else if (SITUATION_ba == 1) {
    comp_BAFU = 32;
  }
  comp_MYFU = (comp_Mn >= 0 && comp_Mn < 4) ? PLAYER_kaze[comp_Mn] : 0;
  // 7. The master copy of the hand, and what it hides from the unseen counts.
  for (int t = 1; t <= 37; ++t) {
    comp_EQ[t] = comp_Q[t];
    comp_NOPAI[t] -= comp_Q[t];
  }
  // 8. Melds of every seat.
  for (int s = 0; s < 4; ++s) {
    if (comp_furokazu[s] <= 0) continue;
    const auto& furo = meldTable(*this, s);
    for (int kind = 1; kind <= 4; ++kind) {
      for (int t = 1; t <= 37; ++t) {
        if (furo[kind][t] <= 0 || !isTile(t)) continue;
        comp_NOPAI[t] -= kind == 1 ? 3 : 4;
        if (kind != 2) ++comp_FUROED[s];
      }
    }
    for (int t = 1; t <= 27; ++t) {
      const int c = furo[0][t];
      if (c <= 0) continue;
      for (int x = t; x <= t + 2; ++x) {
        if (isTile(x)) comp_NOPAI[x] -= c;
      }
      comp_FUROED[s] += c;
    }
  }
  // 9. Nothing is seen more than four times.
  for (int t = 1; t <= 37; ++t) {
    if (comp_NOPAI[t] < 0) comp_NOPAI[t] = 0;
  }
  // 10. The seat's own melds.
  if (comp_Mn >= 0 && comp_Mn < 4 && comp_furokazu[comp_Mn] > 0) {
    const auto& own = meldTable(*this, comp_Mn);
    for (int kind = 0; kind < 5; ++kind) {
      for (i = 0; i < 38; ++i) comp_IE_FUROKIND[kind][i] = own[kind][i];
    }
  }
  // 11. The other seats in riichi.
  Reachkun = 0;
  fillAll(RICHKO, 0);
  for (int s = 0; s < 4; ++s) {
    if (s == comp_Mn || comp_REACH[s] <= 0) continue;
    if (Reachkun <= 3) RICHKO[Reachkun] = s;
    ++Reachkun;
  }
}

void GameController::RE_FUROED_ROUTINE() {
  // Walked in the order kind, tile, seat; the walk's fields end as the loops leave them, `n`
  // as the last seat with a meld.
  const std::array<const decltype(FUROKIND0)*, 4> tables = {
      &meldTable(*this, 0), &meldTable(*this, 1), &meldTable(*this, 2), &meldTable(*this, 3)};
  int lastSeat = -1;
  for (std::size_t kind = 0; kind < 5; ++kind) {
    for (std::size_t tile = 1; tile < 38; ++tile) {
      for (int s = 0; s < 4; ++s) {
        if ((*tables[static_cast<std::size_t>(s)])[kind][tile] <= 0) continue;
        lastSeat = s;
        ++comp_FUROED[s];
        // Every called meld opens the hand: a chi as much as a pon or an open kan.
        if (kind != 2) comp_NAKI[s] = 1;
      }
    }
  }
  e = 5;
  d = 38;
  if (lastSeat >= 0) n = lastSeat;
}

int GameController::DORAKE(int hoku) {
  if (hoku == 5 || hoku == 15 || hoku == 25) {
    j = hoku;
    if (comp_Q[hoku] > 0) {
      for (d = 0; d < 14; ++d) {
        if (TEBAN_TEHAI_paikind[d] == hoku && TEBAN_TEHAI_aka[d] > 0) return 0;
      }
    }
  }
  if (!isTile(hoku)) return 1;
  if (hoku == comp_DORA[0] || hoku == comp_DORA[1]) return 0;
  return 1;
}

}  // namespace mahjong
