#pragma once
// A node of the object tree: name, tag, active flag, parent and ordered
// children (later siblings draw on top), transform, optional interface
// rectangle and components. Created and destroyed through the Engine.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/rect_transform.h"
#include "platform/core/transform_math.h"
#include "platform/math.h"

namespace lf {

class Engine;
class BehaviourType;

class GameObject final : public Object {
 public:
  GameObject(Engine& engine, std::string name);
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  Engine& engine() const { return *engine_; }

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  // Physics layer (0..31), used by collision masks and queries.
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }

  // --- Active state -------------------------------------------------------
  bool activeSelf() const { return active_; }
  // Active and every ancestor active.
  bool activeInHierarchy() const;
  void setActive(bool active);

  // --- Tree ---------------------------------------------------------------
  GameObject* parent() const { return parent_; }
  // Move under `parent` (null: make it a root), appended as the last child.
  // keepWorld keeps the world position, rotation and scale.
  void setParent(GameObject* parent, bool keepWorld = true);
  GameObject* root();
  const GameObject* root() const;
  bool isChildOf(const GameObject* ancestor) const;  // true for itself too

  int childCount() const { return int(children_.size()); }
  GameObject* child(int index) const;
  std::vector<GameObject*> children() const;
  int siblingIndex() const;
  // Move among its siblings (clamped to the valid range).
  void setSiblingIndex(int index);
  void setAsFirstSibling() { setSiblingIndex(0); }
  void setAsLastSibling() { setSiblingIndex(1 << 30); }

  // A direct child by name, or a path of names "a/b/c"; inactive ones too.
  GameObject* findChild(std::string_view path) const;
  // The first descendant by name at any depth (depth-first, inactive too).
  GameObject* findDescendant(std::string_view name) const;
  // This object and every descendant, parent before children, in sibling order.
  std::vector<GameObject*> subtree(bool includeInactive = true);

  // --- Transform ----------------------------------------------------------
  Vector3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vector3 p);
  Quaternion localRotation() const { return localRotation_; }
  void setLocalRotation(Quaternion q);
  Vector3 localScale() const { return localScale_; }
  void setLocalScale(Vector3 s);

  Vector3 position() const;
  void setPosition(Vector3 world);
  Quaternion rotation() const;
  void setRotation(Quaternion world);
  // World scale (exact without rotated, non-uniformly scaled ancestors).
  Vector3 lossyScale() const;
  Matrix4 localToWorld() const;
  Matrix4 worldToLocal() const { return localToWorld().inverse(); }
  Vector3 transformPoint(Vector3 local) const { return localToWorld().transformPoint(local); }
  Vector3 inverseTransformPoint(Vector3 world) const { return worldToLocal().transformPoint(world); }

  // --- Interface rectangle ------------------------------------------------
  bool hasRect() const { return rect_.has_value(); }
  // The rectangle, or null for a world object.
  RectTransform* rect() { return rect_ ? &*rect_ : nullptr; }
  const RectTransform* rect() const { return rect_ ? &*rect_ : nullptr; }
  // The rectangle, made with its defaults when missing.
  RectTransform& ensureRect();
  // True when this interface object is laid out mirrored: the engine's
  // interface is (a right-to-left language) and neither it nor an interface
  // ancestor keeps left to right (see Engine::setLayoutMirrored).
  bool layoutMirrored() const;

  // --- Components ---------------------------------------------------------
  template <typename T, typename... Args>
  T* addComponent(Args&&... args) {
    return static_cast<T*>(addComponent(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component* addComponent(std::unique_ptr<Component> component);

  template <typename T>
  T* getComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Components of type T on this object and its descendants, depth-first.
  template <typename T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) {
    std::vector<T*> out;
    for (GameObject* o : subtree(includeInactive))
      for (auto& c : o->components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  template <typename T>
  T* getComponentInChildren(bool includeInactive = false) {
    for (GameObject* o : subtree(includeInactive))
      if (T* t = o->getComponent<T>()) return t;
    return nullptr;
  }
  // On this object or its nearest ancestor that has one.
  template <typename T>
  T* getComponentInParent() {
    for (GameObject* o = this; o; o = o->parent_)
      if (T* t = o->getComponent<T>()) return t;
    return nullptr;
  }
  // The first behaviour of a registered type (by the type table).
  Component* getComponent(const BehaviourType& type) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // --- State for the renderer and the engine ------------------------------
  // Rises whenever this object or anything below it changes its look.
  std::uint64_t revision() const { return revision_; }
  // Rises when this object's own look changes (not when only something below
  // it does): its transform, rectangle, components, flag or list of children.
  std::uint64_t ownRevision() const { return ownRevision_; }
  // Record a change of look here (and so in every ancestor).
  void markChanged();
  bool isDestroying() const { return destroyRequested_; }
  // A template lives outside the scene: never found, updated or drawn.
  bool isTemplate() const;
  bool survivesSceneLoad() const { return survives_; }

 private:
  friend class Engine;
  friend class Component;
  std::unique_ptr<GameObject> detach();
  void adopt(std::unique_ptr<GameObject> child, int index);
  void onHierarchyActiveChanged(bool nowActive);
  std::uint64_t signature() const;

  Engine* engine_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_ = true;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  Vector3 localPosition_{};
  Quaternion localRotation_{};
  Vector3 localScale_{1, 1, 1};
  std::optional<RectTransform> rect_;
  std::vector<std::unique_ptr<Component>> components_;
  std::uint64_t revision_ = 0;
  std::uint64_t ownRevision_ = 0;
  std::uint64_t lastSignature_ = 0;
  bool destroyRequested_ = false;
  bool survives_ = false;
  bool template_ = false;  // set on template roots
};

}  // namespace lf
