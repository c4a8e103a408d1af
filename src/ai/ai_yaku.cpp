// The computer players' quick estimate of the han a complete hand would score: a fixed subset
// of the yaku, one fixed split of the hand, dora and red fives; no fu.

#include "state/game_controller.h"
#include "state/tiles.h"

namespace mahjong {

// Takes the pair out first, because the split below it looks for sets alone; a pair equal to the
// winning tile marks a pair wait in YK_tann. comp_DQ keeps the counts without the pair, since the
// split uses up comp_Q. comp_Q does not get its pair back, so a caller that still needs the full
// hand must restore it.
int GameController::COMPUTER_SIKOU_YAKU_PREPARE1() {
  YK_tann = comp_JONGTO == comp_RONNPAI ? 1 : 0;
  YK_JONGTO = comp_JONGTO;
  if (isTile(comp_JONGTO)) comp_Q[comp_JONGTO] -= 2;
  for (int t = 1; t <= 37; ++t) comp_DQ[t] = comp_Q[t];
  return COMPUTER_SIKOU_YAKU_PREPARE2();
}

// Returns 1 when the concealed tiles split fully into sets and 0 at the first suit or the honours
// with a remainder. On entry comp_DQ must equal comp_Q with the pair removed. YK_nn, YK_ji,
// YK_pinfu and the wait flags are not cleared here and add up from call to call, so INITIALIZE_YK
// has to run before each new hand.
int GameController::COMPUTER_SIKOU_YAKU_PREPARE2() {
  fillAll(YK_MA, 0);
  fillAll(YK_PI, 0);
  fillAll(YK_SO, 0);
  fillAll(YK_KOKE, 0);
  YK_iipe = 0;
  YK_ma = 0;
  YK_pi = 0;
  YK_so = 0;

  const int win = comp_RONNPAI;
  for (int s = 0; s < 3; ++s) {
    const int b = 10 * s;
    auto& runs = s == 0 ? YK_MA : (s == 1 ? YK_PI : YK_SO);
    int& sets = s == 0 ? YK_ma : (s == 1 ? YK_pi : YK_so);
    // The split must succeed in its one order.
    for (int dd = 1; dd <= 9; ++dd) {
      // Triplets leave before runs: 111222333 becomes three triplets, not three runs. 233344455
      // loses 333 and 444, and the remaining 2, 5, 5 makes the check below return 0.
      if (comp_Q[b + dd] >= 3) comp_Q[b + dd] -= 3;
    }
    for (int st = 1; st <= 7; ++st) {
      for (int r = 0; r < 4; ++r) {
        if (comp_Q[b + st] < 1 || comp_Q[b + st + 1] < 1 || comp_Q[b + st + 2] < 1) break;
        --comp_Q[b + st];
        --comp_Q[b + st + 1];
        --comp_Q[b + st + 2];
      }
    }
    for (int dd = 1; dd <= 9; ++dd) {
      if (comp_Q[b + dd] != 0) return 0;
    }
    // Split again, recording the sets and the shape of the wait.
    for (int dd = 1; dd <= 9; ++dd) comp_Q[b + dd] = comp_DQ[b + dd];
    for (int dd = 1; dd <= 9; ++dd) {
      if (comp_Q[b + dd] < 3) continue;
      comp_Q[b + dd] -= 3;
      ++YK_KOKE[s + 1][dd];
      ++sets;
      // The wait flags do not exclude each other: each set that contains the winning tile marks
      // its own shape. With 111123 won on 1, the triplet sets YK_sha and the run sets YK_rya.
      if (b + dd == win) YK_sha = 1;
    }
    for (int st = 1; st <= 7; ++st) {
      const int start = b + st;
      for (int r = 0; r < 4; ++r) {
        if (comp_Q[start] < 1 || comp_Q[start + 1] < 1 || comp_Q[start + 2] < 1) break;
        --comp_Q[start];
        --comp_Q[start + 1];
        --comp_Q[start + 2];
        ++runs[st];
        ++sets;
        // Counts runs in the concealed hand; called chis are added to the run tables further down
        // but not here, so 4 means four concealed runs.
        ++YK_pinfu;
        // A 3 completing 123 or a 7 completing 789 is an edge wait. Any other end tile is
        // two-sided: a 1 completing 123 came from 23, which also waits on 4.
        if ((st == 1 && win == start + 2) || (st == 7 && win == start)) {
          YK_pen = 1;
        } else if (win == start || win == start + 2) {
          YK_rya = 1;
        } else if (win == start + 1) {
          YK_kan = 1;
        }
        // The second pass at the same start is a second identical run: 112233 reaches r == 1 once
        // and gives YK_iipe 1.
        if (r == 1) ++YK_iipe;
      }
    }
  }

  for (int t = 31; t <= 37; ++t) {
    if (comp_Q[t] >= 3) comp_Q[t] -= 3;
  }
  for (int t = 31; t <= 37; ++t) {
    if (comp_Q[t] != 0) return 0;
  }
  for (int t = 31; t <= 37; ++t) {
    // Unlike the suits, which end at zero, the honours are put back and stay in comp_Q. The check
    // above leaves 0 or 3 as the possible counts of a normal hand.
    comp_Q[t] = comp_DQ[t];
    if (comp_Q[t] != 3) continue;
    ++YK_KOKE[4][t - 30];
    ++YK_ji;
    if (t == win) YK_sha = 1;
  }

  // The seat's melds.
  const int seat = comp_Kcoro1;
  // comp_IE_FUROKIND has no seat index and is filled for comp_Mn, while comp_FUROED is read by
  // comp_Kcoro1, so both must name the same seat.
  if (seat >= 0 && seat <= 3) {
    for (int s = 0; s < 3; ++s) {
      auto& runs = s == 0 ? YK_MA : (s == 1 ? YK_PI : YK_SO);
      int& sets = s == 0 ? YK_ma : (s == 1 ? YK_pi : YK_so);
      for (int st = 1; st <= 7; ++st) {
        int chis = comp_IE_FUROKIND[0][10 * s + st];
        if (chis > 4) chis = 4;
        if (chis <= 0) continue;
        runs[st] += chis;
        sets += chis;
      }
    }
    if (comp_FUROED[seat] > 0) {
      for (int t = 1; t <= 37; ++t) {
        if (!isTile(t)) continue;
        const bool meld = comp_IE_FUROKIND[1][t] > 0 || comp_IE_FUROKIND[2][t] > 0 ||
                          comp_IE_FUROKIND[3][t] > 0 || comp_IE_FUROKIND[4][t] > 0;
        if (!meld) continue;
        if (t > 30) {
          ++YK_KOKE[4][t - 30];
          ++YK_ji;
        } else {
          // Row and column come from the tile code: 25 goes to row 3, column 5. A kan fills one
          // entry like a pon, because it is one set.
          ++YK_KOKE[t / 10 + 1][t % 10];
          ++(t < 10 ? YK_ma : (t < 20 ? YK_pi : YK_so));
        }
      }
    }
  }
  COMPUTER_SIKOU_YAKU_ROUTINE1();
  return 1;
}

// Adds han to YK_nn from the recorded sets. For a seat out of range it adds nothing, although the
// split has still returned 1.
void GameController::COMPUTER_SIKOU_YAKU_ROUTINE1() {
  const int seat = comp_Kcoro1;
  if (seat < 0 || seat > 3) return;
  const bool open = comp_FUROED[seat] > 0;
  const bool closed = !open;
  // Riichi, all runs and two identical runs count only while a discard is weighed; a judged call
  // would open the hand.
  const bool discard = THINK_kind == T_SUTEPAI;

  // The whole hand as counts, melds included when the hand is open.
  for (int t = 0; t < 38; ++t) comp_YKNQ[t] = comp_DQ[t];
  if (isTile(YK_JONGTO)) comp_YKNQ[YK_JONGTO] += 2;
  if (open) {
    for (int t = 1; t <= 37; ++t) {
      if (!isTile(t)) continue;
      const int chis = comp_IE_FUROKIND[0][t];
      if (chis > 0 && t < 30 && t % 10 <= 7) {
        for (int x = t; x <= t + 2; ++x) comp_YKNQ[x] += chis;
      }
      // Any meld of these kinds enters as 3 tiles, a kan too; the dora count makes up for the
      // fourth.
      for (int kind = 1; kind <= 4; ++kind) {
        if (comp_IE_FUROKIND[kind][t] > 0) comp_YKNQ[t] += 3;
      }
    }
  }

  int triplets = 0;
  for (int r = 1; r <= 4; ++r) {
    for (int dd = 1; dd <= 9; ++dd) triplets += YK_KOKE[r][dd] > 0 ? 1 : 0;
  }
  const int pair = YK_JONGTO;
  const int pairSuit = isTile(pair) && pair < 30 ? pair / 10 : -1;
  const bool pairHonour = isTile(pair) && pair > 30;
  const int sets[3] = {YK_ma, YK_pi, YK_so};

  // Riichi.
  if (discard && comp_reechplus == 1) YK_nn += 1;
  // All simples.
  bool simples = isTile(pair) && !isTerminalOrHonour(pair);
  for (const int t : kOrphans) {  // the terminals and honours
    if (comp_YKNQ[t] > 0) simples = false;
  }
  const bool openSimplesOn = comp_rule[RULE_OPEN_TANYAO] == 2;
  // When a discard is weighed, a closed hand scores this under either rule; otherwise the open
  // rule is required.
  if (simples && (discard ? (closed || openSimplesOn) : openSimplesOn)) YK_nn += 1;
  // Three and four concealed triplets, all triplets.
  if (closed && triplets == 3 && (YK_rya || YK_kan || YK_tann || YK_pen)) YK_nn += 2;
  if (closed && triplets == 4 && YK_sha) YK_nn += 6;
  if (triplets == 4) YK_nn += 2;
  // Full flush, else half flush.
  int fullSuits = 0;
  int halfSuits = 0;
  for (int s = 0; s < 3; ++s) {
    const bool othersEmpty = sets[(s + 1) % 3] == 0 && sets[(s + 2) % 3] == 0;
    if (othersEmpty && YK_ji == 0 && pairSuit == s) ++fullSuits;
    if (othersEmpty && (pairSuit == s || pairHonour)) ++halfSuits;
  }
  // Full flush is tested first because such a hand also passes the half flush test. The count must
  // be exactly 1: honour sets with an honour pair match all three suits, giving halfSuits 3 and no
  // flush han.
  if (fullSuits == 1) {
    YK_nn += closed ? 6 : 5;
  } else if (halfSuits == 1) {
    YK_nn += closed ? 3 : 2;
  }
  // All runs.
  const bool valuePair =
      pair == comp_BAFU || pair == comp_MYFU || pair > 34 || (!GAME_JOIN && pair == 34);
  if (discard && closed && YK_pinfu == 4 && YK_rya == 1 && !valuePair) YK_nn += 1;
  // Two identical runs.
  if (discard && closed && YK_iipe == 1) YK_nn += 1;
  // Straight.
  for (const auto* runs : {&YK_MA, &YK_PI, &YK_SO}) {
    if ((*runs)[1] > 0 && (*runs)[4] > 0 && (*runs)[7] > 0) {
      YK_nn += closed ? 2 : 1;
      break;
    }
  }
  // Terminal or honour in every set.
  if (isTile(pair) && isTerminalOrHonour(pair)) {
    int outside = 0;
    for (int r = 1; r <= 3; ++r) {
      if (YK_KOKE[r][1] == 1) ++outside;
      if (YK_KOKE[r][9] == 1) ++outside;
    }
    for (const auto* runs : {&YK_MA, &YK_PI, &YK_SO}) outside += (*runs)[1] + (*runs)[7];
    for (int h = 1; h <= 7; ++h) {
      if (YK_KOKE[4][h] == 1) ++outside;
    }
    // The pair was checked before, so four matching sets mean the whole hand qualifies; 123, 789,
    // 111 and a wind triplet give 4.
    if (outside == 4) YK_nn += closed ? 2 : 1;
  }
  // Mixed triple run.
  for (int dd = 1; dd <= 7; ++dd) {
    if (YK_MA[dd] > 0 && YK_PI[dd] > 0 && YK_SO[dd] > 0) YK_nn += closed ? 2 : 1;
  }
  // Winds and dragons.
  for (int h = 1; h <= 4; ++h) {
    if (YK_KOKE[4][h] != 1) continue;
    const int wind = 30 + h;
    const bool round = wind == comp_BAFU;
    const bool own = wind == comp_MYFU;
    // With round and seat wind both 31, a triplet of 31 scores 2.
    if (round && own) {
      YK_nn += 2;
    } else if (round || own) {
      YK_nn += 1;
    }
  }
  for (int h = 5; h <= 7; ++h) {
    if (YK_KOKE[4][h] == 1) YK_nn += 1;
  }
  // Dora and red fives.
  YK_DHIKI = 0;
  int dora = 0;
  for (int k = 0; k < 5; ++k) {
    const int t = comp_DORA[k];
    if (!isTile(t) || comp_YKNQ[t] <= 0) continue;
    dora += comp_YKNQ[t];
    // comp_YKNQ holds a kan as 3 tiles, so a dora kan flagged in either table counts 3 + 1 = 4;
    // the else keeps the extra at one.
    if (STOCK31[seat][t] == 1) {
      ++dora;
    } else if (STOCK41[seat][t] == 1) {
      ++dora;
    }
  }
  dora += compaka;
  for (int s = 0; s < 4; ++s) dora += comp_TE_FURO_n_aka[s];
  if (dora > 0) {
    YK_nn += dora;
    // YK_DHIKI repeats the dora share so that it can be told apart from the yaku in YK_nn.
    YK_DHIKI += dora;
  }
}

// Scores the hands that have no split into four sets, straight from comp_Q, which must therefore
// still hold the whole hand with nothing taken out. Seven pairs from 2 to 8 of one suit with
// riichi give 1 + 1 + 6 + 2 = 10 before dora.
void GameController::COMPUTER_SIKOU_YAKU_ROUTINE2(int tennpai) {
  if (tennpai == 3 || tennpai == 4) {
    // Thirteen orphans: a limit hand, counted as thirteen han.
    YK_nn += 13;
    return;
  }
  if (comp_reechplus == 1) YK_nn += 1;
  bool simples = true;
  for (const int t : kOrphans) {  // the terminals and honours
    if (comp_Q[t] > 0) simples = false;
  }
  if (simples) YK_nn += 1;
  // These fields now count pairs per suit and overwrite any set counts from the other routine.
  YK_ma = 0;
  YK_pi = 0;
  YK_so = 0;
  YK_ji = 0;
  for (int t = 1; t <= 37; ++t) {
    if (!isTile(t) || comp_Q[t] != 2) continue;
    ++(t < 10 ? YK_ma : (t < 20 ? YK_pi : (t < 30 ? YK_so : YK_ji)));
  }
  const int suited[3] = {YK_ma, YK_pi, YK_so};
  int suitsUsed = 0;
  for (int s : suited) suitsUsed += s > 0 ? 1 : 0;
  // Honour pairs alone leave suitsUsed at 0 and earn neither flush value.
  if (suitsUsed == 1 && YK_ji == 0) {
    YK_nn += 6;
  } else if (suitsUsed == 1) {
    YK_nn += 3;
  }
  // The flat value of seven pairs, added whatever else matched.
  YK_nn += 2;
  int dora = 0;
  for (int k = 0; k < 5; ++k) {
    const int t = comp_DORA[k];
    // Counts the tiles held, so a dora pair adds 2, and twice that if the same tile is listed
    // twice.
    if (isTile(t)) dora += comp_Q[t];
  }
  dora += compaka;
  if (dora > 0) YK_nn += dora;
}

}  // namespace mahjong
