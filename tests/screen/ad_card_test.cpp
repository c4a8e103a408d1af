// The game's own advertisement card as the desktop window draws it with the built font: the close
// label lies on its button, a click on the label closes the card, and nothing covers the tip.

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads_card.h"
#include "screen_fixture.h"

namespace mahjong::testing {
namespace {

using platform::AdKind;

// The pixels of one colour class in a part of the frame: how many, and their bounding box.
struct Area {
  int count = 0;
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  int cx() const { return (x0 + x1) / 2; }
  int cy() const { return (y0 + y1) / 2; }
};

Area areaOf(const platform::gl::Bitmap& shot, const std::function<bool(Pixel)>& is, int x0 = 0,
            int y0 = 0, int x1 = -1, int y1 = -1) {
  if (x1 < 0) x1 = shot.width - 1;
  if (y1 < 0) y1 = shot.height - 1;
  Area a;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      if (!is(pixelAt(shot, x, y))) continue;
      ++a.count;
      a.x0 = std::min(a.x0, x);
      a.y0 = std::min(a.y0, y);
      a.x1 = std::max(a.x1, x);
      a.y1 = std::max(a.y1, y);
    }
  }
  return a;
}

// The card's colours: the red close button, its white label, the dark ink of the texts.
bool red(Pixel p) {
  return near(p, 184, 46, 36, 30);
}
bool white(Pixel p) {
  return p.r > 215 && p.g > 215 && p.b > 215;  // the cream panel's blue is 204
}
bool ink(Pixel p) {
  return p.r < 110 && p.g < 110 && p.b < 110;
}

class AdCardScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine =
        std::make_unique<platform::sdl::SdlPlatform>(1, std::make_unique<platform::MemoryStore>());
    platform::sdl::WindowOptions options;
    options.hidden = true;
    options.vsync = false;
    // The built font, as the game loads it: the card's texts must be in it.
    options.assetFolder = std::string(MAHJONG_BINARY_DIR) + "/assets";
    ASSERT_TRUE(engine->open(options)) << "no offscreen GLES2 window";
    ASSERT_TRUE(engine->renderer().font().loaded());
    auto owned = std::make_unique<platform::CardAds>(engine->scene, engine->routines);
    cards = owned.get();
    engine->setAds(std::move(owned));
  }

  void show(AdKind kind) {
    platform::Ad* ad = kind == AdKind::Rewarded
                           ? static_cast<platform::Ad*>(cards->createRewarded("u"))
                           : static_cast<platform::Ad*>(cards->createInterstitial("u"));
    ad->events.closed = [this] { ++closed; };
    ad->load();
    wait(0.5);
    ad->show();
    engine->step(0.01f);
  }
  void wait(double seconds) {
    for (int t = 0; t < static_cast<int>(seconds * 10); ++t) engine->step(0.1f);
  }
  // A left click at a pixel of the window, as the mouse gives it.
  void click(int x, int y) {
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event e{};
      e.type = type;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
      engine->handle(e);
    }
    engine->step(0.01f);
  }

  // The tip's line lies across the panel's middle: every glyph of it is drawn, none hidden
  // under another picture. The line is 30 canvas units high around y = 20 (pixel row 340).
  void expectTheTipUncovered(const platform::gl::Bitmap& shot) {
    // Within the cream panel, 900 wide: the dark backdrop lies around it.
    const int left = 640 - 448;
    const int right = 640 + 448;
    const int top = 340 - 18;
    const int bottom = 340 + 18;
    EXPECT_EQ(areaOf(shot, red, left, top, right, bottom).count, 0) << cards->tip();
    const Area text = areaOf(shot, ink, left, top, right, bottom);
    const float width = engine->renderer().font().lineWidth(cards->tip(), 30);
    EXPECT_GE(text.x1 - text.x0, static_cast<int>(width * 0.8f)) << cards->tip();
    // Ink in every eighth of the line: a plate over part of it leaves a stretch blank.
    for (int part = 0; part < 8; ++part) {
      const int x0 = text.x0 + (text.x1 - text.x0) * part / 8;
      const int x1 = text.x0 + (text.x1 - text.x0) * (part + 1) / 8;
      EXPECT_GT(areaOf(shot, ink, x0, top, x1, bottom).count, 20)
          << cards->tip() << ": part " << part;
    }
  }

  std::unique_ptr<platform::sdl::SdlPlatform> engine;
  platform::CardAds* cards = nullptr;
  int closed = 0;
};

TEST_F(AdCardScreen, TheCloseLabelLiesOnItsButtonAndAClickOnItClosesTheCard) {
  show(AdKind::Interstitial);
  wait(5.1);
  ASSERT_TRUE(cards->closeButton()->activeInHierarchy());
  const platform::gl::Bitmap shot = engine->capture();
  const Area button = areaOf(shot, red);
  const Area label = areaOf(shot, white);
  // One red plate of 220 x 70 below the countdown, the white label inside it and centred on it.
  EXPECT_NEAR(button.x1 - button.x0 + 1, 220, 2);
  EXPECT_NEAR(button.y1 - button.y0 + 1, 70, 2);
  EXPECT_NEAR(button.cy(), 360 + 170, 2);
  ASSERT_GT(label.count, 60);
  EXPECT_GT(label.x0, button.x0);
  EXPECT_LT(label.x1, button.x1);
  EXPECT_GT(label.y0, button.y0);
  EXPECT_LT(label.y1, button.y1);
  EXPECT_NEAR(label.cx(), button.cx(), 3);
  EXPECT_NEAR(label.cy(), button.cy(), 4);
  expectTheTipUncovered(shot);

  // A click on the label, where a player points at the word.
  click(label.cx(), label.cy());
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(cards->card()->activeInHierarchy());
}

TEST_F(AdCardScreen, NoPictureCoversTheTipBeforeOrAfterTheCountdown) {
  // Each tip in turn, on both kinds of card: the rewarded one shows its close button at once.
  const std::size_t tips = platform::CardAds::tips().size();
  for (std::size_t n = 0; n < tips; ++n) {
    show(n % 2 == 0 ? AdKind::Interstitial : AdKind::Rewarded);
    expectTheTipUncovered(engine->capture());
    wait(10.1);
    expectTheTipUncovered(engine->capture());
    ASSERT_TRUE(cards->closeButton()->activeInHierarchy());
    click(640, 360 + 170);
  }
  EXPECT_EQ(closed, static_cast<int>(tips));
}

}  // namespace
}  // namespace mahjong::testing
