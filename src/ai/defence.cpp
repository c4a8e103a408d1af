// Defence against riichi: keep the chosen discard when it is safe or the hand is worth the
// risk, look for a safer discard of nearly the same value, or fold and throw the safest tile.

#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

#include "state/game_controller.h"
#include "state/tiles.h"

namespace mahjong {

namespace {

// Suit tiles in fold order: the 1 of characters, circles and bamboo, then the 2s, up to the 9s.
constexpr int foldOrderTile(int index) {
  return (index % 3) * 10 + index / 3 + 1;
}

using G = GameController;

// One run of the defence: the fold candidates, then, against a riichi, the answer for the state
// the hand is in (seven pairs, not tenpai, one away, tenpai). The answer is comp_ho; a fold
// also marks the seat as folding.
class Defence {
 public:
  explicit Defence(GameController& g) : g_(g), mn_(g.comp_Mn) {}

  void run() {
    foldCandidates();
    for (int t = 1; t <= 37; ++t) g_.comp_Q[t] = g_.comp_EQ[t];
    if (g_.Reachkun == 0) return;
    readTable();
    pushThresholds();
    if (g_.comp_CHITOI_ON[mn_] > 0) return sevenPairs();
    if (g_.comp_tenp == 0) return notTenpai();
    if (g_.comp_tenp == 2) return oneAway();
    if (g_.comp_tenp == 1) return tenpai();
    fold();
  }

 private:
  GameController& g_;
  const int mn_;  // the seat index deciding
  int level_ = 0;
  int R_ = 0;        // tiles left
  double n1_ = 0.0;  // the table size's share of the wall
  int Z_ = 0;        // the live wall at the start
  int early_ = 0;    // tiles left in the first go-round
  int P_ = 0;        // the points added at the three-player table
  int T_ = 0;        // the seat's points
  int S_ = 0;        // the chosen discard
  bool threePlayers_ = false;
  int N_ = 10;  // push threshold against the tenpai value
  int O_ = 0;   // push threshold against the one-away value

  // The fold candidates: the seven-pairs table or the decomposition's.
  void foldCandidates() {
    for (auto& row : g_.comp_MORI) {
      for (auto& x : row) x = 0;
    }
    int next = 1;
    const bool pairs = g_.comp_CHITOI_ON[mn_] == 1;
    const int limit = pairs ? 29 : 49;
    for (int col = 1; col <= 49 && next <= limit; ++col) {
      const int value = pairs ? g_.Mf[1][col] : g_.comp_MO[1][col];
      if (value <= 0) continue;
      g_.comp_MORI[1][next] = value;
      g_.comp_MORI[2][next] = pairs ? g_.Mf[2][col] : g_.comp_MO[2][col];
      ++next;
    }
  }

  void readTable() {
    level_ = g_.comp_rule[RULE_STRENGTH];
    R_ = g_.comp_NOKORI;
    n1_ = g_.nper;
    Z_ = g_.NOKORIN_ZENBU;
    early_ = Z_ - 6 * g_.NINZU - 1;
    P_ = g_.PLUSTEN;
    T_ = g_.PLAYER_tokuten[mn_];
    S_ = g_.comp_ho;
    threePlayers_ = !g_.GAME_JOIN;
  }

  // Push thresholds against the tenpai and the one-away values, by level, points, the seat's
  // wind and the tiles left.
  void pushThresholds() {
    if (level_ == 3) {
      N_ = T_ < P_ + 30000 ? 25 : (T_ < P_ + 35000 ? 50 : 75);
    } else if (level_ >= 4) {
      if (T_ < P_ + 30000) {
        N_ = 60;
        O_ = 60;
      } else if (T_ < P_ + 35000) {
        N_ = 80;
        O_ = 70;
      } else if (T_ < P_ + 40000) {
        N_ = 100;
        O_ = 80;
      } else {
        N_ = 130;
        O_ = 100;
      }
    }
    if (g_.comp_MYFU == 31) {
      if (level_ == 3) N_ -= 10;
      if (level_ >= 4) {
        N_ -= 10;
        O_ -= 10;
      }
    }
    O_ += (Z_ - R_ + 1) / 2;
    if (R_ <= 11 * n1_) {
      O_ += 1000;
      N_ += 30;
    } else if (R_ <= 19 * n1_) {
      N_ += 30;
    } else if (R_ <= 27 * n1_) {
      N_ += 10;
    }
  }

  // ---- Tile facts ----
  // Anything that is not a tile code reads as no tile: no mark, no unseen copy, no dora.

  int mark(int t) const { return isTile(t) ? g_.comp_SUTEJI[t] : 0; }
  int unseen(int t) const { return isTile(t) ? g_.comp_NOPAI[t] : 0; }
  bool isDora(int t) const { return isTile(t) && (t == g_.comp_DORA[0] || t == g_.comp_DORA[1]); }
  bool atLeast(double tiles) const { return R_ >= tiles * n1_; }
  bool held(int t) const { return isTile(t) && g_.comp_Q[t] > 0; }
  bool terminalAtThree(int t) const { return threePlayers_ && (t == 1 || t == 9); }

  void take(int t) { g_.comp_ho = t; }
  void keep() { g_.comp_ho = S_; }

  // ---- The fold ----

  // The fold: the seat folds, and throws the safest tile held (a call decision only folds).
  void fold() {
    g_.comp_PLAYER_ORI[mn_] = 1;
    if (g_.THINK_kind == G::T_ACTION) return;
    const int t = safestHeld();
    if (t > 0) return take(t);
    keep();
  }

  // The safest tile held, class by class; 0 when none is safe enough.
  int safestHeld() {
    if (const int h = honourInRoundOrder()) return h;
    if (threePlayers_) {
      for (const int t : {1, 9}) {
        if (held(t) && (mark(t) == 1 || unseen(t) <= 2) && t != g_.comp_DORA[0]) return t;
      }
    }
    if (const int t = suitWithMark(1)) return t;
    if (atLeast(51)) {
      if (const int h = honourWithThreeUnseen()) return h;
    }
    if (const int t = suitWithMark(2)) return t;
    if (threePlayers_) {
      for (const int t : {1, 9}) {
        if (held(t) && t != g_.comp_DORA[0]) return t;
      }
    }
    if (const int t = suitWithMark(3)) return t;
    if (atLeast(36)) {
      if (const int t = behindAWall()) return t;
    }
    for (int h = 31; h <= 37; ++h) {
      if (held(h) && unseen(h) <= 2 && !isDora(h)) return h;
    }
    if (atLeast(15)) {
      if (const int h = honourWithThreeUnseen()) return h;
    }
    return outerCandidate();
  }

  // An honour held in the order of the round, when safe for the tiles left.
  int honourInRoundOrder() const {
    static constexpr int kEastRound[7] = {33, 32, 34, 35, 36, 37, 31};
    static constexpr int kSouthRound[7] = {33, 34, 31, 35, 36, 37, 32};
    const int* order = g_.SITUATION_ba == 0 ? kEastRound : kSouthRound;
    for (int x = 0; x < 7; ++x) {
      const int h = order[x];
      if (!held(h)) continue;
      const bool ok = isDora(h) ? (mark(h) != 0 || (unseen(h) <= 1 && atLeast(3)))
                                : (mark(h) != 0 || unseen(h) <= 1 || R_ >= early_ ||
                                   (unseen(h) == 2 && atLeast(23)));
      if (ok) return h;
    }
    return 0;
  }

  // A suit tile held that carries the wanted safety mark and no dora, in fold order.
  int suitWithMark(int wanted) const {
    for (int x = 0; x < 27; ++x) {
      const int t = foldOrderTile(x);
      if (held(t) && mark(t) == wanted && !isDora(t)) return t;
    }
    return 0;
  }

  int honourWithThreeUnseen() const {
    for (int h = 31; h <= 37; ++h) {
      if (held(h) && unseen(h) == 3 && !isDora(h)) return h;
    }
    return 0;
  }

  // A suit tile behind a wall of seen tiles: the walls are marked in comp_KABE first.
  int behindAWall() {
    for (const int b : {0, 10, 20}) {
      if (g_.comp_NOPAI[b + 3] == 1) g_.comp_KABE[b + 1] = g_.comp_KABE[b + 2] = 1;
      if (g_.comp_NOPAI[b + 2] == 1) g_.comp_KABE[b + 1] = 1;
      if (g_.comp_NOPAI[b + 7] == 1) g_.comp_KABE[b + 8] = g_.comp_KABE[b + 9] = 1;
      if (g_.comp_NOPAI[b + 8] == 1) g_.comp_KABE[b + 9] = 1;
    }
    for (int x = 0; x < 27; ++x) {
      const int t = foldOrderTile(x);
      if (held(t) && g_.comp_KABE[t] == 1 && !isDora(t)) return t;
    }
    return 0;
  }

  // The candidate table sorted by value; an outer tile (1-9, then 2-8, then 3-7) among the
  // dearest candidates.
  int outerCandidate() {
    auto& mori = g_.comp_MORI;
    for (int a = 1; a <= 46; ++a) {
      for (int b = a + 1; b <= 47; ++b) {
        if (mori[1][b] < mori[1][a]) {
          std::swap(mori[1][a], mori[1][b]);
          std::swap(mori[2][a], mori[2][b]);
        }
      }
    }
    for (const auto& [lo, hi] : {std::pair{1, 9}, std::pair{2, 8}, std::pair{3, 7}}) {
      for (int col = 30; col <= 47; ++col) {
        const int t = mori[2][col];
        if (t <= 0 || t == g_.comp_DORA[0]) continue;
        if (t % 10 == lo || t % 10 == hi) return t;
      }
    }
    return 0;
  }

  // ---- Seven pairs ----

  void sevenPairs() {
    for (int col = 1; col <= 10; ++col) {
      const int value = g_.MMO[1][col];
      if (value < 1 || value > 49) continue;
      const int t = g_.MMO[2][col];
      if (mark(t) == 1) return take(t);
      if (isSuited(t) && mark(t) >= 2 && !isDora(t)) return take(t);
      if (isHonour(t) && !isDora(t) && (unseen(t) <= 2 || (unseen(t) == 3 && R_ >= early_))) {
        return take(t);
      }
    }
    g_.comp_tenp = 5;
    fold();
  }

  // ---- Not tenpai ----

  // The smallest positive value among columns 1..10 of the candidate table, or 0.
  int smallestColumn() const {
    int found = 0;
    int best = 0;
    for (int col = 1; col <= 10; ++col) {
      const int value = g_.comp_MO[1][col];
      if (value > 0 && (found == 0 || value < best)) {
        best = value;
        found = col;
      }
    }
    return found;
  }
  bool hasAlternative(int col) const {
    return col >= 1 && col <= 49 && g_.comp_MO[5][col] == 1 && g_.comp_MO[4][col] != 0;
  }

  void notTenpai() {
    if (S_ > 0 && mark(S_) == 1) return keep();
    if (g_.IKUYON() == 0) {
      if (const int h = safeCandidateHonour()) return take(h);
    }
    const int alternative = otherTileOfShape();
    if (alternative > 0 && mark(alternative) == 1) return take(alternative);
    if (level_ <= 3 && g_.comp_futa5 > 1 && atLeast(17)) {
      if (mark(S_) >= 2 && !isDora(S_)) return keep();
      if (alternative > 0 && mark(alternative) >= 2 && !isDora(alternative)) {
        return take(alternative);
      }
    }
    if (level_ == 5 || g_.comp_futa5 < 1 || R_ < 4 * n1_) return longWalk();
    shortWalk();
  }

  // An honour among the first candidates that few unseen copies make safe.
  int safeCandidateHonour() const {
    const int limit = g_.JYUNMOKU > 12 ? 1 : 2;
    for (int col = 1; col <= 10; ++col) {
      const int h = g_.comp_MO[2][col];
      if (isHonour(h) && h != g_.comp_DORA[0] && unseen(h) <= limit) return h;
    }
    for (int col = 1; col <= 10; ++col) {
      const int h = g_.comp_MO[2][col];
      if (isHonour(h) && h == g_.comp_DORA[0] && unseen(h) < 2) return h;
    }
    return 0;
  }

  // The other tile of the chosen shape, or 0; the candidate table forgets it.
  int otherTileOfShape() {
    const int col = g_.comp_mowhere;
    if (!hasAlternative(col)) return 0;
    const int b = S_ + g_.comp_MO[4][col];
    g_.comp_MO[4][col] = 0;
    return isTile(b) ? b : 0;
  }

  // Walks the candidates from the cheapest up, with their alternatives, for a safe tile.
  void longWalk() {
    int M = S_;
    int previous = 0;
    for (int pass = 1; pass <= 10; ++pass) {
      if (pass % 2 == 1) {
        const int col = smallestColumn();
        if (col > 0) {
          M = g_.comp_MO[2][col];
          g_.comp_mowhere = col;
          g_.comp_MO[1][col] += 100;
        }
      } else if (hasAlternative(g_.comp_mowhere)) {
        M += g_.comp_MO[4][g_.comp_mowhere];
      }
      if (isTile(M) && M != previous && mark(M) == 1) return take(M);
      previous = M;
    }
    if (terminalAtThree(M) && !isDora(M) && unseen(M) < 2) return take(M);
    fold();
  }

  // Levels 1 to 4 with a set in hand and tiles to go: a short walk of the candidates.
  void shortWalk() {
    if (terminalAtThree(S_) && !isDora(S_)) return keep();
    const int passes = (level_ == 4 && g_.comp_futa5 < 3) ? 6 : 4;
    int K = S_;
    int previous = 0;
    for (int pass = 1; pass <= passes; ++pass) {
      if (pass % 2 == 1) {
        g_.comp_mowhere = 0;
        const int col = smallestColumn();
        if (col > 0) {
          K = g_.comp_MO[2][col];
          g_.comp_mowhere = col;
        }
        if (g_.comp_mowhere >= 1 && g_.comp_mowhere <= 49) g_.comp_MO[1][g_.comp_mowhere] += 100;
      } else if (hasAlternative(g_.comp_mowhere)) {
        K += g_.comp_MO[4][g_.comp_mowhere];
      } else {
        continue;
      }
      if (isTile(K) && K != previous && mark(K) == 1) return take(K);
      previous = K;
      if (safeEnoughOnTheShortWalk(K)) return take(K);
    }
    if (g_.IKUYON() == 1) return keep();
    if (terminalAtThree(K) && !isDora(K) && unseen(K) <= 2) return take(K);
    fold();
  }

  bool safeEnoughOnTheShortWalk(int K) const {
    if (isSuited(K) && mark(K) >= 2 && K != g_.comp_DORA[0] &&
        ((level_ <= 3 && atLeast(8)) || (level_ == 4 && atLeast(16)))) {
      return true;
    }
    if (!isHonour(K) || !(g_.comp_PLAYER_CHIN[mn_] == 0 || g_.comp_futa5 < 2 || R_ < 21 * n1_)) {
      return false;
    }
    return (unseen(K) <= 2 && !isDora(K)) ||
           (unseen(K) <= 1 && K != g_.comp_DORA[0] && atLeast(8)) ||
           (R_ >= Z_ - 4 * g_.NINZU - 1 && !isDora(K));
  }

  // ---- One away ----

  // An honour that is safe enough for the tiles left.
  bool honourOk(int h, double late, double early) const {
    return (atLeast(late) && (unseen(h) <= 2 || (unseen(h) == 3 && !isDora(h)))) ||
           (atLeast(early) && !atLeast(late) && unseen(h) <= 2) ||
           (!atLeast(early) && unseen(h) <= 1);
  }
  // Another discard that keeps a one-away value.
  bool oneAwayCandidate(int c) const { return c != S_ && isTile(c) && g_.comp_ODPN10[c] > 0; }
  // Its value is close to the chosen discard's.
  bool closeInValue(int c) const {
    return std::fabs(static_cast<double>(g_.comp_d_ODPN10 - g_.comp_ODPN10[c])) <=
           5 + 0.1 * g_.comp_d_ODPN10;
  }

  void oneAway() {
    if (mark(S_) == 1 || (mark(S_) >= 2 && !isDora(S_))) return keep();
    if (terminalAtThree(S_) && !isDora(S_)) return keep();
    if (isHonour(S_) && honourOk(S_, 20, 12)) return keep();

    for (int c = 1; c <= 37; ++c) {
      if (!oneAwayCandidate(c) || !closeInValue(c)) continue;
      if (isSuited(c) && mark(c) == 1) return take(c);
      if (isHonour(c) && honourOk(c, 20, 12)) return take(c);
    }
    for (int c = 1; c <= 37; ++c) {
      if (oneAwayCandidate(c) && closeInValue(c) && isSuited(c) && mark(c) >= 2 && !isDora(c)) {
        return take(c);
      }
    }
    if (const auto t = anyOneAwayCandidate(false, 19, 11)) return take(*t);
    if (const auto t = anyOneAwayCandidate(true, 27, 19)) return take(*t);
    if (atLeast(3) && g_.Reachkun <= 1 && O_ < g_.comp_d_ODPN10) return keep();
    fold();
  }

  // Any other one-away candidate: a suit tile that is safe (with `lessSafe`, one with two
  // or more marks and no dora), or an honour safe for the tiles left; the chosen discard when
  // such an honour says to keep it. Nothing when none decides.
  std::optional<int> anyOneAwayCandidate(bool lessSafe, double late, double middle) const {
    for (int c = 1; c <= 37; ++c) {
      if (!oneAwayCandidate(c)) continue;
      const bool safeSuit = lessSafe ? (mark(c) >= 2 && !isDora(c)) : mark(c) == 1;
      if (isSuited(c) && safeSuit) return c;
      if (!isHonour(c)) continue;
      if (atLeast(late)) {
        if (unseen(c) == 3 && !isDora(c)) return c;
        if (unseen(c) <= 2) return S_;
      } else if (unseen(c) <= (atLeast(middle) ? 2 : 1)) {
        return c;
      }
    }
    return std::nullopt;
  }

  // ---- Tenpai ----

  void keepTenpai() {
    g_.comp_ho = S_;
    g_.keiten_ikeru = 1;
  }
  // Another tenpai discard: row r of the tenpai search.
  void takeRow(int r) {
    g_.comp_ho = g_.comp_KRON[r];
    g_.comp_RC_PENCYAN = g_.comp_PENCYAN[r];
    g_.comp_RC_MCNOKORI = g_.comp_ODPN[r];
    g_.comp_RC_FURITEN = g_.comp_french[r];
    g_.keiten_ikeru = 1;
  }
  // Row r keeps nearly the same value and is not furiten.
  bool closeClean(int r) const {
    return g_.comp_ODP1[r] > 0 && std::abs(g_.comp_d_ODPN - g_.comp_ODP1[r]) <= 20 &&
           g_.comp_french[r] == 0;
  }

  void tenpai() {
    if (mark(S_) == 1) return keepTenpai();
    if (isHonour(S_)) {
      const int u3 = unseen(S_);
      if (u3 <= 2 || (u3 == 3 && S_ == g_.comp_DORA[0] && R_ >= early_) ||
          (u3 == 3 && !isDora(S_) && atLeast(T_ >= P_ + 30000 ? 16 : 8))) {
        return keepTenpai();
      }
    }
    const auto& kron = g_.comp_KRON;
    for (int r = 1; r <= 14; ++r) {
      if (closeClean(r) && isSuited(kron[r]) && mark(kron[r]) == 1) return takeRow(r);
    }
    for (int r = 1; r <= 14; ++r) {
      if (closeClean(r) && isSuited(kron[r]) && mark(kron[r]) >= 2) return takeRow(r);
    }
    for (int r = 1; r <= 14; ++r) {
      const int h = kron[r];
      if (!closeClean(r) || !isHonour(h)) continue;
      if (mark(h) == 1 || unseen(h) <= 2 ||
          (unseen(h) == 3 && h == g_.comp_DORA[0] && R_ >= early_) ||
          (unseen(h) == 3 && !isDora(h) && atLeast(7))) {
        return takeRow(r);
      }
    }
    if (g_.comp_d_ODPN >= N_ + 60) return keepTenpai();
    for (int r = 1; r <= 14; ++r) {
      const int t = kron[r];
      if (g_.comp_ODP1[r] <= 0 || !isSuited(t)) continue;
      if (mark(t) == 1 || (terminalAtThree(t) && !isDora(t))) return takeRow(r);
    }
    if (level_ <= 3) {
      for (int r = 1; r <= 14; ++r) {
        const int t = kron[r];
        if (g_.comp_ODP1[r] > 0 && isSuited(t) && mark(t) >= 2 && !isDora(t) &&
            g_.comp_french[r] == 0) {
          return takeRow(r);
        }
      }
    }
    if (g_.comp_RC_FURITEN == 0 && g_.comp_d_ODPN > N_) return keep();
    fold();
  }
};

}  // namespace

int GameController::IKUYON() {
  if (Reachkun > 1) return 0;
  const int F = comp_futa5;
  const int D = comp_PLAYER_TEHAI_dora_n[comp_Mn];
  const int C = comp_PLAYER_CHIN[comp_Mn];
  const double R = comp_NOKORI;
  const double N1 = nper;
  bool simple = comp_furokazu[comp_Mn] == 0;
  for (d = 1; d < 38; ++d) {
    if (comp_Q[d] > 0 && isTerminalOrHonour(d)) simple = false;
  }
  if (F >= 3 && R >= 13 * N1) return 1;
  if (F >= 1 && R >= 17 * N1 && (simple || D >= 2 || C > 0)) return 1;
  if (F >= 1 && R >= 25 * N1 && (simple || D >= 1 || C > 0)) return 1;
  if (comp_rule[RULE_STRENGTH] <= 3 && F >= 1 && R >= 17 * N1) return 1;
  return 0;
}

void GameController::COMPUTER_SIKOU_DEFENCE_ROUTINE() {
  Defence(*this).run();
}

}  // namespace mahjong
