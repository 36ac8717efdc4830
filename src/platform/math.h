#pragma once
// Plain value types shared by the engine layer and the game: positions,
// rotations, colours and rectangles. No behaviour beyond small arithmetic.

#include <cmath>

namespace lf {

struct Vector2 {
  float x = 0, y = 0;
  friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vector2, Vector2) = default;
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend bool operator==(Vector3, Vector3) = default;
};

// Rotation as a unit quaternion. Mirroring a part is the half turn about the
// vertical axis, (0, -1, 0, 0).
struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;
  static Quaternion identity() { return {}; }
  static Quaternion fromEulerZ(float degrees) {
    float h = degrees * 3.14159265358979f / 360.0f;
    return {0, 0, std::sin(h), std::cos(h)};
  }
  friend bool operator==(Quaternion, Quaternion) = default;
};

// Colour as four floats, normally 0..1. Values above 1 are kept as stored and
// only clamped when drawn.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  static Color fromBytes(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  friend bool operator==(Color, Color) = default;
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  bool contains(Vector2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  friend bool operator==(Rect, Rect) = default;
};

}  // namespace lf
