#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/gl/font.h"
#include "platform/gl/gl_api.h"
#include "platform/gl/gl_state.h"
#include "platform/gl/matrix.h"
#include "platform/gl/mesh_data.h"
#include "platform/gl/textures.h"
#include "platform/gl/viewport.h"
#include "platform/log.h"
#include "platform/scene/redraw.h"
#include "platform/scene/scene.h"

namespace platform::gl {

// Draws a scene with OpenGL ES 2 (WebGL 1 in the browser): the cameras in depth order, each
// drawing the scene's 3D renderers, then the 2D canvas over them. It only reads the scene.
//
// - A camera that culls nothing (mask 0) and clears to a colour paints the whole window
//   (the bars included) in its background colour: the background camera. Every other camera
//   draws into the window's 16:9 box, clearing as its flags say (1 and 2: colour and depth,
//   3: depth only, 4: nothing), perspective or orthographic.
// - A 3D object is drawn with its mesh (`meshes/<name>.obj`, or a unit box when it names
//   none or the file is unusable), material slot N from material N (the last material for
//   slots beyond the list), each tinted by the material's colour times the renderer's
//   colour, clamped to what the display shows.
// - The canvas (1280 x 720, origin at the centre, y up) fills the 16:9 box. An enabled image
//   of an active object is its rectangle, scaled by the object's and its ancestors' scales
//   and turned by their z angles, drawn in its sprite tinted by its colour; texts are drawn
//   centred on their object. Objects are drawn root by root in creation order, each before
//   its children, children in sibling order: later siblings over earlier ones.
class Renderer {
 public:
  struct Stats {
    int drawCalls = 0;
    int meshes = 0;
    int quads = 0;
    int batchesBuilt = 0;  // 3D batches whose buffers were brought up to date this frame
    int buffersGrown = 0;  // of those, buffers whose storage was made anew, larger
    int groupsBuilt = 0;   // groups in those batches whose vertices were made anew
  };

  Renderer() = default;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer();

  // Compiles the shaders; `assetFolder` holds sprites/, meshes/ and fonts/. The font is the
  // first .ttf/.otf in fonts/, else `fallbackFont`. False when the GL context cannot run the
  // shaders; a missing font only leaves texts undrawn.
  bool init(const std::string& assetFolder, Log* log, const std::string& fallbackFont = {});
  void draw(const Scene& scene, int drawableWidth, int drawableHeight);
  // Draws the scene from the objects a walk over it listed (DrawnState::objects, taken from
  // the scene as it is now), without walking it again.
  void draw(const std::vector<DrawnObject>& drawn, int drawableWidth, int drawableHeight);
  // After the GL context was lost and given back (a browser may drop it at any time): makes
  // the shaders and buffers again, and the pictures, glyphs and meshes again from their
  // sources as frames ask for them. The old objects died with the context: their names are
  // dropped, not deleted. False when the shaders do not link.
  bool recreate();
  // Reads the drawn frame back (after draw, before the buffers are swapped).
  Bitmap readPixels(int width, int height) const;

  // The canvas's sprites (atlas pages) and the 3D materials' pictures (own textures).
  TextureCache& textures() { return textures_; }
  TextureCache& materialTextures() { return materials_; }
  TextureCache& materialAtlas() { return materialAtlas_; }
  Font& font() { return font_; }
  const Stats& stats() const { return stats_; }

 private:
  // A group's own copy of its vertices (8 floats each) and indices into them, for the batch.
  struct CpuGroup {
    std::vector<float> vertices;
    std::vector<std::uint16_t> indices;
    bool batched = false;  // small, and its texture coordinates stay within 0..1
  };
  struct GpuMesh {
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    std::vector<MeshData::Group> groups;
    std::vector<CpuGroup> cpu;  // by group
    std::vector<Vec3> centres;  // by group: the middle of its bounding box
  };
  // One material group of one object, waiting to be drawn.
  struct DrawItem {
    const void* owner = nullptr;  // the scene's renderer that draws it
    const GpuMesh* mesh = nullptr;
    std::size_t group = 0;
    Mat4 world;
    TextureRegion region;
    Color tint;
    float depth = 0.0f;  // of the group's centre, in clip space: smaller is nearer
  };
  // What one group in a 3D batch was built from. A batch made of the same entries as the one
  // drawn in its place last frame is drawn again from its buffers, neither rebuilt nor
  // re-uploaded: a still table costs no vertex work on the CPU.
  struct BatchEntry {
    const void* owner = nullptr;
    const CpuGroup* group = nullptr;
    Mat4 world;
    TextureRegion region;
    Color tint;
    bool sameAs(const BatchEntry& other) const;
  };
  struct Vertex3D {
    float x, y, z, u, v, r, g, b, a;
  };
  // A group's vertices keep their place in the batch's vertex buffer from frame to frame, kept
  // for the object and group that drew them: a tile added, taken away or moved rewrites its own
  // vertices only, not those of every tile drawn after it. The draw order (nearest first) lives
  // in the index buffer alone, made again whenever the batch changes.
  struct BatchSlot {
    BatchEntry entry;
    std::uint32_t first = 0;  // its first vertex in the buffer
    std::uint32_t count = 0;
    std::uint64_t drawn = 0;  // the batch's last update that drew it
    bool used = false;        // false: a free place of `count` vertices
  };
  struct SlotKey {
    const void* owner = nullptr;
    const CpuGroup* group = nullptr;
    bool operator==(const SlotKey&) const = default;
  };
  struct SlotKeyHash {
    std::size_t operator()(const SlotKey& k) const {
      return std::hash<const void*>()(k.owner) * 31u + std::hash<const void*>()(k.group);
    }
  };
  struct BatchBuffers {
    GLuint vertices = 0;
    GLuint indices = 0;
    GLsizeiptr vertexBytes = 0;  // the buffers' storage, grown only when a batch needs more
    GLsizeiptr indexBytes = 0;
    std::vector<BatchEntry> entries;       // as drawn last, in drawing order
    std::vector<Vertex3D> vertexData;      // what the vertex buffer holds
    std::vector<std::uint16_t> indexData;  // what the index buffer holds
    std::vector<BatchSlot> slots;
    std::unordered_map<SlotKey, std::uint32_t, SlotKeyHash> slotOf;  // the used slots
    std::uint32_t freeVertices = 0;                                  // in the slots not used
    std::uint64_t updates = 0;
  };
  struct ProgramBatch {
    GLuint id = 0;
    Uniform<16> viewProjection;
  };
  struct Vertex2D {
    float x, y, u, v, r, g, b, a;
  };
  struct Program3D {
    GLuint id = 0;
    Uniform<16> mvp, model;
    Uniform<4> uvRect, color;
  };
  struct Program2D {
    GLuint id = 0;
    Uniform<1> alphaOnly;
  };
  // Writes depth only, at the near end: what an opaque canvas picture will cover.
  struct ProgramCover {
    GLuint id = 0;
  };
  // A run of the canvas's quads drawn in one call: one texture, one kind, one blending. A quad
  // joins an earlier run of its kind when nothing drawn after that run overlaps it, so that
  // pictures and the texts on them take two calls, not two for each button.
  struct CanvasRun {
    GLuint texture = 0;
    bool alphaOnly = false;
    bool opaque = false;  // every quad of the run hides what is under it: drawn unblended
    std::vector<Vertex2D> vertices;
    Vec2 low, high;  // the box round its quads, in canvas units
  };

  // The shaders, the box mesh and the canvas's buffers; the rest is made on first use.
  bool createObjects();
  void forgetObjects();
  const GpuMesh& mesh(const std::string& name);
  GpuMesh upload(const MeshData& data);
  void drawCamera(const GameObject& cameraObject, const Camera& camera, const PixelBox& box,
                  int drawableHeight);
  // A listed object's place: its scale and z turn with its ancestors', and its world matrix,
  // worked out when an object in its subtree draws a mesh (most of the scene, the canvas and
  // empty holders, draws none).
  struct Placed {
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float angle = 0.0f;
    Mat4 world;
    bool known = false;
  };
  const Mat4& world(const std::vector<DrawnObject>& drawn, std::uint32_t index);
  // An object that draws a mesh, found on the walk over the scene.
  struct MeshObject {
    const platform::Renderer* renderer = nullptr;
    Mat4 world;
  };
  // Collects the object's groups into the opaque and the see-through lists.
  void collect3D(const MeshObject& object);
  void drawItem(const DrawItem& item);
  // The listed object's canvas quads, or its mesh; its parent is placed already.
  void collect(const std::vector<DrawnObject>& drawn, std::uint32_t index);
  // Whether the image, opaque and unturned, hides the whole canvas.
  bool coversCanvas(const Image& image, float scaleX, float scaleY, float angle,
                    const TextureRegion& region) const;
  void drawText(const GameObject& object, const Text& text, float scaleX, float scaleY);
  void quad(GLuint texture, bool alphaOnly, bool opaque, const std::array<Vec2, 4>& corners,
            float u0, float v0, float u1, float v1, const Color& color);
  // The canvas's quads, collected before the cameras draw and drawn after them, and the
  // objects drawing meshes, which every camera then draws.
  void collectScene(const std::vector<DrawnObject>& drawn);
  void drawCanvas();
  // Marks in the depth buffer where opaque canvas pictures will go, so that the 3D under them
  // fails the depth test instead of being shaded and then covered.
  void drawCovers();
  void batch3D(const void* owner, const CpuGroup& group, const Mat4& world,
               const TextureRegion& region, const Color& tint);
  void flush3D();
  // Brings the batch's buffers up to the pending entries: each group keeps its place where it
  // can, and only the vertices of groups new to the batch or changed are made and uploaded.
  void updateBatch(BatchBuffers& buffers);
  // Lays every pending group out afresh, one after the other, and uploads the lot.
  void rebuildBatch(BatchBuffers& buffers);
  // Writes the slot's vertices, in world space, into the batch's copy of its vertex buffer.
  void writeSlot(BatchBuffers& buffers, const BatchSlot& slot);

  std::string assetFolder_;
  Log* log_ = nullptr;
  Program3D program3D_;
  Program2D program2D_;
  TextureCache textures_;
  TextureCache materials_{false};
  // Small 3D pictures share atlas pages, so that tiles with different faces batch together.
  TextureCache materialAtlas_;
  ProgramBatch programBatch_;
  // The frame's batches in drawing order, each kept with what it was built from.
  std::vector<BatchBuffers> batchBuffers_;
  std::size_t nextBatch_ = 0;
  std::vector<BatchEntry> pendingBatch_;
  std::size_t pendingVertices_ = 0;
  std::vector<std::uint32_t> pendingSlots_;  // by pending entry: its slot, or kNoSlot
  std::vector<std::uint16_t> batch3DIndices_;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> dirtyVertices_;  // first, count
  GLuint batch3DTexture_ = 0;
  Mat4 viewProjection_;
  std::vector<MeshObject> meshObjects_;
  std::vector<Placed> placed_;  // by entry of the drawn list
  DrawnState walk_;             // for a draw given the scene alone
  std::vector<DrawItem> opaque_;
  std::vector<std::pair<float, std::uint32_t>> opaqueOrder_;  // depth, index into opaque_
  std::vector<DrawItem> seeThrough_;
  Font font_;
  std::unordered_map<std::string, GpuMesh> meshes_;
  GpuMesh box_;
  GLuint quadVertexBuffer_ = 0;
  GLuint quadIndexBuffer_ = 0;
  ProgramCover programCover_;
  std::vector<CanvasRun> canvasRuns_;  // the first `canvasRunCount_` are this frame's
  std::size_t canvasRunCount_ = 0;
  bool canvasCovered_ = false;  // an opaque picture collected this frame hides the whole canvas
  // Corners (x, y) of the opaque insides of the canvas's pictures, four to a quad.
  std::vector<float> covers_;
  GLuint coverBuffer_ = 0;
  std::size_t coverBytes_ = 0;  // what the buffer holds room for
  std::vector<const GameObject*> cameras_;
  float pixelsPerCanvasUnit_ = 1.0f;
  Stats stats_;
  GlState gl_;
};

// The colour a tint shows: each channel clamped to 0..1.
Color clampColor(Color c);

}  // namespace platform::gl
