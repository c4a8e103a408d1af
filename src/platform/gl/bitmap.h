#pragma once

#include <string>
#include <vector>

namespace platform::gl {

// An RGBA picture, 8 bits a channel, rows from the top.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgba;

  bool empty() const { return width <= 0 || height <= 0; }
};

// Reads a PNG (or any picture stb_image reads) into `out`; false for a missing or broken file.
bool loadPicture(const std::string& path, Bitmap& out);
// Decodes a picture held in memory; false when it is not one.
bool decodePicture(const unsigned char* data, int size, Bitmap& out);
// Writes the bitmap as PNG; false when the file could not be written.
bool writePng(const std::string& path, const Bitmap& bitmap);

}  // namespace platform::gl
