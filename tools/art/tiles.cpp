// Tile pictures: the 37 faces (by display code) for the 3D tiles, the upright and sideways 2D
// tiles, and the backs of both designs.
//   art_tiles OUT_DIR STAMP
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "art.h"
#include "tile_faces.h"

using namespace art;

namespace {

// 3D face texture and the 2D tile picture sizes, in pixels.
constexpr int kFaceW = 120, kFaceH = 140;
constexpr int kTileW = 96, kTileH = 132, kTileEdge = 14;

const Rgba kIvory = hex(0xf7f2e2);

struct Design {
  const char* name;
  Rgba colour;
};
const Design kDesigns[] = {{"yellow", hex(0xe8a317)}, {"blue", hex(0x1f5fb4)}};

void saveFace(const std::filesystem::path& out, int code) {
  Canvas c(kFaceW, kFaceH);
  cairo_t* cr = c.cr();
  vGradient(cr, 0, kFaceH, shade(kIvory, 1.05), shade(kIvory, 0.96));
  cairo_paint(cr);
  // a soft bevel round the edge: on a tile it shades the rounded rim, on its own (the 2D
  // rows show this picture too) it reads as the tile's edge
  for (int i = 0; i < 5; ++i) {
    cairo_rectangle(cr, i + 0.5, i + 0.5, kFaceW - 2 * i - 1, kFaceH - 2 * i - 1);
    set(cr, Rgba{0.42, 0.36, 0.26, 0.30 - i * 0.055});
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  drawTileFace(cr, code, 8, 8, kFaceW - 16, kFaceH - 16);
  c.save(out / ("tile_" + std::to_string(code) + ".png"));
}

// The upright 2D tile: the face seen from the front, with the tile's lower edge below it.
void drawUpright(cairo_t* cr, int code, const Design* back) {
  const double faceH = kTileH - kTileEdge;
  // lower edge (the tile's thickness seen from slightly above)
  roundRect(cr, 1, 8, kTileW - 2, kTileH - 9, 9);
  set(cr, back ? shade(back->colour, 0.72) : hex(0xcfc6ad));
  cairo_fill(cr);
  roundRect(cr, 1, 1, kTileW - 2, faceH, 9);
  if (back) {
    vGradient(cr, 0, faceH, shade(back->colour, 1.18), back->colour);
  } else {
    vGradient(cr, 0, faceH, shade(kIvory, 1.06), shade(kIvory, 0.95));
  }
  cairo_fill_preserve(cr);
  set(cr, hex(0x6b6350, 0.8));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  if (back) {
    // a raised inner panel so a face-down tile reads as a back at once
    roundRect(cr, 10, 10, kTileW - 20, faceH - 18, 6);
    set(cr, shade(back->colour, 1.3));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  } else {
    drawTileFace(cr, code, 7, 6, kTileW - 14, faceH - 10);
  }
}

void saveUpright(const std::filesystem::path& file, int code, const Design* back) {
  Canvas c(kTileW, kTileH);
  drawUpright(c.cr(), code, back);
  c.save(file);
}

// Sideways: the upright picture turned a quarter to the left (its top points left).
void saveSideways(const std::filesystem::path& file, int code, const Design* back) {
  Canvas c(kTileH, kTileW);
  cairo_t* cr = c.cr();
  cairo_translate(cr, 0, kTileW);
  cairo_rotate(cr, -M_PI / 2);
  drawUpright(cr, code, back);
  c.save(file);
}

void saveBack3d(const std::filesystem::path& file, const Design& d) {
  Canvas c(kFaceW, kFaceH);
  cairo_t* cr = c.cr();
  vGradient(cr, 0, kFaceH, shade(d.colour, 1.12), shade(d.colour, 0.9));
  cairo_paint(cr);
  roundRect(cr, 12, 12, kFaceW - 24, kFaceH - 24, 8);
  set(cr, shade(d.colour, 1.3));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  c.save(file);
}

}  // namespace

int main(int argc, char** argv) {
  return runGenerator(argc, argv, 0, "art_tiles OUT_DIR STAMP", [](const auto& out, const auto&) {
    const std::filesystem::path sprites = out / "sprites";
    for (int code = 1; code <= 37; ++code) {
      saveFace(sprites, code);
      const std::string n = std::to_string(code);
      saveUpright(sprites / ("tile2d_" + n + ".png"), code, nullptr);
      saveSideways(sprites / ("tile_side_" + n + ".png"), code, nullptr);
    }
    for (const Design& d : kDesigns) {
      const std::string n = d.name;
      saveBack3d(sprites / ("tile_back_" + n + ".png"), d);
      saveUpright(sprites / ("tile2d_back_" + n + ".png"), 0, &d);
      saveSideways(sprites / ("tile_side_back_" + n + ".png"), 0, &d);
    }
  });
}
