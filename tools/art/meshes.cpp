// The 3D meshes, as Wavefront OBJ (v/vt/vn, one `usemtl slot<N>` group per material slot):
// the tiles standing and lying, the table with its cloth, the centre box, plate and light, the
// seat-wind plates, the round indicator, the digit boards, the label and the riichi stick.
//
// Coordinates are the table frame's as they stand: x to the human's right, y up, z away from
// the human (a left-handed frame). Triangles wind counter-clockwise seen from outside when the
// numbers are read as a right-handed frame; the normals point outward. Texture v runs up the
// picture (v = 1 is its top row).
//   art_meshes OUT_DIR STAMP
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "art.h"

using namespace art;

namespace {

struct V3 {
  double x = 0, y = 0, z = 0;
};
V3 operator+(V3 a, V3 b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
V3 operator*(V3 a, double k) {
  return {a.x * k, a.y * k, a.z * k};
}

struct Vertex {
  V3 p, n;
  double u = 0, v = 0;
};

class Mesh {
 public:
  // One triangle in material slot `slot`, counter-clockwise seen from outside.
  void tri(int slot, const Vertex& a, const Vertex& b, const Vertex& c) {
    slots_[slot].push_back({a, b, c});
  }
  // The OBJ text: positions, texture coordinates and normals each listed once.
  std::string obj(const std::string& comment) const {
    std::ostringstream head, faces;
    head << "# " << comment << "\n";
    std::map<std::string, std::size_t> vs, vts, vns;
    auto index = [](std::map<std::string, std::size_t>& table, std::ostringstream& out,
                    const char* tag, const std::string& key) {
      const auto [it, fresh] = table.emplace(key, table.size() + 1);
      if (fresh) out << tag << " " << key << "\n";
      return it->second;
    };
    auto num = [](double v) {
      char b[32];
      std::snprintf(b, sizeof b, "%.4f", std::fabs(v) < 5e-5 ? 0.0 : v);
      return std::string(b);
    };
    for (const auto& [slot, tris] : slots_) {
      faces << "usemtl slot" << slot << "\n";
      for (const auto& t : tris) {
        faces << "f";
        for (const Vertex& v : t) {
          const auto a = index(vs, head, "v", num(v.p.x) + " " + num(v.p.y) + " " + num(v.p.z));
          const auto b = index(vts, head, "vt", num(v.u) + " " + num(v.v));
          const auto c = index(vns, head, "vn", num(v.n.x) + " " + num(v.n.y) + " " + num(v.n.z));
          faces << " " << a << "/" << b << "/" << c;
        }
        faces << "\n";
      }
    }
    return head.str() + faces.str();
  }

 private:
  std::map<int, std::vector<std::array<Vertex, 3>>> slots_;
};

// Coordinates along one axis of the flat part of a bevelled box, from lo + r to hi - r, with
// `extra` cuts (a material boundary) included.
std::vector<double> ticks(double lo, double hi, double r, std::vector<double> extra = {}) {
  std::vector<double> t{lo + r, hi - r};
  for (double e : extra)
    if (e > lo + r && e < hi - r) t.push_back(e);
  std::sort(t.begin(), t.end());
  return t;
}

// Which slot a triangle of a side gets, and its texture coordinates. A bevel belongs to one of
// the two sides it joins: to `spread` when it touches that side (a plate's picture runs over
// its rim), never to `flatOnly` (a tile's sign stays on the flat face), else to the first.
struct Skin {
  std::function<int(int face, V3 centre)> slot;
  // A piece of a flat side that other parts always cover is left out (when this says so).
  std::function<bool(int face, V3 centre)> covered;
  std::function<std::pair<double, double>(int face, V3 p)> uv;
  int flatOnly = -1, spread = -1;
  int owner(int f, int g) const {
    if (f == spread || g == spread) return spread;
    return f == flatOnly ? g : f;
  }
};

// A box from lo to hi with its edges cut by a one-segment bevel of width r: six flat sides
// (0 +x, 1 -x, 2 +y, 3 -y, 4 +z, 5 -z), a strip along each edge and a triangle at each corner.
// Every corner takes the normal of the side it belongs to, so the light runs smoothly over a
// bevel and the edges read as rounded. Cuts split the sides along an axis (a material
// boundary, or the edge of a covered piece).
void bevelledBox(Mesh& m, V3 lo, V3 hi, double r, const Skin& skin, std::vector<double> cutsZ = {},
                 std::vector<double> cutsY = {}, std::vector<double> cutsX = {}) {
  // a thin plate keeps a flat rim on its sides
  r = std::min({r, 0.45 * (hi.x - lo.x), 0.45 * (hi.y - lo.y), 0.45 * (hi.z - lo.z)});
  const std::array<std::vector<double>, 3> t = {
      ticks(lo.x, hi.x, r, cutsX), ticks(lo.y, hi.y, r, cutsY), ticks(lo.z, hi.z, r, cutsZ)};
  const std::array<double, 3> los = {lo.x, lo.y, lo.z}, his = {hi.x, hi.y, hi.z};
  auto at = [](const std::array<double, 3>& c) { return V3{c[0], c[1], c[2]}; };
  auto normal = [](int face) {
    std::array<double, 3> n{};
    n[face / 2] = face % 2 == 0 ? 1 : -1;
    return V3{n[0], n[1], n[2]};
  };
  // the point on side `face` at in-plane coordinates (a, b) of its axes (axis+1, axis+2)
  auto onFace = [&](int face, double ua, double ub) {
    const int axis = face / 2;
    std::array<double, 3> c{};
    c[axis] = face % 2 == 0 ? his[axis] : los[axis];
    c[(axis + 1) % 3] = ua;
    c[(axis + 2) % 3] = ub;
    return at(c);
  };
  auto vert = [&](int face, V3 p, int uvFace) {
    Vertex v{p, normal(face)};
    std::tie(v.u, v.v) = skin.uv(uvFace, p);
    return v;
  };
  // a quad counter-clockwise seen from outside, given as two triangles
  auto quad = [&](int slot, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    m.tri(slot, a, b, c);
    m.tri(slot, a, c, d);
  };

  // the flat sides
  for (int face = 0; face < 6; ++face) {
    const int axis = face / 2, a = (axis + 1) % 3, b = (axis + 2) % 3;
    for (std::size_t i = 0; i + 1 < t[a].size(); ++i)
      for (std::size_t j = 0; j + 1 < t[b].size(); ++j) {
        const V3 p00 = onFace(face, t[a][i], t[b][j]), p10 = onFace(face, t[a][i + 1], t[b][j]),
                 p11 = onFace(face, t[a][i + 1], t[b][j + 1]),
                 p01 = onFace(face, t[a][i], t[b][j + 1]);
        if (skin.covered && skin.covered(face, (p00 + p11) * 0.5)) continue;
        const int slot = skin.slot(face, (p00 + p11) * 0.5);
        const Vertex v00 = vert(face, p00, face), v10 = vert(face, p10, face),
                     v11 = vert(face, p11, face), v01 = vert(face, p01, face);
        if (face % 2 == 0)
          quad(slot, v00, v10, v11, v01);
        else
          quad(slot, v00, v01, v11, v10);
      }
  }

  // the bevels: for each axis k, the four edges running along it, between a side of axis
  // p = k+1 and a side of axis q = k+2
  for (int k = 0; k < 3; ++k) {
    const int p = (k + 1) % 3, q = (k + 2) % 3;
    for (int sp = 0; sp < 2; ++sp)
      for (int sq = 0; sq < 2; ++sq) {
        const int fp = p * 2 + (sp == 0 ? 0 : 1), fq = q * 2 + (sq == 0 ? 0 : 1);
        const double dp = sp == 0 ? 1 : -1, dq = sq == 0 ? 1 : -1;
        const double outP = sp == 0 ? his[p] : los[p], outQ = sq == 0 ? his[q] : los[q];
        const int owner = skin.owner(fp, fq);
        for (std::size_t i = 0; i + 1 < t[k].size(); ++i) {
          auto corner = [&](double along, bool onP) {
            std::array<double, 3> c{};
            c[k] = along;
            c[p] = onP ? outP : outP - dp * r;
            c[q] = onP ? outQ - dq * r : outQ;
            return at(c);
          };
          const V3 a0 = corner(t[k][i], true), a1 = corner(t[k][i + 1], true),
                   b0 = corner(t[k][i], false), b1 = corner(t[k][i + 1], false);
          const int slot = skin.slot(owner, (a0 + b1) * 0.5);
          const Vertex va0 = vert(fp, a0, owner), va1 = vert(fp, a1, owner),
                       vb0 = vert(fq, b0, owner), vb1 = vert(fq, b1, owner);
          // (k, p, q) is right-handed: the strip winds a0 -> b0 -> b1 -> a1 seen from outside
          // when the edge's outward directions dp and dq have the same sign, the other way
          // round otherwise
          if (dp * dq > 0)
            quad(slot, va0, vb0, vb1, va1);
          else
            quad(slot, va0, va1, vb1, vb0);
        }
      }
  }

  // the corners: one triangle touching the three sides
  for (int sx = 0; sx < 2; ++sx)
    for (int sy = 0; sy < 2; ++sy)
      for (int sz = 0; sz < 2; ++sz) {
        const std::array<double, 3> d = {sx == 0 ? 1.0 : -1.0, sy == 0 ? 1.0 : -1.0,
                                         sz == 0 ? 1.0 : -1.0};
        const std::array<double, 3> o = {sx == 0 ? hi.x : lo.x, sy == 0 ? hi.y : lo.y,
                                         sz == 0 ? hi.z : lo.z};
        std::array<Vertex, 3> v;
        std::array<int, 3> faces{};
        for (int axis = 0; axis < 3; ++axis) {
          std::array<double, 3> c = o;
          for (int j = 0; j < 3; ++j)
            if (j != axis) c[j] -= d[j] * r;
          faces[axis] = axis * 2 + (d[axis] > 0 ? 0 : 1);
        }
        const int owner = skin.owner(skin.owner(faces[0], faces[1]), faces[2]);
        for (int axis = 0; axis < 3; ++axis) {
          std::array<double, 3> c = o;
          for (int j = 0; j < 3; ++j)
            if (j != axis) c[j] -= d[j] * r;
          v[axis] = vert(faces[axis], at(c), owner);
        }
        const int slot = skin.slot(owner, (v[0].p + v[1].p + v[2].p) * (1.0 / 3));
        // x, y, z corners wind counter-clockwise seen from outside in an octant of even sign
        if (d[0] * d[1] * d[2] > 0)
          m.tri(slot, v[0], v[1], v[2]);
        else
          m.tri(slot, v[0], v[2], v[1]);
      }
}

double lerp01(double v, double lo, double hi) {
  return (v - lo) / (hi - lo);
}

// Tile size: width, height (length) and thickness, the corner radius and the depth of the
// coloured back layer.
constexpr double kW = 0.70, kH = 0.814, kT = 0.5225, kR = 0.06, kBack = 0.19;

// The standing tile: x across, y up from the pivot at the bottom, the face on +z, the back
// layer from z = 0. Turned by (0, 180, 0) it faces the human; tilted by -90 about x it lies
// face up on the table with its bottom edge at the pivot.
Mesh standingTile() {
  Mesh m;
  const V3 lo{-kW / 2, 0, 0}, hi{kW / 2, kH, kT};
  Skin skin;
  skin.slot = [](int face, V3 c) {
    if (face == 4) return 1;     // the face
    return c.z < kBack ? 2 : 0;  // the back layer (2) carries the design colour, 0 the body
  };
  skin.flatOnly = 4;
  skin.uv = [&](int face, V3 p) -> std::pair<double, double> {
    // seen from the front (+z) the picture's right is -x (the table frame is left-handed);
    // the picture is laid over the tile's whole outline, so the flat face shows the sign at
    // full size and the picture's outer band, a drawn bevel, gives way to the real one
    if (face == 4) return {1 - lerp01(p.x, lo.x, hi.x), lerp01(p.y, lo.y, hi.y)};
    return {lerp01(p.x, lo.x, hi.x), lerp01(p.z + p.y, 0, kH + kT)};
  };
  bevelledBox(m, lo, hi, kR, skin, {kBack});
  return m;
}

// The lying tile of rivers and melds: face up (+y), centred in x and z, the pivot on the table
// under its centre; the sign's top points to -z, so the (0, 180, 0) pose reads from the human.
Mesh lyingTile() {
  Mesh m;
  const V3 lo{-kW / 2, 0, -kH / 2}, hi{kW / 2, kT, kH / 2};
  Skin skin;
  skin.slot = [](int face, V3 c) {
    if (face == 2) return 1;
    return c.y < kBack ? 2 : 0;
  };
  skin.flatOnly = 2;
  skin.uv = [&](int face, V3 p) -> std::pair<double, double> {
    if (face == 2) return {1 - lerp01(p.x, lo.x, hi.x), 1 - lerp01(p.z, lo.z, hi.z)};
    return {lerp01(p.x, lo.x, hi.x), lerp01(p.y + p.z, lo.z, kT + hi.z)};
  };
  bevelledBox(m, lo, hi, kR, skin, {}, {kBack});
  return m;
}

// A flat plate lying on the table with its face (slot 0) on top; `topToMinusZ` turns the
// picture's top toward -z (for boards the game turns by 180 degrees).
Mesh plate(double w, double d, double t, double r, bool topToMinusZ = false, double y0 = 0) {
  Mesh m;
  const V3 lo{-w / 2, y0, -d / 2}, hi{w / 2, y0 + t, d / 2};
  Skin skin;
  skin.slot = [](int face, V3) { return face == 2 ? 0 : 1; };
  skin.spread = 2;
  skin.uv = [=](int, V3 p) -> std::pair<double, double> {
    const double u = lerp01(p.x, lo.x, hi.x), v = lerp01(p.z, lo.z, hi.z);
    return topToMinusZ ? std::pair{1 - u, 1 - v} : std::pair{u, v};
  };
  bevelledBox(m, lo, hi, r, skin);
  return m;
}

// The table: the cloth (slot 1) at the playing height 0.86, inside a raised wooden rim
// (slot 0), on a body down to the floor.
Mesh table() {
  Mesh m;
  constexpr double top = 0.86, cloth = 8.4, rim = 0.5, rimUp = 0.18;
  Skin wood;
  wood.slot = [](int, V3) { return 0; };
  wood.uv = [](int face, V3 p) -> std::pair<double, double> {
    return face / 2 == 1 ? std::pair{p.x / 4, p.z / 4} : std::pair{(p.x + p.z) / 4, p.y / 4};
  };
  // body under the cloth. Its top is covered by the cloth and the rim bars, but for a band under
  // the cloth's edge, which shows in the pixels where the cloth meets the bars; the rest is
  // left out (a software renderer would still test each of its pixels against the cloth's).
  constexpr double band = 0.4;
  Skin body = wood;
  body.covered = [=](int face, V3 c) {
    return face == 2 && std::fabs(c.x) < cloth - band && std::fabs(c.z) < cloth - band;
  };
  bevelledBox(m, {-cloth - rim, 0, -cloth - rim}, {cloth + rim, top - 0.02, cloth + rim}, 0.1, body,
              {-(cloth - band), cloth - band}, {}, {-(cloth - band), cloth - band});
  // four rim bars
  const double o = cloth + rim;
  bevelledBox(m, {-o, top - 0.05, -o}, {o, top + rimUp, -cloth}, 0.06, wood);
  bevelledBox(m, {-o, top - 0.05, cloth}, {o, top + rimUp, o}, 0.06, wood);
  bevelledBox(m, {-o, top - 0.05, -cloth}, {-cloth, top + rimUp, cloth}, 0.06, wood);
  bevelledBox(m, {cloth, top - 0.05, -cloth}, {o, top + rimUp, cloth}, 0.06, wood);
  // the cloth: one quad, its texture repeated (the sun is directional, so a finer grid would
  // light it no differently)
  const int n = 1;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      auto v = [&](int a, int b) {
        const double x = -cloth + 2 * cloth * a / n, z = -cloth + 2 * cloth * b / n;
        return Vertex{{x, top, z}, {0, 1, 0}, 4.0 * a / n, 4.0 * b / n};
      };
      m.tri(1, v(i, j), v(i, j + 1), v(i + 1, j + 1));
      m.tri(1, v(i, j), v(i + 1, j + 1), v(i + 1, j));
    }
  return m;
}

// The raised centre box, in table coordinates (its object sits at the origin); its top is the
// panel height 0.86 + 0.1588.
Mesh centreBox() {
  Mesh m;
  Skin skin;
  skin.slot = [](int face, V3) { return face == 2 ? 0 : 1; };
  skin.spread = 2;
  skin.uv = [](int, V3 p) -> std::pair<double, double> { return {p.x / 3 + 0.5, p.z / 3 + 0.5}; };
  bevelledBox(m, {-1.55, 0.84, -1.55}, {1.55, 1.0188, 1.55}, 0.08, skin);
  return m;
}

// The centre light: a glowing bar along the current player's edge of the centre box (the
// seat-1 edge; the game turns it to the player). Its origin is the object's place just above the
// box's top, so the bar stands a little proud of the top.
Mesh centreLight() {
  Mesh m;
  Skin skin;
  skin.slot = [](int, V3) { return 0; };
  skin.uv = [](int, V3 p) -> std::pair<double, double> { return {p.x / 2.4 + 0.5, 0.5}; };
  bevelledBox(m, {-1.2, -0.005, -1.5}, {1.2, 0.015, -1.38}, 0.006, skin);
  return m;
}

// The riichi stick: a long white stick with the red dot on its top (slot 0 textured).
Mesh stick() {
  Mesh m;
  Skin skin;
  skin.slot = [](int, V3) { return 0; };
  skin.spread = 2;
  skin.uv = [](int face, V3 p) -> std::pair<double, double> {
    if (face == 2) return {p.x / 1.3 + 0.5, p.z / 0.1 + 0.5};
    return {p.x / 1.3 + 0.5, 0.05};
  };
  bevelledBox(m, {-0.65, 0, -0.05}, {0.65, 0.035, 0.05}, 0.012, skin);
  return m;
}

}  // namespace

int main(int argc, char** argv) {
  return runGenerator(argc, argv, 0, "art_meshes OUT_DIR STAMP", [](const auto& out, const auto&) {
    const std::vector<std::pair<std::string, std::pair<Mesh, std::string>>> list = {
        {"tile", {standingTile(), "standing tile: slot0 body, slot1 face (+z), slot2 back layer"}},
        {"tile_lying", {lyingTile(), "lying tile: slot0 body, slot1 face (+y), slot2 back layer"}},
        {"table", {table(), "table: slot0 wooden frame, slot1 cloth at y 0.86"}},
        {"center_box", {centreBox(), "centre box: slot0 top, slot1 sides; top at y 1.0188"}},
        {"center_plate", {plate(2.0, 2.0, 0.012, 0.05, false, 0.0), "centre plate: slot0 top"}},
        {"center_light", {centreLight(), "centre light bar on the seat-1 edge: slot0"}},
        {"wind_plate", {plate(0.42, 0.42, 0.04, 0.03), "seat-wind plate: slot0 face"}},
        {"round_plate", {plate(1.1, 0.44, 0.03, 0.03), "round indicator: slot0 face"}},
        {"digit_plate",
         {plate(0.26, 0.38, 0.02, 0.02, true), "digit board: slot0 face, turned 180"}},
        {"label_plate", {plate(0.36, 0.144, 0.02, 0.02), "label plate: slot0 face"}},
        {"riichi_stick", {stick(), "riichi stick: slot0"}},
    };
    for (const auto& [name, mesh] : list)
      writeFile(out / "meshes" / (name + ".obj"), mesh.first.obj(mesh.second));
  });
}
