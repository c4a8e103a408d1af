#pragma once

#include <string>

namespace platform {

// The folder the game's assets are read from: the authored scene in "scene/", the generated
// pictures, meshes, sounds and fonts, and the pages. By default the build tree's assets
// folder; a command line's --assets DIR replaces it.
const std::string& assetsDir();
void setAssetsDir(std::string dir);

}  // namespace platform
