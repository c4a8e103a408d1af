/*
 * Turns text into glyphs cached in one alpha texture. Glyphs are packed left to right on shelves,
 * each shelf starting below the tallest glyph of the one before. The glyph map, the shelf position
 * and the texture describe the same contents, so they are reset together. Looking up a glyph, even
 * just to measure a line, may upload to the texture or restart it, so it needs a current GL
 * context.
 */
#include "platform/gl/font.h"

#include "platform/assets.h"
#include "platform/gl/textures.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace platform::gl {

struct Font::Info {
  stbtt_fontinfo font;
};

// `text` must not be empty. A malformed sequence costs one byte only, so decoding picks up again
// at the next valid lead byte.
std::uint32_t nextCodePoint(std::string_view& text) {
  constexpr std::uint32_t kReplacement = 0xFFFD;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  int length = lead < 0x80           ? 1
               : (lead >> 5) == 0x6  ? 2
               : (lead >> 4) == 0xE  ? 3
               : (lead >> 3) == 0x1E ? 4
                                     : 0;
  if (length == 0 || static_cast<std::size_t>(length) > text.size()) {
    text.remove_prefix(1);
    return kReplacement;
  }
  // The mask keeps the lead byte's payload. For C3 A9 the length is 2 and the mask 0x1F, leaving
  // 3; then 3 << 6 | 0x29 gives 0xE9.
  std::uint32_t cp = length == 1 ? lead : lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) {
      text.remove_prefix(1);
      return kReplacement;
    }
    cp = (cp << 6) | (byte(i) & 0x3F);
  }
  text.remove_prefix(static_cast<std::size_t>(length));
  return cp;
}

Font::~Font() {
  delete info_;
  if (texture_ != 0) glDeleteTextures(1, &texture_);
}

bool Font::load(const std::string& path) {
  std::vector<unsigned char> data;
  if (!readWholeFile(path, data)) return false;
  auto info = std::make_unique<Info>();
  const int offset = stbtt_GetFontOffsetForIndex(data.data(), 0);
  if (data.size() < 12 || offset < 0 || !stbtt_InitFont(&info->font, data.data(), offset)) {
    return false;
  }
  // Members change only after the new data has proved to be a font, so a failed load leaves the
  // earlier font in use.
  data_ = std::move(data);
  // stbtt keeps a pointer into the data; re-point it at the moved buffer.
  stbtt_InitFont(&info->font, data_.data(), offset);
  delete info_;
  info_ = info.release();
  return true;
}

void Font::clearTexture() {
  const std::vector<unsigned char> zero(static_cast<std::size_t>(kTextureSize) * kTextureSize, 0);
  // Must come before forgetTexture(), which drops the name without deleting it.
  if (texture_ != 0) glDeleteTextures(1, &texture_);
  forgetTexture();
  texture_ = createTexture(kTextureSize, kTextureSize, GL_ALPHA, zero.data());
}

void Font::forgetTexture() {
  texture_ = 0;
  shelfX_ = shelfY_ = shelfHeight_ = 0;
  glyphs_.clear();
}

float Font::ascent(int pixelSize) const {
  if (info_ == nullptr) return 0.0f;
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info_->font, &ascent, &descent, &gap);
  return static_cast<float>(ascent) * stbtt_ScaleForPixelHeight(&info_->font, pixelSize);
}

float Font::lineHeight(int pixelSize) const {
  if (info_ == nullptr) return static_cast<float>(pixelSize);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info_->font, &ascent, &descent, &gap);
  // The descent is negative below the baseline, so subtracting it adds. With ascent 1900, descent
  // -500 and gap 240, size 32 scales by 32 / 2400 and gives 35.2 pixels.
  return static_cast<float>(ascent - descent + gap) *
         stbtt_ScaleForPixelHeight(&info_->font, pixelSize);
}

float Font::lineWidth(std::string_view line, int pixelSize) {
  float width = 0.0f;
  while (!line.empty()) width += glyph(nextCodePoint(line), pixelSize).advance;
  return width;
}

// The reference, and the texture coordinates in it, hold until the texture is next cleared or
// forgotten; a later call for another glyph can do that.
const Glyph& Font::glyph(std::uint32_t codePoint, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 4, 256);
  // The clamped size fits in the low 16 bits, so code point and size never mix.
  const std::uint64_t key = (static_cast<std::uint64_t>(codePoint) << 16) | pixelSize;
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  if (texture_ == 0) clearTexture();
  Glyph g;
  if (info_ != nullptr) {
    const float scale = stbtt_ScaleForPixelHeight(&info_->font, pixelSize);
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&info_->font, static_cast<int>(codePoint), &advance, &bearing);
    g.advance = static_cast<float>(advance) * scale;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBox(&info_->font, static_cast<int>(codePoint), scale, scale, &x0, &y0,
                                &x1, &y1);
    g.width = x1 - x0;
    g.height = y1 - y0;
    g.offsetX = x0;
    g.offsetY = y0;
    // A glyph with no ink, such as a space, takes no room in the texture and keeps just its
    // advance.
    if (g.width > 0 && g.height > 0) {
      // At x 1010 a glyph 20 wide would need 1031 of 1024 pixels, so it opens a new shelf. The
      // extra pixel keeps neighbours apart.
      if (shelfX_ + g.width + 1 > kTextureSize) {
        shelfX_ = 0;
        shelfY_ += shelfHeight_ + 1;
        shelfHeight_ = 0;
      }
      if (shelfY_ + g.height + 1 > kTextureSize) {
        ++restarts_;
        // This empties the map and returns the shelf to the top left corner, where the current
        // glyph then goes. Glyphs handed out earlier no longer match the texture.
        clearTexture();
      }
      scratch_.assign(static_cast<std::size_t>(g.width) * g.height, 0);
      stbtt_MakeCodepointBitmap(&info_->font, scratch_.data(), g.width, g.height, g.width, scale,
                                scale, static_cast<int>(codePoint));
      glBindTexture(GL_TEXTURE_2D, texture_);
      // Rows are packed to the byte; GL's default alignment of 4 would misread widths that are not
      // multiples of 4.
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      glTexSubImage2D(GL_TEXTURE_2D, 0, shelfX_, shelfY_, g.width, g.height, GL_ALPHA,
                      GL_UNSIGNED_BYTE, scratch_.data());
      const float size = static_cast<float>(kTextureSize);
      g.u0 = static_cast<float>(shelfX_) / size;
      g.v0 = static_cast<float>(shelfY_) / size;
      g.u1 = static_cast<float>(shelfX_ + g.width) / size;
      g.v1 = static_cast<float>(shelfY_ + g.height) / size;
      shelfX_ += g.width + 1;
      shelfHeight_ = std::max(shelfHeight_, g.height);
    }
  } else {
    // With no font loaded, text still takes up space: 16 pixels a character at size 32.
    g.advance = static_cast<float>(pixelSize) / 2.0f;
  }
  return glyphs_.emplace(key, g).first->second;
}

}  // namespace platform::gl
