/*
 * Supplies the default advertisements here, so platform.h needs no card provider header.
 */
#include "platform/ads_card.h"
#include "platform/platform.h"

namespace platform {

std::unique_ptr<Ads> Platform::makeDefaultAds(Scene& scene, Routines& routines) {
  return std::make_unique<CardAds>(scene, routines);
}

}  // namespace platform
