// Steps of the neighbouring screens that the modes hand over to. Where the neighbour's own
// operation has not landed yet, the step does the least that keeps the flow going.

#include "screens/modes_internal.h"

namespace mahjong::modes {

void showOpponentSelection(GameController& /*g*/) {}

void seatSeriesOpponents(GameController& g) {
  // Seat 3 holds the series opponent; the other computer seats distinct unlocked characters,
  // never the human's own.
  const int unlocked = g.charget < 1 ? 1 : (g.charget > 36 ? 36 : g.charget);
  std::array<bool, 37> taken{};
  if (g.mycharno >= 1 && g.mycharno <= 36) taken[static_cast<std::size_t>(g.mycharno)] = true;
  g.jyu_position = 3;
  for (int seat = 2; seat <= g.hito; ++seat) {
    if (seat == 3) {
      g.CharDataSetting[3].charno = g.jyu_kind;
      g.CharDataSetting[3].SEX = 100;
      continue;
    }
    int pick = 0;
    for (int tries = 0; tries < 100 && pick == 0; ++tries) {
      const int c = g.engine.displayRandom.range(1, unlocked + 1);
      if (!taken[static_cast<std::size_t>(c)]) pick = c;
    }
    for (int c = 1; pick == 0 && c <= 36; ++c) {
      if (!taken[static_cast<std::size_t>(c)]) pick = c;
    }
    taken[static_cast<std::size_t>(pick)] = true;
    g.CharDataSetting[seat].charno = pick;
    g.CharDataSetting[seat].SEX = g.tekisex[static_cast<std::size_t>(pick)];
  }
  g.CharDataSetting[1].charno = g.mycharno;
}

void showRankWelcome(GameController& /*g*/) {}

void returnToTitle(GameController& g) { g.ontimer_juni_kakunin_click(); }

void continueAfterScorePanel(GameController& g) { g.Kyoku_kaisin(); }

void loadStatistics(GameController& g, bool fourPlayers) { g.Getstrage(fourPlayers); }

}  // namespace mahjong::modes
