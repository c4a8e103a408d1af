#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/gl/gl_api.h"

namespace platform::gl {

// One rasterised glyph: where it lies in the glyph texture and how it sits on the line,
// in pixels of the size it was rasterised at.
struct Glyph {
  float u0 = 0.0f;
  float v0 = 0.0f;
  float u1 = 0.0f;
  float v1 = 0.0f;
  int width = 0;
  int height = 0;
  int offsetX = 0;  // from the pen to the bitmap's left edge
  int offsetY = 0;  // from the baseline to the bitmap's top edge, y down
  float advance = 0.0f;
};

// The next code point of UTF-8 text, moving `text` past it; U+FFFD for a malformed byte.
std::uint32_t nextCodePoint(std::string_view& text);

// A TrueType font rasterised at run time into one alpha texture, glyph by glyph as the text
// needs them. When the texture is full it starts over (the glyphs of the frame are
// rasterised again).
class Font {
 public:
  static constexpr int kTextureSize = 1024;

  Font() = default;
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font();

  // Reads the font file; false when it is missing or not a font.
  bool load(const std::string& path);
  bool loaded() const { return !data_.empty(); }

  // The glyph at a pixel size (4 to 256), rasterising it when it is new.
  const Glyph& glyph(std::uint32_t codePoint, int pixelSize);
  // Ascent and line height at a pixel size.
  float ascent(int pixelSize) const;
  float lineHeight(int pixelSize) const;
  // The width of one line of text at a pixel size.
  float lineWidth(std::string_view line, int pixelSize);

  GLuint texture() const { return texture_; }
  // The GL context and the glyph texture are gone: the name is dropped without being deleted,
  // and glyphs asked for again are rasterised into a new one.
  void forgetTexture();
  // Counts texture restarts: a frame whose glyphs were rasterised twice.
  int restarts() const { return restarts_; }

 private:
  void clearTexture();

  std::vector<unsigned char> data_;
  struct Info;
  Info* info_ = nullptr;
  GLuint texture_ = 0;
  int shelfX_ = 0;
  int shelfY_ = 0;
  int shelfHeight_ = 0;
  int restarts_ = 0;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  std::vector<unsigned char> scratch_;
};

}  // namespace platform::gl
