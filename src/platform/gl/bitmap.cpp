/*
 * Moves pictures between PNG data and Bitmap through stb_image. Both readers hand their pixels to
 * one helper, which copies them and frees the library's buffer.
 */
#include "platform/gl/bitmap.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

namespace platform::gl {

namespace {

// Takes ownership of `pixels` and frees them on either path; freeing null is harmless. On failure
// `out` keeps its old contents.
bool take(unsigned char* pixels, int width, int height, Bitmap& out) {
  if (pixels == nullptr || width <= 0 || height <= 0) {
    stbi_image_free(pixels);
    return false;
  }
  out.width = width;
  out.height = height;
  out.rgba.assign(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
  stbi_image_free(pixels);
  return true;
}

}  // namespace

bool loadPicture(const std::string& path, Bitmap& out) {
  int width = 0;
  int height = 0;
  int channels = 0;
  // The final 4 asks for RGBA whatever the file holds; `channels` receives the file's own count
  // and is not needed.
  unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
  return take(pixels, width, height, out);
}

bool decodePicture(const unsigned char* data, int size, Bitmap& out) {
  int width = 0;
  int height = 0;
  int channels = 0;
  unsigned char* pixels = stbi_load_from_memory(data, size, &width, &height, &channels, 4);
  return take(pixels, width, height, out);
}

bool writePng(const std::string& path, const Bitmap& bitmap) {
  if (bitmap.empty()) return false;
  // The last argument is the row stride: rows are packed with no padding.
  return stbi_write_png(path.c_str(), bitmap.width, bitmap.height, 4, bitmap.rgba.data(),
                        bitmap.width * 4) != 0;
}

}  // namespace platform::gl
