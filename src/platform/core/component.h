#pragma once
// Base of every component attached to a GameObject: images, texts, controls,
// colliders, the animator and the game's behaviours.

#include <cstdint>
#include <memory>

#include "platform/core/object.h"

namespace lf {

class GameObject;
class Engine;

// Visits every Ref a component holds, so a cloned subtree can point its
// internal references at the copies.
class RefVisitor {
 public:
  virtual ~RefVisitor() = default;
  virtual void visit(RefBase& ref) = 0;
  template <typename Range>
  void visitAll(Range& refs) {
    for (auto& r : refs) visit(r);
  }
};

class Component : public Object {
 public:
  Component() = default;
  // A copy belongs to no object yet and has not been through its lifecycle.
  Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  GameObject* owner() const { return owner_; }
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled, on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;
  // True once destroy() was asked for this component or its object.
  bool isDestroying() const;

  // A copy of this component's settings (used by instantiate).
  virtual std::unique_ptr<Component> clone() const = 0;
  // Every Ref field, for remapping after a clone. Default: none.
  virtual void visitRefs(RefVisitor&) {}
  // A hash of everything that affects drawing; a change marks the object as
  // changed for the renderer even when a field was written directly.
  virtual std::uint64_t drawSignature() const { return 0; }

  // Lifecycle, called by the engine.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

  // Tell the renderer this component's look changed.
  void markChanged();

 private:
  friend class GameObject;
  friend class Engine;
  friend class Behaviour;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;  // onEnable ran and onDisable has not since
  bool destroyRequested_ = false;
};

// Gives a copyable component its clone().
#define LF_COMPONENT_CLONE(Type)                                \
  std::unique_ptr<::lf::Component> clone() const override {    \
    return std::make_unique<Type>(*this);                       \
  }

// Helpers for drawSignature().
inline std::uint64_t hashMix(std::uint64_t h, std::uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h;
}
std::uint64_t hashFloat(std::uint64_t h, float v);

}  // namespace lf
