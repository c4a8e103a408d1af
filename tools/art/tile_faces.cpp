/*
 * Draws the face of a tile into a box that the caller gives on a cairo context. drawTileFace
 * splits the tile code into suit and number, then sends circles and bamboo to their own layout
 * code and writes the other faces as characters, except for one that is a plain frame. Positions
 * and sizes are shares of the box, so a face keeps its layout at any size. Shapes are painted from
 * back to front, and their order matters. The inner helpers change colour and line width freely,
 * because drawTileFace saves the context first and restores it at the end.
 */
#include "tile_faces.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art.h"

namespace art {
namespace {

const Rgba kInk = hex(0x17224a);
const Rgba kRed = hex(0xc0151f);
const Rgba kGreen = hex(0x11703a);
const Rgba kBlue = hex(0x1b4fa0);

const char* const kNumerals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
// Indexed by code - 31. The entry at 4 keeps the later ones in place, though that face is drawn as
// a frame.
const char* const kHonours[] = {"東", "南", "西", "北", "白", "發", "中"};

struct Pip {
  // Not final positions: drawCircles stretches them so that 0.15 to 0.85 across and 0.1 to 0.9
  // down fill the box.
  double x, y;  // centre in the unit box
  Rgba c;
};

// One circle: a coloured ring, a pale ring and a coloured centre, like a coin seen from above.
void circlePip(cairo_t* cr, double cx, double cy, double r, Rgba c) {
  // Four full discs, each smaller than the last, make the rings by covering one another, so their
  // order can't change. Each fill clears the path before the next arc.
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  set(cr, c);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, r * 0.72, 0, 2 * M_PI);
  set(cr, hex(0xf7f2e2));
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, r * 0.5, 0, 2 * M_PI);
  set(cr, c);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, r * 0.18, 0, 2 * M_PI);
  set(cr, hex(0xf7f2e2));
  cairo_fill(cr);
}

// One bamboo stick: a rounded rod with three nodes, turned by `angle` radians.
void bambooStick(cairo_t* cr, double cx, double cy, double len, double wid, Rgba c,
                 double angle = 0) {
  cairo_save(cr);
  // The origin moves to the middle of the stick before the turn, so a leaning stick stays centred
  // on its place.
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  roundRect(cr, -wid / 2, -len / 2, wid, len, wid / 2);
  set(cr, c);
  cairo_fill(cr);
  // highlight along the rod
  cairo_rectangle(cr, -wid * 0.12, -len / 2 + wid * 0.4, wid * 0.18, len - wid * 0.8);
  set(cr, Rgba{1, 1, 1, 0.35});
  cairo_fill(cr);
  set(cr, shade(c, 0.55));
  // At least 1 unit wide, so the nodes don't fade away on small tiles.
  cairo_set_line_width(cr, std::max(1.0, wid * 0.16));
  for (double t : {-0.5, 0.0, 0.5}) {
    // Keeps the outer nodes off the round ends. A stick 40 long and 8 wide has them at -9, 0 and
    // 9.
    const double yy = t * (len / 2 - wid * 0.25);
    cairo_move_to(cr, -wid / 2 - wid * 0.08, yy);
    cairo_line_to(cr, wid / 2 + wid * 0.08, yy);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// Gives the pips for 2 to 9; other numbers give an empty list, and the 1 is drawn by drawCircles
// itself. With red set, every pip turns red, whatever its usual colour.
std::vector<Pip> circleLayout(int n, bool red) {
  const Rgba B = red ? kRed : kBlue, G = red ? kRed : kGreen, R = kRed;
  switch (n) {
    case 2:
      return {{0.5, 0.26, B}, {0.5, 0.74, G}};
    case 3:
      return {{0.2, 0.17, B}, {0.5, 0.5, R}, {0.8, 0.83, G}};
    case 4:
      return {{0.27, 0.27, B}, {0.73, 0.27, G}, {0.27, 0.73, G}, {0.73, 0.73, B}};
    case 5:
      return {{0.22, 0.2, B}, {0.78, 0.2, G}, {0.5, 0.5, R}, {0.22, 0.8, G}, {0.78, 0.8, B}};
    case 6:
      return {{0.27, 0.15, G}, {0.73, 0.15, G}, {0.27, 0.54, R},
              {0.73, 0.54, R}, {0.27, 0.85, R}, {0.73, 0.85, R}};
    case 7:
      return {{0.2, 0.1, G},  {0.5, 0.22, G},  {0.8, 0.34, G}, {0.27, 0.6, R},
              {0.73, 0.6, R}, {0.27, 0.87, R}, {0.73, 0.87, R}};
    case 8: {
      std::vector<Pip> p;
      for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 2; ++col) p.push_back({0.28 + 0.44 * col, 0.12 + 0.253 * row, B});
      return p;
    }
    case 9: {
      std::vector<Pip> p;
      const Rgba rows[] = {B, R, G};
      for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
          p.push_back({0.17 + 0.33 * col, 0.16 + 0.34 * row, red ? kRed : rows[row]});
      return p;
    }
    default:
      return {};
  }
}

void drawCircles(cairo_t* cr, int n, bool red, double x, double y, double w, double h) {
  if (n == 1) {
    // the one of circles: a large ornate coin
    const double cx = x + w / 2, cy = y + h / 2, r = std::min(w, h) * 0.47;
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    set(cr, kGreen);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r * 0.86, 0, 2 * M_PI);
    set(cr, hex(0xf7f2e2));
    cairo_fill(cr);
    // Sixteen beads, 22.5 degrees apart. They reach from 0.63 to 0.81 of the radius, which leaves
    // them clear of both the rim at 0.86 and the centre at 0.58.
    for (int i = 0; i < 16; ++i) {
      const double a = i * M_PI / 8;
      cairo_arc(cr, cx + std::cos(a) * r * 0.72, cy + std::sin(a) * r * 0.72, r * 0.09, 0,
                2 * M_PI);
      set(cr, i % 2 ? kBlue : kGreen);
      cairo_fill(cr);
    }
    circlePip(cr, cx, cy, r * 0.58, kRed);
    return;
  }
  const auto pips = circleLayout(n, red);
  // The radius shrinks as the pips get more crowded, though nine, in its even grid, has room for
  // slightly larger ones than six to eight.
  const double r = std::min(w, h) * (n <= 2 ? 0.25 : n <= 5 ? 0.2 : n == 9 ? 0.155 : 0.145);
  // fit the layout to the box with room for the pip radius
  for (const Pip& p : pips) {
    // In a box 100 wide with r = 20, a pip at 0.22 lands at 20 + 60 * 0.1 = 26 from the left edge.
    const double px = x + r + (w - 2 * r) * (p.x - 0.15) / 0.7;
    const double py = y + r + (h - 2 * r) * (p.y - 0.1) / 0.8;
    // Holds the whole pip inside the box, even if a layout goes beyond the expected range. As r is
    // at most a quarter of the shorter side, the lower bound stays below the upper.
    circlePip(cr, std::clamp(px, x + r, x + w - r), std::clamp(py, y + r, y + h - r), r, p.c);
  }
}

}  // namespace

// The one of bamboo: a bird standing on a stalk, wings and fan tail spread.
void drawBird(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // From here on the bird is drawn in a space of 100 x 120 units. Width and height scale
  // separately, so a box of another shape stretches it, line widths included.
  cairo_scale(cr, w / 100.0, h / 120.0);
  // tail feathers fanning out behind
  const Rgba tail[] = {kGreen, kBlue, kRed, kBlue, kGreen};
  for (int i = 0; i < 5; ++i) {
    // The angles run from -2.25 to -0.97 radians, which point upwards because y grows downwards.
    const double a = -2.25 + i * 0.32;
    cairo_save(cr);
    cairo_translate(cr, 56, 72);
    cairo_rotate(cr, a);
    cairo_scale(cr, 1, 0.32);
    // The ellipse is 60 long and starts at the pivot, so all five feathers grow from one point.
    cairo_arc(cr, 30, 0, 30, 0, 2 * M_PI);
    // Only the transform goes back; the path keeps its turned and flattened shape for the fill.
    cairo_restore(cr);
    set(cr, tail[i]);
    cairo_fill(cr);
  }
  // legs
  set(cr, kRed);
  cairo_set_line_width(cr, 4);
  cairo_move_to(cr, 46, 88);
  cairo_line_to(cr, 40, 112);
  cairo_move_to(cr, 58, 88);
  cairo_line_to(cr, 62, 112);
  cairo_stroke(cr);
  cairo_move_to(cr, 28, 114);
  cairo_line_to(cr, 74, 114);
  cairo_set_line_width(cr, 5);
  set(cr, kGreen);
  cairo_stroke(cr);
  // body
  cairo_save(cr);
  cairo_translate(cr, 50, 72);
  cairo_rotate(cr, -0.5);
  cairo_scale(cr, 1, 0.62);
  cairo_arc(cr, 0, 0, 24, 0, 2 * M_PI);
  cairo_restore(cr);
  set(cr, kGreen);
  cairo_fill(cr);
  // wing
  cairo_move_to(cr, 38, 66);
  cairo_curve_to(cr, 52, 50, 74, 58, 70, 80);
  cairo_curve_to(cr, 60, 78, 48, 76, 38, 66);
  set(cr, kBlue);
  cairo_fill(cr);
  // neck and head
  cairo_move_to(cr, 34, 66);
  cairo_curve_to(cr, 24, 54, 26, 38, 32, 30);
  cairo_line_to(cr, 40, 34);
  cairo_curve_to(cr, 36, 44, 38, 54, 46, 62);
  cairo_close_path(cr);
  set(cr, kGreen);
  cairo_fill(cr);
  cairo_arc(cr, 34, 28, 9, 0, 2 * M_PI);
  set(cr, kRed);
  cairo_fill(cr);
  // crest
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, 33, 20);
    cairo_line_to(cr, 28 + i * 6, 8);
    set(cr, kRed);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // The stroke has emptied the path, so the tip is a separate dot, filled in the red still set.
    cairo_arc(cr, 28 + i * 6, 8, 2.6, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  // beak and eye
  cairo_move_to(cr, 25, 26);
  cairo_line_to(cr, 14, 31);
  cairo_line_to(cr, 26, 32);
  cairo_close_path(cr);
  set(cr, hex(0xd9a21b));
  cairo_fill(cr);
  cairo_arc(cr, 33, 26, 2.6, 0, 2 * M_PI);
  set(cr, hex(0xffffff));
  cairo_fill(cr);
  cairo_arc(cr, 33, 26, 1.3, 0, 2 * M_PI);
  set(cr, kInk);
  cairo_fill(cr);
  cairo_restore(cr);
}

namespace {

void drawBamboo(cairo_t* cr, int n, bool red, double x, double y, double w, double h) {
  if (n == 1) {
    drawBird(cr, x, y, w, h);
    return;
  }
  const Rgba G = red ? kRed : kGreen;
  // Sticks in two rows can be 0.4 of the height: at 0.27 and 0.73 they end at 0.47 and start again
  // at 0.53. Three rows, and the five, need the shorter 0.28.
  const double L = h * (n <= 3 ? 0.4 : n <= 6 && n != 5 ? 0.4 : 0.28);
  const double W = w * 0.13;
  // Places a stick by its centre, given as shares of the box.
  auto at = [&](double fx, double fy, Rgba c, double angle = 0) {
    bambooStick(cr, x + w * fx, y + h * fy, n >= 7 || n == 5 ? h * 0.28 : L, W, c, angle);
  };
  switch (n) {
    case 2:
      at(0.5, 0.27, G);
      at(0.5, 0.73, G);
      break;
    case 3:
      at(0.5, 0.27, G);
      at(0.28, 0.73, G);
      at(0.72, 0.73, G);
      break;
    case 4:
      at(0.28, 0.27, G);
      at(0.72, 0.27, G);
      at(0.28, 0.73, G);
      at(0.72, 0.73, G);
      break;
    case 5:
      at(0.2, 0.2, G);
      at(0.8, 0.2, G);
      // Red on the plain five too; the red five differs in its four outer sticks.
      at(0.5, 0.5, kRed);
      at(0.2, 0.8, G);
      at(0.8, 0.8, G);
      break;
    case 6:
      for (double fx : {0.18, 0.5, 0.82}) {
        at(fx, 0.27, G);
        at(fx, 0.73, G);
      }
      break;
    case 7:
      at(0.5, 0.16, kRed);
      for (double fx : {0.18, 0.5, 0.82}) {
        at(fx, 0.5, G);
        at(fx, 0.84, G);
      }
      break;
    case 8:
      // two rows of four: the outer rods upright, the inner pair leaning into a peak
      at(0.12, 0.25, G);
      at(0.88, 0.25, G);
      at(0.37, 0.25, G, 0.42);
      at(0.63, 0.25, G, -0.42);
      at(0.12, 0.75, G);
      at(0.88, 0.75, G);
      // The lower pair leans the other way, so its feet meet and the two rows mirror each other.
      at(0.37, 0.75, G, -0.42);
      at(0.63, 0.75, G, 0.42);
      break;
    case 9:
      for (double fy : {0.16, 0.5, 0.84})
        for (double fx : {0.18, 0.5, 0.82}) at(fx, fy, red ? kRed : fx == 0.5 ? kRed : G);
      break;
    default:
      break;
  }
}

}  // namespace

// Codes 1 to 9, 11 to 19 and 21 to 29 are the three suits, 10, 20 and 30 their red fives, and 31
// to 37 the honours. The code must lie in that range, as the lookups don't check it.
void drawTileFace(cairo_t* cr, int code, double x, double y, double w, double h) {
  cairo_save(cr);
  const bool red = code == 10 || code == 20 || code == 30;
  const int suit = code <= 10 ? 0 : code <= 20 ? 1 : code <= 30 ? 2 : 3;
  // Code 23 gives suit 2 and number 3. Code 20 is a red five, so it gives suit 1 and number 5
  // rather than 10.
  const int n = red ? 5 : code - suit * 10;
  if (suit == 0) {
    // the numeral large on top, the character sign below it
    const char* numeral = kNumerals[n - 1];
    // The height limits keep the two characters apart: 0.4 around 0.25 ends at 0.45, and 0.46
    // around 0.74 begins at 0.51.
    const double ns = fitSize(cr, Font::SerifBold, w * 0.95, numeral, w * 0.86, h * 0.4);
    drawText(cr, Font::SerifBold, ns, numeral, x + w / 2, y + h * 0.25, red ? kRed : kInk);
    const double ms = fitSize(cr, Font::SerifBold, w, "萬", w * 0.8, h * 0.46);
    drawText(cr, Font::SerifBold, ms, "萬", x + w / 2, y + h * 0.74, kRed);
  } else if (suit == 1) {
    drawCircles(cr, n, red, x + w * 0.03, y + h * 0.02, w * 0.94, h * 0.96);
  } else if (suit == 2) {
    drawBamboo(cr, n, red, x + w * 0.04, y + h * 0.02, w * 0.92, h * 0.96);
  } else {
    const int honour = code - 31;
    if (honour == 4) {
      // the white dragon: an empty frame
      roundRect(cr, x + w * 0.12, y + h * 0.1, w * 0.76, h * 0.8, w * 0.08);
      set(cr, kBlue);
      cairo_set_line_width(cr, w * 0.07);
      cairo_stroke(cr);
      // The thin inner frame uses the blue set for the outer one, since a stroke leaves the colour
      // in place.
      roundRect(cr, x + w * 0.24, y + h * 0.2, w * 0.52, h * 0.6, w * 0.04);
      cairo_set_line_width(cr, w * 0.025);
      cairo_stroke(cr);
    } else {
      const Rgba c = honour == 5 ? kGreen : honour == 6 ? kRed : kInk;
      const char* sign = kHonours[honour];
      const double size = fitSize(cr, Font::SerifBold, w * 1.1, sign, w * 0.92, h * 0.8);
      drawText(cr, Font::SerifBold, size, sign, x + w / 2, y + h / 2, c);
    }
  }
  cairo_restore(cr);
}

}  // namespace art
