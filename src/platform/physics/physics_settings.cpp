/*
 * Holds layer names and the collision matrix, one 32-bit row per layer, in a single program-wide
 * object. Each construction or matrix change draws a new number from gRevisions; worlds compare it
 * with the last one they saw to know when to filter their contacts again.
 */
#include "platform/physics/physics_settings.h"

namespace lf {

namespace {
// Every matrix ever made or changed gets a new number.
std::uint64_t gRevisions = 0;
}  // namespace

PhysicsSettings2D::PhysicsSettings2D() : matrixRevision_(++gRevisions) {
  names_[0] = "Default";
  names_[1] = "TransparentFX";
  names_[2] = "Ignore Raycast";
  names_[4] = "Water";
  names_[5] = "UI";
  matrix_.fill(kAllLayers);
}

void PhysicsSettings2D::setLayerName(int layer, std::string name) {
  if (layer >= 0 && layer < kLayerCount) names_[layer] = std::move(name);
}

const std::string& PhysicsSettings2D::layerName(int layer) const {
  static const std::string none;
  return layer >= 0 && layer < kLayerCount ? names_[layer] : none;
}

int PhysicsSettings2D::nameToLayer(std::string_view name) const {
  // Unnamed layers hold empty names, so without this an empty name would find the first of them,
  // layer 3 at the start.
  if (name.empty()) return -1;
  for (int i = 0; i < kLayerCount; ++i)
    if (names_[i] == name) return i;
  return -1;
}

std::uint32_t PhysicsSettings2D::mask(std::initializer_list<std::string_view> names) const {
  std::uint32_t m = 0;
  // An unknown name gives -1, for which layerBit returns 0. "Default" and "UI" give 1 | 32 = 33.
  for (std::string_view n : names) m |= layerBit(nameToLayer(n));
  return m;
}

void PhysicsSettings2D::ignoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return;
  matrixRevision_ = ++gRevisions;
  if (ignore) {
    // Both rows change together to keep the matrix symmetric.
    matrix_[a] &= ~layerBit(b);
    matrix_[b] &= ~layerBit(a);
  } else {
    matrix_[a] |= layerBit(b);
    matrix_[b] |= layerBit(a);
  }
}

bool PhysicsSettings2D::layersCollide(int a, int b) const {
  if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return false;
  return (matrix_[a] & layerBit(b)) != 0;
}

std::uint32_t PhysicsSettings2D::collisionMask(int layer) const {
  return layer >= 0 && layer < kLayerCount ? matrix_[layer] : 0;
}

namespace Physics2D {
PhysicsSettings2D& settings() {
  static PhysicsSettings2D s;
  return s;
}

void resetSettings() { settings() = PhysicsSettings2D(); }
}  // namespace Physics2D

}  // namespace lf
