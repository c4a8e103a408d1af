// The generated sounds and meshes: every clip the sound components name is a playable file,
// the music loops join without a click, and the meshes are well formed with the tile size and
// pivot the table poses assume.
#include <gtest/gtest.h>
#include <stb/stb_truetype.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "presentation/sound_components.h"

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = fs::path(MAHJONG_BINARY_DIR) / "assets";

std::string slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The 16-bit mono samples of one of our WAV files; empty when it is not one.
std::vector<std::int16_t> wavSamples(const fs::path& file, int* rate) {
  const std::string b = slurp(file);
  if (b.size() < 44 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return {};
  auto u32 = [&](std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
  };
  *rate = static_cast<int>(u32(24));
  if (b.compare(36, 4, "data") != 0 || u32(40) + 44 != b.size()) return {};
  std::vector<std::int16_t> s((b.size() - 44) / 2);
  for (std::size_t i = 0; i < s.size(); ++i)
    s[i] = static_cast<std::int16_t>(static_cast<unsigned char>(b[44 + 2 * i]) |
                                     (static_cast<unsigned char>(b[45 + 2 * i]) << 8));
  return s;
}

std::vector<std::string> effectClips() {
  platform::RecordingAudio audio;
  mahjong::AudioScript a(audio);
  return {a.M_CHI,       a.M_PON,        a.M_KAN,    a.M_REACH,   a.M_TUMO,  a.M_RON,
          a.M1_CHI,      a.M1_PON,       a.M1_KAN,   a.M1_REACH,  a.M1_TUMO, a.M1_RON,
          a.F_CHI,       a.F_PON,        a.F_KAN,    a.F_REACH,   a.F_TUMO,  a.F_RON,
          a.F1_CHI,      a.F1_PON,       a.F1_KAN,   a.F1_REACH,  a.F1_TUMO, a.F1_RON,
          a.JYUVOICE,    a.HAI,          a.HOUR,     a.PAIMEKURI, a.TOUHAI,  a.REACHBOU,
          a.KYOKU,       a.TENBOU,       a.RYUKYOKU, a.MANGAN,    a.HANEMAN, a.YAKUMAN,
          a.JYUNI_SOUND, a.JYUNI_SOUND1, a.HAIBOKU,  a.KON,       a.KON_YES, a.TON,
          a.MENU_BUTTON, a.WAFU,         a.CLICK,    a.FURO,      a.KAISI,   a.BUTTON0};
}

TEST(Sounds, EveryClipOfTheSoundComponentIsAnAudibleWav) {
  const auto clips = effectClips();
  ASSERT_EQ(clips.size(), 48u);
  for (const auto& clip : clips) {
    int rate = 0;
    const auto s = wavSamples(kAssets / "sounds" / (clip + ".wav"), &rate);
    ASSERT_FALSE(s.empty()) << clip << ".wav is missing or malformed";
    EXPECT_GE(rate, 16000) << clip;
    const double seconds = static_cast<double>(s.size()) / rate;
    EXPECT_GT(seconds, 0.05) << clip;
    EXPECT_LT(seconds, 4.0) << clip << " is too long for an effect";
    int peak = 0;
    for (auto v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
    EXPECT_GT(peak, 8000) << clip << " is nearly silent";
    // a one-shot starts and ends quietly: no click at either end
    EXPECT_LT(std::abs(s.front()), 2000) << clip;
    EXPECT_LT(std::abs(s.back()), 2000) << clip;
  }
}

TEST(Sounds, VoiceSetsSoundDifferent) {
  // the four sets say the same call in different voices
  std::vector<std::string> bytes;
  for (const char* set : {"m", "m1", "f", "f1"})
    bytes.push_back(slurp(kAssets / "sounds" / (std::string(set) + "_ron.wav")));
  for (std::size_t i = 0; i < bytes.size(); ++i)
    for (std::size_t j = i + 1; j < bytes.size(); ++j) EXPECT_NE(bytes[i], bytes[j]);
}

TEST(Music, EveryLoopIsOggAndJoinsWithoutAClick) {
  for (const char* name : {"bgm_1", "bgm_2", "bgm_3", "bgm_reach"}) {
    const fs::path file = kAssets / "sounds" / (std::string(name) + ".ogg");
    OggVorbis_File vf;
    ASSERT_EQ(ov_fopen(file.c_str(), &vf), 0) << name << " does not open as Ogg Vorbis";
    std::vector<float> s;
    for (;;) {
      float** pcm = nullptr;
      int section = 0;
      const long n = ov_read_float(&vf, &pcm, 4096, &section);
      if (n <= 0) break;
      s.insert(s.end(), pcm[0], pcm[0] + n);
    }
    const long rate = ov_info(&vf, -1)->rate;
    ov_clear(&vf);
    const double seconds = static_cast<double>(s.size()) / rate;
    EXPECT_GT(seconds, 15.0) << name;
    EXPECT_LT(seconds, 90.0) << name;
    // the step from the last sample back to the first is no larger than the music's own
    // steps: compare it with the 99th percentile of sample-to-sample steps
    std::vector<float> steps;
    for (std::size_t i = 1; i < s.size(); ++i) steps.push_back(std::fabs(s[i] - s[i - 1]));
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
    const float p99 = steps[steps.size() * 99 / 100];
    EXPECT_LE(std::fabs(s.front() - s.back()), p99) << name << " clicks at the loop";
  }
}

struct Obj {
  std::vector<std::array<double, 3>> v, vn;
  std::vector<std::array<double, 2>> vt;
  std::map<int, std::vector<std::array<int, 9>>> faces;  // by slot: v/vt/vn of 3 corners
  std::string error;
};

Obj parseObj(const fs::path& file) {
  Obj o;
  std::istringstream in(slurp(file));
  std::string line;
  int slot = -1;
  while (std::getline(in, line)) {
    std::istringstream ls(line);
    std::string tag;
    ls >> tag;
    if (tag == "v" || tag == "vn") {
      std::array<double, 3> p{};
      ls >> p[0] >> p[1] >> p[2];
      (tag == "v" ? o.v : o.vn).push_back(p);
    } else if (tag == "vt") {
      std::array<double, 2> t{};
      ls >> t[0] >> t[1];
      o.vt.push_back(t);
    } else if (tag == "usemtl") {
      std::string name;
      ls >> name;
      if (name.rfind("slot", 0) != 0)
        o.error = "material not named slot<N>: " + name;
      else
        slot = std::stoi(name.substr(4));
    } else if (tag == "f") {
      if (slot < 0) o.error = "face before any usemtl";
      std::array<int, 9> f{};
      char slash = 0;
      for (int c = 0; c < 3; ++c) ls >> f[c * 3] >> slash >> f[c * 3 + 1] >> slash >> f[c * 3 + 2];
      for (int c = 0; c < 3; ++c)
        if (f[c * 3] < 1 || f[c * 3] > static_cast<int>(o.v.size()) || f[c * 3 + 1] < 1 ||
            f[c * 3 + 1] > static_cast<int>(o.vt.size()) || f[c * 3 + 2] < 1 ||
            f[c * 3 + 2] > static_cast<int>(o.vn.size()))
          o.error = "index out of range: " + line;
      o.faces[slot].push_back(f);
    }
  }
  return o;
}

TEST(Meshes, EveryMeshIsWellFormed) {
  for (const char* name :
       {"tile", "tile_lying", "table", "center_box", "center_plate", "center_light", "wind_plate",
        "round_plate", "digit_plate", "label_plate", "riichi_stick"}) {
    const Obj o = parseObj(kAssets / "meshes" / (std::string(name) + ".obj"));
    EXPECT_EQ(o.error, "") << name;
    EXPECT_FALSE(o.faces.empty()) << name;
    for (const auto& n : o.vn) EXPECT_NEAR(std::hypot(n[0], n[1], n[2]), 1.0, 1e-3) << name;
    // the renderer culls faces turned away, so every triangle must wind counter-clockwise
    // seen from the side its normals point to
    int inward = 0;
    for (const auto& [slot, faces] : o.faces)
      for (const auto& f : faces) {
        std::array<std::array<double, 3>, 3> p{};
        std::array<double, 3> n{};
        for (int c = 0; c < 3; ++c) {
          p[c] = o.v[f[c * 3] - 1];
          for (int i = 0; i < 3; ++i) n[i] += o.vn[f[c * 3 + 2] - 1][i];
        }
        std::array<double, 3> e1{}, e2{};
        for (int i = 0; i < 3; ++i) {
          e1[i] = p[1][i] - p[0][i];
          e2[i] = p[2][i] - p[0][i];
        }
        const double turn = (e1[1] * e2[2] - e1[2] * e2[1]) * n[0] +
                            (e1[2] * e2[0] - e1[0] * e2[2]) * n[1] +
                            (e1[0] * e2[1] - e1[1] * e2[0]) * n[2];
        if (turn <= 0) ++inward;
      }
    EXPECT_EQ(inward, 0) << name << ": triangles wound against their normals";
  }
}

struct Box {
  std::array<double, 3> lo{1e9, 1e9, 1e9}, hi{-1e9, -1e9, -1e9};
};
Box bounds(const Obj& o) {
  Box b;
  for (const auto& p : o.v)
    for (int i = 0; i < 3; ++i) {
      b.lo[i] = std::min(b.lo[i], p[i]);
      b.hi[i] = std::max(b.hi[i], p[i]);
    }
  return b;
}
// The bounds of one slot's corners.
Box bounds(const Obj& o, int slot) {
  Box b;
  for (const auto& f : o.faces.at(slot))
    for (int c = 0; c < 3; ++c)
      for (int i = 0; i < 3; ++i) {
        b.lo[i] = std::min(b.lo[i], o.v[f[c * 3] - 1][i]);
        b.hi[i] = std::max(b.hi[i], o.v[f[c * 3] - 1][i]);
      }
  return b;
}

// The mean normal of a slot's corners.
std::array<double, 3> meanNormal(const Obj& o, int slot) {
  std::array<double, 3> m{};
  int n = 0;
  for (const auto& f : o.faces.at(slot))
    for (int c = 0; c < 3; ++c, ++n)
      for (int i = 0; i < 3; ++i) m[i] += o.vn[f[c * 3 + 2] - 1][i];
  for (double& x : m) x /= n;
  return m;
}

TEST(Meshes, TilesHaveTheSizePivotAndFaceThePosesAssume) {
  // standing: the pivot under the back bottom edge, the face (slot 1) toward +z, so the pose
  // (0, 180, 0) shows it to the human and (-90, 180, 0) lays it face up on the table
  const Obj standing = parseObj(kAssets / "meshes" / "tile.obj");
  const Box s = bounds(standing);
  EXPECT_NEAR(s.hi[0] - s.lo[0], 0.70, 0.005);
  EXPECT_NEAR(s.lo[0], -s.hi[0], 1e-3);
  EXPECT_NEAR(s.lo[1], 0, 1e-3);
  EXPECT_NEAR(s.hi[1], 0.814, 0.005);
  EXPECT_NEAR(s.lo[2], 0, 1e-3);
  EXPECT_NEAR(s.hi[2], 0.5225, 0.005);
  ASSERT_TRUE(standing.faces.count(1));
  // the face and its rounded rim look toward +z, symmetrically
  const auto sn = meanNormal(standing, 1);
  EXPECT_GT(sn[2], 0.6);
  EXPECT_NEAR(sn[0], 0, 0.02);
  EXPECT_NEAR(sn[1], 0, 0.02);
  // the face texture covers the whole face once
  for (const auto& f : standing.faces.at(1))
    for (int c = 0; c < 3; ++c)
      for (double t : standing.vt[f[c * 3 + 1] - 1]) {
        EXPECT_GE(t, -1e-6);
        EXPECT_LE(t, 1 + 1e-6);
      }
  EXPECT_TRUE(standing.faces.count(0)) << "the body slot";
  EXPECT_TRUE(standing.faces.count(2)) << "the back slot carries the design colour";
  // The table frame is left-handed (x to the human's right, z away): after the half turn the
  // picture's left edge must lie on the tile's +x side and its top (v = 1) at the top. The face
  // ends where the rounded rim begins, so look at its own outline.
  const Box face = bounds(standing, 1);
  std::vector<double> rightU, leftU, topV, bottomV;
  for (const auto& f : standing.faces.at(1))
    for (int c = 0; c < 3; ++c) {
      const auto& p = standing.v[f[c * 3] - 1];
      const auto& t = standing.vt[f[c * 3 + 1] - 1];
      if (p[0] > face.hi[0] - 1e-3) rightU.push_back(t[0]);
      if (p[0] < face.lo[0] + 1e-3) leftU.push_back(t[0]);
      if (p[1] > face.hi[1] - 1e-3) topV.push_back(t[1]);
      if (p[1] < face.lo[1] + 1e-3) bottomV.push_back(t[1]);
    }
  ASSERT_FALSE(rightU.empty() || leftU.empty() || topV.empty() || bottomV.empty());
  EXPECT_LT(*std::max_element(rightU.begin(), rightU.end()), 0.2);
  EXPECT_GT(*std::min_element(leftU.begin(), leftU.end()), 0.8);
  EXPECT_GT(*std::min_element(topV.begin(), topV.end()), 0.8);
  EXPECT_LT(*std::max_element(bottomV.begin(), bottomV.end()), 0.2);

  // lying: face up, centred over the pivot on the table
  const Obj lying = parseObj(kAssets / "meshes" / "tile_lying.obj");
  const Box l = bounds(lying);
  EXPECT_NEAR(l.hi[0] - l.lo[0], 0.70, 0.005);
  EXPECT_NEAR(l.lo[1], 0, 1e-3);
  EXPECT_NEAR(l.hi[1], 0.5225, 0.005);
  EXPECT_NEAR(l.hi[2] - l.lo[2], 0.814, 0.005);
  EXPECT_NEAR(l.lo[2], -l.hi[2], 1e-3);
  ASSERT_TRUE(lying.faces.count(1));
  // the sign's top (v = 1) toward -z, which the half turn of the river pose sends away from
  // the human
  for (const auto& f : lying.faces.at(1))
    for (int c = 0; c < 3; ++c) {
      const auto& p = lying.v[f[c * 3] - 1];
      if (p[2] < l.lo[2] + 1e-3) {
        EXPECT_NEAR(lying.vt[f[c * 3 + 1] - 1][1], 1, 0.01);
      }
    }
  const auto ln = meanNormal(lying, 1);
  EXPECT_GT(ln[1], 0.6);
  EXPECT_NEAR(ln[0], 0, 0.02);
  EXPECT_NEAR(ln[2], 0, 0.02);
}

// Every code point above ASCII in a UTF-8 text.
std::vector<std::uint32_t> codePoints(const std::string& s) {
  std::vector<std::uint32_t> out;
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const std::size_t n = c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4;
    std::uint32_t cp = n == 1 ? c : c & (0xff >> (n + 1));
    for (std::size_t k = 1; k < n && i + k < s.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
    if (cp >= 0x80) out.push_back(cp);
    i += n;
  }
  return out;
}

TEST(Fonts, TheRunTimeFontCoversEveryNameAndText) {
  const std::string font = slurp(kAssets / "fonts" / "ui.otf");
  ASSERT_FALSE(font.empty());
  const auto* data = reinterpret_cast<const unsigned char*>(font.data());
  stbtt_fontinfo info;
  ASSERT_TRUE(stbtt_InitFont(&info, data, stbtt_GetFontOffsetForIndex(data, 0)));
  for (const char* source : {"characters.tsv", "texts.tsv"}) {
    const std::string text = slurp(fs::path(MAHJONG_SOURCE_DIR) / "assets" / "art" / source);
    for (std::uint32_t cp : codePoints(text))
      EXPECT_NE(stbtt_FindGlyphIndex(&info, static_cast<int>(cp)), 0)
          << source << ": U+" << std::hex << cp << " has no glyph";
  }
  for (char c = '0'; c <= '9'; ++c) EXPECT_NE(stbtt_FindGlyphIndex(&info, c), 0);
}

}  // namespace
