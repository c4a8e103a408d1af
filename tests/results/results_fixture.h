#pragma once

// The result screens' scene objects as start-up binds them (each image disabled until a
// screen shows it), the per-frame operation on the headless frame, and readers of what the
// screens show.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "state/game_controller.h"
#include "support/game_fixture.h"

namespace mahjong::testing {

// Creates and binds every object the result screens, the score panel, the ranking and the
// records screen draw. Objects are named after their field and indices ("fan_n_3_7").
void buildResultScene(platform::Scene& scene, GameController& game);

// Calls the controller's per-frame operation on every frame, as the game's main loop does (the
// fades, banners and backdrops run on frames).
void runFrameDriver(platform::Platform& engine, GameController& game);

// Whether an object is shown (its image or text enabled).
bool isShown(const platform::GameObject* o);
// Each object's place in the canvas's drawing walk of the roots and their children: a later
// object covers an earlier one.
std::map<const platform::GameObject*, int> drawOrder(const platform::Scene& scene);
// The digit images of a table of digit sets [place][0..11 or 0..9] that are shown, left to
// right by x, as text: "+", "-" and the digits.
template <class Rows>
std::string shownDigits(const Rows& rows) {
  std::vector<std::pair<float, char>> seen;
  for (const auto& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (!isShown(row[i])) continue;
      const char c = i == 10 ? '+' : (i == 11 ? '-' : static_cast<char>('0' + i));
      seen.emplace_back(row[i]->image()->rect.x, c);
    }
  }
  std::sort(seen.begin(), seen.end());
  std::string out;
  for (const auto& entry : seen) out += entry.second;
  return out;
}

// One screen the player confirmed, and when it showed its OK.
struct Step {
  int screen;
  double time;
};

// A free match on the headless backend with the result scene and the frame driver, started as
// the opponent screen starts it. Seat 1 is played through his tiles and buttons (he throws his
// drawn tile and passes on every call) and every result screen is confirmed with its OK as
// soon as the OK shows.
class ResultsMatch {
 public:
  ResultsMatch(std::uint64_t seed, int players);
  // Plays to the ranking; true when it came. `steps` then holds every confirmed screen.
  bool play();
  // Plays for `seconds` of virtual time (or until the ranking shows).
  void playFor(double seconds);

  GameHarness world;
  GameController& game;
  Seat1Driver driver;
  std::vector<Step> steps;
  // When set, the human plays to win: he throws what a computer player would and takes every
  // win his win button offers.
  bool takeWins = false;
  // Called with each screen whose OK is about to be pressed.
  std::function<void(int screen)> onConfirm;

 private:
  bool okShown() const;
  // One frame: the human's move if he has one, the OK if one shows, then the frame.
  bool frame(std::string* failure);
  void playSeat1();
};

}  // namespace mahjong::testing
