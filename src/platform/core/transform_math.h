#pragma once
// Rotation and matrix arithmetic for the object tree's transforms.

#include <array>

#include "platform/math.h"

namespace lf {

Quaternion operator*(Quaternion a, Quaternion b);
Quaternion inverse(Quaternion q);
Vector3 rotate(Quaternion q, Vector3 v);
// Rotation about z in degrees (the only rotation the interface uses).
float eulerZDegrees(Quaternion q);

// Column-major 4x4 affine matrix.
struct Matrix4 {
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static Matrix4 trs(Vector3 position, Quaternion rotation, Vector3 scale);
  Vector3 transformPoint(Vector3 p) const;
  Vector3 transformVector(Vector3 v) const;
  Vector3 translation() const { return {m[12], m[13], m[14]}; }
  // Inverse of an affine matrix (identity when singular).
  Matrix4 inverse() const;
  float& at(int row, int column) { return m[column * 4 + row]; }
  float at(int row, int column) const { return m[column * 4 + row]; }
  friend Matrix4 operator*(const Matrix4& a, const Matrix4& b);
};

}  // namespace lf
