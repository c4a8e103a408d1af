// Meld application on the host side: the meld tables, the caller's hand, the unseen
// counts, the kan dora, and the call-result record the client applies.

#include "host/host_internal.h"

namespace mahjong {

namespace {

bool isFive(int t) {
  return t == 5 || t == 15 || t == 25;
}
// Meant for fives only: 5, 15 and 25 give 1, 2 and 3, but a low tile such as 11 gives 1 although
// it shares a suit with 15.
int suitOf(int t) {
  return (t + 5) / 10;
}

// The pon of `tile` among the caller's melds in the table model (0 when none).
int findPon(const GameController& g, int viewSeat, int tile) {
  // The search uses the client's table model, so it finds the pon only while that model still
  // shows it as kind 2.
  for (int p = 1; p <= 4; ++p) {
    const int from = g.JyanTaku->Tehai_Furo_FromKind[viewSeat][p];
    if (g.JyanTaku->Tehai_Furo_Kind[viewSeat][p] == 2 &&
        g.JyanTaku->Tehai_Furo_Pai1[viewSeat][p] == tile && from >= 1 && from <= 3) {
      return p;
    }
  }
  return 0;
}

}  // namespace

// Where discarder f sits as seen from caller p: 1 the next seat, 2 opposite, 3 the seat before.
// Seat 1 calling from seat 4 gives 3. Out-of-range seats give 0.
int GameController::OUNIT(int p, int f) {
  static constexpr int kTable[5][5] = {
      {0, 0, 0, 0, 0}, {0, 2, 1, 2, 3}, {0, 3, 2, 1, 2}, {0, 2, 3, 2, 1}, {0, 1, 2, 3, 2}};
  if (p < 1 || p > 4 || f < 1 || f > 4) return 0;
  return kTable[p][f];
}

// Fills in the meld's number, source and red flags. It must run before mPOINT_E, which takes the
// meld tiles out of the hand: the reds are counted here while those tiles are still in it.
void GameController::INFRECHECK(int NKKind) {
  const int c = NKKind;
  const int s = mFFKind;
  mgnkclmsgscript& rec = *mgnkclmsg;
  // An added kan extends an existing pon, so the meld count stays; mPOINT_E later supplies its
  // kind and the pon's position.
  if (c >= 1 && c <= 4) {
    mfurokazu[s] += 1;
    comp_furokazu[s] += 1;
  }
  const int n = mfurokazu[s];
  mcompu_MO_FF = s + 1;
  rec.Furo_FFKind = s;
  if (c != 5) {
    rec.Furo_nFuro = n;
    rec.Furo_Kind = c;
    if (c != 3) rec.Furo_FromKind = OUNIT(s + 1, fe);
  }

  mQUICK(s + 1);
  for (int x = 0; x <= 3; ++x) infre_me[x] = 0;
  for (int slot = 1; slot <= 14; ++slot) {
    const int t = MQ_Kind[s + 1][slot];
    if (t > 0 && MQ_Aka[s + 1][slot] == 1) infre_me[suitOf(t)] += 1;
  }

  const bool discardRed = Pkot > 0;
  // Concealed and added kans are declared on the caller's own turn, so their tile comes from the
  // answer message and not from the discard HO.
  const int kanTile = lpnkmsg->Kind;
  if (c == 1) {
    int tiles[4] = {0, HO, 0, 0};
    if (HOST_ChieKind == 3) tiles[2] = HO + 1, tiles[3] = HO + 2;
    if (HOST_ChieKind == 2) tiles[2] = HO - 1, tiles[3] = HO + 1;
    if (HOST_ChieKind == 1) tiles[2] = HO - 2, tiles[3] = HO - 1;
    for (int pos = 1; pos <= 3; ++pos) {
      const int t = tiles[pos];
      if (!isFive(t)) continue;
      // A red five in the hand is used before a plain one. Calling 4 with shape 2 gives 4, 3, 5,
      // so position 3 is red if the hand holds a red 5.
      const bool red = pos == 1 ? discardRed : infre_me[suitOf(t)] >= 1;
      rec.Furo_Aka[pos] = red ? 1 : 0;
    }
  } else if (c == 2 && isFive(HO)) {
    const int count = infre_me[suitOf(HO)];
    // The called tile's position follows its source: 1 from the seat before, 2 from opposite, 3
    // from the next seat. The hand's reds fill the other two positions in order.
    int hand1 = 2, hand2 = 3, called = 1;
    if (rec.Furo_FromKind == 2) hand1 = 1, hand2 = 3, called = 2;
    if (rec.Furo_FromKind == 1) hand1 = 1, hand2 = 2, called = 3;
    rec.Furo_Aka[hand1] = count >= 1 ? 1 : 0;
    rec.Furo_Aka[hand2] = count >= 2 ? 1 : 0;
    rec.Furo_Aka[called] = discardRed ? 1 : 0;
  } else if (c == 3 && isFive(kanTile)) {
    const int count = infre_me[suitOf(kanTile)];
    rec.Furo_Aka[2] = count >= 1 ? 1 : 0;
    rec.Furo_Aka[3] = count >= 2 ? 1 : 0;
  } else if (c == 4 && isFive(HO)) {
    const int count = infre_me[suitOf(HO)];
    int first = 2, second = 3;
    if (rec.Furo_FromKind == 2) first = 1, second = 3;
    if (rec.Furo_FromKind == 1) first = 1, second = 2;
    rec.Furo_Aka[first] = count >= 1 ? 1 : 0;
    rec.Furo_Aka[second] = count >= 2 ? 1 : 0;
    // Position 4 is flagged for a third red from the hand or for a red discard.
    rec.Furo_Aka[4] = (count == 3 || discardRed) ? 1 : 0;
  } else if (c == 5 && isFive(kanTile)) {
    const int p = findPon(*this, s + 1, kanTile);
    // The three pon tiles keep the flags they were laid down with; only the fourth comes from the
    // hand.
    if (p > 0) {
      rec.Furo_Aka[1] = JyanTaku->Tehai_Furo_Aka1[s + 1][p];
      rec.Furo_Aka[2] = JyanTaku->Tehai_Furo_Aka2[s + 1][p];
      rec.Furo_Aka[3] = JyanTaku->Tehai_Furo_Aka3[s + 1][p];
    }
    rec.Furo_Aka[4] = infre_me[suitOf(kanTile)] >= 1 ? 1 : 0;
  }
}

// Applies the call that INFRECHECK described: meld tables, unseen counts, kan dora, then the
// caller's hand, repacked and copied to the record. mwhoApplyCall makes a kan's replacement draw
// only afterwards, so the new dora is already in place for it.
void GameController::mPOINT_E(int NKKind) {
  const int c = NKKind;
  const int s = mFFKind;
  const int seat = s + 1;
  mgnkclmsgscript& rec = *mgnkclmsg;
  auto& FK = s == 0 ? FUROKIND0 : (s == 1 ? FUROKIND1 : (s == 2 ? FUROKIND2 : FUROKIND3));
  const int kanTile = lpnkmsg->Kind;

  if (c == 1 || c == 2) MU_FF = seat;
  if (c == 1 || c == 2 || c == 4) {
    // A called discard costs the discarder the nagashi mangan.
    if (fe >= 1 && fe <= 4) HOTEJI[fe] = 0;
    NKfuro[s] += 1;
  }

  // Empties up to the given number of matching slots, leaving gaps that the repacking below
  // closes.
  auto removeFromHand = [this, seat](int tile, int copies) {
    for (int slot = 1; slot <= 14 && copies > 0; ++slot) {
      if (MQ_Kind[seat][slot] == tile) {
        MQ_Kind[seat][slot] = 0;
        MQ_Aka[seat][slot] = 0;
        --copies;
      }
    }
  };

  if (c == 1) {
    int a = HO + 1, b = HO + 2;
    if (HOST_ChieKind == 2) a = HO - 1, b = HO + 1;
    if (HOST_ChieKind == 1) a = HO - 2, b = HO - 1;
    rec.Furo_PaiKind[1] = HO;
    rec.Furo_PaiKind[2] = a;
    rec.Furo_PaiKind[3] = b;
    rec.Furo_ChieKind = HOST_ChieKind;
    // The run is stored under its lowest tile: calling 5 with shape 2 gives a = 4, b = 6 and low =
    // 4.
    const int low = std::min(HO, a);
    STOCK11[s][low] += 1;
    FK[0][low] += 1;
    // Only the tiles leaving the hand are subtracted, not the called one; likewise 2 for a pon, 3
    // for an open kan and 1 for an added kan.
    NOPAI[a] -= 1;
    NOPAI[b] -= 1;
    removeFromHand(a, 1);
    removeFromHand(b, 1);
  } else if (c == 2) {
    for (int x = 1; x <= 3; ++x) rec.Furo_PaiKind[x] = HO;
    STOCK21[s][HO] += 1;
    FK[1][HO] += 1;
    NOPAI[HO] -= 2;
    removeFromHand(HO, 2);
  } else if (c == 3) {
    for (int x = 1; x <= 4; ++x) rec.Furo_PaiKind[x] = kanTile;
    STOCK31[s][kanTile] += 1;
    FK[2][kanTile] += 1;
    NOPAI[kanTile] -= 4;
    removeFromHand(kanTile, 4);
  } else if (c == 4) {
    for (int x = 1; x <= 4; ++x) rec.Furo_PaiKind[x] = HO;
    STOCK41[s][HO] += 1;
    FK[3][HO] += 1;
    NOPAI[HO] -= 3;
    removeFromHand(HO, 3);
  } else if (c == 5) {
    // The pon entry becomes an open kan entry in the STOCK tables, while FK keeps the pon and
    // gains a row 4 entry.
    STOCK41[s][kanTile] += 1;
    STOCK21[s][kanTile] -= 1;
    FK[4][kanTile] += 1;
    NOPAI[kanTile] -= 1;
    removeFromHand(kanTile, 1);
    rec.Furo_Kind = CALL_ADDED_KAN;
    rec.Furo_nFuro = findPon(*this, seat, kanTile);
    for (int x = 1; x <= 4; ++x) rec.Furo_PaiKind[x] = kanTile;
  }
  if (c == 1 || c == 2 || c == 4 || c == 5) FUROTENP[s] = 1;

  if (c >= 3 && c <= 5) {
    mkunk += 1;
    // The first kan turns up M[129] with four players, or M[101] with three.
    const int pos = 2 * mkunk + (GAME_JOIN ? 127 : 99);
    if (pos >= 1 && pos < static_cast<int>(M.size())) {
      const int indicator = M[pos];
      NOPAI[indicator] -= 1;
      if (mkunk >= 1 && mkunk <= 4) DORA[mkunk] = doraAfterIndicator(indicator, GAME_JOIN);
    }
  }

  // Q has to be counted again, because the hand has lost the meld tiles since INFRECHECK.
  mQUICK(seat);
  for (int x = 0; x <= 3; ++x) infre_me[x] = 0;
  for (int slot = 1; slot <= 14; ++slot) {
    const int t = MQ_Kind[seat][slot];
    if (t > 0 && MQ_Aka[seat][slot] == 1) infre_me[suitOf(t)] += 1;
  }
  for (int slot = 1; slot <= 14; ++slot) {
    MQ_Kind[seat][slot] = 0;
    MQ_Aka[seat][slot] = 0;
  }
  int slot = 1;
  int red[4] = {0, infre_me[1], infre_me[2], infre_me[3]};
  // Rewrites the hand in ascending order from slot 1. Remaining reds go to the first copies of
  // their five: two 5s with one red leave the lower slot red.
  for (int t = 1; t <= 37; ++t) {
    for (int copy = 0; copy < Q[t] && slot <= 14; ++copy) {
      MQ_Kind[seat][slot] = t;
      if (isFive(t) && red[suitOf(t)] > 0) {
        MQ_Aka[seat][slot] = 1;
        red[suitOf(t)] -= 1;
      }
      ++slot;
    }
  }
  for (int x = 1; x <= 14; ++x) {
    rec.MQ_Kind[x] = MQ_Kind[seat][x];
    rec.MQ_Aka[x] = MQ_Aka[seat][x];
  }
}

}  // namespace mahjong
