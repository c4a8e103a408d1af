#pragma once

#include <array>
#include <cstddef>

namespace mahjong {

class GameController;

// The overlay fades whose end leads into another subsystem: the host's round banner after the
// match opening, the result screens after their backdrops.
enum class FadeEnd : std::size_t {
  OpeningCard,   // the opening card has faded out
  DrawnHand,     // a drawn hand's backdrop has faded in and its texts show
  FinalRanking,  // the final ranking's backdrop has faded in
  HandResult,    // a won hand's yaku backdrop has faded in
  Count,
};

// What the frame driver calls when each of those fades ends. Start-up fills it; the frame
// driver only reads it.
struct FadeEnds {
  std::array<void (GameController::*)(), static_cast<std::size_t>(FadeEnd::Count)> fadeEnds{};
};

}  // namespace mahjong
