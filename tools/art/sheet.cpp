// The contact sheet: one PNG with every tile face and back, every digit style, every portrait
// and a sample of the text pictures, for a person to review the art at a glance.
//   art_sheet ASSETS_DIR OUT_PNG
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "art.h"

using namespace art;
namespace fs = std::filesystem;

namespace {

// One titled block of the sheet. The order of the prefixes sets the order of the pictures: names
// that match the first prefix come before those that match only a later one.
struct Section {
  const char* title;
  std::vector<std::string> prefixes;  // sprite name prefixes, in order
  int cell;                           // cell size in pixels
  int limit;                          // most pictures shown (0: all)
};

// Natural order: tile_2 before tile_10.
bool natural(const std::string& a, const std::string& b) {
  // Walks both names together and compares a run of digits as one number. For tile_2 and tile_10
  // the first five characters match, then the runs give 2 and 10, so tile_2 comes first. std::stol
  // throws on a run too long for a long.
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (std::isdigit(static_cast<unsigned char>(a[i])) &&
        std::isdigit(static_cast<unsigned char>(b[j]))) {
      std::size_t ei = i, ej = j;
      while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei]))) ++ei;
      while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej]))) ++ej;
      const long x = std::stol(a.substr(i, ei - i)), y = std::stol(b.substr(j, ej - j));
      if (x != y) return x < y;
      i = ei;
      j = ej;
    } else {
      if (a[i] != b[j]) return a[i] < b[j];
      ++i;
      ++j;
    }
  }
  // One name ran out first, so the shorter remainder wins. Equal remainders give false, which
  // std::sort needs from a strict order.
  return a.size() - i < b.size() - j;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: art_sheet ASSETS_DIR OUT_PNG\n");
    return 2;
  }
  const fs::path sprites = fs::path(argv[1]) / "sprites";
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(sprites))
    if (e.path().extension() == ".png") names.push_back(e.path().stem().string());
  // The directory iterator promises no order, so the sort is what keeps the sheet the same from
  // run to run.
  std::sort(names.begin(), names.end(), natural);

  const std::vector<Section> sections = {
      {"tile faces (3D)", {"tile_"}, 64, 0},
      {"2D tiles", {"tile2d_", "tile_side_"}, 64, 0},
      {"digits", {"digit_"}, 40, 0},
      {"portraits", {"chara_", "series_", "silhouette"}, 110, 0},
      {"name plates", {"nameplate_"}, 150, 0},
      {"text pictures (sample)", {"text_"}, 150, 60},
      {"screens and buttons",
       {"button_", "panel_", "frame_", "icon_", "badge_", "title_", "back_", "place_", "crown",
        "firework", "plate_", "board_", "stick_"},
       110,
       0},
  };
  constexpr int kWidth = 1800, kPad = 6, kHeader = 30;
  // Lay out first to know the height.
  struct Item {
    std::string name;
    int x, y, cell;
  };
  std::vector<Item> items;
  std::vector<std::pair<std::string, int>> headers;
  // The top edge of the next thing to place. After the last section it is the height of the
  // canvas.
  int y = kPad;
  for (const Section& s : sections) {
    std::vector<std::string> chosen;
    for (const auto& p : s.prefixes)
      for (const auto& n : names)
        if (n.rfind(p, 0) == 0 && std::find(chosen.begin(), chosen.end(), n) == chosen.end()) {
          // A tile_side_ name also starts with tile_, so it is held back here and left to the 2D
          // section.
          if (p == "tile_" && (n.rfind("tile2d_", 0) == 0 || n.rfind("tile_side_", 0) == 0))
            continue;
          chosen.push_back(n);
        }
    if (s.limit > 0 && static_cast<int>(chosen.size()) > s.limit) chosen.resize(s.limit);
    // A section without pictures takes no header and no height.
    if (chosen.empty()) continue;
    headers.emplace_back(s.title, y);
    y += kHeader;
    int x = kPad;
    for (const auto& n : chosen) {
      // With 64 pixel cells the step is 70, so a row holds 25: the next cell would end at 1820,
      // past 1800.
      if (x + s.cell > kWidth) {
        x = kPad;
        y += s.cell + kPad;
      }
      items.push_back({n, x, y, s.cell});
      x += s.cell + kPad;
    }
    // The wrap above adds only the height of finished rows, so the last row is added here.
    y += s.cell + kPad * 3;
  }
  Canvas sheet(kWidth, y);
  cairo_t* cr = sheet.cr();
  set(cr, hex(0x3a4a3f));
  cairo_paint(cr);
  for (const auto& [title, hy] : headers) {
    cairo_save(cr);
    cairo_set_font_face(cr, face(Font::Gothic));
    cairo_set_font_size(cr, 20);
    set(cr, hex(0xffffff));
    cairo_move_to(cr, kPad, hy + 22);
    cairo_show_text(cr, title.c_str());
    cairo_restore(cr);
  }
  for (const Item& it : items) {
    cairo_surface_t* img =
        cairo_image_surface_create_from_png((sprites / (it.name + ".png")).c_str());
    // A PNG that can't be read gives an error surface of size 0, so its place stays bare and the
    // run goes on.
    const int w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
    if (w > 0 && h > 0) {
      // Shrinks to fit but doesn't enlarge. A 128 x 64 picture in a 64 cell gets 0.5 and becomes
      // 64 x 32, set 16 pixels down.
      const double s = std::min(1.0, std::min(double(it.cell) / w, double(it.cell) / h));
      cairo_save(cr);
      cairo_rectangle(cr, it.x, it.y, it.cell, it.cell);
      set(cr, hex(0x2c372f));
      cairo_fill(cr);
      // The move comes before the scale, so the offset counts in sheet pixels.
      cairo_translate(cr, it.x + (it.cell - w * s) / 2, it.y + (it.cell - h * s) / 2);
      cairo_scale(cr, s, s);
      cairo_set_source_surface(cr, img, 0, 0);
      cairo_paint(cr);
      cairo_restore(cr);
    }
    cairo_surface_destroy(img);
  }
  sheet.save(argv[2]);
  return 0;
}
