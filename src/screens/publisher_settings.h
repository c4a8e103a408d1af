#pragma once

// The publisher's settings, fixed when the game is built (CMake cache variables): the
// addresses of the two web checks and the advertisement unit ids. Each is empty unless the
// build sets it.

#include <string>

namespace mahjong::publisher {

const std::string& versionFileUrl();
const std::string& adLevelFileUrl();
const std::string& interstitialUnitId();
const std::string& rewardedUnitId();
const std::string& bannerUnitId();
// The game's page in the app store, opened by the update and review notices.
const std::string& storePageUrl();

}  // namespace mahjong::publisher
