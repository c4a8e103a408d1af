#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::gl {

// Triangles ready for the GPU: per vertex position (3), normal (3) and texture
// coordinates (2); one group of indices per material slot.
struct MeshData {
  static constexpr int kFloatsPerVertex = 8;

  struct Group {
    int slot = 0;
    std::size_t first = 0;  // first index
    std::size_t count = 0;  // number of indices
  };

  std::vector<float> vertices;
  std::vector<std::uint16_t> indices;
  std::vector<Group> groups;

  std::size_t vertexCount() const { return vertices.size() / kFloatsPerVertex; }
};

// Reads Wavefront OBJ text (v, vt, vn, f with polygons of three or more corners,
// `usemtl slot<N>` starting the faces of material slot N). False, with `error` set, for
// text that is not a mesh: an index out of range, a malformed number, no faces, or more
// vertices than 16-bit indices reach.
bool parseObj(std::string_view text, MeshData& out, std::string& error);

// A box one unit on each side, centred at the origin, wound like the mesh files (each outer
// face clockwise as seen from outside, in this y-up world where a camera looks along +z):
// slot 0 is its face on the -z side
// (a tile's face, towards the player when it stands in the hand), slot 1 the other five.
MeshData boxMesh();

}  // namespace platform::gl
