/*
 * Builds the matrices that take a point from an object's space through the world and the camera to
 * clip space. Vectors are columns, so in a product the right-hand matrix acts first, and
 * translation sits in column 3. The builders fill in only what differs from the identity a new
 * Mat4 holds. World matrices are worked out anew on each call by walking up the parents.
 */
#include "platform/gl/matrix.h"

#include <cmath>
#include <numbers>

namespace platform::gl {

namespace {

float radians(float degrees) {
  return degrees * std::numbers::pi_v<float> / 180.0f;
}

Mat4 rotationX(float degrees) {
  const float c = std::cos(radians(degrees));
  const float s = std::sin(radians(degrees));
  Mat4 r;
  r.at(1, 1) = c;
  r.at(1, 2) = -s;
  r.at(2, 1) = s;
  r.at(2, 2) = c;
  return r;
}

Mat4 rotationY(float degrees) {
  const float c = std::cos(radians(degrees));
  const float s = std::sin(radians(degrees));
  Mat4 r;
  r.at(0, 0) = c;
  r.at(0, 2) = s;
  r.at(2, 0) = -s;
  r.at(2, 2) = c;
  return r;
}

// At 90 degrees the x axis turns onto the y axis: column 0 becomes (0, 1, 0).
Mat4 rotationZ(float degrees) {
  const float c = std::cos(radians(degrees));
  const float s = std::sin(radians(degrees));
  Mat4 r;
  r.at(0, 0) = c;
  r.at(0, 1) = -s;
  r.at(1, 0) = s;
  r.at(1, 1) = c;
  return r;
}

}  // namespace

Mat4 operator*(const Mat4& a, const Mat4& b) {
  Mat4 r;
  for (int col = 0; col < 4; ++col) {
    for (int row = 0; row < 4; ++row) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += a.at(row, k) * b.at(k, col);
      r.at(row, col) = sum;
    }
  }
  return r;
}

Mat4 Mat4::translation(Vec3 t) {
  Mat4 r;
  r.at(0, 3) = t.x;
  r.at(1, 3) = t.y;
  r.at(2, 3) = t.z;
  return r;
}

Mat4 Mat4::scale(Vec3 s) {
  Mat4 r;
  r.at(0, 0) = s.x;
  r.at(1, 1) = s.y;
  r.at(2, 2) = s.z;
  return r;
}

Mat4 Mat4::rotation(Vec3 e) {
  // Turns about z first, then x, then y; another order gives another orientation.
  return rotationY(e.y) * rotationX(e.x) * rotationZ(e.z);
}

Mat4 Mat4::perspective(float fovYDegrees, float aspect, float nearClip, float farClip) {
  const float f = 1.0f / std::tan(radians(fovYDegrees) / 2.0f);
  Mat4 r;
  r.at(0, 0) = f / aspect;
  r.at(1, 1) = f;
  r.at(2, 2) = (farClip + nearClip) / (nearClip - farClip);
  r.at(2, 3) = 2.0f * farClip * nearClip / (nearClip - farClip);
  // Puts -z into w, so the later division shrinks what is far. With clips 1 and 3, z = -1 ends at
  // depth -1 and z = -3 at depth 1.
  r.at(3, 2) = -1.0f;
  r.at(3, 3) = 0.0f;
  return r;
}

// With half height 5 and aspect 2 the view spans -10 to 10 across and -5 to 5 up. Depth runs from
// -1 to 1 as in perspective(), but w stays 1.
Mat4 Mat4::orthographic(float halfHeight, float aspect, float nearClip, float farClip) {
  Mat4 r;
  r.at(0, 0) = 1.0f / (halfHeight * aspect);
  r.at(1, 1) = 1.0f / halfHeight;
  r.at(2, 2) = -2.0f / (farClip - nearClip);
  r.at(2, 3) = -(farClip + nearClip) / (farClip - nearClip);
  return r;
}

// Leaves out the fourth row and any division by w, so it does not suit a perspective matrix.
Vec3 Mat4::transformPoint(Vec3 p) const {
  return Vec3{at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
              at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
              at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
}

// Translation is left out, but scale still counts, so the length may change.
Vec3 Mat4::transformDirection(Vec3 d) const {
  return Vec3{at(0, 0) * d.x + at(0, 1) * d.y + at(0, 2) * d.z,
              at(1, 0) * d.x + at(1, 1) * d.y + at(1, 2) * d.z,
              at(2, 0) * d.x + at(2, 1) * d.y + at(2, 2) * d.z};
}

// Equals the inverse only when the 3x3 part is a pure rotation; translation is dropped.
Mat4 Mat4::rotationTransposed() const {
  Mat4 r;
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) r.at(row, col) = at(col, row);
  }
  return r;
}

Mat4 localMatrix(const GameObject& object) {
  // translation * rotation * scale written out: the rotation's columns scaled, the translation
  // in the last column. An unturned object (most of them) needs no trigonometry.
  const Vec3 e = object.localEulerAngles;
  Mat4 r = e.x == 0.0f && e.y == 0.0f && e.z == 0.0f ? Mat4{} : Mat4::rotation(e);
  const float scales[3] = {object.localScale.x, object.localScale.y, object.localScale.z};
  for (int col = 0; col < 3; ++col) {
    for (int row = 0; row < 3; ++row) r.at(row, col) *= scales[col];
  }
  r.at(0, 3) = object.localPosition.x;
  r.at(1, 3) = object.localPosition.y;
  r.at(2, 3) = object.localPosition.z;
  return r;
}

Mat4 worldMatrix(const GameObject& object) {
  Mat4 m = localMatrix(object);
  for (const GameObject* p = object.parent(); p != nullptr; p = p->parent()) {
    // Each parent goes on the left, to act after its child. A child at x 1 under a parent at x 5
    // with scale 2 lands at 5 + 2 * 1 = 7.
    m = localMatrix(*p) * m;
  }
  return m;
}

// Scales are left out on purpose: viewMatrix inverts this by transposing, which scaling would
// break.
Mat4 worldRotation(const GameObject& object) {
  Mat4 m = Mat4::rotation(object.localEulerAngles);
  for (const GameObject* p = object.parent(); p != nullptr; p = p->parent()) {
    m = Mat4::rotation(p->localEulerAngles) * m;
  }
  return m;
}

Mat4 viewMatrix(const GameObject& cameraObject) {
  const Vec3 eye = worldMatrix(cameraObject).transformPoint(Vec3{});
  const Mat4 inverseRotation = worldRotation(cameraObject).rotationTransposed();
  // Moves the eye to the origin, undoes the camera's turn, then flips z, because the camera looks
  // along +z while the projections expect -z ahead. For an unturned camera at z -10, the world
  // origin comes to 10 and then -10, in front.
  return Mat4::scale(Vec3{1.0f, 1.0f, -1.0f}) * inverseRotation *
         Mat4::translation(Vec3{-eye.x, -eye.y, -eye.z});
}

}  // namespace platform::gl
