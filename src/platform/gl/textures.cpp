/*
 * Turns bitmaps into OpenGL textures and remembers by name where each sprite landed. Lookups
 * through get and add go to regions_ first; on a miss the bitmap goes to pack, which has place
 * upload it and then measures its opaque part. With the atlas on, small sprites fill the last page
 * in shelves, left to right and then down. release and forget empty this state but keep the
 * bitmaps given by add, so later lookups can rebuild those sprites. Making and deleting textures
 * needs a current GL context.
 */
#include "platform/gl/textures.h"

#include <algorithm>

namespace platform::gl {

// The new texture is still bound on return; place relies on that when it changes the wrapping and
// builds mipmaps.
GLuint createTexture(int width, int height, GLenum format, const void* pixels) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  // GL's default minifying filter expects mipmaps, and with only level 0 uploaded the texture
  // would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Rows are tightly packed. At GL's default alignment of 4, a 3-pixel row of one-byte pixels
  // would be read as 4 bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
  return id;
}

namespace {

GLuint makeTexture(int width, int height, const unsigned char* rgba) {
  return createTexture(width, height, GL_RGBA, rgba);
}

// The bitmap with a one-pixel border that repeats its edge, so that filtering at a packed
// sprite's edge never picks up its neighbour.
std::vector<unsigned char> withBorder(const Bitmap& b) {
  const int w = b.width + 2;
  const int h = b.height + 2;
  std::vector<unsigned char> out(static_cast<std::size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    // Clamping repeats the edge: for a picture 4 pixels high, y runs 0 to 5 and sy is 0, 0, 1, 2,
    // 3, 3.
    const int sy = std::clamp(y - 1, 0, b.height - 1);
    for (int x = 0; x < w; ++x) {
      const int sx = std::clamp(x - 1, 0, b.width - 1);
      std::copy_n(&b.rgba[(static_cast<std::size_t>(sy) * b.width + sx) * 4], 4,
                  &out[(static_cast<std::size_t>(y) * w + x) * 4]);
    }
  }
  return out;
}

// How many pixels to cut from each side of the picture so that what is left, and the pixels a
// linear filter reads next to it, are all opaque; -1 when no such rectangle is left.
int opaqueInset(const Bitmap& b) {
  const auto solid = [&b](int x, int y) {
    return b.rgba[(static_cast<std::size_t>(y) * b.width + x) * 4 + 3] == 255;
  };
  // Rings of pixels from the middle outwards, while each is opaque all round.
  const int rings = (std::min(b.width, b.height) + 1) / 2;
  // inset counts the outer rings not yet shown to be opaque. The innermost ring is at most two
  // pixels thick, so it has no unchecked middle.
  int inset = rings;
  while (inset > 0) {
    const int ring = inset - 1;
    const int x1 = b.width - 1 - ring;
    const int y1 = b.height - 1 - ring;
    bool opaque = true;
    for (int x = ring; x <= x1 && opaque; ++x) opaque = solid(x, ring) && solid(x, y1);
    for (int y = ring; y <= y1 && opaque; ++y) opaque = solid(ring, y) && solid(x1, y);
    if (!opaque) break;
    --inset;
  }
  if (inset == 0) return 0;
  // One pixel more inside the ring that lets something through, for the filter's reach.
  ++inset;
  // A 10 x 10 picture with only its corner pixels clear stops at inset 1, which becomes 2, and 4 <
  // 10 leaves a 6 x 6 middle. A 4 x 4 one gives 4 < 4, so -1.
  return 2 * inset < std::min(b.width, b.height) ? inset : -1;
}

}  // namespace

void TextureCache::setFolder(std::string folder) {
  folder_ = std::move(folder);
  loader_ = [this](const std::string& name, Bitmap& out) {
    // The folder is read at each call, so the lambda needs the cache to stay at its address; its
    // deleted copy operations see to that.
    return !folder_.empty() && loadPicture(folder_ + "/" + name + ".png", out);
  };
}

TextureCache::Page& TextureCache::newPage() {
  Page page;
  page.texture = makeTexture(kPageSize, kPageSize, nullptr);
  // Growing the vector may move the pages, so a Page pointer taken before this call must not be
  // used after it.
  pages_.push_back(page);
  return pages_.back();
}

TextureRegion TextureCache::pack(const Bitmap& bitmap) {
  TextureRegion region = place(bitmap);
  region.opaqueInset = opaqueInset(bitmap);
  region.opaque = region.opaqueInset == 0;
  return region;
}

TextureRegion TextureCache::place(const Bitmap& bitmap) {
  const int w = bitmap.width + 2;
  const int h = bitmap.height + 2;
  if (!atlas_ || bitmap.width > kMaxPacked || bitmap.height > kMaxPacked) {
    const GLuint id = makeTexture(bitmap.width, bitmap.height, bitmap.rgba.data());
    ownTextures_.push_back(id);
    const auto powerOfTwo = [](int n) { return (n & (n - 1)) == 0; };
    // n & (n - 1) clears the lowest set bit: 8 & 7 is 0, but 6 & 5 is 4.
    if (!atlas_ && powerOfTwo(bitmap.width) && powerOfTwo(bitmap.height)) {
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
      glGenerateMipmap(GL_TEXTURE_2D);
    }
    return TextureRegion{id, 0.0f, 0.0f, 1.0f, 1.0f, bitmap.width, bitmap.height};
  }
  // Only the last page is filled; room left on earlier ones stays unused.
  Page* page = pages_.empty() ? &newPage() : &pages_.back();
  // A 512-pixel sprite takes 514 with its border, so three reach 1542 and a fourth would end at
  // 2056, past 2048: it starts a new shelf below the tallest sprite of this one.
  if (page->shelfX + w > kPageSize) {
    page->shelfX = 0;
    page->shelfY += page->shelfHeight;
    page->shelfHeight = 0;
  }
  if (page->shelfY + h > kPageSize) page = &newPage();
  const int x = page->shelfX;
  const int y = page->shelfY;
  page->shelfX += w;
  page->shelfHeight = std::max(page->shelfHeight, h);
  const std::vector<unsigned char> padded = withBorder(bitmap);
  glBindTexture(GL_TEXTURE_2D, page->texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, padded.data());
  const float size = static_cast<float>(kPageSize);
  // The coordinates leave the border out: a 4-pixel-wide sprite at x = 0 spans 1/2048 to 5/2048.
  return TextureRegion{page->texture,
                       static_cast<float>(x + 1) / size,
                       static_cast<float>(y + 1) / size,
                       static_cast<float>(x + 1 + bitmap.width) / size,
                       static_cast<float>(y + 1 + bitmap.height) / size,
                       bitmap.width,
                       bitmap.height};
}

const TextureRegion& TextureCache::white() {
  if (!haveWhite_) {
    // 4 x 4 pixels of 4 bytes each make the 64 bytes.
    Bitmap plain{4, 4, std::vector<unsigned char>(64, 255)};
    white_ = pack(plain);
    haveWhite_ = true;
  }
  return white_;
}

const TextureRegion& TextureCache::add(const std::string& name, const Bitmap& bitmap) {
  const auto found = regions_.find(name);
  // A name already resolved stays as it is, even if get resolved it to white.
  if (found != regions_.end()) return found->second;
  if (bitmap.empty()) return regions_.emplace(name, white()).first->second;
  added_.try_emplace(name, bitmap);
  return regions_.emplace(name, pack(bitmap)).first->second;
}

const TextureRegion& TextureCache::get(const std::string& name) {
  if (name.empty()) return white();
  const auto found = regions_.find(name);
  if (found != regions_.end()) return found->second;
  if (const auto source = added_.find(name); source != added_.end()) {
    // References to unordered_map elements survive later insertions, so the returned region stays
    // valid until release or forget clears the map.
    return regions_.emplace(name, pack(source->second)).first->second;
  }
  // A picture read through the loader is not kept: the loader reads it again when the
  // textures have to be made again.
  Bitmap bitmap;
  if (!loader_ || !loader_(name, bitmap) || bitmap.empty()) {
    // The white region is stored under the name too, so the loader is not asked again and the name
    // is listed once until the next release or forget.
    missing_.push_back(name);
    return regions_.emplace(name, white()).first->second;
  }
  return regions_.emplace(name, pack(bitmap)).first->second;
}

std::size_t TextureCache::keptSourceBytes() const {
  std::size_t bytes = 0;
  for (const auto& [name, bitmap] : added_) bytes += bitmap.rgba.size();
  return bytes;
}

void TextureCache::release() {
  for (const Page& page : pages_) glDeleteTextures(1, &page.texture);
  if (!ownTextures_.empty()) {
    glDeleteTextures(static_cast<GLsizei>(ownTextures_.size()), ownTextures_.data());
  }
  // This must come last, since the loops above need the texture names it drops.
  forget();
}

void TextureCache::forget() {
  pages_.clear();
  ownTextures_.clear();
  regions_.clear();
  missing_.clear();
  // white_ keeps its old values, so this flag is what makes white() pack a new one.
  haveWhite_ = false;
}

}  // namespace platform::gl
