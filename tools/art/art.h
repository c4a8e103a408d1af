// Shared drawing helpers of the art generators: cairo canvases, the Japanese fonts, text
// layout, a seeded random stream and file output. Every generator is deterministic: the same
// sources give the same bytes.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace art {

struct Rgba {
  double r = 0, g = 0, b = 0, a = 1;
};
// 0xRRGGBB with an optional alpha.
Rgba hex(std::uint32_t rgb, double a = 1.0);
Rgba mix(Rgba x, Rgba y, double t);
Rgba shade(Rgba c, double f);  // f < 1 darkens, f > 1 lightens
void set(cairo_t* cr, Rgba c);

// One picture being drawn: an ARGB surface and its context.
class Canvas {
 public:
  Canvas(int w, int h);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  int w() const { return w_; }
  int h() const { return h_; }
  // Writes the picture as a PNG, making the folder when needed.
  void save(const std::filesystem::path& file) const;

 private:
  int w_, h_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

enum class Font {
  Gothic,     // IPA Gothic: plain text
  SansBold,   // Noto Sans CJK JP Bold: banners and buttons
  SerifBold,  // Noto Serif CJK JP Bold: tile signs, titles
};
// The cairo face of a font, loaded once with fixed rendering options.
cairo_font_face_t* face(Font f);
// Every font file the generators read (for the build's dependencies and the fonts folder).
std::vector<std::filesystem::path> fontFiles();

struct TextExtent {
  double w = 0, h = 0;  // ink size
  double x = 0, y = 0;  // ink offset from the pen position (y negative above the baseline)
  double advance = 0;
};
TextExtent measure(cairo_t* cr, Font f, double size, std::string_view utf8);
// Adds the text's outline to the path with its ink box centred on (cx, cy).
void textPath(cairo_t* cr, Font f, double size, std::string_view utf8, double cx, double cy);
// Fills the text centred on (cx, cy), with an optional outline of width `line` drawn under it.
void drawText(cairo_t* cr, Font f, double size, std::string_view utf8, double cx, double cy,
              Rgba fill, Rgba outline = {0, 0, 0, 0}, double line = 0);
// The largest size not above `size` at which the text's ink fits in w x h.
double fitSize(cairo_t* cr, Font f, double size, std::string_view utf8, double w, double h);

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r);
// A vertical gradient from `top` to `bottom` over y0..y1, set as the source.
void vGradient(cairo_t* cr, double y0, double y1, Rgba top, Rgba bottom);

// A small deterministic random stream (splitmix64).
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : s_(seed) {}
  std::uint64_t next();
  double uniform();                  // [0, 1)
  double range(double a, double b);  // [a, b)
  int pick(int n);                   // 0 .. n - 1

 private:
  std::uint64_t s_;
};

// Splits a UTF-8 string into its code points' byte sequences.
std::vector<std::string> utf8Chars(std::string_view s);
// Reads a tab-separated file: one row per non-empty line not starting with '#'.
std::vector<std::vector<std::string>> readTsv(const std::filesystem::path& file);
// Writes bytes to a file, making the folder when needed.
void writeFile(const std::filesystem::path& file, std::string_view bytes);
// Touches the stamp file a build step leaves behind.
void stamp(const std::filesystem::path& file);

// Runs a generator: checks its command line `OUT_DIR STAMP` followed by `sources` source files
// (any number when `sources` is negative),
// runs `body` with the output folder and the source paths, and writes the stamp when it
// succeeds. Returns the process exit code (2 for a wrong command line, 1 for a failure).
int runGenerator(
    int argc, char** argv, int sources, const char* usage,
    const std::function<void(const std::filesystem::path& out,
                             const std::vector<std::filesystem::path>& sources)>& body);

}  // namespace art
