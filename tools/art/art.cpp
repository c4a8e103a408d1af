/*
 * Draws pictures through cairo and stores them as PNG files, with the text, random number and file
 * helpers that generators need. A generator's main hands its work to runGenerator, whose body
 * draws on a Canvas context and calls save. Saving turns cairo's pixels into straight RGBA, tries
 * to reduce them to a palette and encodes the outcome. Failures are thrown as exceptions, which
 * runGenerator turns into an exit code. The font library and faces are opened on first use and
 * kept for the rest of the process.
 */
#include "art.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include <libimagequant.h>
#include <png.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace art {

// Scales each byte to 0..1: 0xff8000 gives r = 1, g = 128/255 (about 0.502) and b = 0.
Rgba hex(std::uint32_t rgb, double a) {
  return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, a};
}

// Alpha is blended like the colours. t is not clamped, so values outside 0..1 go past x or y.
Rgba mix(Rgba x, Rgba y, double t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
          x.a + (y.a - x.a) * t};
}

// Up to 1 the factor multiplies the colour; above 1 the excess is the share of white mixed in. A
// channel of 0.4 becomes 0.2 at f = 0.5 and 0.55 at f = 1.25, and from f = 2 the result is white.
// Alpha is kept.
Rgba shade(Rgba c, double f) {
  if (f <= 1) return {c.r * f, c.g * f, c.b * f, c.a};
  const double t = std::min(1.0, f - 1);
  return mix(c, Rgba{1, 1, 1, c.a}, t);
}

void set(cairo_t* cr, Rgba c) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

// The surface must be initialised before the context made from it, so the declaration order of
// surface_ and cr_ in the class matters.
Canvas::Canvas(int w, int h)
    : w_(w),
      h_(h),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)),
      cr_(cairo_create(surface_)) {
  // With hinting off, glyph shapes and metrics are not snapped to the pixel grid, so text scales
  // nearly linearly with its size. fitSize depends on that.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr_, options);
  cairo_font_options_destroy(options);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

namespace {

// Straight (not premultiplied) RGBA rows of a cairo ARGB32 surface.
std::vector<unsigned char> straightRgba(cairo_surface_t* surface, int w, int h) {
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  std::vector<unsigned char> out(static_cast<std::size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // An ARGB32 pixel is a native-endian 32-bit word with alpha in the top byte, so it is read
      // whole and split by shifts. Rows are found by stride, which may exceed w * 4.
      std::uint32_t px;
      std::memcpy(&px, data + y * stride + x * 4, 4);
      const unsigned a = px >> 24;
      unsigned char* o = &out[(static_cast<std::size_t>(y) * w + x) * 4];
      // Undoes the premultiplication with rounding: c = 64 at a = 128 gives (16320 + 64) / 128 =
      // 128. A fully transparent pixel becomes 0, which avoids a division by zero.
      auto un = [a](unsigned c) {
        return static_cast<unsigned char>(a ? (c * 255 + a / 2) / a : 0);
      };
      o[0] = un((px >> 16) & 0xff);
      o[1] = un((px >> 8) & 0xff);
      o[2] = un(px & 0xff);
      o[3] = static_cast<unsigned char>(a);
    }
  return out;
}

struct PngFile {
  FILE* f;
  png_structp png;
  png_infop info;
};

// Writes 8-bit rows that are packed without padding. Palette images pass one byte per pixel and a
// palette; RGBA images pass four bytes and leave both lists empty.
void writePng(const std::filesystem::path& file, int w, int h, int colourType,
              const std::vector<png_color>& palette, const std::vector<png_byte>& alpha,
              const std::vector<unsigned char>& pixels, int bytesPerPixel) {
  FILE* f = std::fopen(file.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write " + file.string());
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports an error by jumping back to this point, so the struct and the file are released
  // by hand before the C++ exception is thrown.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    throw std::runtime_error("cannot encode " + file.string());
  }
  png_init_io(png, f);
  png_set_compression_level(png, 9);
  png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, colourType,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // The palette has to be set before the transparency list, and both before png_write_info, which
  // writes them out.
  if (!palette.empty()) png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  if (!alpha.empty())
    png_set_tRNS(png, info, alpha.data(), static_cast<int>(alpha.size()), nullptr);
  png_write_info(png, info);
  for (int y = 0; y < h; ++y)
    png_write_row(png, pixels.data() + static_cast<std::size_t>(y) * w * bytesPerPixel);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
}

}  // namespace

// Pictures are stored with a palette of at most 256 colours (dithered) when that keeps them
// close to the drawing, which makes them several times smaller; otherwise as full RGBA.
void Canvas::save(const std::filesystem::path& file) const {
  std::filesystem::create_directories(file.parent_path());
  // Pending drawing has to reach the surface memory before its bytes are read directly.
  cairo_surface_flush(surface_);
  std::vector<unsigned char> rgba = straightRgba(surface_, w_, h_);
  liq_attr* attr = liq_attr_create();
  // 60 is the lowest acceptable quality: when the palette cannot reach it, quantising fails and
  // the full RGBA branch below is taken.
  liq_set_quality(attr, 60, 100);
  // The limit in force is 128 colours, so an index fits in one byte.
  liq_set_max_colors(attr, 128);
  liq_set_speed(attr, 10);
  // The image refers to the pixels in `rgba` without copying them, so that vector must stay alive
  // and unchanged until liq_image_destroy.
  liq_image* image = liq_image_create_rgba(attr, rgba.data(), w_, h_, 0);
  liq_result* result = nullptr;
  if (liq_image_quantize(image, attr, &result) == LIQ_OK) {
    liq_set_dithering_level(result, 0.3f);
    std::vector<unsigned char> indices(static_cast<std::size_t>(w_) * h_);
    liq_write_remapped_image(result, image, indices.data(), indices.size());
    // Read after the remapping, which can still refine the palette. The palette belongs to
    // `result`, so its entries are copied out before that is destroyed.
    const liq_palette* pal = liq_get_palette(result);
    std::vector<png_color> palette(pal->count);
    std::vector<png_byte> alpha(pal->count);
    // PNG treats palette entries beyond the alpha list as opaque, so trailing 255s are dropped
    // afterwards: 0, 128, 255, 255 is stored as 0, 128. An opaque palette ends with an empty list
    // and no transparency chunk.
    for (unsigned i = 0; i < pal->count; ++i) {
      palette[i] = {pal->entries[i].r, pal->entries[i].g, pal->entries[i].b};
      alpha[i] = pal->entries[i].a;
    }
    while (!alpha.empty() && alpha.back() == 255) alpha.pop_back();
    writePng(file, w_, h_, PNG_COLOR_TYPE_PALETTE, palette, alpha, indices, 1);
    liq_result_destroy(result);
  } else {
    writePng(file, w_, h_, PNG_COLOR_TYPE_RGB_ALPHA, {}, {}, rgba, 4);
  }
  liq_image_destroy(image);
  liq_attr_destroy(attr);
}

namespace {

struct FontFile {
  const char* path;
  int index;
};
// Indexed by the numeric value of Font, so the order here must match the enum.
constexpr std::array<FontFile, 3> kFonts{{
    {ART_FONT_GOTHIC, 0},
    {ART_FONT_SANS_BOLD, 0},
    {ART_FONT_SERIF_BOLD, 0},
}};

FT_Library library() {
  // Initialised by the first call only. If that throws, the static stays unset and the next call
  // tries again.
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) throw std::runtime_error("FreeType does not start");
    return l;
  }();
  return lib;
}

}  // namespace

// The cache keeps ownership of the returned face, so callers must not destroy it. The FreeType
// face is left open because the cairo face goes on using it.
cairo_font_face_t* face(Font f) {
  static std::array<cairo_font_face_t*, kFonts.size()> faces{};
  const auto i = static_cast<std::size_t>(f);
  if (!faces[i]) {
    FT_Face ft = nullptr;
    if (FT_New_Face(library(), kFonts[i].path, kFonts[i].index, &ft) != 0)
      throw std::runtime_error(std::string("cannot open font ") + kFonts[i].path);
    faces[i] = cairo_ft_font_face_create_for_ft_face(ft, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
  }
  return faces[i];
}

std::vector<std::filesystem::path> fontFiles() {
  std::vector<std::filesystem::path> out;
  for (const auto& f : kFonts) out.emplace_back(f.path);
  return out;
}

// The save and restore pair leaves the caller's font settings alone. The text is copied because
// cairo needs a terminating zero, which a string_view does not promise.
TextExtent measure(cairo_t* cr, Font f, double size, std::string_view utf8) {
  cairo_save(cr);
  cairo_set_font_face(cr, face(f));
  cairo_set_font_size(cr, size);
  const std::string s(utf8);
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  cairo_restore(cr);
  return {e.width, e.height, e.x_bearing, e.y_bearing, e.x_advance};
}

void textPath(cairo_t* cr, Font f, double size, std::string_view utf8, double cx, double cy) {
  const TextExtent e = measure(cr, f, size, utf8);
  cairo_save(cr);
  cairo_set_font_face(cr, face(f));
  cairo_set_font_size(cr, size);
  // Subtracting the bearing centres the ink, not the pen advance. With cx = 100, ink width 20 and
  // bearing 2 the pen starts at 88 and the ink covers 90 to 110. The path is not part of cairo's
  // saved state, so it survives the restore below.
  cairo_move_to(cr, cx - e.w / 2 - e.x, cy - e.h / 2 - e.y);
  const std::string s(utf8);
  cairo_text_path(cr, s.c_str());
  cairo_restore(cr);
}

void drawText(cairo_t* cr, Font f, double size, std::string_view utf8, double cx, double cy,
              Rgba fill, Rgba outline, double line) {
  cairo_save(cr);
  // Discards any path the caller had begun, which would otherwise be stroked and filled with the
  // text.
  cairo_new_path(cr);
  textPath(cr, f, size, utf8, cx, cy);
  if (line > 0 && outline.a > 0) {
    set(cr, outline);
    cairo_set_line_width(cr, line);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Keeps the path for the fill. The stroke is centred on the glyph edge and an opaque fill
    // covers its inner half, so about line / 2 remains visible outside.
    cairo_stroke_preserve(cr);
  }
  set(cr, fill);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Measures once and scales in proportion. Ink of 200 x 30 at size 40, to fit in 100 x 20, allows
// 20 by width and 26.7 by height, so 20 is returned. Text without ink keeps `size`.
double fitSize(cairo_t* cr, Font f, double size, std::string_view utf8, double w, double h) {
  const TextExtent e = measure(cr, f, size, utf8);
  double s = size;
  if (e.w > w && e.w > 0) s = std::min(s, size * w / e.w);
  if (e.h > h && e.h > 0) s = std::min(s, size * h / e.h);
  return s;
}

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Limits the radius to half the shorter side: a 100 x 20 box with r = 15 gets 10 and fully round
  // ends.
  r = std::min({r, w / 2, h / 2});
  // Without a new sub-path, cairo would draw a line from the current point to the first arc. The
  // arcs are joined by straight edges, and the caller fills or strokes the result.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

void vGradient(cairo_t* cr, double y0, double y1, Rgba top, Rgba bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr, p);
  // The context holds its own reference to the pattern, so this releases only the local one.
  cairo_pattern_destroy(p);
}

std::uint64_t Rng::next() {
  std::uint64_t z = (s_ += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

double Rng::uniform() {
  // Keeps the top 53 bits, which a double holds exactly, and divides by 2^53, so the largest
  // result is still below 1.
  return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
}
double Rng::range(double a, double b) {
  return a + (b - a) * uniform();
}
int Rng::pick(int n) {
  // A count of zero or less returns 0 without drawing from the stream, so later values do not
  // shift.
  return n <= 0 ? 0 : static_cast<int>(next() % static_cast<unsigned>(n));
}

std::vector<std::string> utf8Chars(std::string_view s) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length: 0xe3, which starts the kana, means three bytes. The input is
    // taken to be valid UTF-8; substr shortens a sequence cut off at the end.
    const std::size_t n = c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4;
    out.emplace_back(s.substr(i, n));
    i += n;
  }
  return out;
}

std::vector<std::vector<std::string>> readTsv(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::vector<std::vector<std::string>> rows;
  std::string line;
  while (std::getline(in, line)) {
    // Stripping the carriage return first lets a blank line from a CRLF file count as empty.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> row;
    std::size_t start = 0;
    for (;;) {
      const std::size_t tab = line.find('\t', start);
      // At the last field `tab` is npos and substr stops at the line's end. Empty fields are kept,
      // so "a", two tabs and "b" give three fields.
      row.push_back(line.substr(start, tab - start));
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

void writeFile(const std::filesystem::path& file, std::string_view bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

void stamp(const std::filesystem::path& file) {
  writeFile(file, "done\n");
}

int runGenerator(
    int argc, char** argv, int sources, const char* usage,
    const std::function<void(const std::filesystem::path& out,
                             const std::vector<std::filesystem::path>& sources)>& body) {
  // A fixed count includes the program name, output folder and stamp: two sources need argc = 5.
  if (sources >= 0 ? argc != 3 + sources : argc < 3) {
    std::fprintf(stderr, "usage: %s\n", usage);
    return 2;
  }
  try {
    body(argv[1], std::vector<std::filesystem::path>(argv + 3, argv + argc));
    // Reached only when the body did not throw, so a failed run writes no stamp.
    stamp(argv[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
    return 1;
  }
  return 0;
}

}  // namespace art
