// The people: a drawn bust portrait of every character (chara_<id>, series_<n> for the
// challenge-series opponents), their name plates (nameplate_<id>, nameplate_0 for the human)
// and the silhouette of a locked character. Each character is put together from the parts
// its row of characters.tsv names: skin, hair style and colour, eyes, brows, mouth, clothes,
// an accessory and an age.
//   art_people OUT_DIR STAMP CHARACTERS_TSV
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "art.h"

using namespace art;

namespace {

constexpr int kSize = 256;  // portraits are square
// The centre and half-axes of the head, in pixels. Nearly every part is placed as an offset from
// these, so changing one moves hair, face, clothes and accessories together. The exceptions are
// the few absolute y values near the bottom edge (246, 250, 256), which tie shapes to the canvas
// instead.
constexpr double cx = 128, cy = 112, rx = 58, ry = 70;

// One row of the table. The words are kept as text and compared with literals in the drawing
// functions, so a misspelt one raises no error: it falls into a default branch or draws nothing.
struct Person {
  int id = 0;
  std::string name, skin, hair, eyes, brows, mouth, clothes, accessory, age;
  // Hair colour also tints the brows, beard and moustache. The accent serves ties, buttons,
  // ribbons and the burst behind series opponents.
  Rgba hairColour, eyeColour, clothesColour, accent;
};

// A word that matches none of the three tests, including an empty one, gets the last tone instead
// of failing.
Rgba skinColour(const std::string& s) {
  if (s == "fair") return hex(0xffe6d2);
  if (s == "light") return hex(0xf8d2b0);
  if (s == "medium") return hex(0xe6b088);
  return hex(0xc68a5c);  // tan
}

// The text is bare base-16 digits, such as ff8800. std::stoul throws on an empty string or one
// starting with '#', which stops the run rather than giving a wrong colour.
Rgba parseHex(const std::string& s) {
  return hex(static_cast<std::uint32_t>(std::stoul(s, nullptr, 16)));
}

// Only adds the path; the caller paints it. The scale is undone before any stroke, so outlines
// keep an even width on a flattened ellipse. cairo_arc joins itself to an existing current point,
// so call this with an empty path unless a connecting line is wanted.
void ellipse(cairo_t* cr, double x, double y, double ex, double ey) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, ex, ey);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

// Paints and uses up the current path. The fill must keep the path for the stroke, and the line is
// centred on the edge, so half its width covers the fill.
void fillStroke(cairo_t* cr, Rgba fill, Rgba line, double width) {
  set(cr, fill);
  cairo_fill_preserve(cr);
  set(cr, line);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

const Rgba kLine = hex(0x3a2418, 0.9);

// There is no such column in the table, so this is inferred from hair and clothes; one match is
// enough, so short hair with a sailor top counts. It changes the shoulder width, jaw, cheeks and
// lash thickness, so a new style added here alters all four.
bool female(const Person& p) {
  return p.hair == "long" || p.hair == "twintails" || p.hair == "bun" || p.hair == "braid" ||
         p.hair == "bob" || p.hair == "ponytail" || p.clothes == "dress" || p.clothes == "sailor";
}

// ---- hair behind the head ----
void backHair(cairo_t* cr, const Person& p) {
  const Rgba h = p.hairColour, edge = shade(p.hairColour, 0.6);
  // Painted before body and face, which then cover the inner part, leaving only what sticks out
  // around them. Styles without a branch here, such as short or spiky, have nothing behind the
  // head.
  if (p.hair == "long") {
    cairo_move_to(cr, cx - rx - 14, cy - 10);
    cairo_curve_to(cr, cx - rx - 26, cy + 80, cx - rx - 20, cy + 130, cx - rx + 4, 250);
    cairo_line_to(cr, cx + rx - 4, 250);
    cairo_curve_to(cr, cx + rx + 20, cy + 130, cx + rx + 26, cy + 80, cx + rx + 14, cy - 10);
    cairo_close_path(cr);
    fillStroke(cr, h, edge, 2);
  } else if (p.hair == "bob") {
    cairo_move_to(cr, cx - rx - 14, cy - 20);
    cairo_curve_to(cr, cx - rx - 22, cy + 40, cx - rx - 14, cy + 70, cx - rx + 6, cy + 74);
    cairo_line_to(cr, cx + rx - 6, cy + 74);
    cairo_curve_to(cr, cx + rx + 14, cy + 70, cx + rx + 22, cy + 40, cx + rx + 14, cy - 20);
    cairo_close_path(cr);
    fillStroke(cr, h, edge, 2);
  } else if (p.hair == "twintails") {
    // Multiplying the x offsets by side mirrors one set of numbers. The roots sit at x = 64 and
    // 192, the tips at 42 and 214.
    for (int side : {-1, 1}) {
      const double x = cx + side * (rx + 6);
      cairo_move_to(cr, x, cy - 40);
      cairo_curve_to(cr, x + side * 60, cy - 10, x + side * 54, cy + 90, x + side * 22, 246);
      cairo_curve_to(cr, x + side * 10, cy + 80, x - side * 6, cy + 10, x, cy - 40);
      cairo_close_path(cr);
      fillStroke(cr, h, edge, 2);
    }
  } else if (p.hair == "ponytail") {
    cairo_move_to(cr, cx + rx - 6, cy - 54);
    cairo_curve_to(cr, cx + rx + 62, cy - 60, cx + rx + 52, cy + 70, cx + rx + 26, cy + 118);
    cairo_curve_to(cr, cx + rx + 20, cy + 60, cx + rx + 16, cy - 10, cx + rx - 14, cy - 26);
    cairo_close_path(cr);
    fillStroke(cr, h, edge, 2);
  } else if (p.hair == "braid") {
    // The links are 24 pixels apart but 32 tall, so each overlaps the one before by 8 and hides
    // its lower edge, which gives the plaited look.
    for (int i = 0; i < 6; ++i) {
      ellipse(cr, cx - rx + 2 - i * 1.5, cy + 60 + i * 24, 14, 16);
      fillStroke(cr, h, edge, 2);
    }
    ellipse(cr, cx - rx - 7, cy + 200, 6, 5);
    set(cr, p.accent);
    cairo_fill(cr);
  }
}

// ---- clothes ----
void body(cairo_t* cr, const Person& p) {
  const Rgba c = p.clothesColour, a = p.accent, edge = shade(p.clothesColour, 0.55);
  const Rgba skin = skinColour(p.skin);
  const bool wide = !female(p);
  // With 118 the torso's lower corners fall at x = -4 and 260, just outside the canvas; with 104
  // they are at 10 and 246 and the background shows beside them.
  const double sh = wide ? 118 : 104;  // shoulder half-width
  // neck
  cairo_rectangle(cr, cx - 20, cy + 48, 40, 60);
  set(cr, shade(skin, 0.9));
  // The neck runs from y = 160 to 220, longer than what is seen: the torso drawn next starts at
  // 202 and the chin drawn later reaches 182. The overlap prevents gaps at both ends.
  cairo_fill(cr);
  if (p.clothes == "hoodie") {
    ellipse(cr, cx, cy + 116, 70, 26);
    fillStroke(cr, shade(c, 0.8), edge, 2);
  }
  // torso
  cairo_move_to(cr, cx - sh - 14, 256);
  cairo_curve_to(cr, cx - sh - 10, cy + 118, cx - sh + 20, cy + 96, cx - 24, cy + 90);
  cairo_line_to(cr, cx + 24, cy + 90);
  cairo_curve_to(cr, cx + sh - 20, cy + 96, cx + sh + 10, cy + 118, cx + sh + 14, 256);
  cairo_close_path(cr);
  fillStroke(cr, c, edge, 2.5);
  // This is y = 202, the top edge of the torso. All garment details below are measured from it.
  const double ny = cy + 90;  // neckline
  // Fills a downward-pointing triangle. Its top is 2 pixels above the neckline so that it also
  // covers the torso's outline there, which would otherwise cross the open collar.
  auto vee = [&](double depth, double half, Rgba fill) {
    cairo_move_to(cr, cx - half, ny - 2);
    cairo_line_to(cr, cx, ny + depth);
    cairo_line_to(cr, cx + half, ny - 2);
    cairo_close_path(cr);
    set(cr, fill);
    cairo_fill(cr);
  };
  // Each branch adds details on top of the plain torso, so an unknown garment word still gives a
  // complete, undecorated body.
  if (p.clothes == "suit" || p.clothes == "jacket" || p.clothes == "vest") {
    // A jacket shows the accent colour underneath, while a suit or vest has a near-white shirt.
    const Rgba shirt = p.clothes == "jacket" ? a : hex(0xf4f6f8);
    vee(p.clothes == "vest" ? 70 : 60, 30, shirt);
    if (p.clothes == "suit") {
      cairo_move_to(cr, cx - 7, ny + 6);
      cairo_line_to(cr, cx + 7, ny + 6);
      cairo_line_to(cr, cx + 11, ny + 56);
      cairo_line_to(cr, cx, ny + 66);
      cairo_line_to(cr, cx - 11, ny + 56);
      cairo_close_path(cr);
      set(cr, a);
      cairo_fill(cr);
    }
    if (p.clothes == "vest") {
      for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, cx + 14, ny + 80 + i * 18, 3.5, 0, 2 * M_PI);
        set(cr, a);
        cairo_fill(cr);
      }
    }
    // lapels
    set(cr, shade(c, 0.75));
    // The two lapels are separate open subpaths, so one stroke draws both without a line joining
    // them.
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, cx - 30, ny - 2);
    cairo_line_to(cr, cx - 8, ny + 60);
    cairo_move_to(cr, cx + 30, ny - 2);
    cairo_line_to(cr, cx + 8, ny + 60);
    cairo_stroke(cr);
  } else if (p.clothes == "shirt") {
    vee(24, 18, shade(skin, 0.95));
    // The collar flaps come after the opening because they overlap its edges.
    for (int side : {-1, 1}) {
      cairo_move_to(cr, cx + side * 4, ny + 22);
      cairo_line_to(cr, cx + side * 30, ny - 4);
      cairo_line_to(cr, cx + side * 34, ny + 18);
      cairo_close_path(cr);
      fillStroke(cr, shade(c, 1.15), edge, 1.5);
    }
    set(cr, a);
    // Filling clears the path but not the source colour, so the accent is set once for all the
    // buttons.
    for (int i = 0; i < 3; ++i) {
      cairo_arc(cr, cx, ny + 40 + i * 20, 3, 0, 2 * M_PI);
      cairo_fill(cr);
    }
  } else if (p.clothes == "tshirt" || p.clothes == "hoodie") {
    // a round neckline
    cairo_move_to(cr, cx - 26, ny - 1);
    cairo_curve_to(cr, cx - 20, ny + 22, cx + 20, ny + 22, cx + 26, ny - 1);
    cairo_close_path(cr);
    set(cr, shade(skin, 0.92));
    cairo_fill(cr);
    // The curve is traced again without closing it, so the neckband follows only the curve.
    // Stroking the closed shape above would also draw a bar across the throat.
    cairo_move_to(cr, cx - 26, ny - 1);
    cairo_curve_to(cr, cx - 20, ny + 22, cx + 20, ny + 22, cx + 26, ny - 1);
    set(cr, edge);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    if (p.clothes == "hoodie") {
      set(cr, a);
      cairo_set_line_width(cr, 3);
      for (int side : {-1, 1}) {
        cairo_move_to(cr, cx + side * 12, ny + 10);
        cairo_line_to(cr, cx + side * 14, ny + 60);
      }
      cairo_stroke(cr);
    } else {
      // a simple emblem on the chest
      cairo_arc(cr, cx + 46, ny + 70, 10, 0, 2 * M_PI);
      set(cr, a);
      cairo_fill(cr);
    }
  } else if (p.clothes == "kimono") {
    // crossed collars: the under layer, then the left side over the right
    vee(70, 34, hex(0xf8f4ea));
    cairo_move_to(cr, cx - 30, ny - 4);
    cairo_line_to(cr, cx + 22, ny + 86);
    cairo_line_to(cr, cx + 40, ny + 86);
    cairo_line_to(cr, cx - 14, ny - 4);
    cairo_close_path(cr);
    set(cr, a);
    cairo_fill(cr);
    cairo_move_to(cr, cx + 30, ny - 4);
    cairo_line_to(cr, cx - 6, ny + 56);
    set(cr, edge);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // the sash
    cairo_rectangle(cr, cx - sh, ny + 118, 2 * sh, 30);
    set(cr, shade(a, 0.85));
    cairo_fill(cr);
  } else if (p.clothes == "sailor") {
    // the wide collar with its stripes and the scarf
    cairo_move_to(cr, cx - 70, ny + 6);
    cairo_line_to(cr, cx, ny + 66);
    cairo_line_to(cr, cx + 70, ny + 6);
    cairo_line_to(cr, cx + 36, ny - 6);
    cairo_line_to(cr, cx, ny + 30);
    cairo_line_to(cr, cx - 36, ny - 6);
    cairo_close_path(cr);
    set(cr, c.r + c.g + c.b > 2.4 ? hex(0x1d2e5a) : c);
    // The collar normally takes the garment's colour, but when the three channels add up to more
    // than 2.4 it is dark blue instead. White gives 3.0, for example, and the white stripes drawn
    // next would vanish on it.
    cairo_fill(cr);
    set(cr, hex(0xffffff));
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, cx - 60, ny + 10);
    cairo_line_to(cr, cx, ny + 58);
    cairo_line_to(cr, cx + 60, ny + 10);
    cairo_stroke(cr);
    // The skin opening goes on after the collar and stripes, so it covers whatever of them lies
    // inside the neck.
    vee(28, 22, shade(skin, 0.95));
    cairo_move_to(cr, cx - 16, ny + 56);
    cairo_line_to(cr, cx + 16, ny + 56);
    cairo_line_to(cr, cx, ny + 100);
    cairo_close_path(cr);
    set(cr, a);
    cairo_fill(cr);
  } else if (p.clothes == "dress") {
    cairo_move_to(cr, cx - 50, ny - 4);
    // A cubic curve does not reach its control points: with ends at ny - 4 and controls at ny + 50
    // the neckline dips only to ny + 36.5. The trim below it bottoms out at ny + 40 by the same
    // sum.
    cairo_curve_to(cr, cx - 40, ny + 50, cx + 40, ny + 50, cx + 50, ny - 4);
    cairo_close_path(cr);
    set(cr, shade(skin, 0.96));
    cairo_fill(cr);
    cairo_move_to(cr, cx - 50, ny + 22);
    cairo_curve_to(cr, cx - 30, ny + 46, cx + 30, ny + 46, cx + 50, ny + 22);
    set(cr, a);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Centred 2 pixels below the lowest point of the trim, so it appears to hang from it; the
    // accent colour is still the current source.
    cairo_arc(cr, cx, ny + 42, 5, 0, 2 * M_PI);
    cairo_fill(cr);
  } else if (p.clothes == "uniform") {
    // the standing collar and a row of buttons
    cairo_rectangle(cr, cx - 28, ny - 8, 56, 18);
    // The collar spans y = 194 to 212, covering the seam where the neck enters the torso at 202.
    fillStroke(cr, shade(c, 1.2), edge, 2);
    set(cr, a);
    for (int i = 0; i < 4; ++i) {
      cairo_arc(cr, cx, ny + 30 + i * 26, 4.5, 0, 2 * M_PI);
      cairo_fill(cr);
    }
  }
}

// ---- head ----
void face(cairo_t* cr, const Person& p) {
  const Rgba skin = skinColour(p.skin);
  const bool fem = female(p);
  // Used as the height of the control points beside the jaw: 0.55 puts them at y = 150.5 and 0.72
  // at 162.4. The larger value keeps the cheek vertical for longer before it turns to the chin.
  const double jaw = fem ? 0.55 : 0.72;  // how square the jaw is
  // ears
  for (int side : {-1, 1}) {
    // Ears come before the face, which hides their inner halves: they are centred 60 pixels from
    // the middle and the head is 58 wide on each side.
    ellipse(cr, cx + side * (rx + 2), cy + 10, 10, 16);
    fillStroke(cr, skin, shade(skin, 0.75), 2);
  }
  // The outline goes from the left temple down round the chin to the right temple, then back over
  // the skull. The y axis points down, so the arc must run in the negative direction; a plain
  // cairo_arc from 0 to pi would retrace the lower half. It starts where the curve ended, so no
  // seam line appears.
  cairo_move_to(cr, cx - rx, cy);
  cairo_curve_to(cr, cx - rx, cy + ry * jaw, cx - rx * 0.5, cy + ry, cx, cy + ry);
  cairo_curve_to(cr, cx + rx * 0.5, cy + ry, cx + rx, cy + ry * jaw, cx + rx, cy);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry * 0.95);
  cairo_arc_negative(cr, 0, 0, 1, 0, M_PI);
  cairo_restore(cr);
  cairo_close_path(cr);
  fillStroke(cr, skin, shade(skin, 0.7), 2.5);
  // cheeks
  if (fem || p.mouth == "grin") {
    for (int side : {-1, 1}) {
      ellipse(cr, cx + side * 34, cy + 34, 11, 6);
      set(cr, hex(0xff8a8a, 0.35));
      cairo_fill(cr);
    }
  }
  // nose
  cairo_move_to(cr, cx + 2, cy + 24);
  cairo_line_to(cr, cx - 3, cy + 36);
  cairo_line_to(cr, cx + 3, cy + 37);
  set(cr, shade(skin, 0.7));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Only the word "old" has an effect. All the wrinkles are collected into one path and stroked
  // together. The forehead line at y = 82 can still be covered by the hair that portrait paints
  // later.
  if (p.age == "old") {
    set(cr, shade(skin, 0.72));
    cairo_set_line_width(cr, 1.5);
    for (int side : {-1, 1}) {
      cairo_move_to(cr, cx + side * 44, cy + 8);
      cairo_line_to(cr, cx + side * 52, cy + 4);
      cairo_move_to(cr, cx + side * 18, cy + 40);
      cairo_curve_to(cr, cx + side * 24, cy + 48, cx + side * 24, cy + 52, cx + side * 22, cy + 56);
    }
    cairo_move_to(cr, cx - 20, cy - 30);
    cairo_line_to(cr, cx + 20, cy - 30);
    cairo_stroke(cr);
  }
}

void eyes(cairo_t* cr, const Person& p) {
  const Rgba iris = p.eyeColour, line = hex(0x1e140e);
  const double ey = cy + 10;
  for (int side : {-1, 1}) {
    const double ex = cx + side * 25;
    // The clip set further down can only be undone by a restore, so each eye has its own save. The
    // early exit for smiling eyes must restore too, or the saved states would pile up.
    cairo_save(cr);
    if (p.eyes == "smile") {
      // With y pointing down, angles from 1.1 to 1.9 pi pass through the top of the circle, so
      // this draws an arch, the shape of a happily closed eye.
      cairo_arc(cr, ex, ey + 6, 11, M_PI * 1.1, M_PI * 1.9);
      set(cr, line);
      cairo_set_line_width(cr, 3.5);
      cairo_stroke(cr);
      cairo_restore(cr);
      continue;
    }
    // Half-width and half-height of the eye white. They stand for any word not handled below.
    double w = 13, h = 15;
    if (p.eyes == "narrow") {
      w = 14;
      h = 6;
    }
    if (p.eyes == "sharp") {
      w = 14;
      h = 10;
    }
    if (p.eyes == "sleepy") {
      w = 13;
      h = 8;
    }
    ellipse(cr, ex, ey, w, h);
    set(cr, hex(0xffffff));
    cairo_fill_preserve(cr);
    // From here on the iris, pupil, glint and lid are confined to the white of the eye, so they
    // can be drawn oversized.
    cairo_clip(cr);
    // The minimum heights keep flat eyes readable: for narrow eyes h * 0.85 is 5.1 and becomes 6,
    // and the pupil's 2.4 becomes 3. Adding side shifts both a pixel away from the nose.
    ellipse(cr, ex + side * 1, ey + 1, w * 0.62, std::max(h * 0.85, 6.0));
    set(cr, iris);
    cairo_fill(cr);
    ellipse(cr, ex + side * 1, ey + 1, w * 0.3, std::max(h * 0.4, 3.0));
    set(cr, hex(0x0a0a0a));
    cairo_fill(cr);
    // The offset is deliberately not multiplied by side here: both glints sit on the left, as if
    // lit by one source.
    ellipse(cr, ex - 3, ey - h * 0.35, 3, 3);
    set(cr, hex(0xffffff, 0.95));
    cairo_fill(cr);
    if (p.eyes == "sleepy") {
      // A skin-coloured lid covers the eye from above its top down to ey - 2. The lash line for
      // sleepy eyes then starts from ey - 1 instead of the top of the white, so it lies along the
      // lid's edge.
      cairo_rectangle(cr, ex - w - 2, ey - h - 2, 2 * w + 4, h);
      set(cr, skinColour(p.skin));
      cairo_fill(cr);
    }
    // The clip has to go before the lashes, which reach past the white on both sides.
    cairo_restore(cr);
    // upper lash line, slanted for sharp eyes
    const double tilt = p.eyes == "sharp" ? 5 : 0;
    const double top = p.eyes == "sleepy" ? ey - 1 : ey - h;
    cairo_move_to(cr, ex - side * (w + 2), top + 5 + (side > 0 ? tilt : -tilt) * 0);
    // For sharp eyes the outer end rises by the tilt of 5: it lands 1 pixel above top instead of 4
    // below it.
    cairo_curve_to(cr, ex - side * w * 0.5, top - 2 - tilt * 0.3, ex + side * w * 0.5, top - 2,
                   ex + side * (w + 3), top + 4 - tilt);
    set(cr, line);
    cairo_set_line_width(cr, female(p) ? 4 : 3);
    cairo_stroke(cr);
  }
}

void brows(cairo_t* cr, const Person& p) {
  const Rgba c = shade(p.hairColour, 0.8);
  const double by = cy - 14;
  set(cr, c);
  // The cap style is shared context state, so it is put back to butt at the end; otherwise the
  // strokes of later parts would get round ends too.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int side : {-1, 1}) {
    const double inner = cx + side * 12, outer = cx + side * 40;
    if (p.brows == "angry") {
      // Smaller y is higher, so the inner end at by + 6 is the low one and the brow slants down
      // towards the nose.
      cairo_move_to(cr, inner, by + 6);
      cairo_line_to(cr, outer, by - 6);
      cairo_set_line_width(cr, 5);
    } else if (p.brows == "thick") {
      cairo_move_to(cr, inner, by);
      cairo_line_to(cr, outer, by - 2);
      cairo_set_line_width(cr, 8);
    } else if (p.brows == "soft") {
      cairo_move_to(cr, inner, by + 2);
      cairo_curve_to(cr, cx + side * 22, by - 6, cx + side * 32, by - 6, outer, by);
      cairo_set_line_width(cr, 3);
    } else {
      cairo_move_to(cr, inner, by);
      cairo_line_to(cr, outer, by - 1);
      cairo_set_line_width(cr, 4.5);
    }
    cairo_stroke(cr);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void mouth(cairo_t* cr, const Person& p) {
  const double my = cy + 50;
  const Rgba line = hex(0x6a2a22);
  set(cr, line);
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  if (p.mouth == "smile") {
    // The arc passes through the bottom of the circle, which turns the corners up. Its centre is
    // raised by 8, so the lowest point is at my + 5.
    cairo_arc(cr, cx, my - 8, 13, M_PI * 0.2, M_PI * 0.8);
    cairo_stroke(cr);
  } else if (p.mouth == "grin") {
    cairo_move_to(cr, cx - 16, my - 3);
    cairo_curve_to(cr, cx - 10, my + 14, cx + 10, my + 14, cx + 16, my - 3);
    cairo_close_path(cr);
    fillStroke(cr, hex(0x8a2a2a), line, 2.5);
    // The teeth are laid over the dark mouth after its outline, and are 24 wide against the
    // mouth's 32 so the corners stay dark.
    cairo_rectangle(cr, cx - 12, my - 3, 24, 5);
    set(cr, hex(0xffffff));
    cairo_fill(cr);
  } else if (p.mouth == "open") {
    ellipse(cr, cx, my + 2, 7, 8);
    fillStroke(cr, hex(0x9a3a3a), line, 2.5);
  } else if (p.mouth == "smirk") {
    cairo_move_to(cr, cx - 12, my + 2);
    cairo_curve_to(cr, cx - 2, my + 4, cx + 8, my + 2, cx + 15, my - 5);
    cairo_stroke(cr);
  } else {
    // Any other word gives a plain straight mouth.
    cairo_move_to(cr, cx - 10, my + 1);
    cairo_line_to(cr, cx + 10, my + 1);
    cairo_stroke(cr);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// ---- hair in front ----
void frontHair(cairo_t* cr, const Person& p) {
  const Rgba h = p.hairColour, edge = shade(p.hairColour, 0.55);
  if (p.hair == "bald") {
    // A bald head has only a translucent shine; returning here skips the cap, fringe and
    // highlight.
    ellipse(cr, cx - 20, cy - 50, 14, 7);
    set(cr, Rgba{1, 1, 1, 0.35});
    cairo_fill(cr);
    return;
  }
  // the cap of hair over the skull
  auto cap = [&](double lift, double down) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy - 6);
    cairo_scale(cr, rx + 7, ry * 0.98 + lift);
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_restore(cr);
    cairo_line_to(cr, cx + rx + 7, cy + down);
    cairo_line_to(cr, cx + rx - 4, cy + down);
  };
  if (p.hair == "curly") {
    // Fifteen circles make fourteen gaps over the half turn, so the first and last sit exactly at
    // the temples and i = 7 is at the crown.
    for (int i = 0; i < 15; ++i) {
      const double a = M_PI + i * M_PI / 14;
      ellipse(cr, cx + std::cos(a) * (rx + 4), cy - 8 + std::sin(a) * (ry + 4), 18, 18);
      fillStroke(cr, h, edge, 2);
    }
    // This dome has no outline: it hides the inner edges of the ring of curls. The fringe curls
    // must follow it or they would be buried.
    cairo_save(cr);
    cairo_translate(cr, cx, cy - 8);
    cairo_scale(cr, rx + 4, ry * 0.9);
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_restore(cr);
    set(cr, h);
    cairo_fill(cr);
    for (int i = 0; i < 6; ++i) {
      ellipse(cr, cx - 45 + i * 18, cy - 34 + (i % 2) * 6, 13, 12);
      fillStroke(cr, h, edge, 2);
    }
    return;
  }
  // cap outline
  cairo_new_path(cr);
  // The shared base for the remaining styles: a half ellipse from temple to temple with its top at
  // y = 26, then down outside each temple to y = 110 and straight across the forehead at y = 90.
  // Later shapes are laid on top of it.
  cairo_save(cr);
  cairo_translate(cr, cx, cy - 22);
  cairo_scale(cr, rx + 8, ry - 6);
  cairo_arc(cr, 0, 0, 1, M_PI * 1.0, M_PI * 2.0);
  cairo_restore(cr);
  // sideburns down the temples
  cairo_line_to(cr, cx + rx + 8, cy - 2);
  cairo_line_to(cr, cx + rx - 2, cy - 2);
  cairo_line_to(cr, cx + rx - 6, cy - 22);
  cairo_line_to(cr, cx - rx + 6, cy - 22);
  cairo_line_to(cr, cx - rx + 2, cy - 2);
  cairo_line_to(cr, cx - rx - 8, cy - 2);
  cairo_close_path(cr);
  (void)cap;
  fillStroke(cr, h, edge, 2.5);
  if (p.hair == "slick") {
    // swept back: a clean hairline and comb lines
    cairo_move_to(cr, cx - rx - 6, cy - 6);
    cairo_curve_to(cr, cx - rx, cy - 44, cx + rx, cy - 44, cx + rx + 6, cy - 6);
    cairo_line_to(cr, cx + rx + 6, cy - 10);
    cairo_curve_to(cr, cx + rx, cy - 80, cx - rx, cy - 80, cx - rx - 6, cy - 10);
    cairo_close_path(cr);
    set(cr, h);
    cairo_fill(cr);
    set(cr, shade(h, 1.35));
    cairo_set_line_width(cr, 2);
    // The comb lines fan out towards the crown: for i = 2 the line runs from x = 164 at the
    // hairline to 184 at the top. Returning afterwards avoids adding a fringe.
    for (int i = -2; i <= 2; ++i) {
      cairo_move_to(cr, cx + i * 18, cy - 40);
      cairo_curve_to(cr, cx + i * 20, cy - 60, cx + i * 24, cy - 70, cx + i * 28, cy - 76);
    }
    cairo_stroke(cr);
    return;
  }
  if (p.hair == "spiky") {
    // Seven spikes, symmetric about straight up at i = 3. Offsetting the base by 14 along (-sin a,
    // cos a) makes it 28 wide at right angles to the spike. The middle one goes from y = 32 to y =
    // 0, the top of the canvas, so longer spikes would be cut off.
    for (int i = 0; i < 7; ++i) {
      const double a = M_PI * (1.05 + i * 0.15);
      const double bx = cx + std::cos(a) * (rx + 4), byy = cy - 8 + std::sin(a) * (ry + 2);
      const double tx = cx + std::cos(a) * (rx + 34), ty = cy - 8 + std::sin(a) * (ry + 34);
      cairo_move_to(cr, bx - 14 * std::sin(a), byy + 14 * std::cos(a));
      cairo_line_to(cr, tx, ty);
      cairo_line_to(cr, bx + 14 * std::sin(a), byy - 14 * std::cos(a));
      cairo_close_path(cr);
      fillStroke(cr, h, edge, 2);
    }
  }
  if (p.hair == "bun") {
    // Spans y = 10 to 54, so its lower part overlaps the cap, whose top is at 26, and no gap
    // shows.
    ellipse(cr, cx, cy - ry - 10, 26, 22);
    fillStroke(cr, h, edge, 2.5);
    ellipse(cr, cx + 20, cy - ry - 2, 6, 4);
    set(cr, p.accent);
    cairo_fill(cr);
  }
  // bangs over the forehead
  const double base = cy - 30;
  if (p.hair == "long" || p.hair == "bob" || p.hair == "braid" || p.hair == "twintails") {
    // straight-cut fringe with side locks
    cairo_move_to(cr, cx - rx - 8, cy - 8);
    // Nine points 14.5 pixels apart alternate between y = 82 and 88 to give a slightly uneven cut;
    // twintails have the whole edge 4 pixels higher.
    for (int i = 0; i <= 8; ++i) {
      const double x = cx - rx + i * (2 * rx / 8.0);
      cairo_line_to(cr, x, base + (i % 2 ? 6 : 0) + (p.hair == "twintails" ? -4 : 0));
    }
    cairo_line_to(cr, cx + rx + 8, cy - 8);
    cairo_curve_to(cr, cx + rx + 4, cy - 70, cx - rx - 4, cy - 70, cx - rx - 8, cy - 8);
    cairo_close_path(cr);
    set(cr, h);
    // Filled without an outline so that the fringe merges with the cap already painted in the same
    // colour.
    cairo_fill(cr);
    // The side locks come after the face, so they lie over the cheeks and ears. A bob ends at cy +
    // 66, close to its back hair, and the other styles at cy + 90.
    for (int side : {-1, 1}) {
      cairo_move_to(cr, cx + side * (rx + 8), cy - 20);
      cairo_curve_to(cr, cx + side * (rx + 10), cy + 40, cx + side * (rx - 2), cy + 70,
                     cx + side * (rx - 12), cy + (p.hair == "bob" ? 66 : 90));
      cairo_line_to(cr, cx + side * (rx - 14), cy - 10);
      cairo_close_path(cr);
      fillStroke(cr, h, edge, 2);
    }
  } else if (p.hair == "parted") {
    for (int side : {-1, 1}) {
      cairo_move_to(cr, cx + side * 2, cy - 70);
      cairo_curve_to(cr, cx + side * 20, cy - 50, cx + side * 46, cy - 32, cx + side * (rx + 8),
                     cy + 4);
      cairo_line_to(cr, cx + side * (rx + 8), cy - 40);
      cairo_curve_to(cr, cx + side * 40, cy - 80, cx + side * 10, cy - 84, cx + side * 2, cy - 70);
      cairo_close_path(cr);
      fillStroke(cr, h, edge, 2);
    }
  } else {
    // side-swept or ragged fringe
    const bool swept = p.hair == "ponytail" || p.hair == "short";
    cairo_move_to(cr, cx - rx - 8, cy - 4);
    const int n = 6;
    // Each step adds a point and another half a step further on, which forms the teeth. The last
    // step leaves out the second, which would stick out past the right temple. A swept edge falls
    // 3.5 per step, from y = 76 to 97.
    for (int i = 0; i <= n; ++i) {
      const double x = cx - rx + i * (2 * rx / n);
      const double y = swept ? base - 6 + i * 3.5 : base - 4 + (i % 2 ? -10 : 6);
      cairo_line_to(cr, x, y);
      if (i < n) cairo_line_to(cr, x + rx / n, y + (swept ? 10 : 12));
    }
    cairo_line_to(cr, cx + rx + 8, cy - 4);
    cairo_curve_to(cr, cx + rx + 4, cy - 70, cx - rx - 4, cy - 70, cx - rx - 8, cy - 4);
    cairo_close_path(cr);
    set(cr, h);
    cairo_fill(cr);
  }
  // a highlight band
  cairo_save(cr);
  // Only styles that did not return earlier get this shine, so bald, curly and slick hair go
  // without it.
  cairo_translate(cr, cx - 10, cy - 52);
  cairo_rotate(cr, -0.25);
  cairo_scale(cr, 26, 5);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  set(cr, Rgba{1, 1, 1, 0.22});
  cairo_fill(cr);
}

// Runs last in portrait, so it lies over hair and brows. A word that matches no branch draws
// nothing.
void accessory(cairo_t* cr, const Person& p) {
  const std::string& a = p.accessory;
  // The same height that eyes uses, and the lenses use the same offset of 25, so the two must be
  // changed together.
  const double ey = cy + 10;
  if (a == "glasses" || a == "roundglasses") {
    set(cr, hex(0x222222));
    cairo_set_line_width(cr, 3);
    for (int side : {-1, 1}) {
      if (a == "glasses") {
        roundRect(cr, cx + side * 25 - 18, ey - 12, 36, 24, 4);
      } else {
        // Without a new subpath the second circle would be joined to the first by a line across
        // the nose.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + side * 25, ey, 17, 0, 2 * M_PI);
      }
    }
    cairo_stroke(cr);
    cairo_move_to(cr, cx - 8, ey - 2);
    // The bridge ends at cx - 8 and cx + 8, where it meets the round lenses and overlaps the
    // square ones, whose inner edges are at 7, by a pixel.
    cairo_line_to(cr, cx + 8, ey - 2);
    cairo_stroke(cr);
  } else if (a == "ribbon") {
    for (int side : {-1, 1}) {
      cairo_move_to(cr, cx + 44, cy - 62);
      cairo_line_to(cr, cx + 44 + side * 26, cy - 76);
      cairo_line_to(cr, cx + 44 + side * 22, cy - 46);
      cairo_close_path(cr);
      fillStroke(cr, p.accent, shade(p.accent, 0.6), 2);
    }
    // The knot is painted last to cover the point where the two loops meet.
    cairo_arc(cr, cx + 44, cy - 62, 6, 0, 2 * M_PI);
    set(cr, shade(p.accent, 0.8));
    cairo_fill(cr);
  } else if (a == "hairclip") {
    cairo_save(cr);
    cairo_translate(cr, cx - 36, cy - 34);
    cairo_rotate(cr, -0.5);
    roundRect(cr, -14, -4, 28, 8, 3);
    // A path survives the restore, so the clip keeps its tilt while later drawing is upright
    // again.
    cairo_restore(cr);
    fillStroke(cr, p.accent, shade(p.accent, 0.6), 1.5);
  } else if (a == "flower") {
    for (int i = 0; i < 5; ++i) {
      // Petals are 72 degrees apart, close enough to overlap; the yellow centre then covers where
      // they meet.
      const double t = i * 2 * M_PI / 5;
      ellipse(cr, cx - 52 + std::cos(t) * 9, cy - 44 + std::sin(t) * 9, 7, 7);
      fillStroke(cr, hex(0xff8fb1), hex(0xc2185b), 1.5);
    }
    cairo_arc(cr, cx - 52, cy - 44, 5, 0, 2 * M_PI);
    set(cr, hex(0xffd54f));
    cairo_fill(cr);
  } else if (a == "headband" || a == "bandana") {
    cairo_save(cr);
    cairo_translate(cr, cx, cy - 8);
    cairo_scale(cr, rx + 9, ry + 7);
    cairo_arc(cr, 0, 0, 1, M_PI * 1.08, M_PI * 1.92);
    // Restoring before the stroke keeps the band equally thick all along; the uneven scale would
    // distort it.
    cairo_restore(cr);
    set(cr, p.accent);
    cairo_set_line_width(cr, a == "bandana" ? 14 : 8);
    cairo_stroke(cr);
    if (a == "bandana") {
      cairo_move_to(cr, cx + rx + 2, cy - 38);
      cairo_line_to(cr, cx + rx + 28, cy - 20);
      cairo_line_to(cr, cx + rx + 22, cy - 44);
      cairo_close_path(cr);
      set(cr, shade(p.accent, 0.85));
      cairo_fill(cr);
    }
  } else if (a == "cap") {
    cairo_save(cr);
    cairo_translate(cr, cx, cy - 20);
    cairo_scale(cr, rx + 10, ry * 0.85);
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_restore(cr);
    cairo_close_path(cr);
    // The cap takes the colour of the clothes, and only its badge the accent.
    fillStroke(cr, p.clothesColour, shade(p.clothesColour, 0.5), 2.5);
    cairo_move_to(cr, cx - rx - 10, cy - 20);
    cairo_curve_to(cr, cx - 30, cy - 4, cx + 30, cy - 4, cx + rx + 10, cy - 20);
    cairo_close_path(cr);
    set(cr, shade(p.clothesColour, 0.7));
    cairo_fill(cr);
    cairo_arc(cr, cx, cy - 56, 9, 0, 2 * M_PI);
    set(cr, p.accent);
    cairo_fill(cr);
  } else if (a == "earrings") {
    for (int side : {-1, 1}) {
      // Ears end at cy + 26 and this dot starts at cy + 25.5, so it hangs from the lobe.
      cairo_arc(cr, cx + side * (rx + 2), cy + 30, 4.5, 0, 2 * M_PI);
      set(cr, hex(0xf1c40f));
      cairo_fill(cr);
    }
  } else if (a == "beard") {
    cairo_move_to(cr, cx - rx + 2, cy + 18);
    cairo_curve_to(cr, cx - rx + 4, cy + 80, cx - 20, cy + ry + 14, cx, cy + ry + 14);
    cairo_curve_to(cr, cx + 20, cy + ry + 14, cx + rx - 4, cy + 80, cx + rx - 2, cy + 18);
    cairo_curve_to(cr, cx + 30, cy + 44, cx - 30, cy + 44, cx - rx + 2, cy + 18);
    cairo_close_path(cr);
    set(cr, p.hairColour);
    cairo_fill(cr);
    // The beard covers the mouth drawn earlier, so a fixed one is painted over it. The mouth
    // column therefore hardly shows on a bearded character.
    ellipse(cr, cx, cy + 52, 12, 5);
    set(cr, hex(0x6a2a22));
    cairo_fill(cr);
  } else if (a == "moustache") {
    for (int side : {-1, 1}) {
      cairo_move_to(cr, cx, cy + 40);
      cairo_curve_to(cr, cx + side * 10, cy + 36, cx + side * 22, cy + 40, cx + side * 26, cy + 50);
      cairo_curve_to(cr, cx + side * 18, cy + 46, cx + side * 8, cy + 46, cx, cy + 44);
      cairo_close_path(cr);
      set(cr, p.hairColour);
      cairo_fill(cr);
    }
  }
}

// Draws one character from back to front on a single canvas. Every part paints over the ones
// before it, so the order of the calls below decides what hides what.
void portrait(const std::filesystem::path& file, const Person& p) {
  Canvas c(kSize, kSize);
  cairo_t* cr = c.cr();
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (p.id > 100) {
    // the challenge-series opponents stand in a burst of their own colour
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 20, cx, cy, 128);
    cairo_pattern_add_color_stop_rgba(glow, 0, p.accent.r, p.accent.g, p.accent.b, 0.85);
    cairo_pattern_add_color_stop_rgba(glow, 1, p.accent.r, p.accent.g, p.accent.b, 0);
    cairo_set_source(cr, glow);
    // Sixteen rays, each 11.25 degrees wide with an equal gap. They reach 200 pixels, past the
    // farthest corner, but the gradient has already faded to nothing at 128.
    for (int i = 0; i < 16; ++i) {
      const double a0 = i * M_PI / 8, a1 = a0 + M_PI / 16;
      cairo_move_to(cr, cx, cy);
      cairo_line_to(cr, cx + 200 * std::cos(a0), cy + 200 * std::sin(a0));
      cairo_line_to(cr, cx + 200 * std::cos(a1), cy + 200 * std::sin(a1));
      cairo_close_path(cr);
    }
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this only gives up ours.
    cairo_pattern_destroy(glow);
  }
  // Hair is split in two because it must lie both behind the shoulders and in front of the face.
  backHair(cr, p);
  body(cr, p);
  face(cr, p);
  eyes(cr, p);
  mouth(cr, p);
  frontHair(cr, p);
  brows(cr, p);  // drawn over the fringe, as the drawing style has it
  accessory(cr, p);
  c.save(file);
}

void silhouette(const std::filesystem::path& file) {
  Canvas c(kSize, kSize);
  cairo_t* cr = c.cr();
  const Rgba dark = hex(0x20242c);
  // Slightly larger than a bare head, so the shape suggests hair without showing a style.
  ellipse(cr, cx, cy - 4, rx + 8, ry + 4);
  set(cr, dark);
  cairo_fill(cr);
  cairo_move_to(cr, cx - 130, 256);
  cairo_curve_to(cr, cx - 126, cy + 110, cx - 90, cy + 90, cx - 24, cy + 86);
  cairo_line_to(cr, cx + 24, cy + 86);
  cairo_curve_to(cr, cx + 90, cy + 90, cx + 126, cy + 110, cx + 130, 256);
  cairo_close_path(cr);
  cairo_fill(cr);
  drawText(cr, Font::SansBold, 90, "？", cx, cy, hex(0x8a93a6));
  c.save(file);
}

void nameplate(const std::filesystem::path& file, const std::string& name, bool series) {
  constexpr int W = 256, H = 60;
  Canvas c(W, H);
  cairo_t* cr = c.cr();
  // The 2-pixel inset leaves room for the outer half of the 3-pixel border, which would otherwise
  // be cut at the canvas edge.
  roundRect(cr, 2, 2, W - 4, H - 4, 10);
  vGradient(cr, 0, H, series ? hex(0x5a0d14) : hex(0x24304a),
            series ? hex(0x2a0508) : hex(0x0f1626));
  cairo_fill_preserve(cr);
  set(cr, series ? hex(0xe8c15a) : hex(0xc9b37a));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // The name is fitted to a box of 228 by 44, leaving a margin inside the border for long names.
  const double size = fitSize(cr, Font::SansBold, 34, name, W - 28, H - 16);
  drawText(cr, Font::SansBold, size, name, W / 2.0, H / 2.0, hex(0xffffff), hex(0x000000, 0.6), 3);
  c.save(file);
}

}  // namespace

int main(int argc, char** argv) {
  return runGenerator(
      argc, argv, 1, "art_people OUT_DIR STAMP CHARACTERS_TSV",
      [](const auto& out, const auto& sources) {
        const std::filesystem::path sprites = out / "sprites";
        for (const auto& row : readTsv(sources[0])) {
          // Checked before any column is read, since row[13] would be out of bounds on a short
          // row. The throw ends the loop, but images of earlier rows have already been drawn.
          if (row.size() != 14) throw std::runtime_error("characters.tsv: a row needs 14 columns");
          Person p;
          // std::stoi throws if the column does not start with a number, so a header row would
          // stop the run here.
          p.id = std::stoi(row[0]);
          p.name = row[1];
          p.skin = row[2];
          p.hair = row[3];
          p.hairColour = parseHex(row[4]);
          p.eyes = row[5];
          p.eyeColour = parseHex(row[6]);
          p.brows = row[7];
          p.mouth = row[8];
          p.clothes = row[9];
          p.clothesColour = parseHex(row[10]);
          p.accent = parseHex(row[11]);
          p.accessory = row[12];
          p.age = row[13];
          // Must use the same limit as portrait, or the burst and the file name would disagree. Id
          // 100 is still an ordinary character.
          const bool series = p.id > 100;
          const std::string file =
              series ? "series_" + std::to_string(p.id - 100) : "chara_" + std::to_string(p.id);
          portrait(sprites / (file + ".png"), p);
          // The plate keeps the full id while the portrait drops the 100: id 103 gives
          // series_3.png and nameplate_103.png.
          nameplate(sprites / ("nameplate_" + std::to_string(p.id) + ".png"), p.name, series);
        }
        // The human has no row in the table, so this plate is made separately. Id 0 is thereby
        // reserved: a row using it would have its plate aimed at the same file.
        nameplate(sprites / "nameplate_0.png", "あなた", false);
        silhouette(sprites / "silhouette.png");
      });
}
