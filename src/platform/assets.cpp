/*
 * Keeps the asset folder in one string built on first use, so even early static initialisers can
 * read it.
 */
#include "platform/assets.h"

#ifndef MAHJONG_ASSETS_DIR
#define MAHJONG_ASSETS_DIR "assets"
#endif

namespace platform {

namespace {
std::string& folder() {
  static std::string dir = MAHJONG_ASSETS_DIR;
  return dir;
}
}  // namespace

const std::string& assetsDir() {
  return folder();
}

void setAssetsDir(std::string dir) {
  folder() = std::move(dir);
}

}  // namespace platform
