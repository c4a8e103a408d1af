#pragma once

#include <array>

#include "platform/scene/scene.h"
#include "platform/types.h"

namespace platform::gl {

// A 4 x 4 matrix, column-major as GL takes it: m[column * 4 + row].
struct Mat4 {
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static Mat4 identity() { return Mat4{}; }
  static Mat4 translation(Vec3 t);
  static Mat4 scale(Vec3 s);
  // Euler angles in degrees, applied z, then x, then y (y x z as a product).
  static Mat4 rotation(Vec3 eulerDegrees);
  // Perspective projection with a vertical field of view in degrees.
  static Mat4 perspective(float fovYDegrees, float aspect, float nearClip, float farClip);
  // Orthographic projection with `halfHeight` units above and below the centre.
  static Mat4 orthographic(float halfHeight, float aspect, float nearClip, float farClip);

  float& at(int row, int column) { return m[column * 4 + row]; }
  float at(int row, int column) const { return m[column * 4 + row]; }
  Vec3 transformPoint(Vec3 p) const;
  Vec3 transformDirection(Vec3 d) const;
  // Transpose of the upper 3 x 3 block (the inverse of a pure rotation).
  Mat4 rotationTransposed() const;
};

Mat4 operator*(const Mat4& a, const Mat4& b);

// The object's local transform: translation * rotation * scale.
Mat4 localMatrix(const GameObject& object);
// The object's world transform through all of its ancestors.
Mat4 worldMatrix(const GameObject& object);
// The object's world rotation alone (scales left out).
Mat4 worldRotation(const GameObject& object);

// What a camera on `cameraObject` sees: the world seen from its world position and rotation,
// looking along its local +z with y up; the result has GL's looking-down-minus-z convention.
Mat4 viewMatrix(const GameObject& cameraObject);

}  // namespace platform::gl
