#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/gl/bitmap.h"
#include "platform/gl/gl_api.h"

namespace platform::gl {

// A new texture (linear filtering, clamped edges) holding `pixels`, or undefined pixels when null.
GLuint createTexture(int width, int height, GLenum format, const void* pixels);

// Where a sprite lies: its texture and its corner coordinates inside it.
struct TextureRegion {
  GLuint texture = 0;
  float u0 = 0.0f;
  float v0 = 0.0f;
  float u1 = 1.0f;
  float v1 = 1.0f;
  int width = 0;
  int height = 0;
  bool opaque = true;  // no pixel of the picture lets anything show through
  // Pixels cut from each side leave an inner rectangle through which nothing shows, filtering
  // included (a picture with rounded corners has one); -1 when there is none.
  int opaqueInset = 0;
};

// The sprites by name, each loaded once on first use and kept on the GPU; the pixels read
// through the loader are not kept beside them (only those given by `add` are). Small sprites share
// atlas pages (so a run of them is one draw call); large ones get a texture of their own. A name
// with no picture draws as plain white (tinted by its colour), as does the empty name.
class TextureCache {
 public:
  static constexpr int kPageSize = 2048;
  static constexpr int kMaxPacked = 512;

  using Loader = std::function<bool(const std::string& name, Bitmap& out)>;

  // `atlas`: small sprites share pages (the canvas's pictures). Without it every picture gets
  // its own texture, repeating and mipmapped when its sides are powers of two (3D materials,
  // whose coordinates may run past 0..1).
  explicit TextureCache(bool atlas = true) : atlas_(atlas) {}
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;
  ~TextureCache() { release(); }

  // Where pictures come from; the default reads `<folder>/<name>.png`.
  void setFolder(std::string folder);
  void setLoader(Loader loader) { loader_ = std::move(loader); }

  const TextureRegion& get(const std::string& name);
  const TextureRegion& white();
  // Adds (or replaces nothing: a name is loaded once) a sprite from a bitmap, which the cache
  // keeps as the sprite's source.
  const TextureRegion& add(const std::string& name, const Bitmap& bitmap);

  std::size_t pageCount() const { return pages_.size(); }
  std::size_t spriteCount() const { return regions_.size(); }
  // The bytes of pixels the cache keeps to make sprites again from (those given by `add`).
  std::size_t keptSourceBytes() const;
  // Names that were asked for but had no picture.
  const std::vector<std::string>& missing() const { return missing_; }
  // Deletes every texture; sprites asked for again are made again from their sources.
  void release();
  // The GL context and its textures are gone: their names are dropped without being deleted,
  // and sprites asked for again are made again from their sources.
  void forget();

 private:
  struct Page {
    GLuint texture = 0;
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
  };
  TextureRegion pack(const Bitmap& bitmap);
  // Puts the picture on a page (or a texture of its own) and returns where.
  TextureRegion place(const Bitmap& bitmap);
  Page& newPage();

  std::string folder_;
  Loader loader_;
  std::unordered_map<std::string, TextureRegion> regions_;
  std::vector<Page> pages_;
  std::vector<GLuint> ownTextures_;
  std::vector<std::string> missing_;
  std::unordered_map<std::string, Bitmap> added_;  // the sources of the sprites given by add
  TextureRegion white_;
  bool haveWhite_ = false;
  bool atlas_ = true;
};

}  // namespace platform::gl
