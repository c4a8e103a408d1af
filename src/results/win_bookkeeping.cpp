// What a won hand leaves behind: the rank-mode condition marks a single hand can meet, and
// the human's yaku and dora counted into the statistics.

#include "results/results_internal.h"
#include "state/messages.h"
#include "state/table_model.h"
#include "state/util.h"

namespace mahjong::results {

namespace {

using G = GameController;

// The statistics slot of each yaku id 0..61; 0 where an id counts nowhere.
constexpr int kSlotOfYaku[62] = {0,  1,  12, 10, 6,  21, 6,  21, 6,  0,  6,  0,  6,  6,  6,  4,
                                 3,  5,  13, 15, 17, 18, 19, 24, 26, 25, 28, 7,  8,  11, 9,  14,
                                 16, 22, 23, 20, 39, 37, 47, 38, 48, 43, 42, 40, 41, 44, 46, 45,
                                 35, 36, 0,  0,  27, 29, 0,  49, 2,  0,  0,  0,  0,  0};

}  // namespace

int yakuSlot(int id) {
  return id >= 0 && id <= 61 ? kSlotOfYaku[id] : 0;
}

void recordWin(GameController& g, int limitClass) {
  const JyanTakuScript& m = *g.JyanTaku;
  const int hn = g.houra_number;
  const int lines = m.Kyoku_YakuMax[hn];
  // Only a real win is recorded: a win or a nagashi mangan, never an invalid win settled as a
  // penalty.
  const int code = g.goumsg->KYOKU_Kind[0];
  if (code != END_WIN && code != END_NAGASHI_MANGAN) return;
  if (g.Kcoro1 < 0 || lines < 1) return;
  const bool nagashi = m.Kyoku_Yaku_Name[hn][1] == G::YAKU_NAGASI_MANGAN;
  auto has = [&](std::initializer_list<int> ids) {
    for (int i = 1; i <= lines && i <= 20; ++i) {
      for (int id : ids) {
        if (m.Kyoku_Yaku_Name[hn][i] == id) return true;
      }
    }
    return false;
  };
  // The han of the first dora line, 0 without one.
  auto doraCount = [&] {
    for (int i = 1; i <= lines && i <= 20; ++i) {
      const int id = m.Kyoku_Yaku_Name[hn][i];
      if (id < 1 || id > 61) continue;
      if (id == G::YAKU_DORA) return m.Kyoku_Yaku_Number[hn][i];
    }
    return 0;
  };
  const bool rankMode = g.GAME_MODE == G::MODE_DANKYUISEN;

  if (g.Kcoro1 >= 1) {
    // An opponent's win off the human's discard. A nagashi mangan is paid by everybody and
    // nobody dealt into it.
    if (!rankMode || nagashi || m.Kyoku_Tumo[hn] != 0 || g.HOUJYU != 1) return;
    if (g.levelkun == 16) g.jyoken_5 += 1;
    if (g.levelkun == 9) g.HOUJYUSITA = 1;
    return;
  }

  if (rankMode) {
    if (g.test == 1) g.jyoken_clear = 1;
    bool met = false;
    switch (g.levelkun) {
      case 0:
        g.jyoken_clear = 2;
        break;
      case 2:
        met = has({G::YAKU_REACH, G::YAKU_DOUBLE_REACH});
        break;
      case 3:
        met = has({G::YAKU_PINFU});
        break;
      case 4:
        met = has({G::YAKU_TON, G::YAKU_DOUBLE_TON, G::YAKU_NAN, G::YAKU_DOUBLE_NAN, G::YAKU_SYA,
                   G::YAKU_PEI, G::YAKU_HAKU, G::YAKU_HATU, G::YAKU_TYUN});
        break;
      case 5:
        met = has({G::YAKU_HONITU});
        break;
      case 6:
        met = limitClass >= 1;
        break;
      case 7:
        if (has({G::YAKU_REACH, G::YAKU_DOUBLE_REACH})) g.jyoken_1 = 1;
        if (has({G::YAKU_TUMO})) g.jyoken_2 = 1;
        break;
      case 8:
        met = has({G::YAKU_TITOITU});
        break;
      case 10:
        met = has({G::YAKU_TOITOI});
        break;
      case 11:
        met = has({G::YAKU_IKKITUUKAN});
        break;
      case 12:
        met = doraCount() >= 3;
        break;
      case 13:
        if (g.KOY == 1) g.jyoken_6 += 1;
        break;
      case 14:
        met = limitClass >= 2;
        break;
      default:
        break;
    }
    if (met && g.jyoken_clear < 1) g.jyoken_clear = 1;
  }
  addSaturating(g.option[17], doraCount());
  for (int i = 1; i <= lines && i <= 20; ++i) {
    const int slot = yakuSlot(m.Kyoku_Yaku_Name[hn][i]);
    if (slot >= 1) addSaturating(g.ykun[slot], 1);
  }
}

}  // namespace mahjong::results
