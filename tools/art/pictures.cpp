// Screen pictures drawn from shapes, one per row of pictures.tsv: panels, frames, backdrops,
// icons, the title picture and the textures of the 3D table.
//   art_pictures OUT_DIR STAMP PICTURES_TSV
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "art.h"
#include "tile_faces.h"

using namespace art;

namespace {

// One row of the table. The name becomes the PNG's file name, the kind picks the painter, and the
// size is in pixels. What c1 and c2 colour is up to each painter: often the top and bottom of a
// gradient, sometimes the ink and the backing.
struct Recipe {
  std::string name, kind;
  int w, h;
  Rgba c1, c2;
};

// Shared by the panel, the record pages and both centre pictures, so a change here recolours them
// together.
const Rgba kGold = hex(0xd4af37);

// Border widths follow the shorter side, with floors so small pictures keep a visible edge. At 400
// by 200, line is 5 and r is 16: the gold stroke is 7 wide on a path 5 px in, so it stays 1.5 px
// clear of the canvas edge.
void panel(cairo_t* cr, const Recipe& s) {
  const double r = std::min(s.w, s.h) * 0.08, line = std::max(2.0, std::min(s.w, s.h) * 0.025);
  roundRect(cr, line, line, s.w - 2 * line, s.h - 2 * line, r);
  vGradient(cr, 0, s.h, s.c1, s.c2);
  // Keeps the path, so the gold stroke below follows the same outline; a plain fill would clear it
  // and leave nothing to stroke.
  cairo_fill_preserve(cr);
  set(cr, kGold);
  cairo_set_line_width(cr, line * 1.4);
  cairo_stroke(cr);
  roundRect(cr, line * 3.2, line * 3.2, s.w - 6.4 * line, s.h - 6.4 * line, r * 0.7);
  set(cr, shade(kGold, 0.7));
  cairo_set_line_width(cr, std::max(1.0, line * 0.4));
  cairo_stroke(cr);
}

// Only strokes and corner diamonds are drawn here, so the middle of the picture is left untouched.
// The main stroke runs through a diagonal gradient that is brightest halfway, which gives a
// metallic sheen.
void frame(cairo_t* cr, const Recipe& s) {
  const double line = std::max(3.0, std::min(s.w, s.h) * 0.035), r = std::min(s.w, s.h) * 0.06;
  roundRect(cr, line, line, s.w - 2 * line, s.h - 2 * line, r);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, s.w, s.h);
  cairo_pattern_add_color_stop_rgba(p, 0, s.c1.r, s.c1.g, s.c1.b, 1);
  cairo_pattern_add_color_stop_rgba(p, 0.5, shade(s.c1, 1.35).r, shade(s.c1, 1.35).g,
                                    shade(s.c1, 1.35).b, 1);
  cairo_pattern_add_color_stop_rgba(p, 1, s.c2.r, s.c2.g, s.c2.b, 1);
  cairo_set_source(cr, p);
  cairo_set_line_width(cr, line * 1.6);
  cairo_stroke(cr);
  // Destroying the pattern here is fine because cairo_set_source took its own reference; this call
  // gives up the one held since creation.
  cairo_pattern_destroy(p);
  roundRect(cr, line * 2.6, line * 2.6, s.w - 5.2 * line, s.h - 5.2 * line, r * 0.6);
  set(cr, Rgba{s.c1.r, s.c1.g, s.c1.b, 0.6});
  cairo_set_line_width(cr, std::max(1.0, line * 0.35));
  cairo_stroke(cr);
  // diamonds in the corners
  for (double x : {line * 1.0, s.w - line * 1.0})
    for (double y : {line * 1.0, s.h - line * 1.0}) {
      // The diamond reaches 1.8 lines from a centre only 1 line inside the corner, so its outer
      // tips pass the canvas edge by 0.8 line and are clipped.
      const double d = line * 1.8;
      cairo_move_to(cr, x, y - d);
      cairo_line_to(cr, x + d, y);
      cairo_line_to(cr, x, y + d);
      cairo_line_to(cr, x - d, y);
      cairo_close_path(cr);
      set(cr, shade(s.c1, 1.2));
      cairo_fill(cr);
    }
}

void glass(cairo_t* cr, const Recipe& s) {
  const double r = std::min(s.w, s.h) * 0.1;
  // The 1.5 px inset leaves room for the 2 px outline, half of which falls outside the path; the
  // stroke ends 0.5 px from the edge.
  roundRect(cr, 1.5, 1.5, s.w - 3, s.h - 3, r);
  vGradient(cr, 0, s.h, Rgba{s.c1.r, s.c1.g, s.c1.b, 0.82}, Rgba{s.c2.r, s.c2.g, s.c2.b, 0.9});
  cairo_fill_preserve(cr);
  set(cr, Rgba{1, 1, 1, 0.35});
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// An opaque full-screen shade, edge to edge: the darkening backdrops take their see-through
// alpha from the game's fade, so the picture itself hides what lies under it.
void shadeFill(cairo_t* cr, const Recipe& s) {
  vGradient(cr, 0, s.h, s.c1, s.c2);
  cairo_paint(cr);
}

// Rows of overlapping wave arcs over a gradient, darker at the edges.
void backdrop(cairo_t* cr, const Recipe& s) {
  vGradient(cr, 0, s.h, s.c1, s.c2);
  cairo_paint(cr);
  // R is the width of one wave. At 1400 by 700 it is 100: columns stand 100 px apart and rows 50
  // px apart, so each row overlaps the one before.
  const double R = std::max(s.w, s.h) / 14.0;
  cairo_set_line_width(cr, R * 0.07);
  // Both loops start at -1 and run one wave past the far side, so the shifted rows leave no bare
  // strip at the borders.
  for (int row = -1; row * R * 0.5 < s.h + R; ++row)
    for (int col = -1; col * R < s.w + R; ++col) {
      // Odd rows move half a wave sideways to interlock. Row -1 is shifted too, since -1 % 2 is -1
      // in C++, which still counts as true.
      const double x = col * R * 1.0 + (row % 2 ? R * 0.5 : 0), y = row * R * 0.5;
      for (int k = 4; k >= 1; --k) {
        cairo_new_path(cr);
        // With y pointing down, pi to 2 pi is the upper half of the circle. For R = 100 the four
        // radii are 50, 37.5, 25 and 12.5.
        cairo_arc(cr, x, y + R * 0.5, R * 0.5 * k / 4.0, M_PI, 2 * M_PI);
        set(cr, Rgba{1, 1, 1, 0.05});
        cairo_stroke(cr);
      }
    }
  // The darkening starts at 0.3 of the shorter side and would be full at 0.75 of the longer. At
  // 1400 by 700 that is 210 to 1050 px; a corner lies about 783 px out, so it gets roughly 0.37
  // black rather than the full 0.55.
  cairo_pattern_t* v = cairo_pattern_create_radial(s.w / 2.0, s.h / 2.0, std::min(s.w, s.h) * 0.3,
                                                   s.w / 2.0, s.h / 2.0, std::max(s.w, s.h) * 0.75);
  cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(v, 1, 0, 0, 0, 0.55);
  cairo_set_source(cr, v);
  cairo_paint(cr);
  cairo_pattern_destroy(v);
}

void bar(cairo_t* cr, const Recipe& s) {
  // Both ends fade to zero alpha over a fifth of the width, and the middle three fifths hold an
  // even 0.55.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, s.w, 0);
  cairo_pattern_add_color_stop_rgba(p, 0, s.c2.r, s.c2.g, s.c2.b, 0);
  cairo_pattern_add_color_stop_rgba(p, 0.2, s.c1.r, s.c1.g, s.c1.b, 0.55);
  cairo_pattern_add_color_stop_rgba(p, 0.8, s.c1.r, s.c1.g, s.c1.b, 0.55);
  cairo_pattern_add_color_stop_rgba(p, 1, s.c2.r, s.c2.g, s.c2.b, 0);
  roundRect(cr, 0, 0, s.w, s.h, s.h / 2.0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void crown(cairo_t* cr, const Recipe& s) {
  // Everything below is in a 120 by 100 grid, gradient and line widths included. A recipe with
  // another aspect ratio stretches the crown and its strokes alike.
  cairo_scale(cr, s.w / 120.0, s.h / 100.0);
  cairo_move_to(cr, 12, 86);
  cairo_line_to(cr, 6, 30);
  cairo_line_to(cr, 36, 56);
  cairo_line_to(cr, 60, 14);
  cairo_line_to(cr, 84, 56);
  cairo_line_to(cr, 114, 30);
  cairo_line_to(cr, 108, 86);
  cairo_close_path(cr);
  vGradient(cr, 10, 90, s.c1, s.c2);
  cairo_fill_preserve(cr);
  set(cr, shade(s.c2, 0.6));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // The band goes on after the outline, so it covers the crown's lower stroke between the sides.
  cairo_rectangle(cr, 12, 78, 96, 12);
  set(cr, s.c2);
  cairo_fill(cr);
  const Rgba gems[] = {hex(0xe53935), hex(0x1e88e5), hex(0x43a047)};
  for (int i = 0; i < 3; ++i) {
    cairo_arc(cr, 36 + i * 24, 70, 6, 0, 2 * M_PI);
    set(cr, gems[i]);
    cairo_fill(cr);
  }
  for (double x : {6.0, 60.0, 114.0}) {
    // Comparing a double with == is exact here, as x comes straight from the literals in the list.
    // The middle ball sits higher because its spike peaks at y 14, the outer ones at 30.
    cairo_arc(cr, x, x == 60 ? 12 : 28, 6, 0, 2 * M_PI);
    set(cr, s.c1);
    cairo_fill(cr);
  }
}

void camera(cairo_t* cr, const Recipe& s) {
  // Drawn on a 64 by 64 grid, back to front: disc, body, viewfinder, then the lens as two discs.
  // The later shapes must follow the body or it would hide them.
  cairo_scale(cr, s.w / 64.0, s.h / 64.0);
  cairo_arc(cr, 32, 32, 30, 0, 2 * M_PI);
  set(cr, Rgba{s.c2.r, s.c2.g, s.c2.b, 0.75});
  cairo_fill(cr);
  roundRect(cr, 12, 22, 40, 26, 5);
  set(cr, s.c1);
  cairo_fill(cr);
  // The viewfinder reaches down to y 24 while the body starts at 22, so the two merge without a
  // gap. It reuses the body's colour, because filling clears the path but not the source.
  cairo_rectangle(cr, 24, 17, 14, 7);
  cairo_fill(cr);
  cairo_arc(cr, 32, 35, 9, 0, 2 * M_PI);
  set(cr, s.c2);
  cairo_fill(cr);
  cairo_arc(cr, 32, 35, 5, 0, 2 * M_PI);
  set(cr, s.c1);
  cairo_fill(cr);
}

void finger(cairo_t* cr, const Recipe& s) {
  // a hand pointing down at what it shows
  cairo_scale(cr, s.w / 100.0, s.h / 100.0);
  // The finger is drawn first and the fist over it. They overlap from y 40 to 52, so the fist
  // hides the finger's rounded top and its outline.
  roundRect(cr, 42, 40, 16, 56, 8);
  set(cr, s.c1);
  cairo_fill_preserve(cr);
  set(cr, s.c2);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  roundRect(cr, 26, 8, 50, 44, 16);
  set(cr, s.c1);
  cairo_fill_preserve(cr);
  set(cr, s.c2);
  cairo_stroke(cr);
  // The three knuckle lines gather in one path and are stroked together, still in the c2 left by
  // the fist's outline.
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, 36 + i * 12, 12);
    cairo_line_to(cr, 36 + i * 12, 30);
  }
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// The seed is passed in and fixed by the caller, so each run gives the same bursts. The result
// depends on the order of the draws (x, y, then radius); adding or moving one changes the bursts
// after it.
void firework(cairo_t* cr, const Recipe& s, std::uint64_t seed) {
  Rng rng(seed);
  const Rgba colours[] = {s.c1, s.c2, hex(0x80d8ff), hex(0xb9f6ca), hex(0xea80fc)};
  for (int b = 0; b < 5; ++b) {
    const double x = rng.range(0.15, 0.85) * s.w, y = rng.range(0.2, 0.7) * s.h;
    // The two factors together make the radius 0.168 to 0.308 of the shorter side.
    const double r = rng.range(0.12, 0.22) * std::min(s.w, s.h) * 1.4;
    const Rgba c = colours[b % 5];
    const int rays = 24;
    for (int i = 0; i < rays; ++i) {
      const double a = i * 2 * M_PI / rays;
      // A ray runs from a quarter of the radius to 0.9 of it, leaving a hollow middle and a small
      // gap before the spark at its end. With 24 rays they are 15 degrees apart.
      cairo_move_to(cr, x + std::cos(a) * r * 0.25, y + std::sin(a) * r * 0.25);
      cairo_line_to(cr, x + std::cos(a) * r * 0.9, y + std::sin(a) * r * 0.9);
      set(cr, Rgba{c.r, c.g, c.b, 0.8});
      cairo_set_line_width(cr, 3);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
      cairo_arc(cr, x + std::cos(a) * r, y + std::sin(a) * r, 4, 0, 2 * M_PI);
      set(cr, shade(c, 1.3));
      cairo_fill(cr);
    }
  }
}

// The button backing is shared; which selects the sign on it: 0 the table, 1 the tiles, any other
// value the chevrons. All of it is on a 100 by 100 grid.
void homebar(cairo_t* cr, const Recipe& s, int which) {
  cairo_scale(cr, s.w / 100.0, s.h / 100.0);
  roundRect(cr, 4, 4, 92, 92, 20);
  set(cr, Rgba{s.c2.r, s.c2.g, s.c2.b, 0.8});
  cairo_fill_preserve(cr);
  set(cr, s.c1);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  set(cr, s.c1);
  if (which == 0) {
    // the table seen from above: four hands round a centre
    cairo_rectangle(cr, 40, 40, 20, 20);
    cairo_fill(cr);
    // Four bars, 44 by 8, are collected into one path and filled at once, one along each side of
    // the centre square.
    cairo_rectangle(cr, 28, 74, 44, 8);
    cairo_rectangle(cr, 28, 18, 44, 8);
    cairo_rectangle(cr, 18, 28, 8, 44);
    cairo_rectangle(cr, 74, 28, 8, 44);
    cairo_fill(cr);
  } else if (which == 1) {
    // a row of standing tiles
    for (int i = 0; i < 5; ++i) {
      // Tiles are 12 wide on a step of 15, so they span 14 to 86 and sit centred on the button.
      roundRect(cr, 14 + i * 15, 34, 12, 32, 2);
      cairo_fill(cr);
    }
  } else {
    // a rising chevron: the rank
    for (int i = 0; i < 3; ++i) {
      // Each chevron is 16 units above the one before: feet at y 70, 54 and 38, peaks at 50, 34
      // and 18.
      cairo_move_to(cr, 24, 70 - i * 16);
      cairo_line_to(cr, 50, 50 - i * 16);
      cairo_line_to(cr, 76, 70 - i * 16);
      cairo_set_line_width(cr, 8);
      cairo_stroke(cr);
    }
  }
}

void pageArrow(cairo_t* cr, const Recipe& s, bool right) {
  roundRect(cr, 2, 2, s.w - 4, s.h - 4, 8);
  set(cr, Rgba{s.c2.r, s.c2.g, s.c2.b, 0.75});
  cairo_fill(cr);
  // x0 is the triangle's flat side and x1 its tip, so swapping their places mirrors the arrow: 0.3
  // to 0.72 of the width for right, 0.7 to 0.28 for left.
  const double x0 = right ? s.w * 0.3 : s.w * 0.7, x1 = right ? s.w * 0.72 : s.w * 0.28;
  cairo_move_to(cr, x0, s.h * 0.3);
  cairo_line_to(cr, x1, s.h * 0.5);
  cairo_line_to(cr, x0, s.h * 0.7);
  cairo_close_path(cr);
  set(cr, s.c1);
  cairo_fill(cr);
}

void pause(cairo_t* cr, const Recipe& s) {
  // The radius comes from the width alone, so the disc fits only when the picture is at least as
  // tall as it is wide.
  cairo_arc(cr, s.w / 2.0, s.h / 2.0, s.w / 2.0 - 1, 0, 2 * M_PI);
  set(cr, Rgba{s.c2.r, s.c2.g, s.c2.b, 0.75});
  cairo_fill(cr);
  set(cr, s.c1);
  // The bars cover 0.33 to 0.45 and 0.55 to 0.67 of the width, which keeps them symmetric about
  // the middle.
  cairo_rectangle(cr, s.w * 0.33, s.h * 0.28, s.w * 0.12, s.h * 0.44);
  cairo_rectangle(cr, s.w * 0.55, s.h * 0.28, s.w * 0.12, s.h * 0.44);
  cairo_fill(cr);
}

void premium(cairo_t* cr, const Recipe& s) {
  // The radius is half the inset height, (h - 4) / 2, which turns the short sides into half
  // circles.
  roundRect(cr, 2, 2, s.w - 4, s.h - 4, s.h / 2.0 - 2);
  vGradient(cr, 0, s.h, s.c1, shade(s.c1, 0.8));
  cairo_fill_preserve(cr);
  set(cr, s.c2);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  drawText(cr, Font::SansBold, s.h * 0.55, "特典", s.w / 2.0, s.h / 2.0, s.c2);
}

void quit(cairo_t* cr, const Recipe& s) {
  // The one value c serves as both x and y of the centre, so the recipe has to be square for the
  // sign to sit in the middle.
  const double c = s.w / 2.0, r = s.w * 0.44;
  cairo_arc(cr, c, c, r, 0, 2 * M_PI);
  vGradient(cr, 0, s.h, shade(s.c2, 1.3), s.c2);
  cairo_fill_preserve(cr);
  set(cr, s.c1);
  cairo_set_line_width(cr, s.w * 0.03);
  cairo_stroke(cr);
  // the power sign
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, s.w * 0.07);
  // Cairo's angles grow clockwise on screen, from the right. The arc goes from -54 to 234 degrees
  // by way of the bottom, leaving a 72 degree gap centred on the top for the stem.
  cairo_arc(cr, c, c + s.w * 0.02, r * 0.5, -M_PI * 0.3, M_PI * 1.3);
  cairo_stroke(cr);
  cairo_move_to(cr, c, c - r * 0.62);
  cairo_line_to(cr, c, c - r * 0.05);
  cairo_stroke(cr);
}

// A scoring stick: white with a red dot (1000) or rows of small black dots (100).
void stick(cairo_t* cr, const Recipe& s, bool thousand) {
  roundRect(cr, 1, 1, s.w - 2, s.h - 2, s.h / 2.0 - 1);
  vGradient(cr, 0, s.h, s.c1, shade(s.c1, 0.85));
  cairo_fill_preserve(cr);
  set(cr, hex(0x9e9e9e));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  set(cr, s.c2);
  if (thousand) {
    cairo_arc(cr, s.w / 2.0, s.h / 2.0, s.h * 0.3, 0, 2 * M_PI);
    cairo_fill(cr);
  } else {
    // Each end gets four columns of two dots, 16 in all. The left columns are at 0.14, 0.19, 0.24
    // and 0.29 of the length, and the right ones mirror them from 0.86 inwards.
    for (int end : {0, 1})
      for (int i = 0; i < 4; ++i) {
        const double x = end ? s.w * (0.86 - i * 0.05) : s.w * (0.14 + i * 0.05);
        for (double y : {0.33, 0.67}) {
          cairo_arc(cr, x, s.h * y, s.h * 0.1, 0, 2 * M_PI);
          cairo_fill(cr);
        }
      }
  }
}

void deco(cairo_t* cr, const Recipe& s) {
  // Half the width is used for both axes, so this expects a square picture.
  const double c = s.w / 2.0;
  cairo_pattern_t* g = cairo_pattern_create_radial(c, c, 0, c, c, c);
  cairo_pattern_add_color_stop_rgba(g, 0, s.c1.r, s.c1.g, s.c1.b, 0.9);
  // The glow reaches zero alpha at the middle of each side. Beyond that radius cairo repeats the
  // last stop, so the corners stay clear as well.
  cairo_pattern_add_color_stop_rgba(g, 1, s.c2.r, s.c2.g, s.c2.b, 0);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  cairo_move_to(cr, c, 2);
  // Both control points of each curve lie 4 px from the centre on each axis, which pulls the sides
  // inwards and leaves a thin four-pointed star.
  cairo_curve_to(cr, c + 4, c - 4, c + 4, c - 4, s.w - 2, c);
  cairo_curve_to(cr, c + 4, c + 4, c + 4, c + 4, c, s.h - 2);
  cairo_curve_to(cr, c - 4, c + 4, c - 4, c + 4, 2, c);
  cairo_curve_to(cr, c - 4, c - 4, c - 4, c - 4, c, 2);
  set(cr, hex(0xffffff));
  cairo_fill(cr);
}

// The title picture: a fan of tiles before a rising sun.
void title(cairo_t* cr, const Recipe& s) {
  const double c = s.w / 2.0;
  for (int i = 0; i < 24; ++i) {
    // A wedge starts every 15 degrees and is 7.5 wide, so rays and gaps are equal. All 24 go into
    // one path and share a single fill.
    const double a0 = i * M_PI / 12, a1 = a0 + M_PI / 24;
    cairo_move_to(cr, c, c);
    cairo_line_to(cr, c + c * 1.4 * std::cos(a0), c + c * 1.4 * std::sin(a0));
    cairo_line_to(cr, c + c * 1.4 * std::cos(a1), c + c * 1.4 * std::sin(a1));
    cairo_close_path(cr);
  }
  // The rays fade out at radius c, well before the wedges end at 1.4 c, so their straight outer
  // edges do not show.
  cairo_pattern_t* rays = cairo_pattern_create_radial(c, c, c * 0.2, c, c, c);
  cairo_pattern_add_color_stop_rgba(rays, 0, s.c2.r, s.c2.g, s.c2.b, 0.7);
  cairo_pattern_add_color_stop_rgba(rays, 1, s.c2.r, s.c2.g, s.c2.b, 0);
  cairo_set_source(cr, rays);
  cairo_fill(cr);
  cairo_pattern_destroy(rays);
  cairo_arc(cr, c, c, c * 0.48, 0, 2 * M_PI);
  vGradient(cr, c * 0.5, c * 1.5, shade(s.c1, 1.2), shade(s.c1, 0.8));
  cairo_fill(cr);
  const int codes[] = {31, 35, 36, 37, 1, 19};
  // Must equal the number of entries in codes: it bounds the loop and also centres the fan.
  const int n = 6;
  for (int i = 0; i < n; ++i) {
    // The transform below adds to the current one, so each tile needs its own save and restore;
    // otherwise every turn would pile on the last.
    cairo_save(cr);
    cairo_translate(cr, c, c * 1.55);
    // The six angles are -0.5, -0.3, -0.1, 0.1, 0.3 and 0.5 radians, about a pivot below the sun.
    // Later tiles lie over earlier ones.
    cairo_rotate(cr, (i - (n - 1) / 2.0) * 0.2);
    const double tw = s.w * 0.17, th = tw * 1.36;
    // Moves from the pivot to the tile's top left corner, so the shapes that follow can be placed
    // from 0, 0.
    cairo_translate(cr, -tw / 2, -c * 0.95);
    // The same outline in a darker colour, 8% lower, shows under the face as the tile's thickness.
    roundRect(cr, 0, th * 0.08, tw, th, tw * 0.1);
    set(cr, hex(0xc98a1a));
    cairo_fill(cr);
    roundRect(cr, 0, 0, tw, th, tw * 0.1);
    vGradient(cr, 0, th, hex(0xfffbf0), hex(0xe9e0c8));
    cairo_fill_preserve(cr);
    set(cr, hex(0x6b6350));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    drawTileFace(cr, codes[i], tw * 0.08, th * 0.06, tw * 0.84, th * 0.88);
    cairo_restore(cr);
  }
}

// Seamless speckled felt.
void cloth(cairo_t* cr, const Recipe& s) {
  set(cr, s.c1);
  cairo_paint(cr);
  Rng rng(7);
  // About one speck for six pixels: 512 by 512 gives 43690. The fixed seed makes the cloth the
  // same on each run.
  for (int i = 0; i < s.w * s.h / 6; ++i) {
    const double x = rng.range(0, s.w), y = rng.range(0, s.h);
    const bool light = rng.pick(2) == 0;
    // Flooring puts each speck on exactly one pixel. None straddles an edge, where a cut speck
    // would show as a seam when the texture repeats.
    cairo_rectangle(cr, std::floor(x), std::floor(y), 1, 1);
    set(cr, light ? Rgba{1, 1, 1, 0.05} : Rgba{s.c2.r, s.c2.g, s.c2.b, 0.5});
    cairo_fill(cr);
  }
}

// Seamless wood grain: stripes warped by whole periods of a sine.
void wood(cairo_t* cr, const Recipe& s) {
  // Pixels are written straight into the surface. Cairo requires the flush before such access and
  // the mark_dirty after it, or its own view of the picture may be stale.
  cairo_surface_t* surf = cairo_get_target(cr);
  cairo_surface_flush(surf);
  unsigned char* data = cairo_image_surface_get_data(surf);
  const int stride = cairo_image_surface_get_stride(surf);
  for (int y = 0; y < s.h; ++y)
    for (int x = 0; x < s.w; ++x) {
      // u and v make one full turn across the picture. They enter the sines only with whole
      // factors (6, 2, 5, 1), so the far edge meets the near one; a factor such as 2.5 would leave
      // a seam.
      const double u = 2 * M_PI * x / s.w, v = 2 * M_PI * y / s.h;
      const double g = std::sin(v * 6 + 1.3 * std::sin(u * 2) + 0.5 * std::sin(u * 5 + v));
      const double t = 0.5 + 0.5 * g;
      // The mix weight stays between 0.25 and 0.75, so neither colour appears pure. Squaring t
      // favours the low end: g = 0 gives t = 0.5 and a weight of 0.375, not 0.5.
      const Rgba c = mix(s.c1, s.c2, 0.25 + 0.5 * t * t);
      // Rows are stride bytes apart, which may exceed w * 4. The bytes run blue, green, red,
      // alpha, as a 32-bit ARGB pixel lies in little-endian memory; with alpha at 255 no
      // premultiplying is needed.
      unsigned char* p = data + y * stride + x * 4;
      p[0] = static_cast<unsigned char>(c.b * 255);
      p[1] = static_cast<unsigned char>(c.g * 255);
      p[2] = static_cast<unsigned char>(c.r * 255);
      p[3] = 255;
    }
  cairo_surface_mark_dirty(surf);
}

void centreBox(cairo_t* cr, const Recipe& s) {
  vGradient(cr, 0, s.h, s.c1, s.c2);
  cairo_paint(cr);
  roundRect(cr, s.w * 0.04, s.h * 0.04, s.w * 0.92, s.h * 0.92, s.w * 0.04);
  set(cr, shade(kGold, 0.85));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void centrePlate(cairo_t* cr, const Recipe& s) {
  // The gradient ends at 0.7 of the width. A square's corner is about 0.707 away, so c2 is reached
  // just at the corners.
  cairo_pattern_t* g =
      cairo_pattern_create_radial(s.w / 2.0, s.h / 2.0, 0, s.w / 2.0, s.h / 2.0, s.w * 0.7);
  cairo_pattern_add_color_stop_rgb(g, 0, shade(s.c1, 1.25).r, shade(s.c1, 1.25).g,
                                   shade(s.c1, 1.25).b);
  cairo_pattern_add_color_stop_rgb(g, 1, s.c2.r, s.c2.g, s.c2.b);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  roundRect(cr, s.w * 0.06, s.h * 0.06, s.w * 0.88, s.h * 0.88, s.w * 0.05);
  set(cr, Rgba{kGold.r, kGold.g, kGold.b, 0.6});
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void light(cairo_t* cr, const Recipe& s) {
  // c1 glows along the middle row and falls off to c2 at the top and bottom; the stops have no
  // alpha, so the picture is opaque.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, s.h);
  cairo_pattern_add_color_stop_rgb(p, 0, s.c2.r, s.c2.g, s.c2.b);
  cairo_pattern_add_color_stop_rgb(p, 0.5, s.c1.r, s.c1.g, s.c1.b);
  cairo_pattern_add_color_stop_rgb(p, 1, s.c2.r, s.c2.g, s.c2.b);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
}

// A records page: the panel with the line labels beside the places where the records screen
// writes its values. The page is shown at (-134, 0) on the canvas, scaled 0.647; a label is
// given by the canvas position of the value it names.
struct RecordLabel {
  double x, y;
  // Not owned: the labels here point at string literals, which last for the whole run.
  const char* text;
};
// These two must match how the records screen places the page; if it moves or is rescaled there,
// the labels drift away from their values.
constexpr double kRecordScale = 0.647, kRecordAtX = -134;

void recordPage(cairo_t* cr, const Recipe& s, const std::vector<RecordLabel>& labels) {
  // a sheet with a thin border: the rows run close to its edges
  roundRect(cr, 3, 3, s.w - 6, s.h - 6, 18);
  vGradient(cr, 0, s.h, s.c1, s.c2);
  cairo_fill_preserve(cr);
  set(cr, kGold);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  constexpr double kScale = kRecordScale, kAtX = kRecordAtX, kGap = 46;
  for (const RecordLabel& l : labels) {
    // Undoes the page's placing on the canvas, whose origin is central with y upwards. A value at
    // (-372, 267.6) puts its label's left end at (-372 + 46 + 134) / 0.647, about 297 px left of
    // the page's middle, and 267.6 / 0.647, about 414 px above it.
    const double px = (l.x + kGap - kAtX) / kScale + s.w / 2.0;
    const double py = s.h / 2.0 - l.y / kScale;
    // Dividing by the scale makes the text 20 units high once the page is shown shrunk; here it is
    // about 30.9 px.
    const double size = 20 / kScale;
    const TextExtent e = measure(cr, Font::SansBold, size, l.text);
    // The text is placed by its middle, so half its measured advance is added to make all labels
    // start at px.
    drawText(cr, Font::SansBold, size, l.text, px + e.advance / 2, py, hex(0x1d2433));
    // a rule under the line, from the value to the label's end
    cairo_move_to(cr, px - 1.6 * kGap / kScale, py + size * 0.75);
    cairo_line_to(cr, px + e.advance + 12, py + size * 0.75);
    set(cr, Rgba{0.55, 0.45, 0.2, 0.35});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
}

// Fills column by column, top to bottom, with rows 60.8 units apart from y = 302. With 11 per
// column, index 12 is the second row of the second column, y = 241.2. xs needs an entry for every
// column begun: 29 names take three, 15 take two.
std::vector<RecordLabel> columns(const std::vector<double>& xs, std::size_t perColumn,
                                 const std::vector<const char*>& names) {
  std::vector<RecordLabel> out;
  for (std::size_t i = 0; i < names.size(); ++i)
    out.push_back({xs[i / perColumn], 302 - 60.8 * static_cast<double>(i % perColumn), names[i]});
  return out;
}

void recordPage1(cairo_t* cr, const Recipe& s) {
  // The positions are listed by hand because the values do not share one x. Some rows are shifted
  // by 30.2 units, and their labels shift with them; the rates below run in steps of 63.4.
  recordPage(cr, s,
             {{-372, 267.6, "1位"},
              {-372, 204.2, "2位"},
              {-372, 140.8, "3位"},
              {-372, 77.4, "4位"},
              {-73, 253, "対局数"},
              {-40, 139, "平均順位"},
              {-421, 12.3, "平均得点"},
              {-451.2, -51.1, "和了率"},
              {-451.2, -114.5, "放銃率"},
              {-421, -177.9, "平均和了点"},
              {-421, -241.3, "平均放銃点"},
              {-451.2, -304.7, "立直率"},
              {-69.2, 12.3, "立直後の和了率"},
              {-69.2, -51.1, "副露率"},
              {-69.2, -114.5, "副露後の和了率"},
              {-69.2, -177.9, "ツモ率"},
              {-39, -241.3, "和了時の平均ドラ"},
              {-69.2, -304.7, "流局時の聴牌率"}});
  // The placings' block: a heading over the rates' column and over the counts' column.
  for (const RecordLabel& h : {RecordLabel{-535, 312, "順位率"}, RecordLabel{-372, 312, "回数"}}) {
    const double size = 20 / kRecordScale;
    // The same conversion as in recordPage but without the gap, since a heading is centred over
    // its column instead of standing beside a value.
    const double px = (h.x - kRecordAtX) / kRecordScale + s.w / 2.0;
    const double py = s.h / 2.0 - h.y / kRecordScale;
    drawText(cr, Font::SansBold, size, h.text, px, py, hex(0x6b5420));
  }
}

// The yaku counted in the records' slots 1..29 and 35..49, in slot order.
void recordPage2(cairo_t* cr, const Recipe& s) {
  // The order of the names is what ties each label to its value's place, so inserting or moving
  // one shifts those after it.
  recordPage(cr, s,
             columns({-550, -274, 2}, 11,
                     {"立直",       "門前清自摸和", "断幺九",   "平和",   "一盃口",  "役牌",
                      "海底摸月",   "河底撈魚",     "嶺上開花", "一発",   "槍槓",    "ダブル立直",
                      "三色同順",   "三色同刻",     "一気通貫", "三暗刻", "対々和",  "七対子",
                      "混全帯幺九", "混老頭",       "連風牌",   "三槓子", "小三元",  "純全帯幺九",
                      "混一色",     "二盃口",       "人和",     "清一色", "流し満貫"}));
}

void recordPage3(cairo_t* cr, const Recipe& s) {
  recordPage(cr, s,
             columns({-440, -87}, 11,
                     {"天和", "地和", "国士無双", "四暗刻", "大三元", "字一色", "緑一色", "小四喜",
                      "大四喜", "清老頭", "四槓子", "九蓮宝燈", "国士無双十三面", "四暗刻単騎",
                      "純正九蓮宝燈"}));
}

// The back of a locked character: a dark panel with a shadowed figure and a question mark.
void locked(cairo_t* cr, const Recipe& s) {
  panel(cr, s);
  // The figure is drawn in units of a hundredth of the width, or of 0.85 of the height if that is
  // less. At 200 by 300, u is 2 and the head's radius 38 px.
  const double cx = s.w / 2.0, u = std::min<double>(s.w, s.h * 0.85) / 100.0;
  cairo_save(cr);
  cairo_translate(cr, cx, s.h * 0.5);
  cairo_scale(cr, u, u);
  cairo_arc(cr, 0, -14, 19, 0, 2 * M_PI);
  // Starts a new subpath, so no line joins the head to the shoulders, and one fill paints both.
  cairo_move_to(cr, -40, 50);
  cairo_curve_to(cr, -38, 18, -22, 10, 0, 10);
  cairo_curve_to(cr, 22, 10, 38, 18, 40, 50);
  cairo_close_path(cr);
  set(cr, hex(0x15171c));
  cairo_fill(cr);
  cairo_restore(cr);
  // Drawn after the restore, in pixels again, hence the explicit factors of u; the offset of -14 u
  // is the centre of the head.
  drawText(cr, Font::SansBold, 30 * u, "？", cx, s.h * 0.5 - 14 * u, hex(0x8a93a6));
}

void body(cairo_t* cr, const Recipe& s) {
  vGradient(cr, 0, s.h, s.c1, s.c2);
  cairo_paint(cr);
}

// Makes a fresh canvas for each recipe, so a painter may change the transform, line cap or source
// without undoing it for the next picture.
void draw(const std::filesystem::path& sprites, const Recipe& s) {
  Canvas c(s.w, s.h);
  cairo_t* cr = c.cr();
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  using Draw = void (*)(cairo_t*, const Recipe&);
  // Built once, on the first call. The lambdas capture nothing, so they convert to plain function
  // pointers, and they supply the extra arguments some painters take. A new kind of picture needs
  // an entry here.
  static const std::map<std::string, Draw> kinds = {
      {"panel", panel},
      {"frame", frame},
      {"glass", glass},
      {"backdrop", backdrop},
      {"shade", shadeFill},
      {"bar", bar},
      {"crown", crown},
      {"bird", [](cairo_t* cr,
                  const Recipe& s) { drawBird(cr, s.w * 0.1, s.h * 0.04, s.w * 0.8, s.h * 0.92); }},
      {"bird_r",
       [](cairo_t* cr, const Recipe& s) {
         // Together these map x to w - x. The order matters: scaling first would turn the shift
         // round and push the bird off the left side.
         cairo_translate(cr, s.w, 0);
         cairo_scale(cr, -1, 1);
         drawBird(cr, s.w * 0.1, s.h * 0.04, s.w * 0.8, s.h * 0.92);
       }},
      {"camera", camera},
      {"finger", finger},
      {"firework", [](cairo_t* cr, const Recipe& s) { firework(cr, s, 2024); }},
      {"homebar_table", [](cairo_t* cr, const Recipe& s) { homebar(cr, s, 0); }},
      {"homebar_hand", [](cairo_t* cr, const Recipe& s) { homebar(cr, s, 1); }},
      {"homebar_rank", [](cairo_t* cr, const Recipe& s) { homebar(cr, s, 2); }},
      {"page_left", [](cairo_t* cr, const Recipe& s) { pageArrow(cr, s, false); }},
      {"page_right", [](cairo_t* cr, const Recipe& s) { pageArrow(cr, s, true); }},
      {"pause", pause},
      {"premium", premium},
      {"quit", quit},
      {"stick_1000", [](cairo_t* cr, const Recipe& s) { stick(cr, s, true); }},
      {"stick_100", [](cairo_t* cr, const Recipe& s) { stick(cr, s, false); }},
      {"deco", deco},
      {"title", title},
      {"cloth", cloth},
      {"wood", wood},
      {"centre_box", centreBox},
      {"centre_plate", centrePlate},
      {"light", light},
      {"body", body},
      {"locked", locked},
      {"records_1", recordPage1},
      {"records_2", recordPage2},
      {"records_3", recordPage3},
  };
  const auto it = kinds.find(s.kind);
  // Thrown before anything is saved, so a misspelt kind leaves no picture for its row.
  if (it == kinds.end()) throw std::runtime_error("unknown picture kind " + s.kind);
  it->second(cr, s);
  c.save(sprites / (s.name + ".png"));
}

}  // namespace

int main(int argc, char** argv) {
  return runGenerator(argc, argv, 1, "art_pictures OUT_DIR STAMP PICTURES_TSV",
                      [](const auto& out, const auto& sources) {
                        for (const auto& row : readTsv(sources[0])) {
                          // The columns are name, kind, width, height, c1 and c2. The count is
                          // checked before any is read, so the indexes below stay in range.
                          if (row.size() != 6)
                            throw std::runtime_error("pictures.tsv: a row needs 6 columns");
                          // Sizes are decimal and colours are hexadecimal digits such as d4af37. A
                          // field that does not begin with a number makes stoi or stoul throw.
                          const Recipe s{
                              row[0],
                              row[1],
                              std::stoi(row[2]),
                              std::stoi(row[3]),
                              hex(static_cast<std::uint32_t>(std::stoul(row[4], nullptr, 16))),
                              hex(static_cast<std::uint32_t>(std::stoul(row[5], nullptr, 16)))};
                          draw(out / "sprites", s);
                        }
                      });
}
