// The files a frame of the real game draws with are among those drawnAssets names for it: the
// browser's page, which waits for the pictures still on their way before it draws a frame,
// finds every one it needs in that list.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/scene/drawn_assets.h"
#include "screen/screen_fixture.h"
#include "startup/boot.h"
#include "state/game_controller.h"

namespace mahjong {
namespace {

TEST(DrawnAssetsInPlay, EveryPictureTheRendererReadsIsNamedForItsFrame) {
  auto engine = testing::offscreenWindow(256, 144, platform::assetsDir());
  ASSERT_NE(engine, nullptr);
  std::vector<std::string> read;
  platform::gl::Renderer& renderer = engine->renderer();
  for (auto* cache :
       {&renderer.textures(), &renderer.materialTextures(), &renderer.materialAtlas()}) {
    cache->setLoader([&read](const std::string& name, platform::gl::Bitmap& out) {
      read.push_back("sprites/" + name + ".png");
      return platform::gl::loadPicture(platform::assetsDir() + "/" + read.back(), out);
    });
  }
  ASSERT_NE(testing::bootAutomaticMatch(*engine), nullptr);

  // The deal, the turns, the calls and a hand's end with its result screens.
  std::size_t pictures = 0;
  for (int i = 0; i < 2400; ++i) {
    read.clear();
    ASSERT_TRUE(engine->step(1.0f / 60.0f));
    if (read.empty()) continue;
    const std::vector<std::string> named = platform::drawnAssets(engine->scene);
    for (const std::string& file : read) {
      EXPECT_NE(std::find(named.begin(), named.end(), file), named.end())
          << "frame " << i << " read " << file << ", which the list for the frame leaves out";
    }
    pictures += read.size();
  }
  EXPECT_GT(pictures, 100u);
  GameController::_backgroundCamera = nullptr;
}

}  // namespace
}  // namespace mahjong
