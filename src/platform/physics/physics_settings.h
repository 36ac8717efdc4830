#pragma once
// Settings every physics world of the program shares: gravity, the names of
// the 32 layers, which layers collide with which, and how queries treat
// triggers and rays that start inside a collider. A GameObject's layer
// (GameObject::layer) picks its row of the collision matrix and decides
// which layer masks of the queries it answers.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/math.h"

namespace lf {

constexpr int kLayerCount = 32;
constexpr std::uint32_t kAllLayers = 0xffffffffu;
constexpr int kDefaultLayer = 0;
constexpr int kIgnoreRaycastLayer = 2;
constexpr int kUILayer = 5;
// What queries look at unless told otherwise: every layer but "Ignore Raycast".
constexpr std::uint32_t kDefaultRaycastLayers = kAllLayers & ~(1u << kIgnoreRaycastLayer);

constexpr std::uint32_t layerBit(int layer) {
  return layer >= 0 && layer < kLayerCount ? 1u << layer : 0u;
}

struct PhysicsSettings2D {
  PhysicsSettings2D();

  Vector2 gravity{0, -9.81f};
  // Queries report trigger colliders too.
  bool queriesHitTriggers = true;
  // A ray that starts inside a collider hits it at distance 0.
  bool queriesStartInColliders = true;
  int velocityIterations = 8;
  int positionIterations = 3;

  // Names: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water",
  // 5 "UI"; the game names the others it uses.
  void setLayerName(int layer, std::string name);
  const std::string& layerName(int layer) const;
  // The layer of that name, or -1.
  int nameToLayer(std::string_view name) const;
  // The mask of the named layers; unknown names add nothing.
  std::uint32_t mask(std::initializer_list<std::string_view> names) const;

  // The collision matrix (symmetric; every pair collides at first).
  void ignoreLayerCollision(int a, int b, bool ignore = true);
  bool layersCollide(int a, int b) const;
  // The layers that `layer` collides with.
  std::uint32_t collisionMask(int layer) const;
  // Rises whenever the collision matrix changes, so worlds re-check their
  // existing contacts.
  std::uint64_t matrixRevision() const { return matrixRevision_; }

 private:
  std::uint64_t matrixRevision_;
  std::array<std::string, kLayerCount> names_;
  std::array<std::uint32_t, kLayerCount> matrix_;
};

namespace Physics2D {
// The program's settings; worlds read them every step.
PhysicsSettings2D& settings();
// Back to the defaults (tests start from a known state).
void resetSettings();

inline int nameToLayer(std::string_view name) { return settings().nameToLayer(name); }
inline std::uint32_t getMask(std::initializer_list<std::string_view> names) { return settings().mask(names); }
inline void ignoreLayerCollision(int a, int b, bool ignore = true) { settings().ignoreLayerCollision(a, b, ignore); }
inline bool getIgnoreLayerCollision(int a, int b) { return !settings().layersCollide(a, b); }
}  // namespace Physics2D

}  // namespace lf
