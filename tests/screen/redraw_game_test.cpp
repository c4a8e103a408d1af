// The real game, booted from the authored scene on an offscreen window, playing by itself:
// every frame the window skips as unchanged must look exactly like the frame last drawn, and
// the frames that do change are drawn.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/assets.h"
#include "screen/screen_fixture.h"
#include "startup/boot.h"
#include "state/game_controller.h"

namespace mahjong {
namespace {

TEST(RedrawInPlay, EverySkippedFrameShowsWhatTheSceneShowsAndChangedFramesAreDrawn) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  auto engine =
      std::make_unique<platform::sdl::SdlPlatform>(7, std::make_unique<platform::MemoryStore>());
  platform::sdl::WindowOptions window;
  window.width = 256;
  window.height = 144;
  window.assetFolder = platform::assetsDir();
  window.fallbackFont = MAHJONG_FONT;
  window.hidden = true;
  window.vsync = false;
  ASSERT_TRUE(engine->open(window));
  ASSERT_NE(testing::bootAutomaticMatch(*engine), nullptr);

  // The title's fade, the deal, the first turns and the waits between them.
  platform::gl::Bitmap onScreen;
  std::uint64_t checked = 0;
  for (int i = 0; i < 900; ++i) {
    const std::uint64_t drawn = engine->redraws().drawn();
    ASSERT_TRUE(engine->step(1.0f / 60.0f));
    if (engine->redraws().drawn() != drawn) {
      onScreen = engine->capture();
      continue;
    }
    const platform::gl::Bitmap now = engine->capture();
    ASSERT_EQ(now.rgba, onScreen.rgba) << "frame " << i << " was skipped but shows otherwise";
    ++checked;
  }
  EXPECT_GT(checked, 50u);
  EXPECT_GT(engine->redraws().drawn(), 50u);
}

TEST(RedrawInPlay, AnUncoveredWindowIsDrawnAgainAndTimeGoesOnWhileFramesAreSkipped) {
  auto engine = testing::offscreenWindow(64, 36);
  ASSERT_NE(engine, nullptr);
  engine->scene.create("camera").addCamera();
  int routineRuns = 0;
  engine->routines.start(0.5, [&] { ++routineRuns; });
  for (int i = 0; i < 60; ++i) ASSERT_TRUE(engine->step(1.0f / 60.0f));
  EXPECT_EQ(engine->redraws().drawn(), 1u);
  EXPECT_EQ(engine->redraws().skipped(), 59u);
  EXPECT_EQ(engine->redraws().stillFrames(), 59u);
  EXPECT_EQ(engine->frame.count(), 60u);
  EXPECT_EQ(routineRuns, 1);

  for (const Uint8 kind : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SIZE_CHANGED,
                           SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_SHOWN}) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    engine->handle(event);
    const std::uint64_t drawn = engine->redraws().drawn();
    ASSERT_TRUE(engine->step(1.0f / 60.0f));
    EXPECT_EQ(engine->redraws().drawn(), drawn + 1) << int{kind};
    ASSERT_TRUE(engine->step(1.0f / 60.0f));
    EXPECT_EQ(engine->redraws().drawn(), drawn + 1) << int{kind};
    EXPECT_EQ(engine->redraws().stillFrames(), 1u);
  }
  // Undrawn steps leave the count alone.
  const std::uint64_t drawn = engine->redraws().drawn();
  ASSERT_TRUE(engine->step(1.0f / 60.0f, false));
  EXPECT_EQ(engine->redraws().drawn(), drawn);
}

}  // namespace
}  // namespace mahjong
