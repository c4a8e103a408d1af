/*
 * Turns Wavefront OBJ text into indexed triangles, and builds a unit box without any file.
 * parseObj peels lines and tokens off a shrinking view and gathers positions, normals and texture
 * coordinates into lists that face corners refer to by index. Each distinct corner becomes one
 * vertex of eight floats, while the triangles wait in a list per slot and are joined into one
 * index list at the end. An error empties the output, so a caller gets a whole mesh or none.
 */
#include "platform/gl/mesh_data.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <tuple>

namespace platform::gl {

namespace {

// Cuts the first token off `line`; both stay views into the caller's text. An empty result means
// the line is used up. "\r" counts as a blank, so a line ending in "\r\n" leaves nothing stuck to
// its last token.
std::string_view nextToken(std::string_view& line) {
  std::size_t start = line.find_first_not_of(" \t\r");
  if (start == std::string_view::npos) {
    line = {};
    return {};
  }
  std::size_t end = line.find_first_of(" \t\r", start);
  if (end == std::string_view::npos) end = line.size();
  std::string_view token = line.substr(start, end - start);
  line.remove_prefix(end);
  return token;
}

bool parseFloat(std::string_view token, float& value) {
  // strtof, not from_chars: the browser build's standard library reads no floats with it.
  std::array<char, 64> text{};
  // strtof needs a terminating zero, which the zeroed array supplies as long as the token has at
  // most 63 characters.
  if (token.empty() || token.size() >= text.size()) return false;
  std::copy(token.begin(), token.end(), text.begin());
  char* end = nullptr;
  value = std::strtof(text.data(), &end);
  // The whole token must be read: "1.5x" stops after three of its four characters and is refused.
  // So are "inf", "nan" and numbers too large for a float.
  return end == text.data() + token.size() && std::isfinite(value);
}

// An OBJ index (1-based, or negative from the end) as a 0-based index below `size`.
bool resolveIndex(std::string_view token, std::size_t size, int& index) {
  long value = 0;
  auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
  // from_chars stops at the first character it cannot use, hence the test of `ptr`, which refuses
  // "3a". Zero names nothing in either way of counting.
  if (ec != std::errc() || ptr != token.data() + token.size() || value == 0) return false;
  // With a size of 8, 1 gives 0, 8 gives 7, -1 gives 7 and -8 gives 0, while 9 and -9 fall
  // outside. The size is the count read so far, so a face can refer only to lines above it.
  const long resolved = value > 0 ? value - 1 : static_cast<long>(size) + value;
  if (resolved < 0 || resolved >= static_cast<long>(size)) return false;
  index = static_cast<int>(resolved);
  return true;
}

}  // namespace

bool parseObj(std::string_view text, MeshData& out, std::string& error) {
  out = MeshData{};
  std::vector<std::array<float, 3>> positions;
  std::vector<std::array<float, 3>> normals;
  std::vector<std::array<float, 2>> uvs;
  // Keyed by resolved indices, so a corner written as "8" and one written as "-1" share a vertex
  // when eight positions are known.
  std::map<std::tuple<int, int, int>, std::uint16_t> corners;
  // Faces by slot, kept apart so that each slot's indices are contiguous.
  std::map<int, std::vector<std::uint16_t>> bySlot;
  int slot = 0;
  int lineNumber = 0;

  auto fail = [&](const std::string& what) {
    error = "line " + std::to_string(lineNumber) + ": " + what;
    out = MeshData{};
    return false;
  };

  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Without a last newline the rest must be dropped whole: npos + 1 wraps to 0, and the loop
    // would not end.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++lineNumber;
    const std::string_view keyword = nextToken(line);
    if (keyword.empty() || keyword[0] == '#') continue;
    if (keyword == "v" || keyword == "vn" || keyword == "vt") {
      const int want = keyword == "vt" ? 2 : 3;
      std::array<float, 3> value{};
      // A missing number arrives as an empty token, which parseFloat refuses; numbers beyond those
      // wanted are left unread.
      for (int i = 0; i < want; ++i) {
        if (!parseFloat(nextToken(line), value[i])) return fail("bad number");
      }
      if (keyword == "v") positions.push_back(value);
      if (keyword == "vn") normals.push_back(value);
      if (keyword == "vt") uvs.push_back({value[0], value[1]});
    } else if (keyword == "usemtl") {
      const std::string_view name = nextToken(line);
      // A name without the "slot" prefix and something after it puts the faces that follow in slot
      // 0. "slot12" gives 12.
      slot = 0;
      if (name.size() > 4 && name.substr(0, 4) == "slot") {
        auto [ptr, ec] = std::from_chars(name.data() + 4, name.data() + name.size(), slot);
        if (ec != std::errc() || slot < 0 || slot > 63) return fail("bad material slot");
      }
    } else if (keyword == "f") {
      std::vector<std::uint16_t> polygon;
      for (std::string_view corner = nextToken(line); !corner.empty(); corner = nextToken(line)) {
        std::array<std::string_view, 3> parts{};
        // "5/2/7" gives three parts, "5//7" leaves the middle one empty, and "5" leaves the last
        // two empty. Empty parts keep t or n at -1.
        for (int i = 0; i < 3 && !corner.empty(); ++i) {
          const std::size_t slash = corner.find('/');
          parts[i] = corner.substr(0, slash);
          corner = slash == std::string_view::npos ? std::string_view{} : corner.substr(slash + 1);
        }
        int p = 0;
        int t = -1;
        int n = -1;
        if (!resolveIndex(parts[0], positions.size(), p)) return fail("bad vertex index");
        if (!parts[1].empty() && !resolveIndex(parts[1], uvs.size(), t)) {
          return fail("bad texture index");
        }
        if (!parts[2].empty() && !resolveIndex(parts[2], normals.size(), n)) {
          return fail("bad normal index");
        }
        const auto key = std::make_tuple(p, t, n);
        auto found = corners.find(key);
        if (found == corners.end()) {
          // At most 65535 vertices are made, so the highest index is 65534.
          if (out.vertexCount() >= 65535) return fail("too many vertices");
          const auto& pos = positions[p];
          const std::array<float, 3> normal = n >= 0 ? normals[n] : std::array<float, 3>{0, 1, 0};
          const std::array<float, 2> uv = t >= 0 ? uvs[t] : std::array<float, 2>{0, 0};
          out.vertices.insert(out.vertices.end(), {pos[0], pos[1], pos[2], normal[0], normal[1],
                                                   normal[2], uv[0], uv[1]});
          found = corners.emplace(key, static_cast<std::uint16_t>(out.vertexCount() - 1)).first;
        }
        polygon.push_back(found->second);
      }
      if (polygon.size() < 3) return fail("a face needs three corners");
      auto& indices = bySlot[slot];
      // A fan around the first corner: a, b, c, d gives a b c and a c d, which keeps the winding
      // and suits convex faces.
      for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
        indices.insert(indices.end(), {polygon[0], polygon[i], polygon[i + 1]});
      }
    }
    // Other statements (o, g, s, mtllib) do not change what is drawn.
  }
  // The map runs in ascending slot order, so the groups do too. `first` is the length of the list
  // before this slot's indices are added.
  for (const auto& [groupSlot, indices] : bySlot) {
    out.groups.push_back(MeshData::Group{groupSlot, out.indices.size(), indices.size()});
    out.indices.insert(out.indices.end(), indices.begin(), indices.end());
  }
  if (out.indices.empty()) return fail("no faces");
  return true;
}

MeshData boxMesh() {
  MeshData mesh;
  struct Side {
    std::array<float, 3> normal;
    std::array<float, 3> right;
    std::array<float, 3> up;
    int slot;
  };
  // The face side first, so slot 0's indices come first.
  const std::array<Side, 6> sides{{
      {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}, 0},
      {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}, 1},
      {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}, 1},
      {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}, 1},
      {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}, 1},
      {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}, 1},
  }};
  // Each side has four vertices of its own, because a corner of the box needs a different normal
  // on each of its three sides. The corner (-1, -1) of the first side lands at (-0.5, -0.5, -0.5).
  for (const Side& side : sides) {
    const auto base = static_cast<std::uint16_t>(mesh.vertexCount());
    const std::array<std::array<float, 2>, 4> corners{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
    for (const auto& c : corners) {
      for (int i = 0; i < 3; ++i) {
        mesh.vertices.push_back(0.5f * (side.normal[i] + c[0] * side.right[i] + c[1] * side.up[i]));
      }
      mesh.vertices.insert(mesh.vertices.end(), {side.normal[0], side.normal[1], side.normal[2]});
      mesh.vertices.insert(mesh.vertices.end(), {(c[0] + 1) / 2, (c[1] + 1) / 2});
    }
    // Wound as the mesh files wind their faces (see the declaration).
    mesh.indices.insert(
        mesh.indices.end(),
        {base, static_cast<std::uint16_t>(base + 2), static_cast<std::uint16_t>(base + 1), base,
         static_cast<std::uint16_t>(base + 3), static_cast<std::uint16_t>(base + 2)});
  }
  // These ranges rest on the order of `sides`: six indices a side, so slot 0 takes 0 to 5 and slot
  // 1 the 30 from 6 on.
  mesh.groups.push_back(MeshData::Group{0, 0, 6});
  mesh.groups.push_back(MeshData::Group{1, 6, 30});
  return mesh;
}

}  // namespace platform::gl
