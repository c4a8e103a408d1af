#pragma once

// The publisher's settings, given when the game is built (CMake cache variables): the
// addresses of the two web checks and the advertisement unit ids. Each is empty unless the
// build sets it. The web checks' addresses are the defaults of settings a launcher may change
// before the game starts (the desktop game's command line).

#include <string>

namespace mahjong::publisher {

const std::string& versionFileUrl();
const std::string& adLevelFileUrl();
// Replace the build's address for this run; an empty one turns the check off.
void setVersionFileUrl(std::string url);
void setAdLevelFileUrl(std::string url);
const std::string& interstitialUnitId();
const std::string& rewardedUnitId();
const std::string& bannerUnitId();
// The game's page in the app store, opened by the update and review notices.
const std::string& storePageUrl();

}  // namespace mahjong::publisher
