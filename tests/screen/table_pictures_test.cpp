// The game's own pictures as a player sees them, drawn from the authored scene and art in an
// offscreen window: what stands where, whole and on top.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "screen_fixture.h"
#include "state/codes.h"
#include "state/table_model.h"

namespace mahjong::testing {
namespace {

using platform::GameObject;
using platform::gl::Bitmap;

bool shown(const GameObject* o) {
  return o != nullptr && o->activeInHierarchy() && o->image() != nullptr && o->image()->enabled;
}

// How many pixels of the box differ between two frames by more than a faint step.
int changed(const Bitmap& a, const Bitmap& b, PixelBox box) {
  int n = 0;
  for (int y = std::max(box.top, 0); y < std::min(box.bottom, a.height); ++y) {
    for (int x = std::max(box.left, 0); x < std::min(box.right, a.width); ++x) {
      const std::size_t at = (static_cast<std::size_t>(y) * a.width + x) * 4;
      int d = 0;
      for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(a.rgba[at + c] - b.rgba[at + c]));
      n += d > 24 ? 1 : 0;
    }
  }
  return n;
}

// The human's meld row stands whole on the hand row's line: every tile, upright, sideways or
// face down, with its bottom edge where the hand's tiles stand and a kan's fourth tile lying
// on the sideways tile under it; nothing of a tile below the screen's edge.
TEST(TablePictures, TheHumansMeldRowStandsWholeOnTheHandsLine) {
  BootedWindow window;
  ASSERT_TRUE(window.ok());
  GameController& game = window.game();
  JyanTakuScript& model = *game.JyanTaku;
  struct Meld {
    int kind, from;
    std::array<int, 4> tiles;
  };
  // A pon from across, an open kan from the left, a closed kan and a chi.
  const Meld melds[] = {{CALL_PON, 2, {31, 31, 31, 0}},
                        {CALL_OPEN_KAN, 3, {18, 18, 18, 18}},
                        {CALL_CONCEALED_KAN, 0, {27, 27, 27, 27}},
                        {CALL_CHI, 3, {2, 3, 4, 0}}};
  game.TITLE_KESI();  // the title's buttons would stand over the row
  const Bitmap before = window.frame();
  for (int e = 1; e <= 4; ++e) {
    const Meld& m = melds[e - 1];
    model.Tehai_Furo_Kind[1][e] = m.kind;
    model.Tehai_Furo_FromKind[1][e] = m.from;
    model.Tehai_Furo_Pai1[1][e] = m.tiles[0];
    model.Tehai_Furo_Pai2[1][e] = m.tiles[1];
    model.Tehai_Furo_Pai3[1][e] = m.tiles[2];
    model.Tehai_Furo_Pai4[1][e] = m.tiles[3];
    game.Hyouji_furo(e, 0);
  }
  const Bitmap after = window.frame();

  // The hand row's line: the bottom edge of a hand tile.
  GameObject* hand = game.tehaikun[1][1];
  hand->image()->enabled = false;
  const int line = pixelBox(*hand).bottom;
  EXPECT_NEAR(line, 693, 1);

  std::vector<PixelBox> standing, lying;
  auto collect = [&](GameObject* o) {
    if (!shown(o)) return;
    const PixelBox box = pixelBox(*o);
    (box.bottom > line + 4 || box.bottom < line - 4 ? lying : standing).push_back(box);
  };
  for (int code = 1; code <= 37; ++code) {
    for (int copy = 1; copy <= 4; ++copy) {
      collect(game.furo_tehai[code][copy]);
      collect(game.furo_tehai_right[code][copy]);
    }
  }
  for (int k = 1; k <= 8; ++k) collect(game.furo_paise[k]);
  // 3 + 3 + 3 + 3 tiles on the line, and the two kans' tiles on top.
  EXPECT_EQ(standing.size(), 12u);
  ASSERT_EQ(lying.size(), 2u);
  for (const PixelBox& top : lying) {
    const bool onASidewaysTile = std::any_of(standing.begin(), standing.end(), [&](auto& b) {
      return b.left == top.left && std::abs(b.top - top.bottom) <= 1;
    });
    EXPECT_TRUE(onASidewaysTile) << top.left << " " << top.bottom;
  }
  for (const PixelBox& box : standing) {
    SCOPED_TRACE(::testing::Message() << "tile at x " << box.left);
    EXPECT_LE(box.bottom, 720);
    // Drawn whole: its top rows changed, and nothing under its bottom edge did.
    const int width = box.right - box.left;
    EXPECT_GT(changed(before, after, {box.left + 4, box.top + 2, box.right - 4, box.top + 10}),
              (width - 8) * 8 / 2);
    EXPECT_EQ(changed(before, after, {box.left, box.bottom + 2, box.right, 720}), 0);
  }
}

}  // namespace
}  // namespace mahjong::testing
