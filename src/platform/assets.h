#pragma once

#include <fstream>
#include <string>

namespace platform {

// The folder the game's assets are read from: the authored scene in "scene/", the generated
// pictures, meshes, sounds and fonts, and the pages. By default the build tree's assets
// folder; a command line's --assets DIR replaces it.
const std::string& assetsDir();
void setAssetsDir(std::string dir);

// The whole file into `out` (a string or a vector of bytes) in one read, not byte by byte
// (which the browser build pays dearly for); false when it cannot be read.
template <class Bytes>
bool readWholeFile(const std::string& path, Bytes& out) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return false;
  const std::streamsize size = in.tellg();
  if (size < 0) return false;
  out.resize(static_cast<std::size_t>(size));
  in.seekg(0);
  return static_cast<bool>(in.read(reinterpret_cast<char*>(out.data()), size));
}

}  // namespace platform
