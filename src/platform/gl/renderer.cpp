/*
 * Draws a frame in two layers: the meshes as each enabled camera films them, then a flat canvas of
 * pictures and texts on top. draw() has collectScene walk the objects once, gathering meshes,
 * canvas quads and the opaque parts of pictures, which drawCamera first writes as depth so that
 * the world behind them is not shaded. Small mesh groups are moved and lit on the CPU and joined
 * into batches kept from frame to frame, so that only changes are uploaded; larger groups are
 * drawn one by one. Bindings and switches go through gl_, whose record must be reset when GL
 * changes behind it.
 */
#include "platform/gl/renderer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "platform/assets.h"

namespace platform::gl {

namespace {

// Bounds a canvas run, the covers and the shared index buffer. Four corners a quad make 16384
// vertices, so the highest index, 16383, fits in 16 bits.
constexpr int kMaxQuads = 4096;

// Every program takes its vertices' attributes at the same locations, so that going from one
// program to another enables or disables no attribute array.
constexpr GLuint kPositionAt = 0;
constexpr GLuint kUvAt = 1;
// Colour and normal share location 2, which works because no program here takes both.
constexpr GLuint kColorAt = 2;   // the batched and the canvas's vertices
constexpr GLuint kNormalAt = 2;  // a mesh's own vertices
// Bit n stands for attribute location n.
constexpr unsigned kThreeAttributes = 0b111u;
constexpr unsigned kPositionOnly = 0b001u;

// Fragment shaders take high precision where the device has it: software GL runs it faster
// than the medium precision it would convert to and from.
const char* const kVertex3D = R"(
attribute vec3 aPosition;
attribute vec3 aNormal;
attribute vec2 aUv;
uniform mat4 uMvp;
uniform mat4 uModel;
uniform vec4 uUvRect;
varying vec2 vUv;
varying float vLight;
void main() {
  vec3 n = normalize((uModel * vec4(aNormal, 0.0)).xyz + vec3(0.0, 0.0001, 0.0));
  vec3 toLight = normalize(vec3(-0.3, 1.0, -0.6));
  vLight = 0.62 + 0.38 * max(dot(n, toLight), 0.0);
  vUv = uUvRect.xy + aUv * uUvRect.zw;
  gl_Position = uMvp * vec4(aPosition, 1.0);
}
)";

// The light comes interpolated from the vertices and scales the colour alone; alpha passes through
// as the picture and tint give it.
const char* const kFragment3D = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D uTexture;
uniform vec4 uColor;
varying vec2 vUv;
varying float vLight;
void main() {
  vec4 c = texture2D(uTexture, vUv) * uColor;
  gl_FragColor = vec4(clamp(c.rgb * vLight, 0.0, 1.0), c.a);
}
)";

// Takes vertices that writeSlot has already put in world space and lit. With the camera left out
// of them, a moved camera needs a new matrix but no new vertices.
const char* const kVertexBatch = R"(
attribute vec3 aPosition;
attribute vec2 aUv;
attribute vec4 aColor;
uniform mat4 uViewProjection;
varying vec2 vUv;
varying vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// vColor already holds tint times light, so no light is worked out here.
const char* const kFragmentBatch = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D uTexture;
varying vec2 vUv;
varying vec4 vColor;
void main() {
  gl_FragColor = clamp(texture2D(uTexture, vUv) * vColor, 0.0, 1.0);
}
)";

// The light the 3D objects take: a fixed sun above and in front of the player, and ambient.
constexpr float kLight[3] = {-0.3f, 1.0f, -0.6f};
// A group with more vertices than this keeps its own draw call instead of being transformed on the
// CPU. It is well below kMaxBatchVertices, so a single batched group fits in an empty batch.
constexpr std::size_t kMaxBatchedVertices = 8192;
// A batch's vertices are numbered by 16-bit indices.
constexpr std::size_t kMaxBatchVertices = 65535;
// Marks a pending entry that has no place in the batch yet.
constexpr std::uint32_t kNoSlot = 0xffffffffu;

// Positions are in canvas units around the canvas's centre. uScale is 2 / width and 2 / height, so
// half a width to the right becomes 1, the edge of the viewport.
const char* const kVertex2D = R"(
attribute vec2 aPosition;
attribute vec2 aUv;
attribute vec4 aColor;
uniform vec2 uScale;
varying vec2 vUv;
varying vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition * uScale, 0.0, 1.0);
}
)";

// With uAlphaOnly at 1 the texel's colour is replaced by white and its alpha kept, so glyphs take
// the text's colour; at 0 the texel is used whole.
const char* const kFragment2D = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D uTexture;
uniform float uAlphaOnly;
varying vec2 vUv;
varying vec4 vColor;
void main() {
  vec4 t = texture2D(uTexture, vUv);
  t = mix(t, vec4(1.0, 1.0, 1.0, t.a), uAlphaOnly);
  gl_FragColor = clamp(t * vColor, 0.0, 1.0);
}
)";

// At the near end of the depth range.
const char* const kVertexCover = R"(
attribute vec2 aPosition;
uniform vec2 uScale;
void main() {
  gl_Position = vec4(aPosition * uScale, -1.0, 1.0);
}
)";

// The colour is of no account, since drawCovers masks colour writes. The depth the vertex shader
// gives is what counts.
const char* const kFragmentCover = R"(
precision mediump float;
void main() {
  gl_FragColor = vec4(1.0);
}
)";

// A canvas picture smaller than this (in canvas units, either side) is not worth marking.
constexpr float kMinCover = 24.0f;

// Does not look at the outcome: a shader that fails to compile makes the link fail, and link()
// then asks why.
GLuint compile(GLenum type, const char* source) {
  const GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  return shader;
}

// The shaders' states are asked for only when the program does not link: each question waits
// for the GL (in the browser, for the GPU process), and the start-up asked eight of them.
// `attributes` are bound to locations 0, 1, 2 in turn.
GLuint link(const char* vertex, const char* fragment, std::initializer_list<const char*> attributes,
            Log* log) {
  const GLuint shaders[2] = {compile(GL_VERTEX_SHADER, vertex),
                             compile(GL_FRAGMENT_SHADER, fragment)};
  const GLuint program = glCreateProgram();
  for (const GLuint shader : shaders) glAttachShader(program, shader);
  GLuint location = 0;
  // Locations given before linking take effect with it; given afterwards, they would wait for
  // another link.
  for (const char* name : attributes) glBindAttribLocation(program, location++, name);
  glLinkProgram(program);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    bool told = false;
    for (const GLuint shader : shaders) {
      GLint compiled = 0;
      glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
      // Reports the first shader that did not compile. If both did, the fault lies in joining
      // them, and the general message below is logged instead.
      if (compiled || told) continue;
      char message[512] = {};
      glGetShaderInfoLog(shader, sizeof message, nullptr, message);
      if (log != nullptr) log->error(std::string("renderer: shader: ") + message);
      told = true;
    }
    if (!told && log != nullptr) log->error("renderer: the shaders do not link");
  }
  // The program keeps attached shaders alive, so this only marks them to go when the program does.
  for (const GLuint shader : shaders) glDeleteShader(shader);
  if (!ok) {
    glDeleteProgram(program);
    return 0;
  }
  return program;
}

Color times(const Color& a, const Color& b) {
  return Color{a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

Color clampColor(Color c) {
  return Color{std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f),
               std::clamp(c.b, 0.0f, 1.0f), std::clamp(c.a, 0.0f, 1.0f)};
}

// Needs the GL context that made the objects to be current. Names whose file could not be used
// hold a copy of box_, so the same buffer names can be deleted more than once; GL ignores names
// that no longer exist.
Renderer::~Renderer() {
  for (auto& [name, m] : meshes_) {
    glDeleteBuffers(1, &m.vertexBuffer);
    glDeleteBuffers(1, &m.indexBuffer);
  }
  if (box_.vertexBuffer != 0) {
    glDeleteBuffers(1, &box_.vertexBuffer);
    glDeleteBuffers(1, &box_.indexBuffer);
  }
  if (quadVertexBuffer_ != 0) {
    glDeleteBuffers(1, &quadVertexBuffer_);
    glDeleteBuffers(1, &quadIndexBuffer_);
  }
  // An id of 0 means not made, or given up by forgetObjects.
  if (program3D_.id != 0) glDeleteProgram(program3D_.id);
  if (program2D_.id != 0) glDeleteProgram(program2D_.id);
  if (programBatch_.id != 0) glDeleteProgram(programBatch_.id);
  if (programCover_.id != 0) glDeleteProgram(programCover_.id);
  if (coverBuffer_ != 0) glDeleteBuffers(1, &coverBuffer_);
  for (BatchBuffers& b : batchBuffers_) {
    glDeleteBuffers(1, &b.vertices);
    glDeleteBuffers(1, &b.indices);
  }
}

// Fails only when the GL objects cannot be made. A missing font is logged and the renderer still
// works, with drawText returning early.
bool Renderer::init(const std::string& assetFolder, Log* log, const std::string& fallbackFont) {
  assetFolder_ = assetFolder;
  log_ = log;
  // Room taken ahead, so that ordinary frames do not reallocate; these are not limits, and the
  // lists still grow past them.
  batchBuffers_.reserve(16);
  pendingBatch_.reserve(4096);
  pendingSlots_.reserve(4096);
  opaque_.reserve(4096);
  seeThrough_.reserve(1024);
  batch3DIndices_.reserve(65536 * 3);
  canvasRuns_.reserve(256);
  covers_.reserve(1024);
  cameras_.reserve(8);
  textures_.setFolder(assetFolder.empty() ? std::string{} : assetFolder + "/sprites");
  materials_.setFolder(assetFolder.empty() ? std::string{} : assetFolder + "/sprites");
  materialAtlas_.setFolder(assetFolder.empty() ? std::string{} : assetFolder + "/sprites");
  if (!createObjects()) return false;

  std::string fontPath;
  std::error_code ec;
  const std::filesystem::path fonts = std::filesystem::path(assetFolder) / "fonts";
  if (!assetFolder.empty() && std::filesystem::is_directory(fonts, ec)) {
    // The first font met is taken. The order of a directory's entries is not specified, so with
    // several fonts in the folder the choice is not fixed.
    for (const auto& entry : std::filesystem::directory_iterator(fonts, ec)) {
      const std::string ext = entry.path().extension().string();
      if (ext == ".ttf" || ext == ".otf") {
        fontPath = entry.path().string();
        break;
      }
    }
  }
  // The folder's font comes first and the fallback is tried only when that fails; the log speaks
  // up when neither loads.
  if (!(font_.load(fontPath) || (!fallbackFont.empty() && font_.load(fallbackFont))) &&
      log != nullptr) {
    log->error("renderer: no font; texts are not drawn");
  }
  return true;
}

// For a new GL context: the old names are dropped, not deleted, because in the new context the
// same numbers may belong to other objects. Meshes are read and uploaded again as they are next
// asked for.
bool Renderer::recreate() {
  forgetObjects();
  return createObjects();
}

void Renderer::forgetObjects() {
  program3D_ = Program3D{};
  program2D_ = Program2D{};
  programBatch_ = ProgramBatch{};
  programCover_ = ProgramCover{};
  textures_.forget();
  materials_.forget();
  materialAtlas_.forget();
  font_.forgetTexture();
  // Goes together with batchBuffers_ below, whose entries point into these meshes' CPU groups.
  meshes_.clear();
  box_ = GpuMesh{};
  batchBuffers_.clear();
  nextBatch_ = 0;
  batch3DTexture_ = 0;
  quadVertexBuffer_ = 0;
  quadIndexBuffer_ = 0;
  coverBuffer_ = 0;
  // Must return to 0 with the buffer, or collectScene would take the new, empty buffer to have
  // storage already.
  coverBytes_ = 0;
}

bool Renderer::createObjects() {
  // Comes first: a binding remembered from an earlier context would otherwise be taken as already
  // set and be skipped in this one.
  gl_.forget();
  // The order of the names gives the locations, so it has to agree with kPositionAt, kUvAt and
  // kNormalAt or kColorAt: here aUv is 1 and aNormal is 2.
  program3D_.id = link(kVertex3D, kFragment3D, {"aPosition", "aUv", "aNormal"}, log_);
  program2D_.id = link(kVertex2D, kFragment2D, {"aPosition", "aUv", "aColor"}, log_);
  programBatch_.id = link(kVertexBatch, kFragmentBatch, {"aPosition", "aUv", "aColor"}, log_);
  programCover_.id = link(kVertexCover, kFragmentCover, {"aPosition"}, log_);
  if (program3D_.id == 0 || program2D_.id == 0 || programBatch_.id == 0 || programCover_.id == 0) {
    return false;
  }
  // What never changes is set once, here: the samplers read texture unit 0, the canvas's scale,
  // and the fixed-function state every frame takes.
  const auto sampler = [this](GLuint program) {
    // glUniform writes to the program in use, so the program is selected before its uniform is
    // set.
    gl_.useProgram(program);
    glUniform1i(glGetUniformLocation(program, "uTexture"), 0);
  };
  const auto canvasScale = [this](GLuint program) {
    gl_.useProgram(program);
    glUniform2f(glGetUniformLocation(program, "uScale"), 2.0f / kCanvasWidth, 2.0f / kCanvasHeight);
  };
  sampler(programBatch_.id);
  // Locations are looked up once here and kept with the uniform, so that frames need not ask GL
  // for them.
  programBatch_.viewProjection.location = glGetUniformLocation(programBatch_.id, "uViewProjection");
  sampler(program3D_.id);
  Program3D& p3 = program3D_;
  p3.mvp.location = glGetUniformLocation(p3.id, "uMvp");
  p3.model.location = glGetUniformLocation(p3.id, "uModel");
  p3.uvRect.location = glGetUniformLocation(p3.id, "uUvRect");
  p3.color.location = glGetUniformLocation(p3.id, "uColor");
  sampler(program2D_.id);
  canvasScale(program2D_.id);
  program2D_.alphaOnly.location = glGetUniformLocation(program2D_.id, "uAlphaOnly");
  canvasScale(programCover_.id);
  glActiveTexture(GL_TEXTURE0);
  glClearDepthf(1.0f);
  glDepthRangef(0.0f, 1.0f);
  // Alpha has factors of its own so that an opaque target stays opaque: drawing 0.25 over 1 gives
  // 0.25 + 1 * 0.75 = 1. With GL_SRC_ALPHA for alpha as well it would drop to 0.8125.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Closed meshes: faces turned away are not drawn. Outer faces are wound clockwise.
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  box_ = upload(boxMesh());

  // One index buffer serves every batch of quads.
  std::vector<std::uint16_t> indices;
  indices.reserve(kMaxQuads * 6);
  // Corners run around the quad, split along the diagonal from the first to the third: quad 1
  // gives 4, 5, 6 and 4, 6, 7.
  for (int q = 0; q < kMaxQuads; ++q) {
    const auto b = static_cast<std::uint16_t>(q * 4);
    indices.insert(indices.end(),
                   {b, static_cast<std::uint16_t>(b + 1), static_cast<std::uint16_t>(b + 2), b,
                    static_cast<std::uint16_t>(b + 2), static_cast<std::uint16_t>(b + 3)});
  }
  glGenBuffers(1, &quadIndexBuffer_);
  gl_.bindElementBuffer(quadIndexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2), indices.data(),
               GL_STATIC_DRAW);
  glGenBuffers(1, &quadVertexBuffer_);
  gl_.bindArrayBuffer(quadVertexBuffer_);
  // Room for one full canvas run. drawCanvas refills it from the start for every run, and quad()
  // starts another run before one outgrows it.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kMaxQuads * 4 * sizeof(Vertex2D)), nullptr,
               GL_DYNAMIC_DRAW);
  // Only the name is made here; collectScene gives it storage when there are covers to hold.
  glGenBuffers(1, &coverBuffer_);
  return true;
}

// Puts the whole mesh in GL buffers and also works out, for each group, a centre for sorting and a
// CPU copy for batching. `groups`, `centres` and `cpu` run in parallel and are indexed by the same
// group number.
Renderer::GpuMesh Renderer::upload(const MeshData& data) {
  GpuMesh m;
  glGenBuffers(1, &m.vertexBuffer);
  gl_.bindArrayBuffer(m.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(float)),
               data.vertices.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &m.indexBuffer);
  gl_.bindElementBuffer(m.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint16_t)),
               data.indices.data(), GL_STATIC_DRAW);
  m.groups = data.groups;
  for (const MeshData::Group& group : data.groups) {
    // Starts inside out, so that the first vertex sets both ends of the bounding box.
    Vec3 low{1e30f, 1e30f, 1e30f};
    Vec3 high{-1e30f, -1e30f, -1e30f};
    for (std::size_t i = group.first; i < group.first + group.count; ++i) {
      const float* v =
          &data.vertices[static_cast<std::size_t>(data.indices[i]) * MeshData::kFloatsPerVertex];
      low = Vec3{std::min(low.x, v[0]), std::min(low.y, v[1]), std::min(low.z, v[2])};
      high = Vec3{std::max(high.x, v[0]), std::max(high.y, v[1]), std::max(high.z, v[2])};
    }
    // The middle of the group's bounding box, which collect3D uses as the group's one point for
    // depth. For the box's slot 0 it is (0, 0, -0.5). An empty group has no bounds and takes the
    // origin.
    m.centres.push_back(group.count == 0 ? Vec3{}
                                         : Vec3{(low.x + high.x) / 2.0f, (low.y + high.y) / 2.0f,
                                                (low.z + high.z) / 2.0f});
  }
  const std::size_t vertexCount = data.vertexCount();
  // Maps the mesh's vertex numbers to the group's own, with -1 for those not met yet. Indices 8,
  // 9, 8 become 0, 1, 0 and copy two vertices. It is cleared for each group, so a vertex two
  // groups share is copied into both.
  std::vector<int> remap(vertexCount, -1);
  for (const MeshData::Group& group : data.groups) {
    CpuGroup cpu;
    std::fill(remap.begin(), remap.end(), -1);
    bool inside = true;
    for (std::size_t i = group.first; i < group.first + group.count; ++i) {
      const std::uint16_t index = data.indices[i];
      if (remap[index] < 0) {
        remap[index] = static_cast<int>(cpu.vertices.size() / MeshData::kFloatsPerVertex);
        const float* v =
            &data.vertices[static_cast<std::size_t>(index) * MeshData::kFloatsPerVertex];
        cpu.vertices.insert(cpu.vertices.end(), v, v + MeshData::kFloatsPerVertex);
        // A batched group's picture comes from materialAtlas_, where coordinates outside 0 to 1
        // would reach past its own region. The small slack lets rounding in the mesh file through.
        inside = inside && v[6] >= -0.001f && v[6] <= 1.001f && v[7] >= -0.001f && v[7] <= 1.001f;
      }
      cpu.indices.push_back(static_cast<std::uint16_t>(remap[index]));
    }
    cpu.batched = inside && cpu.vertices.size() / MeshData::kFloatsPerVertex <= kMaxBatchedVertices;
    // A group that does not qualify gives its copied vertices back and is drawn from the GL
    // buffers instead.
    if (!cpu.batched) cpu = CpuGroup{};
    m.cpu.push_back(std::move(cpu));
  }
  return m;
}

// Compares what goes into the vertices, exactly and without tolerance. The owner is left out
// because it does not show in them: two owners with equal entries give the same pixels.
bool Renderer::BatchEntry::sameAs(const BatchEntry& other) const {
  return group == other.group && world.m == other.world.m &&
         region.texture == other.region.texture && region.u0 == other.region.u0 &&
         region.v0 == other.region.v0 && region.u1 == other.region.u1 &&
         region.v1 == other.region.v1 && tint == other.tint;
}

// Queues a group; nothing reaches GL until flush3D. The entry points to the group instead of
// copying it, and the batch buffers keep that pointer between frames, so meshes and batch buffers
// have to be dropped together.
void Renderer::batch3D(const void* owner, const CpuGroup& group, const Mat4& world,
                       const TextureRegion& region, const Color& tint) {
  const std::size_t count = group.vertices.size() / MeshData::kFloatsPerVertex;
  // One draw call has one texture and 16-bit indices. With 60000 vertices pending, a group of 6000
  // would pass 65535, so what is pending is drawn first and the group opens the next batch.
  if (region.texture != batch3DTexture_ || pendingVertices_ + count > kMaxBatchVertices) {
    flush3D();
    batch3DTexture_ = region.texture;
  }
  pendingBatch_.push_back(BatchEntry{owner, &group, world, region, tint});
  pendingVertices_ += count;
}

// Fills the slot's stretch of vertexData, which must already be long enough, and notes the stretch
// for upload. GL itself is not touched here.
void Renderer::writeSlot(BatchBuffers& buffers, const BatchSlot& slot) {
  // The same light and the same 0.62 and 0.38 as in kVertex3D. Change them together, or groups
  // drawn singly and groups drawn in a batch will be lit differently.
  const float lightLength =
      std::sqrt(kLight[0] * kLight[0] + kLight[1] * kLight[1] + kLight[2] * kLight[2]);
  const BatchEntry& entry = slot.entry;
  const std::vector<float>& vertices = entry.group->vertices;
  const Mat4& world = entry.world;
  const TextureRegion& region = entry.region;
  const Color& tint = entry.tint;
  Vertex3D* out = &buffers.vertexData[slot.first];
  for (std::uint32_t i = 0; i < slot.count; ++i) {
    const float* v = &vertices[i * MeshData::kFloatsPerVertex];
    const Vec3 p = world.transformPoint(Vec3{v[0], v[1], v[2]});
    const Vec3 n = world.transformDirection(Vec3{v[3], v[4], v[5]});
    // The world matrix may scale the normal, so its length is divided out below. A normal of
    // length zero counts as facing the light and gets 0.62 + 0.38 = 1.
    const float length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    const float facing = length > 0.0f ? (n.x * kLight[0] + n.y * kLight[1] + n.z * kLight[2]) /
                                             (length * lightLength)
                                       : 1.0f;
    const float light = 0.62f + 0.38f * std::max(facing, 0.0f);
    // Maps the mesh's 0 to 1 coordinates into the picture's region, turning v over: with v0 = 0.25
    // and v1 = 0.5, a mesh v of 1 gives 0.25, the top row, and 0 gives 0.5.
    out[i] = Vertex3D{p.x,
                      p.y,
                      p.z,
                      region.u0 + v[6] * (region.u1 - region.u0),
                      region.v1 + v[7] * (region.v0 - region.v1),
                      std::min(tint.r * light, 1.0f),
                      std::min(tint.g * light, 1.0f),
                      std::min(tint.b * light, 1.0f),
                      tint.a};
  }
  dirtyVertices_.emplace_back(slot.first, slot.count);
  ++stats_.groupsBuilt;
}

// Lays the pending groups end to end in drawing order, without holes. It replaces slots, map and
// pendingSlots_ as a whole, so updateBatch can call it midway and return at once.
void Renderer::rebuildBatch(BatchBuffers& buffers) {
  buffers.slots.clear();
  buffers.slotOf.clear();
  buffers.freeVertices = 0;
  pendingSlots_.clear();
  // Stretches noted before the new layout are dropped, since they may lie past its end.
  dirtyVertices_.clear();
  std::uint32_t first = 0;
  for (const BatchEntry& entry : pendingBatch_) {
    const auto count =
        static_cast<std::uint32_t>(entry.group->vertices.size() / MeshData::kFloatsPerVertex);
    const auto index = static_cast<std::uint32_t>(buffers.slots.size());
    buffers.slots.push_back(BatchSlot{entry, first, count, buffers.updates, true});
    buffers.slotOf[SlotKey{entry.owner, entry.group}] = index;
    pendingSlots_.push_back(index);
    first += count;
  }
  buffers.vertexData.resize(first);
  // Written in a second pass, once vertexData has its full length.
  for (const BatchSlot& slot : buffers.slots) writeSlot(buffers, slot);
}

// Brings a kept batch in line with the pending list while touching as few vertices as it can. It
// matches groups by owner and group, frees the places no longer drawn, then finds places for the
// rest. Afterwards pendingSlots_ names a slot for every pending entry, in drawing order.
void Renderer::updateBatch(BatchBuffers& buffers) {
  // Serves as a stamp: a slot whose `drawn` equals it has been claimed in this update.
  ++buffers.updates;
  dirtyVertices_.clear();
  pendingSlots_.assign(pendingBatch_.size(), kNoSlot);
  // The groups drawn before keep their places, rewritten where they changed.
  std::size_t newcomers = 0;
  for (std::size_t i = 0; i < pendingBatch_.size(); ++i) {
    const BatchEntry& entry = pendingBatch_[i];
    const auto found = buffers.slotOf.find(SlotKey{entry.owner, entry.group});
    // A slot already claimed in this update means the same owner and group stand in the list
    // twice; the second one needs a place of its own.
    if (found == buffers.slotOf.end() || buffers.slots[found->second].drawn == buffers.updates) {
      ++newcomers;
      continue;
    }
    BatchSlot& slot = buffers.slots[found->second];
    slot.drawn = buffers.updates;
    pendingSlots_[i] = found->second;
    // An unchanged group is not rewritten, so it adds nothing to the upload.
    if (!slot.entry.sameAs(entry)) {
      slot.entry = entry;
      writeSlot(buffers, slot);
    }
  }
  // Mostly new (a new hand, a first frame): laid out afresh.
  if (newcomers * 2 > pendingBatch_.size()) {
    // With 10 groups pending, 6 newcomers lead here and 5 do not.
    rebuildBatch(buffers);
    return;
  }
  // The places of groups no longer drawn are freed.
  std::uint32_t usedVertices = 0;
  for (std::uint32_t s = 0; s < buffers.slots.size(); ++s) {
    BatchSlot& slot = buffers.slots[s];
    if (!slot.used) continue;
    if (slot.drawn == buffers.updates) {
      usedVertices += slot.count;
      continue;
    }
    // The old vertices stay where they are, but no index will refer to them.
    slot.used = false;
    buffers.freeVertices += slot.count;
    const auto mapped = buffers.slotOf.find(SlotKey{slot.entry.owner, slot.entry.group});
    // The entry may already lead to another slot with the same key, so it is erased only when it
    // leads to this one.
    if (mapped != buffers.slotOf.end() && mapped->second == s) buffers.slotOf.erase(mapped);
  }
  // Newcomers take a free place of their size, else room at the end.
  for (std::size_t i = 0; i < pendingBatch_.size() && newcomers > 0; ++i) {
    if (pendingSlots_[i] != kNoSlot) continue;
    --newcomers;
    const BatchEntry& entry = pendingBatch_[i];
    const auto count =
        static_cast<std::uint32_t>(entry.group->vertices.size() / MeshData::kFloatsPerVertex);
    auto index = static_cast<std::uint32_t>(buffers.slots.size());
    for (std::uint32_t s = 0; s < buffers.slots.size(); ++s) {
      // Only an exact fit is taken, so holes are neither split nor joined and a slot's count stays
      // the same for as long as the slot exists.
      if (!buffers.slots[s].used && buffers.slots[s].count == count) {
        index = s;
        break;
      }
    }
    if (index == buffers.slots.size()) {
      const std::size_t end = buffers.vertexData.size();
      // Holes that take more room than the groups drawn, or no room left for 16-bit indices:
      // laid out afresh, without holes.
      if (end + count > kMaxBatchVertices || buffers.freeVertices > std::max(usedVertices, 4096u)) {
        // Up to 4096 free vertices are put up with however little is drawn. With 6000 drawn, a new
        // place at the end leads here once more than 6000 are free.
        rebuildBatch(buffers);
        return;
      }
      // The stamp and the used flag are placeholders, set below for new and reused places alike.
      buffers.slots.push_back(BatchSlot{entry, static_cast<std::uint32_t>(end), count, 0, false});
      buffers.vertexData.resize(end + count);
    } else {
      buffers.freeVertices -= count;
    }
    // Taken after the push_back above, which may move the slots.
    BatchSlot& slot = buffers.slots[index];
    slot.entry = entry;
    slot.drawn = buffers.updates;
    slot.used = true;
    usedVertices += count;
    buffers.slotOf[SlotKey{entry.owner, entry.group}] = index;
    pendingSlots_[i] = index;
    writeSlot(buffers, slot);
  }
}

namespace {

// Makes room for `bytes` in the bound buffer, whose storage holds `capacity` bytes, growing the
// storage only when it lacks room (true then: what it held is gone). Storage made afresh at a
// new size on every changed frame leaves the driver's heap in pieces it cannot reuse, which the
// process keeps: resident memory grew match after match.
bool reserveBuffer(GLenum target, GLsizeiptr& capacity, std::size_t bytes) {
  const auto size = static_cast<GLsizeiptr>(bytes);
  if (size <= capacity) return false;
  // Grows by at least half, so that a slowly growing batch does not ask for storage every time:
  // from 1000 bytes, a need of 1100 gives 1500 and a need of 2000 gives 2000.
  capacity = std::max(size, capacity + capacity / 2);
  glBufferData(target, capacity, nullptr, GL_DYNAMIC_DRAW);
  return true;
}

// More separate stretches of changed vertices than this are uploaded as one, from the first to
// the last: each upload is a call through WebGL.
constexpr std::size_t kMaxUploads = 4;

}  // namespace

// Draws the pending groups in one call and empties the list. If they equal what this buffer was
// last built from, the kept vertices and indices are drawn as they are; otherwise changed
// stretches are uploaded and the index list is written anew in drawing order.
void Renderer::flush3D() {
  if (pendingBatch_.empty()) return;
  ProgramBatch& pb = programBatch_;
  gl_.useProgram(pb.id);
  // Set outside the comparison below, so a camera that moves over unchanged groups costs one
  // matrix.
  pb.viewProjection.set(viewProjection_.m.data());
  gl_.bindTexture(batch3DTexture_);
  // The nth batch of a frame uses the nth pair of buffers, and draw() starts the count again at 0.
  // A batch thus tends to meet what it held in the frame before, which is what makes the
  // comparison pay.
  if (nextBatch_ == batchBuffers_.size()) {
    BatchBuffers fresh;
    glGenBuffers(1, &fresh.vertices);
    glGenBuffers(1, &fresh.indices);
    batchBuffers_.push_back(std::move(fresh));
  }
  BatchBuffers& buffers = batchBuffers_[nextBatch_++];
  gl_.bindArrayBuffer(buffers.vertices);
  gl_.bindElementBuffer(buffers.indices);
  // Order counts too: the same groups in another order are not the same batch, because the index
  // list follows the order of drawing.
  const bool same =
      buffers.entries.size() == pendingBatch_.size() &&
      std::equal(pendingBatch_.begin(), pendingBatch_.end(), buffers.entries.begin(),
                 [](const BatchEntry& a, const BatchEntry& b) { return a.sameAs(b); });
  if (!same) {
    updateBatch(buffers);
    const std::vector<Vertex3D>& vertices = buffers.vertexData;
    if (reserveBuffer(GL_ARRAY_BUFFER, buffers.vertexBytes, vertices.size() * sizeof(Vertex3D))) {
      ++stats_.buffersGrown;
      // New storage holds nothing, so all the vertices go up and not just the changed ones.
      dirtyVertices_.assign(1, {0u, static_cast<std::uint32_t>(vertices.size())});
    }
    std::sort(dirtyVertices_.begin(), dirtyVertices_.end());
    // Stretches that touch are one.
    std::size_t stretches = 0;
    for (const auto& [first, count] : dirtyVertices_) {
      if (stretches > 0) {
        auto& last = dirtyVertices_[stretches - 1];
        // Sorted stretches are joined in place, as the write position cannot pass the read
        // position. (0, 4), (4, 4), (12, 4) becomes (0, 8), (12, 4).
        if (first <= last.first + last.second) {
          last.second = std::max(last.second, first + count - last.first);
          continue;
        }
      }
      dirtyVertices_[stretches++] = {first, count};
    }
    dirtyVertices_.resize(stretches);
    if (stretches > kMaxUploads) {
      // The single stretch also covers unchanged vertices in between, which vertexData holds in
      // full.
      const auto& last = dirtyVertices_.back();
      dirtyVertices_.assign(1, {dirtyVertices_.front().first,
                                last.first + last.second - dirtyVertices_.front().first});
    }
    for (const auto& [first, count] : dirtyVertices_) {
      glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first * sizeof(Vertex3D)),
                      static_cast<GLsizeiptr>(count * sizeof(Vertex3D)), &vertices[first]);
    }
    // The drawing order, nearest first, in the index buffer.
    batch3DIndices_.clear();
    for (const std::uint32_t s : pendingSlots_) {
      const BatchSlot& slot = buffers.slots[s];
      for (const std::uint16_t index : slot.entry.group->indices) {
        // The group's indices count from its own first vertex, so the slot's start is added: index
        // 3 in a slot starting at 200 becomes 203. updateBatch keeps the batch within
        // kMaxBatchVertices, so the sum fits in 16 bits.
        batch3DIndices_.push_back(static_cast<std::uint16_t>(slot.first + index));
      }
    }
    const std::size_t indexBytes = batch3DIndices_.size() * sizeof(std::uint16_t);
    const bool grown = reserveBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indexBytes, indexBytes);
    stats_.buffersGrown += grown;
    // Groups that moved but kept their places and order give the same indices, and nothing is
    // uploaded. Grown storage is empty and has to be filled in any case.
    if (grown || batch3DIndices_ != buffers.indexData) {
      if (indexBytes > 0) {
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexBytes),
                        batch3DIndices_.data());
      }
      buffers.indexData.swap(batch3DIndices_);
    }
    // What it was built from, kept by swapping rather than copying: the pending list is
    // emptied below either way.
    buffers.entries.swap(pendingBatch_);
    ++stats_.batchesBuilt;
  }
  const GLsizei stride = sizeof(Vertex3D);
  gl_.attributes(kThreeAttributes);
  // The offsets follow the order in which writeSlot fills Vertex3D: three floats of position, two
  // of texture coordinates, four of colour.
  gl_.attributePointer(kPositionAt, 3, stride, 0);
  gl_.attributePointer(kUvAt, 2, stride, 3 * sizeof(float));
  gl_.attributePointer(kColorAt, 4, stride, 5 * sizeof(float));
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(buffers.indexData.size()), GL_UNSIGNED_SHORT,
                 nullptr);
  ++stats_.drawCalls;
  pendingBatch_.clear();
  pendingVertices_ = 0;
}

// Loads a mesh when its name is first asked for and keeps it under that name. An empty name means
// the box.
const Renderer::GpuMesh& Renderer::mesh(const std::string& name) {
  if (name.empty()) return box_;
  if (const auto found = meshes_.find(name); found != meshes_.end()) return found->second;
  std::string text;
  MeshData data;
  std::string error;
  if (assetFolder_.empty() || !readWholeFile(assetFolder_ + "/meshes/" + name + ".obj", text)) {
    if (log_ != nullptr) log_->error("renderer: no mesh " + name + "; drawn as a box");
    // The failure is kept as well, as a copy of box_ that shares its GL buffers, so the file is
    // tried and the error logged once and not in every frame.
    return meshes_.emplace(name, box_).first->second;
  }
  if (!parseObj(text, data, error)) {
    if (log_ != nullptr) log_->error("renderer: mesh " + name + ": " + error);
    return meshes_.emplace(name, box_).first->second;
  }
  return meshes_.emplace(name, upload(data)).first->second;
}

void Renderer::draw(const Scene& scene, int drawableWidth, int drawableHeight) {
  walk_.update(scene, drawableWidth, drawableHeight);
  draw(walk_.objects(), drawableWidth, drawableHeight);
}

// Draws one frame from a flat list in which a parent must stand before its children, since
// collect() builds on the parent's result. Order matters here: the canvas is collected before the
// cameras draw, because they need its covers, and painted after them.
void Renderer::draw(const std::vector<DrawnObject>& drawn, int drawableWidth, int drawableHeight) {
  stats_ = Stats{};
  nextBatch_ = 0;
  const PixelBox box = letterbox(drawableWidth, drawableHeight);
  // A buffer deleted under the renderer (a context lost before the loss is told) leaves GL with
  // none bound where the record says one is, and a draw would then read client memory: each
  // frame binds its buffers and points its attributes afresh.
  gl_.buffersUnknown();
  // glClear obeys the scissor and the depth mask, so both are opened before the whole drawable is
  // cleared, bars included.
  gl_.scissorTest(false);
  gl_.viewport(0, 0, drawableWidth, drawableHeight);
  gl_.clearColor(0.0f, 0.0f, 0.0f, 1.0f);
  gl_.depthMask(true);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // There is nothing to show, and drawCamera would divide by the height for its aspect.
  if (box.width == 0 || box.height == 0) return;

  // The enabled cameras of active objects are all in the list; they film by depth, those of
  // equal depth in the order they were made.
  cameras_.clear();
  for (const DrawnObject& entry : drawn) {
    if (entry.object->camera() != nullptr && entry.object->camera()->enabled) {
      cameras_.push_back(entry.object);
    }
  }
  std::sort(cameras_.begin(), cameras_.end(), [](const GameObject* a, const GameObject* b) {
    // std::sort does not keep the order of equals, so creationIndex settles equal depths.
    if (a->camera()->depth != b->camera()->depth) return a->camera()->depth < b->camera()->depth;
    return a->creationIndex() < b->creationIndex();
  });
  // Must be set before collectScene, where drawText picks glyph sizes by it. A box twice as high
  // as the canvas gives 2.
  pixelsPerCanvasUnit_ = static_cast<float>(box.height) / kCanvasHeight;
  collectScene(drawn);
  // A picture that hides the whole canvas (the title's background) hides the 3D world too:
  // only the cameras that paint the bars then draw.
  for (const GameObject* object : cameras_) {
    // Cameras with a mask of 0 draw no meshes, only their colour, so they are not skipped.
    if (canvasCovered_ && object->camera()->cullingMask != 0) continue;
    drawCamera(*object, *object->camera(), box, drawableHeight);
  }

  // The canvas.
  gl_.scissorTest(false);
  // The box is measured from the top and GL's viewport from the bottom: in a drawable 1000 high, a
  // box at 100 with height 700 starts at 200.
  gl_.viewport(box.x, drawableHeight - box.y - box.height, box.width, box.height);
  gl_.depthTest(false);
  gl_.cullFace(false);  // mirrored images (negative scales) still show
  drawCanvas();
}

void Renderer::collectScene(const std::vector<DrawnObject>& drawn) {
  // Only the count goes back to 0; the runs stay in canvasRuns_, so their vertex storage serves
  // again.
  canvasRunCount_ = 0;
  covers_.clear();
  canvasCovered_ = false;
  meshObjects_.clear();
  placed_.resize(drawn.size());
  // One pass in list order, which is also the order in which canvas quads lie over each other.
  for (std::size_t i = 0; i < drawn.size(); ++i) collect(drawn, static_cast<std::uint32_t>(i));
  // The pictures and glyphs made on the way bound their own textures.
  gl_.textureUnknown();
  if (!covers_.empty()) {
    gl_.bindArrayBuffer(coverBuffer_);
    const std::size_t bytes = covers_.size() * sizeof(float);
    if (bytes > coverBytes_) {
      // At least doubles, so the storage settles after a few frames instead of being made anew
      // with each added picture.
      coverBytes_ = std::max(bytes, coverBytes_ * 2);
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(coverBytes_), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), covers_.data());
  }
}

// Writes the opaque parts of canvas pictures into the depth buffer alone, at the near end, so
// meshes behind them fail the depth test before shading. The canvas is painted over those places
// later. It runs after a camera's clear, which would wipe it.
void Renderer::drawCovers() {
  if (covers_.empty()) return;
  gl_.useProgram(programCover_.id);
  // Mirrored pictures are wound the other way and have to count too.
  gl_.cullFace(false);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  gl_.depthTest(true);
  // A cover is written whatever depth is there. The test itself must be on, as GL writes no depth
  // while it is off.
  gl_.depthFunc(GL_ALWAYS);
  gl_.depthMask(true);
  gl_.bindArrayBuffer(coverBuffer_);
  gl_.bindElementBuffer(quadIndexBuffer_);
  gl_.attributes(kPositionOnly);
  gl_.attributePointer(kPositionAt, 2, 2 * sizeof(float), 0);
  // Eight floats a cover: four corners of x and y.
  const std::size_t quads = std::min(covers_.size() / 8, static_cast<std::size_t>(kMaxQuads));
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_SHORT, nullptr);
  ++stats_.drawCalls;
  // Has to be put back: the mask was set on GL directly, and every later colour write depends on
  // it.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// Paints the runs in the order they were opened, one draw call each. No depth test applies, so a
// later run lies over an earlier one; quad() picks runs with that in mind.
void Renderer::drawCanvas() {
  gl_.useProgram(program2D_.id);
  gl_.bindArrayBuffer(quadVertexBuffer_);
  gl_.bindElementBuffer(quadIndexBuffer_);
  const GLsizei stride = sizeof(Vertex2D);
  gl_.attributes(kThreeAttributes);
  gl_.attributePointer(kPositionAt, 2, stride, 0);
  gl_.attributePointer(kUvAt, 2, stride, 2 * sizeof(float));
  gl_.attributePointer(kColorAt, 4, stride, 4 * sizeof(float));
  for (std::size_t i = 0; i < canvasRunCount_; ++i) {
    const CanvasRun& run = canvasRuns_[i];
    // An opaque picture's pixels replace what is under them: blending would give the same.
    gl_.blend(!run.opaque);
    gl_.bindTexture(run.texture);
    program2D_.alphaOnly.set(run.alphaOnly ? 1.0f : 0.0f);
    // Every run overwrites the buffer from its start. GL carries out commands in order, so a draw
    // already issued still uses the vertices it was issued with.
    glBufferSubData(GL_ARRAY_BUFFER, 0,
                    static_cast<GLsizeiptr>(run.vertices.size() * sizeof(Vertex2D)),
                    run.vertices.data());
    // Four vertices a quad become six indices: a run of 40 vertices draws 60.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.vertices.size() / 4 * 6),
                   GL_UNSIGNED_SHORT, nullptr);
    ++stats_.drawCalls;
  }
}

void Renderer::drawCamera(const GameObject& cameraObject, const Camera& camera, const PixelBox& box,
                          int drawableHeight) {
  // Flags 1 and 2 clear colour and depth, 3 clears depth alone, and other values clear nothing,
  // leaving what earlier cameras drew.
  const bool clearsColour = camera.clearFlags == 1 || camera.clearFlags == 2;
  const bool clearsDepth = camera.clearFlags >= 1 && camera.clearFlags <= 3;
  // Only a mask of 0 is told apart; with any other value the camera draws all the gathered meshes.
  if (camera.cullingMask == 0) {
    // A camera that draws nothing only paints its colour behind everything, bars included.
    if (clearsColour) {
      gl_.scissorTest(false);
      const Color c = clampColor(camera.background);
      gl_.clearColor(c.r, c.g, c.b, 1.0f);
      gl_.depthMask(true);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    return;
  }
  const int bottom = drawableHeight - box.y - box.height;
  gl_.viewport(box.x, bottom, box.width, box.height);
  // The viewport does not limit glClear, so the scissor keeps this camera's clear off the bars.
  gl_.scissorTest(true);
  gl_.scissor(box.x, bottom, box.width, box.height);
  GLbitfield clear = 0;
  if (clearsColour) {
    const Color c = clampColor(camera.background);
    gl_.clearColor(c.r, c.g, c.b, 1.0f);
    clear |= GL_COLOR_BUFFER_BIT;
  }
  if (clearsDepth) clear |= GL_DEPTH_BUFFER_BIT;
  // Depth writes must be on for the clear to reach the depth buffer.
  gl_.depthMask(true);
  if (clear != 0) glClear(clear);
  drawCovers();

  const float aspect = static_cast<float>(box.width) / static_cast<float>(box.height);
  // Keeps the near plane in front of the camera and the far plane beyond it, so the projection
  // does not divide by zero: 0 and 0 become 0.001 and 0.002.
  const float nearClip = std::max(camera.nearClip, 0.001f);
  const float farClip = std::max(camera.farClip, nearClip + 0.001f);
  // The field of view is held between 1 and 179 degrees because the tangent of half the angle is 0
  // at 0 and has no bound at 180.
  const Mat4 projection =
      camera.orthographic ? Mat4::orthographic(camera.orthographicSize, aspect, nearClip, farClip)
                          : Mat4::perspective(std::clamp(camera.fieldOfView, 1.0f, 179.0f), aspect,
                                              nearClip, farClip);
  const Mat4 viewProjection = projection * viewMatrix(cameraObject);

  gl_.depthTest(true);
  gl_.depthFunc(GL_LEQUAL);
  gl_.cullFace(true);
  // Set before collect3D, which reads it for depths; drawItem and flush3D read it later in the
  // same pass.
  viewProjection_ = viewProjection;
  opaque_.clear();
  seeThrough_.clear();
  for (const MeshObject& object : meshObjects_) collect3D(object);
  // Materials' pictures made on the way bound their own textures.
  gl_.textureUnknown();
  // Opaque groups nearest first, without blending, so that what they cover (the cloth under
  // the tiles, the frame under the cloth) fails the depth test before it is shaded. The small
  // batched groups (tiles, plates) go first, all in one draw call per atlas page. Groups at the
  // same depth keep the scene's order.
  opaqueOrder_.clear();
  for (std::size_t i = 0; i < opaque_.size(); ++i) {
    opaqueOrder_.emplace_back(opaque_[i].depth, static_cast<std::uint32_t>(i));
  }
  // Sorted by depth and then by index, so equal depths fall back on the order of collection. Small
  // index pairs are moved about instead of whole draw items.
  std::sort(opaqueOrder_.begin(), opaqueOrder_.end());
  gl_.blend(false);
  batch3DTexture_ = 0;
  for (const auto& [depth, index] : opaqueOrder_) {
    if (const DrawItem& item = opaque_[index]; item.mesh->cpu[item.group].batched) drawItem(item);
  }
  // Until here the batched groups are only queued. The flush draws the last batch before the
  // larger groups, so that these are tested against its depths.
  flush3D();
  for (const auto& [depth, index] : opaqueOrder_) {
    if (const DrawItem& item = opaque_[index]; !item.mesh->cpu[item.group].batched) drawItem(item);
  }
  // What shows through (a see-through tint or picture) after, in the scene's order, blended.
  gl_.blend(true);
  for (const DrawItem& item : seeThrough_) drawItem(item);
  flush3D();
}

// Works out a world matrix on first need and keeps it for the frame, going up through the parents,
// so siblings share their parent's matrix. It is called for objects with an enabled mesh renderer,
// which spares flat canvas objects the matrix work.
const Mat4& Renderer::world(const std::vector<DrawnObject>& drawn, std::uint32_t index) {
  Placed& placed = placed_[index];
  if (!placed.known) {
    const DrawnObject& entry = drawn[index];
    const Mat4 parent =
        entry.parent == DrawnObject::kNoParent ? Mat4::identity() : world(drawn, entry.parent);
    placed.world = parent * localMatrix(*entry.object);
    placed.known = true;
  }
  return placed.world;
}

// Splits a mesh into one draw item per group, with material, picture and depth settled for the
// current camera, and files it as opaque or see-through.
void Renderer::collect3D(const MeshObject& object) {
  const platform::Renderer* r = object.renderer;
  const Mat4& world = object.world;
  const GpuMesh& m = mesh(r->mesh);
  const Mat4 mvp = viewProjection_ * world;
  for (std::size_t g = 0; g < m.groups.size(); ++g) {
    const MeshData::Group& group = m.groups[g];
    const Material* material = nullptr;
    if (!r->materials.empty()) {
      // A slot beyond the list takes the last material: with two materials, slot 5 uses index 1.
      // Without materials the group is white times the renderer's colour.
      const std::size_t index =
          std::min(static_cast<std::size_t>(group.slot), r->materials.size() - 1);
      material = r->materials[index].get();
    }
    DrawItem item;
    item.owner = r;
    item.mesh = &m;
    item.group = g;
    item.world = world;
    item.tint =
        clampColor(material != nullptr ? times(clampColor(material->color), clampColor(r->color))
                                       : clampColor(r->color));
    // Batched groups draw from the atlas so that different pictures share a texture and with it a
    // draw call. Larger groups have their own call anyway.
    TextureCache& cache = m.cpu[g].batched ? materialAtlas_ : materials_;
    item.region = material != nullptr ? cache.get(material->texture) : cache.white();
    const Vec3 c = m.centres[g];
    // Only the z and w rows of the matrix are needed to find the centre's depth.
    const float z = mvp.at(2, 0) * c.x + mvp.at(2, 1) * c.y + mvp.at(2, 2) * c.z + mvp.at(2, 3);
    const float w = mvp.at(3, 0) * c.x + mvp.at(3, 1) * c.y + mvp.at(3, 2) * c.z + mvp.at(3, 3);
    // A z of 3 and a w of 4 give 0.75. A centre level with the camera or behind it has no useful
    // quotient and is sorted last; the group is still drawn, as part of it may be in view.
    item.depth = w > 1e-6f ? z / w : 1e30f;
    // Both have to be solid: a faded tint or a picture with see-through pixels needs blending.
    if (item.tint.a >= 1.0f && item.region.opaque) {
      opaque_.push_back(item);
    } else {
      seeThrough_.push_back(item);
    }
  }
  ++stats_.meshes;
}

// Queues a batched group and draws any other at once. Batched groups therefore appear only at the
// next flush3D, which the caller has to bring about.
void Renderer::drawItem(const DrawItem& item) {
  const GpuMesh& m = *item.mesh;
  if (m.cpu[item.group].batched) {
    batch3D(item.owner, m.cpu[item.group], item.world, item.region, item.tint);
    return;
  }
  const MeshData::Group& group = m.groups[item.group];
  Program3D& p3 = program3D_;
  gl_.useProgram(p3.id);
  const Mat4 mvp = viewProjection_ * item.world;
  p3.mvp.set(mvp.m.data());
  p3.model.set(item.world.m.data());
  gl_.bindArrayBuffer(m.vertexBuffer);
  gl_.bindElementBuffer(m.indexBuffer);
  const GLsizei stride = MeshData::kFloatsPerVertex * sizeof(float);
  gl_.attributes(kThreeAttributes);
  // MeshData's layout of position, normal and coordinates, unlike Vertex3D's, which carries colour
  // and no normal.
  gl_.attributePointer(kPositionAt, 3, stride, 0);
  gl_.attributePointer(kNormalAt, 3, stride, 3 * sizeof(float));
  gl_.attributePointer(kUvAt, 2, stride, 6 * sizeof(float));
  const TextureRegion& region = item.region;
  gl_.bindTexture(region.texture);
  // Mesh coordinates have v up; the sprite's rows run down from v0.
  p3.uvRect.set(region.u0, region.v1, region.u1 - region.u0, region.v0 - region.v1);
  p3.color.set(item.tint.r, item.tint.g, item.tint.b, item.tint.a);
  // The last argument is an offset in bytes, not indices: a group whose first index is 6 starts at
  // byte 12.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(group.count), GL_UNSIGNED_SHORT,
                 reinterpret_cast<const void*>(group.first * sizeof(std::uint16_t)));
  ++stats_.drawCalls;
}

// Tells whether a picture hides the whole canvas, in which case draw() skips the cameras that film
// the world. It answers yes only for solid, unturned pictures; a turn of exactly 360 degrees
// counts as none.
bool Renderer::coversCanvas(const Image& image, float scaleX, float scaleY, float angle,
                            const TextureRegion& region) const {
  if (image.color.a < 1.0f || std::fmod(angle, 360.0f) != 0.0f || !region.opaque) return false;
  const Rect& rect = image.rect;
  const float w = std::fabs(rect.width * scaleX);
  const float h = std::fabs(rect.height * scaleY);
  // Mirroring swaps the sides of the pivot: with a pivot of 0.25 and a width of 100, the left edge
  // is 25 to the left of the position, or 75 when scaleX is negative.
  const float left = rect.x - (scaleX < 0 ? 1.0f - image.pivot.x : image.pivot.x) * w;
  const float bottom = rect.y - (scaleY < 0 ? 1.0f - image.pivot.y : image.pivot.y) * h;
  // Within a canvas unit or two of each edge (the title's background is 1278 wide): the
  // strips left show the background camera's colour rather than a sliver of the table.
  constexpr float kSlack = 2.0f;
  // The canvas is centred on the origin, so its edges lie at plus and minus half its size.
  return left <= -kCanvasWidth / 2 + kSlack && bottom <= -kCanvasHeight / 2 + kSlack &&
         left + w >= kCanvasWidth / 2 - kSlack && bottom + h >= kCanvasHeight / 2 - kSlack;
}

// Handles one object: passes scale and angle down from its parent, notes its mesh, then adds its
// picture and text to the canvas. It must run in list order, as it reads the parent's finished
// values.
void Renderer::collect(const std::vector<DrawnObject>& drawn, std::uint32_t index) {
  const DrawnObject& entry = drawn[index];
  const GameObject& object = *entry.object;
  Placed& placed = placed_[index];
  // Marks the matrix left from the last frame as out of date.
  placed.known = false;
  if (entry.parent == DrawnObject::kNoParent) {
    placed.scaleX = 1.0f;
    placed.scaleY = 1.0f;
    placed.angle = 0.0f;
  } else {
    const Placed& parent = placed_[entry.parent];
    placed.scaleX = parent.scaleX;
    placed.scaleY = parent.scaleY;
    placed.angle = parent.angle;
  }
  if (const platform::Renderer* r = object.renderer(); r != nullptr && r->enabled) {
    meshObjects_.push_back(MeshObject{r, world(drawn, index)});
  }
  // Stored as well as used, since the children start from these totals: a parent at 2 and a local
  // scale of 0.5 give 1. Scales multiply and angles about z add up.
  const float scaleX = placed.scaleX *= object.localScale.x;
  const float scaleY = placed.scaleY *= object.localScale.y;
  const float angle = placed.angle += object.localEulerAngles.z;
  if (const Image* image = object.image(); image != nullptr && image->enabled) {
    const Rect& rect = image->rect;
    const float w = rect.width * scaleX;
    const float h = rect.height * scaleY;
    // The pivot is the point of the picture that sits at rect.x, rect.y: 0.5 with a width of 100
    // puts the left edge at -50. A negative scale turns the signs round and so mirrors the
    // picture.
    const float left = -image->pivot.x * w;
    const float bottom = -image->pivot.y * h;
    const float radians = angle * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const auto corner = [&](float x, float y) {
      // Turns the corner about the pivot, then moves it to the rect's position, which is used as
      // it stands, without the parents' positions.
      return Vec2{rect.x + x * c - y * s, rect.y + x * s + y * c};
    };
    const TextureRegion& region = textures_.get(image->sprite);
    canvasCovered_ = canvasCovered_ || coversCanvas(*image, scaleX, scaleY, angle, region);
    const Color color = clampColor(image->color);
    quad(region.texture, false, region.opaque && color.a >= 1.0f,
         {corner(left, bottom), corner(left + w, bottom), corner(left + w, bottom + h),
          corner(left, bottom + h)},
         region.u0, region.v0, region.u1, region.v1, color);
    // Pictures left out here, being small or past the limit, are still drawn; they only save no
    // shading behind them.
    if (color.a >= 1.0f && region.opaqueInset >= 0 && region.width > 0 && region.height > 0 &&
        std::fabs(w) >= kMinCover && std::fabs(h) >= kMinCover &&
        covers_.size() < static_cast<std::size_t>(kMaxQuads) * 8) {
      // The inset is in the picture's pixels and is scaled to canvas units: 8 pixels of a picture
      // 64 wide, shown 128 wide, become 16.
      const float insetX = static_cast<float>(region.opaqueInset) / region.width * w;
      const float insetY = static_cast<float>(region.opaqueInset) / region.height * h;
      for (const Vec2 p :
           {corner(left + insetX, bottom + insetY), corner(left + w - insetX, bottom + insetY),
            corner(left + w - insetX, bottom + h - insetY),
            corner(left + insetX, bottom + h - insetY)}) {
        covers_.push_back(p.x);
        covers_.push_back(p.y);
      }
    }
  }
  // Comes after the picture, so an object's text lies over its own image.
  if (const Text* text = object.text(); text != nullptr && text->enabled && !text->text.empty()) {
    drawText(object, *text, scaleX, scaleY);
  }
}

// Sets each line centred about one point and adds a quad per glyph. Glyphs are made at the size
// they have on screen and scaled back to canvas units.
void Renderer::drawText(const GameObject& object, const Text& text, float scaleX, float scaleY) {
  if (!font_.loaded()) return;
  Vec2 centre;
  if (const Image* image = object.image(); image != nullptr) {
    centre = Vec2{image->rect.x, image->rect.y};
  } else {
    // Without an image the centre is the plain sum of local positions up the parents; their scales
    // and turns do not enter.
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
      centre.x += o->localPosition.x;
      centre.y += o->localPosition.y;
    }
  }
  const float size = static_cast<float>(text.fontSize) * std::fabs(scaleY);
  // A size of 20 at 1.5 pixels a unit asks for glyphs of 30 pixels. The limits bound the size of
  // glyph made, not the size shown.
  const int pixels = std::clamp(static_cast<int>(std::lround(size * pixelsPerCanvasUnit_)), 4, 256);
  // Canvas units per glyph pixel.
  const float unitX = size / static_cast<float>(pixels) * (scaleX < 0 ? -1.0f : 1.0f) *
                      std::fabs(scaleX / (scaleY == 0.0f ? 1.0f : scaleY));
  // Makes up for rounding and for the limits above: a size of 400 at one pixel a unit is made at
  // 256 and drawn at 1.5625 units a pixel.
  const float unitY = size / static_cast<float>(pixels);
  const Color color = clampColor(text.color);
  std::string_view rest = text.text;
  int lines = 1;
  for (char ch : rest) lines += ch == '\n';
  const float lineHeight = font_.lineHeight(pixels) * unitY;
  // The block of lines is centred on `centre`: two lines of 24 units start 24 above it, and the
  // first baseline lies one ascent below that top.
  float baseline =
      centre.y + lineHeight * static_cast<float>(lines) / 2.0f - font_.ascent(pixels) * unitY;
  while (true) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    float penX = centre.x - font_.lineWidth(line, pixels) * unitX / 2.0f;
    while (!line.empty()) {
      // nextCodePoint shortens `line` as it reads, which is what ends this loop.
      const Glyph g = font_.glyph(nextCodePoint(line), pixels);
      // A glyph without pixels, such as a space, gets no quad but still moves the pen.
      if (g.width > 0 && g.height > 0) {
        const float left = penX + static_cast<float>(g.offsetX) * unitX;
        const float top = baseline - static_cast<float>(g.offsetY) * unitY;
        const float right = left + static_cast<float>(g.width) * unitX;
        const float bottom = top - static_cast<float>(g.height) * unitY;
        quad(font_.texture(), true, false,
             {Vec2{left, bottom}, Vec2{right, bottom}, Vec2{right, top}, Vec2{left, top}}, g.u0,
             g.v0, g.u1, g.v1, color);
      }
      penX += g.advance * unitX;
    }
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
    baseline -= lineHeight;
  }
}

// Adds a quad to a run of its kind, where texture, alphaOnly and opaque agree. Drawing order
// changes only between quads that do not overlap, so rows of icons with labels beside them can
// come down to two runs instead of one per quad.
void Renderer::quad(GLuint texture, bool alphaOnly, bool opaque, const std::array<Vec2, 4>& corners,
                    float u0, float v0, float u1, float v1, const Color& color) {
  // A quad that cannot be seen is dropped, so it neither opens a run nor stands in the way of
  // others joining one.
  if (color.a <= 0.0f) return;
  Vec2 low = corners[0];
  Vec2 high = corners[0];
  for (const Vec2& c : corners) {
    low = Vec2{std::min(low.x, c.x), std::min(low.y, c.y)};
    high = Vec2{std::max(high.x, c.x), std::max(high.y, c.y)};
  }
  // The newest run of this kind that no later run's quads overlap takes the quad: drawn with it,
  // the quad still lies over everything it overlaps that was drawn before it, and under nothing.
  constexpr std::size_t kLookBack = 16;
  constexpr std::size_t kRunVertices = static_cast<std::size_t>(kMaxQuads) * 4;
  CanvasRun* run = nullptr;
  // Goes from the newest run back over at most 16, which bounds the work for each quad.
  for (std::size_t i = canvasRunCount_; i > 0 && canvasRunCount_ - i < kLookBack; --i) {
    CanvasRun& r = canvasRuns_[i - 1];
    // Tested before the overlap: lying over quads of the run it joins does no harm, since it is
    // drawn after them. A full run is passed over.
    if (r.texture == texture && r.alphaOnly == alphaOnly && r.opaque == opaque &&
        r.vertices.size() < kRunVertices) {
      run = &r;
      break;
    }
    const bool overlaps =
        low.x < r.high.x && r.low.x < high.x && low.y < r.high.y && r.low.y < high.y;
    // Joining anything older would put this quad under a run it has to cover. The test uses the
    // run's bounds, so a gap between its quads counts as overlap too: it may cost a draw call but
    // not the right order.
    if (overlaps) break;
  }
  if (run == nullptr) {
    // Runs from earlier frames are reused first. The pointer is taken after the list has grown,
    // which may move the runs.
    if (canvasRunCount_ == canvasRuns_.size()) canvasRuns_.emplace_back();
    run = &canvasRuns_[canvasRunCount_++];
    run->texture = texture;
    run->alphaOnly = alphaOnly;
    run->opaque = opaque;
    run->vertices.clear();
    run->low = low;
    run->high = high;
  }
  // Bounds must take in every quad of the run, because later quads are tested against them.
  run->low = Vec2{std::min(run->low.x, low.x), std::min(run->low.y, low.y)};
  run->high = Vec2{std::max(run->high.x, high.x), std::max(run->high.y, high.y)};
  // Corners run bottom left, bottom right, top right, top left; the picture's top row is v0.
  const std::array<std::array<float, 2>, 4> uv{{{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}}};
  for (int i = 0; i < 4; ++i) {
    run->vertices.push_back(Vertex2D{corners[i].x, corners[i].y, uv[i][0], uv[i][1], color.r,
                                     color.g, color.b, color.a});
  }
  ++stats_.quads;
}

// Copies the lower left part of the bound framebuffer into a picture with its top row first. A
// size of zero or less gives an empty bitmap.
Bitmap Renderer::readPixels(int width, int height) const {
  Bitmap out;
  if (width <= 0 || height <= 0) return out;
  out.width = width;
  out.height = height;
  out.rgba.resize(static_cast<std::size_t>(width) * height * 4);
  // Rows follow one another without padding, as the row arithmetic below expects.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
  // GL's rows run bottom up; a picture's top down.
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  // Swaps row y with its mirror up to the middle: with 5 rows, 0 and 4, then 1 and 3, while row 2
  // stays.
  for (int y = 0; y < height / 2; ++y) {
    std::swap_ranges(out.rgba.begin() + static_cast<std::ptrdiff_t>(y * row),
                     out.rgba.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                     out.rgba.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * row));
  }
  // Alpha left by blending is of no use in a finished picture, so every pixel is made solid.
  for (std::size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
  return out;
}

}  // namespace platform::gl
