// The generated art: every picture the game names exists, is not blank and has the size its use
// needs; tile faces are all different from each other by a margin a player sees.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = fs::path(MAHJONG_BINARY_DIR) / "assets";

struct Picture {
  int w = 0, h = 0;
  std::vector<std::uint8_t> rgba;
  bool ok() const { return w > 0 && h > 0; }
};

Picture load(const std::string& name) {
  Picture p;
  int n = 0;
  const fs::path file = kAssets / "sprites" / (name + ".png");
  unsigned char* data = stbi_load(file.c_str(), &p.w, &p.h, &n, 4);
  if (!data) return Picture{};
  p.rgba.assign(data, data + static_cast<std::size_t>(p.w) * p.h * 4);
  stbi_image_free(data);
  return p;
}

// Something is drawn: some pixel is not fully transparent, and not every pixel is the same.
bool drawn(const Picture& p) {
  bool opaque = false, varied = false;
  for (std::size_t i = 0; i < p.rgba.size(); i += 4) {
    if (p.rgba[i + 3] > 0) opaque = true;
    for (int c = 0; c < 4; ++c)
      if (p.rgba[i + c] != p.rgba[c]) varied = true;
  }
  return opaque && varied;
}

// Share of pixels whose colour differs by more than a clearly visible step.
double visibleDifference(const Picture& a, const Picture& b) {
  if (a.w != b.w || a.h != b.h) return 1.0;
  std::size_t differ = 0;
  for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
    int d = 0;
    for (int c = 0; c < 4; ++c) d = std::max(d, std::abs(a.rgba[i + c] - b.rgba[i + c]));
    if (d > 64) ++differ;
  }
  return static_cast<double>(differ) / (a.w * a.h);
}

// The tab-separated columns of a line.
std::vector<std::string> columns(const std::string& line) {
  std::vector<std::string> cols;
  for (std::size_t at = 0;;) {
    const std::size_t tab = line.find('\t', at);
    cols.push_back(line.substr(at, tab - at));
    if (tab == std::string::npos) return cols;
    at = tab + 1;
  }
}

std::vector<std::string> numbered(const std::string& prefix, int from, int to) {
  std::vector<std::string> out;
  for (int i = from; i <= to; ++i) out.push_back(prefix + std::to_string(i));
  return out;
}

struct Family {
  std::string what;
  std::vector<std::string> names;
  int minW, minH;  // the least size its use on the 1280 x 720 canvas needs
  bool sameSize;   // all of the family share one size (pools, digit places)
};

std::vector<Family> families() {
  std::vector<Family> f = {
      {"3D tile faces", numbered("tile_", 1, 37), 100, 120, true},
      {"2D upright tiles", numbered("tile2d_", 1, 37), 92, 124, true},
      {"2D sideways tiles", numbered("tile_side_", 1, 37), 124, 92, true},
      {"3D tile backs", {"tile_back_yellow", "tile_back_blue"}, 100, 120, true},
      {"2D face-down tiles", {"tile2d_back_yellow", "tile2d_back_blue"}, 92, 124, true},
      {"2D sideways face-down tiles",
       {"tile_side_back_yellow", "tile_side_back_blue"},
       124,
       92,
       true},
  };
  for (const char* style :
       {"score", "ranking", "han", "fu", "points", "yaku_han", "honba", "stick", "total", "pick",
        "series", "records", "gold", "rank", "count", "score3d", "plate"}) {
    Family d{std::string("digits ") + style, {}, 16, 28, true};
    for (int i = 0; i <= 9; ++i)
      d.names.push_back("digit_" + std::string(style) + "_" + std::to_string(i));
    d.names.push_back("digit_" + std::string(style) + "_plus");
    d.names.push_back("digit_" + std::string(style) + "_minus");
    f.push_back(d);
  }
  return f;
}

TEST(Assets, EveryFamilyIsDrawnAtTheSizeItsUseNeeds) {
  for (const Family& fam : families()) {
    int w = -1, h = -1;
    for (const auto& name : fam.names) {
      const Picture p = load(name);
      ASSERT_TRUE(p.ok()) << fam.what << ": " << name << " is missing";
      EXPECT_TRUE(drawn(p)) << name << " is blank";
      EXPECT_GE(p.w, fam.minW) << name;
      EXPECT_GE(p.h, fam.minH) << name;
      if (fam.sameSize && w >= 0) {
        EXPECT_EQ(p.w, w) << fam.what << ": " << name << " differs in size";
        EXPECT_EQ(p.h, h) << fam.what << ": " << name << " differs in size";
      }
      w = p.w;
      h = p.h;
    }
  }
}

TEST(Assets, EveryTextPictureOfTheListIsDrawn) {
  std::ifstream in(fs::path(MAHJONG_SOURCE_DIR) / "assets" / "art" / "texts.tsv");
  ASSERT_TRUE(in);
  std::string line;
  std::set<std::string> keys;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> cols = columns(line);
    ASSERT_TRUE(cols.size() == 3 || cols.size() == 4) << line;
    EXPECT_TRUE(keys.insert(cols[0]).second) << "text key listed twice: " << cols[0];
    const std::string name = cols.size() == 4 ? cols[3] : "text_" + cols[0];
    const Picture p = load(name);
    ASSERT_TRUE(p.ok()) << name << " is missing";
    EXPECT_TRUE(drawn(p)) << name << " is blank";
    EXPECT_GE(p.h, 32) << name << " is too small to read";
  }
  EXPECT_GE(keys.size(), 150u);
}

// Runs of columns that hold some of the letters' light fill: one run a glyph, as the round
// names stand with a gap between their characters.
int glyphRuns(const Picture& p) {
  int runs = 0;
  bool before = false;
  for (int x = 0; x < p.w; ++x) {
    bool lit = false;
    for (int y = 0; y < p.h && !lit; ++y) {
      const std::uint8_t* px = &p.rgba[(static_cast<std::size_t>(y) * p.w + x) * 4];
      lit = px[3] > 128 && std::min({px[0], px[1], px[2]}) > 190;
    }
    runs += lit && !before;
    before = lit;
  }
  return runs;
}

// The last hand of any match opens under オーラス, four glyphs, on its banner and on the
// centre panel's face; the rounds themselves read as three (東一局 to 南四局).
TEST(Assets, TheLastHandIsNamedApartFromTheRounds) {
  for (const char* name : {"text_round_last", "round_last"}) {
    const Picture p = load(name);
    ASSERT_TRUE(p.ok()) << name;
    EXPECT_EQ(glyphRuns(p), 4) << name;
  }
  for (int round = 1; round <= 8; ++round) {
    EXPECT_EQ(glyphRuns(load("text_round_" + std::to_string(round))), 3) << round;
    if (round < 8) {
      EXPECT_EQ(glyphRuns(load("round_" + std::to_string(round))), 3) << round;
    }
  }
}

// The first records page heads the placings' two columns, the rates (順位率) and the counts
// (回数), above their first row.
TEST(Assets, TheRecordsPlacingsColumnsHaveHeadings) {
  const Picture page = load("panel_record_page_0");
  ASSERT_TRUE(page.ok());
  const auto ink = [&](int x0, int x1) {
    int n = 0;
    for (int y = 20; y < 66; ++y) {
      for (int x = x0; x < x1; ++x) {
        const std::uint8_t* p = &page.rgba[(static_cast<std::size_t>(y) * page.w + x) * 4];
        n += std::max({p[0], p[1], p[2]}) < 160 ? 1 : 0;
      }
    }
    return n;
  };
  EXPECT_GT(ink(60, 180), 300);   // over the rates, at canvas x -535
  EXPECT_GT(ink(320, 430), 200);  // over the counts, at canvas x -372
}

TEST(Assets, NoTwoTileFacesLookAlike) {
  for (const std::string prefix : {"tile_", "tile2d_", "tile_side_"}) {
    std::vector<Picture> faces;
    std::set<std::size_t> hashes;
    for (int code = 1; code <= 37; ++code) {
      faces.push_back(load(prefix + std::to_string(code)));
      ASSERT_TRUE(faces.back().ok());
      const std::string bytes(faces.back().rgba.begin(), faces.back().rgba.end());
      EXPECT_TRUE(hashes.insert(std::hash<std::string>{}(bytes)).second)
          << prefix << code << " repeats an earlier face";
    }
    // Every pair differs on a visible share of the face: a red five against its plain five,
    // a seven against an eight, a wind against another wind.
    for (int a = 0; a < 37; ++a)
      for (int b = a + 1; b < 37; ++b)
        EXPECT_GT(visibleDifference(faces[a], faces[b]), 0.01)
            << prefix << (a + 1) << " and " << prefix << (b + 1) << " look alike";
  }
}

TEST(Assets, EveryScreenPictureOfTheListIsDrawnAtItsSize) {
  std::ifstream in(fs::path(MAHJONG_SOURCE_DIR) / "assets" / "art" / "pictures.tsv");
  ASSERT_TRUE(in);
  std::string line;
  int rows = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> cols = columns(line);
    ASSERT_EQ(cols.size(), 6u) << line;
    const Picture p = load(cols[0]);
    ASSERT_TRUE(p.ok()) << cols[0] << " is missing";
    EXPECT_TRUE(drawn(p)) << cols[0] << " is blank";
    EXPECT_EQ(p.w, std::stoi(cols[2])) << cols[0];
    EXPECT_EQ(p.h, std::stoi(cols[3])) << cols[0];
    ++rows;
  }
  EXPECT_GT(rows, 50);
}

TEST(Assets, PeopleAreDrawnAndAllDifferent) {
  std::vector<std::string> portraits = numbered("chara_", 1, 36);
  for (const auto& n : numbered("series_", 1, 6)) portraits.push_back(n);
  portraits.push_back("silhouette");
  std::vector<Picture> pics;
  for (const auto& name : portraits) {
    pics.push_back(load(name));
    ASSERT_TRUE(pics.back().ok()) << name << " is missing";
    EXPECT_TRUE(drawn(pics.back())) << name;
    EXPECT_GE(pics.back().w, 200) << name;
    EXPECT_EQ(pics.back().w, pics.front().w) << name;
    EXPECT_EQ(pics.back().h, pics.front().h) << name;
  }
  for (std::size_t a = 0; a < pics.size(); ++a)
    for (std::size_t b = a + 1; b < pics.size(); ++b)
      EXPECT_GT(visibleDifference(pics[a], pics[b]), 0.03)
          << portraits[a] << " and " << portraits[b] << " look alike";
  // a plate for the human (0), every character and every series opponent
  std::vector<std::string> plates = numbered("nameplate_", 0, 36);
  for (const auto& n : numbered("nameplate_", 101, 106)) plates.push_back(n);
  for (const auto& name : plates) {
    const Picture p = load(name);
    ASSERT_TRUE(p.ok()) << name << " is missing";
    EXPECT_TRUE(drawn(p)) << name;
    EXPECT_GE(p.w, 200) << name;
  }
}

}  // namespace
