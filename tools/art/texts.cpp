// Text pictures (one per row of texts.tsv) and the digit sets of every style.
//   art_texts OUT_DIR STAMP TEXTS_TSV
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "art.h"

using namespace art;
namespace fs = std::filesystem;

namespace {

// How one kind of text looks. Both line widths are full stroke widths centred on the glyph's edge,
// and the fill covers the inner half, so a line of 7 shows about 3.5 pixels outside the letter.
struct Style {
  Font font;
  double size;
  Rgba fill, fill2;  // a vertical gradient from fill to fill2
  Rgba outline;
  double line;
  Rgba outer;  // a second, wider outline behind the first (alpha 0: none)
  // Must be larger than line to be seen, since the first outline is drawn over it.
  double outerLine;
  int fixedW = 0, fixedH = 0;  // a fixed canvas (buttons, 3D faces); 0: fit the text
};

// The table is built on the first call and lives until the program ends, so references and
// iterators into it stay valid for the callers.
const std::map<std::string, Style>& styles() {
  static const std::map<std::string, Style> s = {
      {"yaku", {Font::SansBold, 48, hex(0xffffff), hex(0xe8ecf5), hex(0x17204a), 7, {}, 0}},
      // The yaku list's rows: one canvas for every name, so the rows share their proportions.
      {"yaku_row",
       {Font::SansBold, 48, hex(0xffffff), hex(0xe8ecf5), hex(0x17204a), 7, {}, 0, 480, 80}},
      {"limit",
       {Font::SerifBold, 96, hex(0xfff2a8), hex(0xd88a00), hex(0x7a0a00), 10, hex(0xffffff), 18}},
      {"banner", {Font::SerifBold, 100, hex(0xffffff), hex(0xdfe6ff), hex(0x0e1d5c), 11, {}, 0}},
      {"heading", {Font::SansBold, 60, hex(0xfff3c0), hex(0xf2c14e), hex(0x3b2200), 8, {}, 0}},
      {"cutin",
       {Font::SerifBold, 150, hex(0xffffff), hex(0xffe0a0), hex(0xb00010), 14, hex(0x100000), 26}},
      {"logo",
       {Font::SerifBold, 128, hex(0xfff6c8), hex(0xe0a020), hex(0x5a0a10), 12, hex(0xfffbe8), 24}},
      {"label", {Font::SansBold, 36, hex(0xffffff), hex(0xffffff), hex(0x1c1c1c), 6, {}, 0}},
      {"dark", {Font::Gothic, 34, hex(0x1d2433), hex(0x1d2433), {}, 0, {}, 0}},
      {"button",
       {Font::SansBold, 40, hex(0xffffff), hex(0xffffff), hex(0x0b2f5c), 4, {}, 0, 240, 84}},
      {"button_on",
       {Font::SansBold, 40, hex(0x3b2200), hex(0x3b2200), hex(0xfff3c0), 3, {}, 0, 240, 84}},
      {"action",
       {Font::SansBold, 52, hex(0xffffff), hex(0xffffff), hex(0x5a0a00), 5, {}, 0, 180, 96}},
      {"wide",
       {Font::SansBold, 48, hex(0xffffff), hex(0xffffff), hex(0x0b2f5c), 4, {}, 0, 320, 100}},
      {"menu",
       {Font::SansBold, 56, hex(0xffffff), hex(0xffffff), hex(0x0b2f5c), 4, {}, 0, 440, 120}},
      {"tab", {Font::SansBold, 40, hex(0x1d2433), hex(0x1d2433), {}, 0, {}, 0, 220, 90}},
      {"tab_on", {Font::SansBold, 40, hex(0x3b2200), hex(0x3b2200), {}, 0, {}, 0, 220, 90}},
      // The settings rows' labels: one canvas for every label, the scene's 220 x 56 twice over, so
      // a short label is not stretched.
      {"row", {Font::SansBold, 64, hex(0x1d2433), hex(0x1d2433), {}, 0, {}, 0, 440, 112}},
      {"rank", {Font::SerifBold, 88, hex(0xfff2a8), hex(0xd88a00), hex(0x5a1000), 9, {}, 0, 0, 0}},
      // The rank's numbers and units, which stand side by side at fixed places: one canvas for
      // every glyph, so a narrow digit is not stretched to a wide one's size.
      {"rank_glyph",
       {Font::SerifBold, 88, hex(0xfff2a8), hex(0xd88a00), hex(0x5a1000), 9, {}, 0, 400, 140}},
      {"round3d", {Font::SansBold, 72, hex(0xffffff), hex(0xffffff), {}, 0, {}, 0, 240, 96}},
      {"wind3d", {Font::SerifBold, 100, hex(0x17224a), hex(0x17224a), {}, 0, {}, 0, 128, 128}},
  };
  return s;
}

// Splits at the two characters backslash and n as they stand in the text, not at a real line feed.
// The result has at least one entry: empty text gives one empty string, and two breaks in a row
// give an empty entry between them, which renderText keeps as a blank line.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find("\\n", start);
    // Without a further break, at is npos and the huge count is cut to the end of the text. The
    // push has to come before the exit test, or the last piece would be lost.
    out.push_back(text.substr(start, at - start));
    if (at == std::string::npos) break;
    start = at + 2;
  }
  return out;
}

// Paints one string from back to front: wide outline, outline, then the gradient fill. The path is
// built once, and the preserving strokes keep it for the next step; a plain stroke would clear it
// and leave nothing to fill.
void fillText(cairo_t* cr, const Style& st, double size, const std::string& s, double cx,
              double cy) {
  const TextExtent e = measure(cr, st.font, size, s);
  cairo_new_path(cr);
  textPath(cr, st.font, size, s, cx, cy);
  // Round joins stop the sharp corners of glyphs from growing long spikes under a thick stroke.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (st.outer.a > 0 && st.outerLine > 0) {
    set(cr, st.outer);
    cairo_set_line_width(cr, st.outerLine);
    cairo_stroke_preserve(cr);
  }
  if (st.outline.a > 0 && st.line > 0) {
    set(cr, st.outline);
    cairo_set_line_width(cr, st.line);
    cairo_stroke_preserve(cr);
  }
  // The gradient spans the measured height of this string, so short and tall glyphs alike run
  // through the full change from fill to fill2.
  vGradient(cr, cy - e.h / 2, cy + e.h / 2, st.fill, st.fill2);
  cairo_fill(cr);
}

// The backing of the fixed-size styles.
void drawBacking(cairo_t* cr, const std::string& style, int w, int h) {
  // A style not named in this chain gets no backing, even if its canvas is fixed: yaku_row, row
  // and rank_glyph leave the canvas as it was.
  if (style == "button" || style == "button_on" || style == "action" || style == "wide" ||
      style == "menu") {
    const bool on = style == "button_on";
    const bool action = style == "action";
    // The inset of 3 keeps the outer half of the border, 1.5 pixels, inside the canvas. The corner
    // radius is 18 until the height drops below 72, where h / 4 takes over.
    roundRect(cr, 3, 3, w - 6, h - 6, std::min(18, h / 4));
    if (on) {
      vGradient(cr, 0, h, hex(0xffe082), hex(0xf5a623));
    } else if (action) {
      vGradient(cr, 0, h, hex(0xff8a50), hex(0xc43c00));
    } else {
      vGradient(cr, 0, h, hex(0x5aa0ea), hex(0x1c5aa8));
    }
    cairo_fill_preserve(cr);
    set(cr, hex(0xffffff, 0.9));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // A faint white gloss over the upper part, laid on after the border. For a height of 84 it
    // starts at 8 and is about 32 tall.
    roundRect(cr, 9, 8, w - 18, h * 0.38, 12);
    set(cr, Rgba{1, 1, 1, 0.18});
    cairo_fill(cr);
  } else if (style == "tab" || style == "tab_on") {
    // Unlike the buttons, the tab runs down to the bottom edge of the canvas, with no margin
    // there.
    roundRect(cr, 3, 3, w - 6, h - 3, 14);
    if (style == "tab_on") {
      vGradient(cr, 0, h, hex(0xffe082), hex(0xf5a623));
    } else {
      vGradient(cr, 0, h, hex(0xf4efe0), hex(0xd9ceb0));
    }
    cairo_fill_preserve(cr);
    set(cr, hex(0x8a6a1a));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  } else if (style == "round3d") {
    // Painted rather than filled as a shape, so the colour reaches the corners of the canvas.
    vGradient(cr, 0, h, hex(0x2a2f3a), hex(0x111318));
    cairo_paint(cr);
  } else if (style == "wind3d") {
    vGradient(cr, 0, h, hex(0xfbf7ea), hex(0xe6dec6));
    cairo_paint(cr);
  }
}

// Works in one of two ways. A style with a fixed size draws its backing and fits the text into
// that canvas; other styles keep the font size and make the canvas fit the text. Line breaks count
// only in the second way, as the first passes the text on whole.
void renderText(const fs::path& file, const std::string& text, const std::string& styleName) {
  const auto it = styles().find(styleName);
  if (it == styles().end()) throw std::runtime_error("unknown text style " + styleName);
  const Style& st = it->second;
  const auto rows = lines(text);
  // Measuring needs a cairo context before the real canvas size is known. Nothing is drawn on this
  // one.
  Canvas probe(4, 4);
  // Half of the widest stroke lies outside the glyph, and 4 pixels of margin are added. For limit
  // that is 18 / 2 + 4 = 13.
  const double pad = std::max(st.line, st.outerLine) / 2 + 4;
  const double lineH = st.size * 1.3;
  if (st.fixedW > 0) {
    Canvas c(st.fixedW, st.fixedH);
    drawBacking(c.cr(), styleName, st.fixedW, st.fixedH);
    // The box left for the text. For button the pad is 6, so it is 240 - 12 - 16 = 212 wide and 84
    // - 12 = 72 high.
    const double size =
        fitSize(c.cr(), st.font, st.size, text, st.fixedW - 2 * pad - 16, st.fixedH - 2 * pad);
    fillText(c.cr(), st, size, text, st.fixedW / 2.0, st.fixedH / 2.0);
    c.save(file);
    return;
  }
  double w = 0;
  for (const auto& r : rows) w = std::max(w, measure(probe.cr(), st.font, st.size, r).advance);
  const int cw = static_cast<int>(std::ceil(w + 2 * pad)) + 2;
  const int ch = static_cast<int>(std::ceil(lineH * rows.size() + 2 * pad));
  // Rounds odd sizes up to even ones, so that the middle of the canvas falls on a whole pixel. One
  // line of limit needs 124.8 + 26 = 150.8, which becomes 151 and then 152.
  Canvas c(cw + cw % 2, ch + ch % 2);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Nothing is drawn, but the line still takes its height, because the position of each row
    // comes from its index.
    if (rows[i].empty()) continue;
    // centre each line by its advance box, baselines evenly spaced
    const double cy = pad + lineH * (i + 0.5);
    const TextExtent e = measure(c.cr(), st.font, st.size, rows[i]);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_set_font_face(cr, face(st.font));
    cairo_set_font_size(cr, st.size);
    // The baseline lies a fixed share of the font size below the middle of the line, whatever
    // glyphs the line holds. Taking it from the ink would make lines without descenders jump.
    cairo_move_to(cr, c.w() / 2.0 - e.advance / 2, cy + st.size * 0.36);
    cairo_text_path(cr, rows[i].c_str());
    cairo_restore(cr);
    // The path is not part of what cairo_save and cairo_restore handle, so it is still there to
    // copy after the restore. The copy belongs to this loop and is destroyed at its end.
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_new_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // cairo_stroke uses up the path, so each call puts the saved copy back first.
    auto stroke = [&](Rgba col, double width) {
      cairo_append_path(cr, path);
      set(cr, col);
      cairo_set_line_width(cr, width);
      cairo_stroke(cr);
    };
    if (st.outer.a > 0) stroke(st.outer, st.outerLine);
    if (st.outline.a > 0 && st.line > 0) stroke(st.outline, st.line);
    cairo_append_path(cr, path);
    // Placed around this line's own middle, so every line of a longer text shows the whole
    // gradient.
    vGradient(cr, cy - st.size * 0.5, cy + st.size * 0.4, st.fill, st.fill2);
    cairo_fill(cr);
    cairo_path_destroy(path);
  }
  c.save(file);
}

// ---- digits ----

struct DigitStyle {
  // Goes into the file name, as in digit_score_7.png, so it has to be unique in the table.
  const char* name;
  Font font;
  double size;
  Rgba fill, fill2, outline;
  double line;
  Rgba back;  // a plate behind each digit (3D faces); alpha 0: transparent
};

// Each entry yields twelve pictures: ten digits, plus and minus. Only score3d and plate have a
// visible back.
const DigitStyle kDigitStyles[] = {
    {"score", Font::SansBold, 48, hex(0xffffff), hex(0xffffff), hex(0x111111), 6, {0, 0, 0, 0}},
    {"ranking", Font::SerifBold, 60, hex(0xffffff), hex(0xe3e8ff), hex(0x0e1d5c), 7, {0, 0, 0, 0}},
    {"han", Font::SerifBold, 60, hex(0xfff2a8), hex(0xe0a000), hex(0x4a1800), 7, {0, 0, 0, 0}},
    {"fu", Font::SansBold, 48, hex(0xfff8d8), hex(0xf0c860), hex(0x3b2200), 6, {0, 0, 0, 0}},
    {"points", Font::SerifBold, 90, hex(0xfff2a8), hex(0xd88a00), hex(0x7a0a00), 9, {0, 0, 0, 0}},
    {"yaku_han", Font::SansBold, 44, hex(0xffffff), hex(0xe8ecf5), hex(0x17204a), 6, {0, 0, 0, 0}},
    {"honba", Font::SansBold, 34, hex(0xffffff), hex(0xffffff), hex(0x202020), 5, {0, 0, 0, 0}},
    {"stick", Font::SansBold, 34, hex(0xffe9a0), hex(0xffd060), hex(0x202020), 5, {0, 0, 0, 0}},
    {"series", Font::SerifBold, 72, hex(0xffffff), hex(0xffd0d0), hex(0x9a0010), 8, {0, 0, 0, 0}},
    {"records", Font::SansBold, 34, hex(0x1d2433), hex(0x1d2433), {0, 0, 0, 0}, 0, {0, 0, 0, 0}},
    {"gold", Font::SansBold, 42, hex(0xfff3a0), hex(0xe8a317), hex(0x4a2a00), 6, {0, 0, 0, 0}},
    {"rank", Font::SerifBold, 96, hex(0xfff2a8), hex(0xd88a00), hex(0x5a1000), 9, {0, 0, 0, 0}},
    {"total", Font::SerifBold, 60, hex(0xffffff), hex(0xffe0a0), hex(0x5a1000), 7, {0, 0, 0, 0}},
    {"pick", Font::SansBold, 80, hex(0xffffff), hex(0xffffff), hex(0xb00010), 10, {0, 0, 0, 0}},
    {"count", Font::SansBold, 40, hex(0xffffff), hex(0xffffff), hex(0x0b2f5c), 6, {0, 0, 0, 0}},
    {"score3d", Font::SansBold, 80, hex(0xffd25a), hex(0xffa000), {0, 0, 0, 0}, 0, hex(0x101010)},
    {"plate", Font::SansBold, 80, hex(0x7dff9a), hex(0x30d060), {0, 0, 0, 0}, 0, hex(0x101010)},
};

// Measures the ten digits of a style first, then draws every glyph on a canvas of that one size,
// so digits can replace each other without a shift or a stretch.
void renderDigits(const fs::path& sprites) {
  const char* glyphs[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "+", "-"};
  // Runs parallel to glyphs by index and gives the signs names in letters for their files.
  const char* names[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "plus", "minus"};
  for (const DigitStyle& d : kDigitStyles) {
    Canvas probe(4, 4);
    // top and bottom are distances from the baseline, with up being negative. Starting both at 0
    // keeps the baseline inside the cell.
    double w = 0, top = 0, bottom = 0;
    // Only the digits set the cell size; the signs have to fit into it.
    for (int i = 0; i < 10; ++i) {
      const TextExtent e = measure(probe.cr(), d.font, d.size, glyphs[i]);
      w = std::max(w, e.advance);
      top = std::min(top, e.y);
      bottom = std::max(bottom, e.y + e.h);
    }
    const double pad = d.line / 2 + 3;
    const int cw = static_cast<int>(std::ceil(w + 2 * pad));
    // If score had a top of -35 and a bottom of 1, its pad of 6 would give 36 + 12 = 48.
    const int ch = static_cast<int>(std::ceil(bottom - top + 2 * pad));
    for (int i = 0; i < 12; ++i) {
      Canvas c(cw + cw % 2, ch + ch % 2);
      cairo_t* cr = c.cr();
      if (d.back.a > 0) {
        set(cr, d.back);
        cairo_paint(cr);
      }
      // The picture shows the true minus sign instead of the hyphen in glyphs, which is shorter in
      // many fonts.
      const std::string g = i == 11 ? "−" : glyphs[i];
      const TextExtent e = measure(cr, d.font, d.size, g);
      // digits share a baseline; the signs sit at the digits' middle height
      double baseY = pad - top;
      // Solved for the baseline that puts the middle of the sign's ink, e.y + e.h / 2 from it, at
      // half the canvas height.
      if (i >= 10) baseY = c.h() / 2.0 - e.y - e.h / 2;
      cairo_save(cr);
      cairo_set_font_face(cr, face(d.font));
      cairo_set_font_size(cr, d.size);
      // Centred by its ink, not by its advance as in renderText, so a narrow 1 sits in the middle
      // of its cell.
      cairo_move_to(cr, c.w() / 2.0 - e.x - e.w / 2, baseY);
      cairo_text_path(cr, g.c_str());
      cairo_restore(cr);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      if (d.line > 0) {
        set(cr, d.outline);
        cairo_set_line_width(cr, d.line);
        cairo_stroke_preserve(cr);
      }
      // Spans the cell rather than the glyph, so all glyphs of a set have the same colour at the
      // same height.
      vGradient(cr, pad, c.h() - pad, d.fill, d.fill2);
      cairo_fill(cr);
      c.save(sprites / ("digit_" + std::string(d.name) + "_" + names[i] + ".png"));
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  return runGenerator(argc, argv, 1, "art_texts OUT_DIR STAMP TEXTS_TSV",
                      [](const auto& out, const auto& sources) {
                        const fs::path sprites = out / "sprites";
                        // The columns are key, text, style and an optional picture name. The count
                        // is checked before any column is read, and a bad row throws before the
                        // digits are drawn.
                        for (const auto& row : readTsv(sources[0])) {
                          if (row.size() != 3 && row.size() != 4)
                            throw std::runtime_error("texts.tsv: a row needs 3 or 4 columns");
                          // the picture is text_<key> unless the row names it
                          const std::string name = row.size() == 4 ? row[3] : "text_" + row[0];
                          renderText(sprites / (name + ".png"), row[1], row[2]);
                        }
                        renderDigits(sprites);
                      });
}
