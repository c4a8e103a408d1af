// Yaku, han, dora and fu of one reading of a standard winning hand (four sets and a pair).

#include "rules/rules_internal.h"
#include "rules/scoring_codes.h"
#include "state/table_model.h"

namespace mahjong {

using namespace rules_detail;

namespace {

// Appends one yaku to the list of the settling pass and adds its han. A yakuman line carries
// no han (the list shows it by its id).
void entry(GameController& g, int id, int han, bool yakumanLine = false) {
  // Han is added before the mode test, so a check counts the same han as a settlement without
  // writing any lines.
  g.fan += han;
  if (g.HCK != 1) return;
  // mYAKU starts v at 2, so the first line moves it to 4 and lands in slot 4 / 2 - 1 = 1. At v =
  // 40 slot 19 is filled, and later yaku add han but no line.
  if (g.v / 2 - 1 >= 19) return;  // the list holds 19 lines
  g.v += 2;
  g.WW[g.v / 2 - 1] = id;
  g.WF[g.v / 2 - 1] = yakumanLine ? 0 : han;
}

// The han go into fan although the line shows 0; count says how many yakuman the entry is worth. A
// nonzero yakuman makes mYAKU skip the ordinary yaku and dora.
void yakumanEntry(GameController& g, int id, int han, int count) {
  g.yakuman += count;
  entry(g, id, han, true);
}

// Called triplets and kans count too, since countReading puts them in the same tables as the
// concealed ones.
int tripletCount(const GameController& g) {
  int n = 0;
  for (int d = 1; d <= 9; ++d) n += (g.MAK[d] == 1) + (g.PIK[d] == 1) + (g.SOK[d] == 1);
  for (int h = 1; h <= 7; ++h) n += g.JIK[h] == 1;
  return n;
}

bool simpleTriplet(const GameController& g) {
  for (int d = 2; d <= 8; ++d) {
    if (g.MAK[d] != 0 || g.PIK[d] != 0 || g.SOK[d] != 0) return true;
  }
  return false;
}

bool honourTriplet(const GameController& g) {
  for (int h = 1; h <= 7; ++h) {
    if (g.JIK[h] != 0) return true;
  }
  return false;
}

bool middleRun(const GameController& g) {
  // Runs starting at 2 to 6 hold no terminal; 1-2-3 and 7-8-9, starting at 1 and 7, do and are
  // left out.
  for (int d = 2; d <= 6; ++d) {
    if (g.MA[d] != 0 || g.PI[d] != 0 || g.SO[d] != 0) return true;
  }
  return false;
}

bool noCalls(const GameController& g) {
  // Every seat is looked at, not just the winner's, because a call by anyone ends the chance of a
  // first-turn win.
  for (int s = 0; s <= 3; ++s) {
    if (g.mfurokazu[s] != 0) return false;
  }
  return true;
}

// The dora the tiles of code `code` give: every copy in H, and one more for a kan (H counts a
// kan as three tiles).
int doraOf(const GameController& g, int code) {
  if (code <= 0 || code > 37) return 0;
  int n = g.H[code];
  if (g.Kcoro1 >= 0 && g.Kcoro1 <= 3 &&
      (g.STOCK31[g.Kcoro1][code] >= 1 || g.STOCK41[g.Kcoro1][code] >= 1)) {
    n += 1;
  }
  return n;
}

// A wind triplet: 2 han as round and seat wind, 1 han as one of them.
void windTriplet(GameController& g, int seat, int code, int single, int doubled) {
  if (g.JIK[code - 30] != 1) return;
  const bool round = g.yk1 == code;
  const bool own = g.yk[seat] == code;
  if (!g.GAME_JOIN && code == 34) {
    // At the three-player table a North triplet always counts.
    if (round) {
      entry(g, doubled, 2);
    } else {
      entry(g, single, 1);
    }
    return;
  }
  if (round && own) {
    entry(g, doubled, 2);
  } else if (round || own) {
    entry(g, single, 1);
  }
}

}  // namespace

// Three 1s, three 9s and one each of 2 to 8 make 13 tiles, and the fourteenth may be any tile of
// the suit. churen is reset for each suit while CHU keeps a hit. The caller must already have
// ruled out calls, kans and mixed suits, which are not tested here.
void GameController::mCHUCHU() {
  CHU = 0;
  for (j = 1; j <= 3; ++j) {
    const int base = 10 * (j - 1);
    churen = 0;
    if (H[base + 1] >= 3 && H[base + 9] >= 3) {
      churen = 1;
      for (int d = 2; d <= 8; ++d) {
        if (H[base + d] < 1) churen = 0;
      }
    }
    if (churen == 1) CHU = 1;
  }
}

// Needs the set counts from countReading and the whole hand in H. The order matters: a no-yaku
// verdict must be able to replace the furiten one, ordinary yaku depend on the yakuman count, and
// the pair and wait fu need pinfuda. A seat outside 1 to 4 returns with nothing evaluated.
void GameController::mYAKU() {
  const int seat = Kcoro1 + 1;
  if (seat < 1 || seat > 4) return;
  const bool open = KUTTA != 0;

  // 1. Start.
  v = 2;
  CYONBO = 0;
  Friten_ho = kuitn = honrou = JCHAN = DAME = CHU = 0;

  yakuFuritenOnRon(seat);
  const int triplets = tripletCount(*this);
  // One look at the whole hand: all green, all honours, all simples.
  bool green = true;
  bool honoursOnly = true;
  bool simplesOnly = true;
  for (int code = 1; code <= 37; ++code) {
    if (H[code] == 0) continue;
    // Code 36 is allowed but not required, so a hand of the suited green tiles alone also
    // qualifies.
    const bool greenTile =
        code == 22 || code == 23 || code == 24 || code == 26 || code == 28 || code == 36;
    if (!greenTile) green = false;
    if (code <= 29) honoursOnly = false;
    if (isTerminal(code) || isHonour(code)) simplesOnly = false;
  }

  yakuYakuman(seat, open, triplets, green, honoursOnly);
  if (yakuman == 0) {
    yakuOrdinary(seat, open, triplets, simplesOnly);
    yakuDora(seat);
  }
  yakuPairAndWaitFu(seat, open);
  yakuEnd();
}

// 8. End of the run.
void GameController::yakuEnd() {
  // A comparison stops here, before an invalid reading loses its han and fu and before any
  // payment, so that the readings can still be ranked. mYAKU1 calls this again for the best one
  // with PHCK back at 0.
  if (PHCK >= 1) {
    if (Toku >= 1 && Toku <= 4) {
      TOKUWEP[Toku] = fan;
      FUWEP[Toku] = fu;
    }
    return;
  }
  if (cyonbo_kind >= 1) {
    fan = 0;
    fu = 0;
  }
  // An invalid win is settled too; CYONBO = 1 marks it as a penalty.
  if (HCK == 1 && preHCK == 0) {
    CYONBO = cyonbo_kind >= 1 ? 1 : 0;
    mWMOJHA();
  }
  // The last-place trial pays during a check, when HCK is 0, so the payment above has not run as
  // well. checkAgainstLastPlace puts the points back.
  if (RASKAKU >= 1 && cyonbo_kind == 0) mWMOJHA();
}

// Furiten on a ron: the verdict takes effect at the end.
void GameController::yakuFuritenOnRon(int seat) {
  // A self-drawn win is not subject to furiten.
  if (Tumo == 0) {
    for (int x = 1; x <= 13; ++x) {
      const int w = RNN[seat][x];
      // One marked wait is enough, whichever tile wins: waiting on 3 and 6, a mark on 3 also
      // refuses a ron on 6.
      if (w > 0 && w <= 37 && KOHO[seat][w] != 0) Friten_ho = 1;
    }
    if (Friten_ho == 1 || Friten_minogo[Kcoro1] > 0 || Friten_mino[Kcoro1] > 0) {
      cyonbo_kind = cykn >= 1 ? kFuritenRobbedKan : kFuritenRon;
    }
  }
}

// The yakuman of the hand.
void GameController::yakuYakuman(int seat, bool open, int triplets, bool green, bool honoursOnly) {
  if (green) yakumanEntry(*this, YAKU_RYUISO, 13, 1);
  // H counts a kan as three tiles, so the tests for exactly 3 here and below accept kans as well
  // as triplets.
  if (H[35] == 3 && H[36] == 3 && H[37] == 3) yakumanEntry(*this, YAKU_DAI3GEN, 13, 1);
  {
    int three = 0;
    int two = 0;
    for (int code = 31; code <= 34; ++code) {
      three += H[code] == 3;
      two += H[code] == 2;
    }
    if (three == 4) yakumanEntry(*this, YAKU_DAI4SI, 13, 2);
    if (three == 3 && two == 1) yakumanEntry(*this, YAKU_SYOU4SI, 13, 1);
  }
  if (mYNKIKN[seat] == 4) yakumanEntry(*this, YAKU_4KANTU, 13, 1);
  if (honoursOnly) yakumanEntry(*this, YAKU_TUISO, 13, 1);
  if (Tumo == 1 && mNPHO[seat] == 0 && noCalls(*this)) {
    yakumanEntry(*this, KOY >= 1 ? YAKU_TENHOU : YAKU_TIHOU, 13, 1);
  }
  if (triplets == 4 && !simpleTriplet(*this) && !honourTriplet(*this) && isTerminal(HED)) {
    yakumanEntry(*this, YAKU_TINROUTOU, 13, 1);
  }
  // On a ron, a triplet completed by the winning tile does not count as concealed, so this shape
  // needs a self-draw. When the tile completes the pair instead, all four triplets were already
  // concealed and the next line accepts a ron too.
  if (!open && triplets == 4 && sha == 1 && Tumo == 1) yakumanEntry(*this, YAKU_4ANKO, 13, 1);
  if (!open && triplets == 4 && tann == 1) yakumanEntry(*this, YAKU_4ANKO_TANKI, 20, 2);
  // A concealed kan leaves open false, so kans have to be excluded separately.
  if (!open && mYNKIKN[seat] == 0) {
    const bool oneSuit = (ma == 4 && HED >= 1 && HED <= 9) || (pi == 4 && HED >= 11 && HED <= 19) ||
                         (so == 4 && HED >= 21 && HED <= 29);
    if (oneSuit) {
      mCHUCHU();
      if (CHU == 1) {
        const int d = digitOf(NV);
        // H already includes the winning tile. The nine-sided wait is 1112345678999, so a winning
        // 5 brings its count from 1 to 2, and a winning 1 brings its count from 3 to 4.
        const bool nineSided = isSuited(NV) && (((d >= 2 && d <= 8) && H[NV] == 2) ||
                                                ((d == 1 || d == 9) && H[NV] == 4));
        if (nineSided) {
          yakumanEntry(*this, YAKU_TYUURENPOTOU_9MEN, 13, 2);
        } else {
          yakumanEntry(*this, YAKU_TYUURENPOTOU, 13, 1);
        }
      }
    }
  }
}

// The ordinary yaku, when the hand has no yakuman; then the no-yaku verdict.
void GameController::yakuOrdinary(int seat, bool open, int triplets, bool simplesOnly) {
  if (Tumo == 0 && mNPHO[seat] == 0 && noCalls(*this)) entry(*this, YAKU_RENHOU, 4);
  if (mrichiko[Kcoro1] >= 1) {
    if (doubree[seat] >= 1) {
      entry(*this, YAKU_DOUBLE_REACH, 2);
    } else {
      entry(*this, YAKU_REACH, 1);
    }
  }
  // Any positive mrichiko gives riichi, but only the value 1 gives ippatsu, and a win on a
  // replacement tile takes its place.
  if (rnyn >= 1 && Tumo == 1) {
    entry(*this, YAKU_RINSYANKAIHOU, 1);
  } else if (mrichiko[Kcoro1] == 1) {
    entry(*this, YAKU_IPPATU, 1);
  }
  if (cykn >= 1) entry(*this, YAKU_CYANKAN, 1);
  if (Tumo == 1 && !open) entry(*this, YAKU_TUMO, 1);
  if (mNOKORI == 0) {
    if (Tumo == 1 && rnyn == 0) {
      entry(*this, YAKU_HAITEITUMO, 1);
    } else if (Tumo == 0) {
      entry(*this, YAKU_HOUTEIRON, 1);
    }
  }
  {
    int three = 0;
    int two = 0;
    for (int code = 35; code <= 37; ++code) {
      three += H[code] == 3;
      two += H[code] == 2;
    }
    if (three == 2 && two == 1) entry(*this, YAKU_SYOU3GEN, 2);
  }
  {
    if (simplesOnly) {
      if (open && rule[RULE_OPEN_TANYAO] == 0) {
        // Remembered so that a hand left without yaku is refused as an open tanyao, not as a plain
        // lack of yaku.
        kuitn = 1;
      } else {
        entry(*this, YAKU_TANYAO, 1);
      }
    }
  }
  {
    bool three = false;
    if (!open) {
      if (triplets == 3) {
        // With three triplets and a run, the triplets are all concealed if the winning tile
        // finished the run or the pair; if it finished a triplet, only a self-draw keeps that one
        // concealed.
        three = rya == 1 || kan == 1 || pen == 1 || tann == 1 || (sha == 1 && Tumo == 1);
      } else if (triplets == 4) {
        // Four triplets with one finished by a ron leave three concealed. The self-drawn and
        // pair-wait cases were yakuman and do not get here.
        three = sha == 1 && Tumo == 0;
      }
    } else {
      // Three concealed triplets and one called meld fill all four sets, so a ron must complete
      // the pair or one of the triplets would not count.
      three = KOSU == 3 && (Tumo == 1 || tann == 1);
    }
    if (three) entry(*this, YAKU_3ANKO, 2);
  }
  if (triplets == 4 && !simpleTriplet(*this) && (isTerminal(HED) || isHonour(HED))) {
    entry(*this, YAKU_HONROUTOU, 2);
    honrou = 1;
  }
  if (triplets == 4) entry(*this, YAKU_TOITOI, 2);
  for (int d = 1; d <= 9; ++d) {
    if (MAK[d] == 1 && PIK[d] == 1 && SOK[d] == 1) {
      entry(*this, YAKU_3SYOKUDOUKOU, 2);
      break;
    }
  }
  if (mYNKIKN[seat] == 3) entry(*this, YAKU_3KANTU, 2);
  bool fullFlush = false;
  if (ji == 0 && ((ma == 0 && pi == 0 && HED >= 21 && HED <= 29) ||
                  (ma == 0 && so == 0 && HED >= 11 && HED <= 19) ||
                  (pi == 0 && so == 0 && HED >= 1 && HED <= 9))) {
    fullFlush = true;
    entry(*this, YAKU_TINITU, open ? 5 : 6);
  }
  if (!fullFlush) {
    const bool pairMan = (HED >= 1 && HED <= 9) || isHonour(HED);
    const bool pairPin = (HED >= 11 && HED <= 19) || isHonour(HED);
    const bool pairSou = (HED >= 21 && HED <= 29) || isHonour(HED);
    // Each term stands for one suit, the first suit having two. Four honour triplets with a
    // first-suit pair give 1 through the last term. With an honour pair the sum would be 3, but
    // that hand is a yakuman and is not counted here.
    const int holds = (ma > 0 && pi == 0 && so == 0 && pairMan) + (ma == 0 && pi == 0 && pairSou) +
                      (ma == 0 && so == 0 && pairPin) + (ma == 0 && pi == 0 && so == 0 && pairMan);
    if (holds == 1) entry(*this, YAKU_HONITU, open ? 2 : 3);
  }
  {
    DAME = (HED == yk1 || HED == yk[seat]) ? 1 : 0;
    const bool pairOk = !(HED >= 35 && HED <= 37) && DAME == 0 && !(!GAME_JOIN && HED == 34);
    // Four concealed runs, a two-sided wait and a pair that earns no fu. The 2 fu for a self-draw
    // sit in the other branch because pinfu does not receive them.
    if (pinfu == 4 && rya == 1 && !open && pairOk) {
      entry(*this, YAKU_PINFU, 1);
      pinfuda = 1;
    } else if (Tumo == 1) {
      fu += 2;
    }
  }
  // iipe counts pairs of identical runs, so 2 gives this yaku and the later test for exactly 1
  // cannot add the lesser one as well.
  if (iipe == 2 && !open) entry(*this, YAKU_RYANPEIKOU, 3);
  if ((MA[1] >= 1 && MA[4] >= 1 && MA[7] >= 1) || (PI[1] >= 1 && PI[4] >= 1 && PI[7] >= 1) ||
      (SO[1] >= 1 && SO[4] >= 1 && SO[7] >= 1)) {
    entry(*this, YAKU_IKKITUUKAN, open ? 1 : 2);
  }
  if (isTerminal(HED) && !middleRun(*this) && !honourTriplet(*this) && !simpleTriplet(*this)) {
    entry(*this, YAKU_JYUNCYAN, open ? 2 : 3);
    JCHAN = 1;
  }
  // JCHAN and honrou keep this yaku from being added on top of the stronger ones that also satisfy
  // its conditions.
  if (JCHAN == 0 && honrou == 0 && (isTerminal(HED) || isHonour(HED)) && !middleRun(*this) &&
      !simpleTriplet(*this)) {
    entry(*this, YAKU_CHANTA, open ? 1 : 2);
  }
  for (int d = 1; d <= 7; ++d) {
    if (MA[d] >= 1 && PI[d] >= 1 && SO[d] >= 1) {
      entry(*this, YAKU_3SYOKU, open ? 1 : 2);
      break;
    }
  }
  if (iipe == 1 && !open) entry(*this, YAKU_IPEKO, 1);
  windTriplet(*this, seat, 31, YAKU_TON, YAKU_DOUBLE_TON);
  windTriplet(*this, seat, 32, YAKU_NAN, YAKU_DOUBLE_NAN);
  windTriplet(*this, seat, 33, YAKU_SYA, YAKU_DOUBLE_SYA);
  windTriplet(*this, seat, 34, YAKU_PEI, YAKU_DOUBLE_PEI);
  if (JIK[5] == 1) entry(*this, YAKU_HAKU, 1);
  if (JIK[6] == 1) entry(*this, YAKU_HATU, 1);
  if (JIK[7] == 1) entry(*this, YAKU_TYUN, 1);

  // 5. No yaku: dora alone never make a win, and this verdict replaces a furiten one.
  if (fan == 0) cyonbo_kind = kuitn == 1 ? kOpenTanyaoRefused : kNoYaku;
}

// Dora, red fives and, for a riichi winner, ura dora.
void GameController::yakuDora(int seat) {
  DOR = 0;
  H[0] = 0;
  for (int x = 0; x <= 4; ++x) {
    // Each slot counts by itself: two slots naming the same tile, held as a triplet, give 6.
    if (DORA[x] > 0) DOR += doraOf(*this, DORA[x]);
  }
  for (int slot = 1; slot <= 14; ++slot) {
    if (MQ_Aka[seat][slot] == 1) DOR += 1;
  }
  // On a ron the winning tile is not in the winner's own hand slots, so its red five is counted
  // separately.
  if (Tumo == 0 && Pkot > 0) DOR += 1;
  if (JyanTaku != nullptr) {
    for (int m = 1; m <= 4; ++m) {
      DOR += (JyanTaku->Tehai_Furo_Aka1[seat][m] > 0) + (JyanTaku->Tehai_Furo_Aka2[seat][m] > 0) +
             (JyanTaku->Tehai_Furo_Aka3[seat][m] > 0) + (JyanTaku->Tehai_Furo_Aka4[seat][m] > 0) +
             (JyanTaku->Tehai_Furo_Aka5[seat][m] > 0) + (JyanTaku->Tehai_Furo_Aka6[seat][m] > 0);
    }
  }
  // Slots 5 to 9 are the ura dora; the last-place trial leaves them out.
  if (RASKAKU == 0 && mrichiko[Kcoro1] > 0) {
    for (int x = 5; x <= 9; ++x) {
      if (DORA[x] > 0) DOR += doraOf(*this, DORA[x]);
    }
  }
  // Dora are listed only beside a real yaku, so they cannot rescue a hand with no han; DOR keeps
  // the count either way.
  if (fan > 0 && DOR > 0) entry(*this, YAKU_DORA, DOR);
}

// Fu of the pair and the wait.
void GameController::yakuPairAndWaitFu(int seat, bool open) {
  if (HED >= 31 && HED <= 34) {
    // A pair that is both round and seat wind earns 4 fu. North at the three-player table earns 2
    // even when it is neither.
    int pairFu = (HED == yk1 ? 2 : 0) + (HED == yk[seat] ? 2 : 0);
    if (!GAME_JOIN && HED == 34 && pairFu == 0) pairFu = 2;
    fu += pairFu;
  } else if (HED >= 35 && HED <= 37) {
    fu += 2;
  }
  if (pen == 1 || kan == 1 || tann == 1) fu += 2;  // a wait adds 2 fu at most
  // A closed ron with a two-sided wait, no triplets and a double wind pair comes to 20 + 4 + 10 =
  // 34; the sum is not rounded here.
  if (!open && Tumo == 0) fu += 10;
  // Pinfu replaces the whole sum, so this must follow the additions above.
  if (pinfuda == 1) fu = Tumo == 1 ? 20 : 30;
  // An open hand that earned nothing beyond the base 20 is raised to 30.
  if (open && fu == 20) fu = 30;
}

}  // namespace mahjong
