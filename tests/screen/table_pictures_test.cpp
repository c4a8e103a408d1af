// The game's own pictures as a player sees them, drawn from the authored scene and art in an
// offscreen window: what stands where, whole and on top.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "screen_fixture.h"
#include "state/codes.h"
#include "state/messages.h"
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

// The pixels of `box` that differ between two frames, as a mask of the box.
std::vector<bool> differing(const Bitmap& a, const Bitmap& b, PixelBox box) {
  std::vector<bool> out;
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x)
      out.push_back(changed(a, b, {x, y, x + 1, y + 1}) > 0);
  }
  return out;
}

// A picture drawn on top: its own pixels (where `bare`, the frame without what might cover it,
// changes when the picture goes) are the same in `full`, the frame with those covers.
void expectOnTop(BootedWindow& window, GameObject& picture, const Bitmap& bare,
                 const Bitmap& full) {
  const PixelBox box = pixelBox(picture);
  picture.image()->enabled = false;
  const std::vector<bool> own = differing(bare, window.frame(), box);
  picture.image()->enabled = true;
  const std::vector<bool> covered = differing(bare, full, box);
  int ownPixels = 0, coveredPixels = 0;
  for (std::size_t i = 0; i < own.size(); ++i) {
    ownPixels += own[i] ? 1 : 0;
    coveredPixels += own[i] && covered[i] ? 1 : 0;
  }
  EXPECT_GT(ownPixels, static_cast<int>(own.size()) / 4);
  EXPECT_LT(coveredPixels, ownPixels / 20);  // rounded, see-through edges
}

// The title's pictures taken away, for a four-player table.
void atAFourPlayerTable(GameController& game) {
  game.TITLE_KESI();
  game.GOLD_KESI();
  game.hito = 4;
  game.GAME_JOIN = true;
}

// The final ranking after another: whatever order the earlier screens left the pictures in,
// every row's portrait and name plate draw over the row frames and the highlight. A picture
// on top looks the same with the frames taken away.
TEST(TablePictures, TheFinalRankingDrawsEveryPortraitAndPlateOverTheRows) {
  BootedWindow window;
  ASSERT_TRUE(window.ok());
  GameController& game = window.game();
  atAFourPlayerTable(game);
  game.GAME_MODE = GameController::MODE_JIYUTAIKYOKU;
  const int place[5] = {0, 2, 1, 3, 4};
  for (int s = 1; s <= 4; ++s) game.goumsg->Hancyan_Juni[s] = place[s];
  const std::array<int, 5> rosters[] = {{0, 1, 2, 3, 7}, {0, 8, 6, 4, 5}};
  for (const auto& roster : rosters) {
    game.JYUNI_KESI();
    for (int s = 1; s <= 4; ++s) game.CharDataSetting[s].charno = roster[s];
    game.JUNI_HYOUJI(0);
  }
  std::vector<GameObject*> rows{game.juni_frame_yusyou};
  for (int r = 1; r <= 4; ++r) {
    rows.push_back(game.juni_frame_back[r]);
    rows.push_back(game.juni_frame_waku[r]);
  }
  auto showRows = [&](bool on) {
    for (GameObject* o : rows) o->image()->enabled = on;
  };
  const Bitmap ranking = window.frame();
  showRows(false);
  const Bitmap bare = window.frame();
  for (int s = 1; s <= 4; ++s) {
    const int charno = game.CharDataSetting[s].charno;
    for (GameObject* picture : {game.model[charno], game.compname[s == 1 ? 0 : charno]}) {
      SCOPED_TRACE(::testing::Message() << "seat " << s << " " << picture->name());
      ASSERT_TRUE(shown(picture));
      for (const GameObject* row : rows) EXPECT_GT(picture->siblingIndex(), row->siblingIndex());
      // The picture's own pixels: where the frame without the rows changes when it goes.
      expectOnTop(window, *picture, bare, ranking);
    }
  }
}

// The pixels that differ between two frames, as their bounding box (empty: right <= left).
PixelBox changedArea(const Bitmap& a, const Bitmap& b) {
  PixelBox out{a.width, a.height, -1, -1};
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      if (changed(a, b, {x, y, x + 1, y + 1}) == 0) continue;
      out = {std::min(out.left, x), std::min(out.top, y), std::max(out.right, x + 1),
             std::max(out.bottom, y + 1)};
    }
  }
  return out;
}

// The centre box as the human sees it: his seat-wind plate stands in front of him, centred on
// his side of the box between his score and the middle, and his score runs along that side at
// a size he reads; neither sits in a corner, and they keep apart.
TEST(TablePictures, TheCentrePanelShowsTheHumansWindAndScoreInFrontOfHim) {
  BootedWindow window;
  ASSERT_TRUE(window.ok());
  GameController& game = window.game();
  atAFourPlayerTable(game);
  game.MYOY = 1;
  game.tnsp_henkou();
  for (int seat = 1; seat <= 4; ++seat) game.JyanTaku->Tehai_Tokuten[seat] = 25000;
  const Bitmap bare = window.frame();
  game.center_object->setActive(false);
  game.center_plate_object->setActive(false);
  const PixelBox box = changedArea(bare, window.frame());
  game.center_object->setActive(true);
  game.center_plate_object->setActive(true);
  game.tnsp[1]->setActive(true);
  const PixelBox plate = changedArea(bare, window.frame());
  game.tnsp[1]->setActive(false);
  game.tokuten_hyouji();
  for (int seat = 2; seat <= 4; ++seat) {
    for (int c = 0; c <= 7; ++c) game.tensu[seat][c]->setActive(false);
  }
  const PixelBox score = changedArea(bare, window.frame());
  ASSERT_LT(box.left, box.right);
  ASSERT_LT(plate.left, plate.right);
  ASSERT_LT(score.left, score.right);
  SCOPED_TRACE(::testing::Message()
               << "box " << box.left << "," << box.top << " " << box.right << "," << box.bottom
               << "; plate " << plate.left << "," << plate.top << " " << plate.right << ","
               << plate.bottom << "; score " << score.left << "," << score.top << " " << score.right
               << "," << score.bottom);
  const int boxWidth = box.right - box.left, boxMiddle = (box.left + box.right) / 2;
  // Both inside the box, on the human's (lower) half, centred on his side.
  for (const PixelBox& part : {plate, score}) {
    EXPECT_GE(part.left, box.left);
    EXPECT_LE(part.right, box.right);
    EXPECT_GT(part.top, (box.top + box.bottom) / 2);
    EXPECT_LE(part.bottom, box.bottom);
    EXPECT_NEAR((part.left + part.right) / 2, boxMiddle, boxWidth / 20);
  }
  // The plate stands between the score and the middle, clear of it.
  EXPECT_LT(plate.bottom, score.top);
  // Readable sizes: the five digits span three eighths of the box's width, and stand a tenth
  // of it high.
  EXPECT_GE(score.right - score.left, boxWidth * 3 / 8);
  EXPECT_GE(score.bottom - score.top, boxWidth / 10);
  EXPECT_GE(plate.right - plate.left, boxWidth / 9);
}

// A won hand's result screen over the table: the round header stands clear of the side panel
// at the left, and the winner's name plate draws over (not under) the portrait's frames: it
// looks the same with the frames taken away.
TEST(TablePictures, TheWinsHeaderKeepsOffTheSidePanelAndTheNamePlateDrawsOverItsFrames) {
  for (int winner : {1, 2}) {
    SCOPED_TRACE(::testing::Message() << "winner " << winner);
    BootedWindow window;
    ASSERT_TRUE(window.ok());
    GameController& game = window.game();
    atAFourPlayerTable(game);
    game.GAME_MODE = GameController::MODE_JIYUTAIKYOKU;
    for (int s = 1; s <= 4; ++s) game.CharDataSetting[s].charno = s + 4;
    game.YMDORA(-1);
    ASSERT_TRUE(shown(game.leftwaku));
    JyanTakuScript& m = *game.JyanTaku;
    game.houra_number = 1;
    game.KYOKUN = 1;
    game.goumsg->KYOKU_Kind[0] = 1;
    game.goumsg->KYOKU_Jyansi[0] = winner;
    m.Kyoku_Fu[1] = 30;
    m.Kyoku_Fan[1] = 1;
    m.Kyoku_YakuMax[1] = 1;
    m.Kyoku_Yaku_Name[1][1] = GameController::YAKU_REACH;
    m.Kyoku_Yaku_Number[1][1] = 1;
    m.Kyoku_Syuusi_Houraten[1][0] = 1000;
    game.SCREEN_PROCESS = game.SCREEN_YAKU;
    game.KYOKU_HYOUJI();
    const PixelBox side = pixelBox(*game.leftwaku);
    std::vector<GameObject*> header{game.kyoku_tonkyoku[1], game.kyoku_deco[0], game.kyoku_deco[1],
                                    game.kyoku_tumoho[0]};
    for (int w = 1; w <= 4; ++w) header.push_back(game.kyoku_cya[w]);
    int headerParts = 0;
    for (GameObject* part : header) {
      if (!shown(part)) continue;
      ++headerParts;
      // Clear of the side panel, and of the indicator row's caption to its right.
      EXPECT_GE(pixelBox(*part).left, side.right) << part->name();
      EXPECT_LE(pixelBox(*part).right, pixelBox(*game.dorahyouji_text[0]).left) << part->name();
    }
    EXPECT_EQ(headerParts, 5);
    GameObject* plate = game.compname[winner == 1 ? 0 : game.CharDataSetting[winner].charno];
    ASSERT_TRUE(shown(plate));
    const Bitmap framed = window.frame();
    for (GameObject* f : {game.hourframe[0], game.hourframe[1]}) f->image()->enabled = false;
    const Bitmap bare = window.frame();
    expectOnTop(window, *plate, bare, framed);
  }
}

// The unlock offer's sentence keeps clear of the notice panel's inner frame: in every text row,
// the letters' dark ink ends well inside the frame's gold line on either side.
TEST(TablePictures, TheUnlockOfferKeepsClearOfThePanelsInnerFrame) {
  BootedWindow window;
  ASSERT_TRUE(window.ok());
  GameController& game = window.game();
  game.TITLE_KESI();
  game.OSIRASE(8);
  ASSERT_TRUE(shown(game.docun[1]));
  const Bitmap frame = window.frame();
  const PixelBox text = pixelBox(*game.docun[1]);
  const PixelBox panel = pixelBox(*game.osirase_back);
  // The gold inner line: in from the panel's edge at the text's middle row, past the dark
  // surround, the outer gold border and the cream between them.
  const int middle = (text.top + text.bottom) / 2;
  auto gold = [&](int x) {
    const Pixel p = pixelAt(frame, x, middle);
    return p.r > p.b + 50;
  };
  auto innerLine = [&](int from, int step) {
    int x = from;
    while (!gold(x)) x += step;
    while (gold(x)) x += step;
    while (!gold(x)) x += step;
    return x;
  };
  const int innerLeft = innerLine(panel.left, 1);
  const int innerRight = innerLine(panel.right - 1, -1);
  ASSERT_LT(innerLeft, innerRight);
  int inkLeft = frame.width, inkRight = -1;
  for (int y = text.top; y < text.bottom; ++y) {
    for (int px = innerLeft; px <= innerRight; ++px) {
      const Pixel p = pixelAt(frame, px, y);
      if (std::max({p.r, p.g, p.b}) < 90) {
        inkLeft = std::min(inkLeft, px);
        inkRight = std::max(inkRight, px);
      }
    }
  }
  ASSERT_GE(inkRight, 0);
  EXPECT_GE(inkLeft - innerLeft, 24) << innerLeft << " " << inkLeft;
  EXPECT_GE(innerRight - inkRight, 24) << inkRight << " " << innerRight;
}

}  // namespace
}  // namespace mahjong::testing
