#pragma once

#include <array>
#include <cstring>

#include "platform/gl/gl_api.h"

namespace platform::gl {

// The GL state the renderer sets, as it last set it, so that a call that would change nothing
// is not made: in the browser every GL call goes through the page's bindings and WebGL's
// checks, which cost more than the comparison. A context made anew (or given back after a loss)
// holds nothing known: forget(). Code that binds its own textures (picture and glyph uploads)
// leaves the texture binding unknown: textureUnknown().
class GlState {
 public:
  void forget() { *this = GlState{}; }

  void useProgram(GLuint program) {
    if (program == program_) return;
    glUseProgram(program);
    program_ = program;
  }
  // Exactly the attribute arrays in `mask` (bit i: location i) enabled.
  void attributes(unsigned mask) {
    const unsigned changed = attributesKnown_ ? mask ^ attributes_ : (1u << kAttributes) - 1;
    for (GLuint i = 0; i < kAttributes; ++i) {
      if ((changed >> i & 1u) == 0) continue;
      if ((mask >> i & 1u) != 0) {
        glEnableVertexAttribArray(i);
      } else {
        glDisableVertexAttribArray(i);
      }
    }
    attributes_ = mask;
    attributesKnown_ = true;
  }
  // Floats from the array buffer bound now.
  void attributePointer(GLuint location, GLint size, GLsizei stride, std::size_t offset) {
    Pointer& p = pointers_[location];
    if (arrayBuffer_ != kUnknown && p.buffer == arrayBuffer_ && p.size == size &&
        p.stride == stride && p.offset == offset) {
      return;
    }
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset));
    p = Pointer{arrayBuffer_, size, stride, offset};
  }
  void bindArrayBuffer(GLuint buffer) { bind(GL_ARRAY_BUFFER, arrayBuffer_, buffer); }
  void bindElementBuffer(GLuint buffer) { bind(GL_ELEMENT_ARRAY_BUFFER, elementBuffer_, buffer); }
  // A buffer deleted or given to GL by name no longer names what it did.
  void buffersUnknown() {
    arrayBuffer_ = kUnknown;
    elementBuffer_ = kUnknown;
    for (Pointer& p : pointers_) p = Pointer{};
  }
  void bindTexture(GLuint texture) {
    if (texture == texture_) return;
    glBindTexture(GL_TEXTURE_2D, texture);
    texture_ = texture;
  }
  void textureUnknown() { texture_ = kUnknown; }

  void blend(bool on) { toggle(GL_BLEND, blend_, on); }
  void depthTest(bool on) { toggle(GL_DEPTH_TEST, depthTest_, on); }
  void cullFace(bool on) { toggle(GL_CULL_FACE, cullFace_, on); }
  void scissorTest(bool on) { toggle(GL_SCISSOR_TEST, scissorTest_, on); }
  void depthMask(bool on) {
    if (depthMask_ == static_cast<int>(on)) return;
    glDepthMask(on ? GL_TRUE : GL_FALSE);
    depthMask_ = on;
  }
  void depthFunc(GLenum func) {
    if (depthFunc_ == func) return;
    glDepthFunc(func);
    depthFunc_ = func;
  }
  void viewport(GLint x, GLint y, GLsizei width, GLsizei height) {
    viewport_.set(glViewport, {x, y, width, height});
  }
  void scissor(GLint x, GLint y, GLsizei width, GLsizei height) {
    scissor_.set(glScissor, {x, y, width, height});
  }
  void clearColor(float r, float g, float b, float a) {
    const std::array<float, 4> c{r, g, b, a};
    if (clearColorKnown_ && std::memcmp(c.data(), clearColor_.data(), sizeof c) == 0) return;
    glClearColor(r, g, b, a);
    clearColor_ = c;
    clearColorKnown_ = true;
  }

 private:
  static constexpr GLuint kUnknown = 0xffffffffu;
  static constexpr unsigned kAttributes = 4;
  struct Pointer {
    GLuint buffer = kUnknown;
    GLint size = 0;
    GLsizei stride = 0;
    std::size_t offset = 0;
  };

  // A rectangle of the window (the viewport, the scissor box).
  struct Box {
    std::array<GLint, 4> value{};
    bool known = false;
    void set(void (*call)(GLint, GLint, GLsizei, GLsizei), const std::array<GLint, 4>& box) {
      if (known && box == value) return;
      call(box[0], box[1], box[2], box[3]);
      value = box;
      known = true;
    }
  };

  static void bind(GLenum target, GLuint& bound, GLuint buffer) {
    if (buffer == bound) return;
    glBindBuffer(target, buffer);
    bound = buffer;
  }
  // -1: not known; else off (0) or on (1).
  static void toggle(GLenum cap, int& state, bool on) {
    if (state == static_cast<int>(on)) return;
    if (on) {
      glEnable(cap);
    } else {
      glDisable(cap);
    }
    state = on;
  }

  GLuint program_ = kUnknown;
  unsigned attributes_ = 0;
  bool attributesKnown_ = false;
  std::array<Pointer, kAttributes> pointers_{};
  GLuint arrayBuffer_ = kUnknown;
  GLuint elementBuffer_ = kUnknown;
  GLuint texture_ = kUnknown;
  int blend_ = -1;
  int depthTest_ = -1;
  int cullFace_ = -1;
  int scissorTest_ = -1;
  int depthMask_ = -1;
  GLenum depthFunc_ = 0;
  Box viewport_;
  Box scissor_;
  std::array<float, 4> clearColor_{};
  bool clearColorKnown_ = false;
};

// A uniform's location in its program and the value last given to it there: a value already
// held is not sent again. The values live in the program, so they stay known across frames
// until the context is made anew.
template <int N>
struct Uniform {
  GLint location = -1;
  std::array<float, N> value{};
  bool known = false;

  // True when `v` differs from what the program holds; it is then taken as held.
  bool changes(const float* v) {
    if (known && std::memcmp(v, value.data(), sizeof(float) * N) == 0) return false;
    std::memcpy(value.data(), v, sizeof(float) * N);
    known = true;
    return true;
  }
  void set(float x) requires(N == 1) {
    if (changes(&x)) glUniform1f(location, x);
  }
  void set(float x, float y, float z, float w) requires(N == 4) {
    const float v[4] = {x, y, z, w};
    if (changes(v)) glUniform4f(location, x, y, z, w);
  }
  void set(const float* m) requires(N == 16) {
    if (changes(m)) glUniformMatrix4fv(location, 1, GL_FALSE, m);
  }
};

}  // namespace platform::gl
