/*
 * Builds and applies the rotations and affine transforms of 3D objects. trs() turns position,
 * rotation and scale into one matrix by way of rotate(); matrices are then chained with operator*,
 * applied to points or directions, and undone with inverse(). Products of quaternions and of
 * matrices both apply the right operand first, so a parent goes on the left of its child.
 */
#include "platform/core/transform_math.h"

#include <cmath>

namespace lf {

Quaternion operator*(Quaternion a, Quaternion b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
          a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
          a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
          a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Quaternion inverse(Quaternion q) {
  float n = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
  // A zero quaternion has no inverse; identity avoids the division by zero.
  if (n <= 0) return Quaternion::identity();
  return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

// Holds for a unit q. A quarter turn about z, q = (0, 0, 0.707, 0.707), on v = (1, 0, 0) gives t =
// (0, 1.414, 0), then v + (0, 1, 0) + (-1, 0, 0) = (0, 1, 0).
Vector3 rotate(Quaternion q, Vector3 v) {
  // v' = v + 2w(u x v) + 2u x (u x v)
  Vector3 u{q.x, q.y, q.z};
  auto cross = [](Vector3 a, Vector3 b) {
    return Vector3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  };
  Vector3 t = cross(u, v) * 2.0f;
  return v + t * q.w + cross(u, t);
}

float eulerZDegrees(Quaternion q) {
  float siny = 2 * (q.w * q.z + q.x * q.y);
  float cosy = 1 - 2 * (q.y * q.y + q.z * q.z);
  return std::atan2(siny, cosy) * 180.0f / 3.14159265358979f;
}

Matrix4 Matrix4::trs(Vector3 p, Quaternion q, Vector3 s) {
  Matrix4 r;
  // Each column is the image of one axis, scaled before it is rotated.
  Vector3 cx = rotate(q, {s.x, 0, 0});
  Vector3 cy = rotate(q, {0, s.y, 0});
  Vector3 cz = rotate(q, {0, 0, s.z});
  r.m = {cx.x, cx.y, cx.z, 0, cy.x, cy.y, cy.z, 0, cz.x, cz.y, cz.z, 0, p.x, p.y, p.z, 1};
  return r;
}

Vector3 Matrix4::transformPoint(Vector3 p) const {
  return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
          m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
          m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vector3 Matrix4::transformVector(Vector3 v) const {
  return {m[0] * v.x + m[4] * v.y + m[8] * v.z,
          m[1] * v.x + m[5] * v.y + m[9] * v.z,
          m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Matrix4 operator*(const Matrix4& a, const Matrix4& b) {
  Matrix4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += a.at(row, k) * b.at(k, c);
      r.at(row, c) = sum;
    }
  return r;
}

Matrix4 Matrix4::inverse() const {
  // Inverse of the 3x3 part, then the translation.
  float a = at(0, 0), b = at(0, 1), c = at(0, 2);
  float d = at(1, 0), e = at(1, 1), f = at(1, 2);
  float g = at(2, 0), h = at(2, 1), i = at(2, 2);
  // Cofactors of the first row serve twice: for the determinant and as the first column of the
  // inverse.
  float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
  float det = a * A + b * B + c * C;
  // The limit is on the determinant, so a uniform scale of 0.00001 (determinant 1e-15) already
  // counts as singular.
  if (std::fabs(det) < 1e-12f) return Matrix4{};
  float inv = 1.0f / det;
  Matrix4 r;
  r.at(0, 0) = A * inv;
  r.at(0, 1) = -(b * i - c * h) * inv;
  r.at(0, 2) = (b * f - c * e) * inv;
  r.at(1, 0) = B * inv;
  r.at(1, 1) = (a * i - c * g) * inv;
  r.at(1, 2) = -(a * f - c * d) * inv;
  r.at(2, 0) = C * inv;
  r.at(2, 1) = -(a * h - b * g) * inv;
  r.at(2, 2) = (a * e - b * d) * inv;
  Vector3 t = translation();
  // Undoing y = Mx + t gives x = M'y - M't, so the 3x3 part of r must be filled before this call.
  Vector3 it = r.transformVector(t);
  r.at(0, 3) = -it.x;
  r.at(1, 3) = -it.y;
  r.at(2, 3) = -it.z;
  return r;
}

}  // namespace lf
