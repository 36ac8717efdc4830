/*
 * Implements the nodes of the object tree: a parent owns its children, while the engine's lists
 * own the roots. Only local placement is stored; world values are worked out by walking the parent
 * links, and the world setters convert back to local ones. Changes pass through markChanged, which
 * stamps a new revision up to the root and asks for a redraw. Shifts in effective activity, moves
 * out of templates and new components are reported to the engine, which runs the lifecycle.
 */
#include "platform/core/game_object.h"

#include <algorithm>
#include <utility>

#include "platform/core/behaviour.h"
#include "platform/core/behaviour_type.h"
#include "platform/core/engine.h"
#include "platform/services/log.h"

namespace lf {

GameObject::GameObject(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

GameObject::~GameObject() {
  // Children first, then components, so nothing outlives what it points into.
  children_.clear();
  components_.clear();
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

void GameObject::setActive(bool active) {
  if (active_ == active) return;
  // The effective state is taken before and after the flag changes. Under an inactive parent both
  // are false, so the flag is stored but the engine is not told.
  bool was = activeInHierarchy();
  active_ = active;
  markChanged();
  bool now = activeInHierarchy();
  if (was != now) engine_->hierarchyActiveChanged(*this, now);
}

GameObject* GameObject::root() {
  return const_cast<GameObject*>(std::as_const(*this).root());
}

const GameObject* GameObject::root() const {
  const GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

// Only the root carries the template flag, so an object's answer can change when it is moved to
// another tree.
bool GameObject::isTemplate() const {
  const GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o->template_;
}

// An object counts as its own child here, which lets setParent refuse both itself and its
// descendants with one test. A null ancestor gives false.
bool GameObject::isChildOf(const GameObject* ancestor) const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

GameObject* GameObject::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[std::size_t(index)].get();
}

std::vector<GameObject*> GameObject::children() const {
  std::vector<GameObject*> out;
  out.reserve(children_.size());
  for (auto& c : children_) out.push_back(c.get());
  return out;
}

int GameObject::siblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : engine_->siblingsOfRoot(*this);
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return int(i);
  return 0;
}

// `index` is the final position, clamped to the list. Moving A to 2 in [A, B, C, D] first leaves
// [B, C, D], then gives [B, C, A, D].
void GameObject::setSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : engine_->siblingsOfRoot(*this);
  int from = siblingIndex();
  int to = std::clamp(index, 0, int(list.size()) - 1);
  if (from == to) return;
  auto self = std::move(list[std::size_t(from)]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + to, std::move(self));
  if (parent_)
    parent_->markChanged();
  else
    markChanged();
}

void GameObject::setParent(GameObject* parent, bool keepWorld) {
  if (parent == parent_) return;
  if (parent && parent->isChildOf(this)) {
    log::error("setParent: \"", name_, "\" cannot be moved under its own descendant \"", parent->name_, "\"");
    return;
  }
  // World values and states must be read before takeOut, since they depend on the old chain of
  // parents.
  Vector3 worldPosition = position();
  Quaternion worldRotation = rotation();
  Vector3 worldScale = lossyScale();
  bool wasActive = activeInHierarchy();
  bool wasTemplate = isTemplate();
  GameObject* oldParent = parent_;

  // Ownership is held here between the two trees; the object and its subtree stay alive throughout
  // the move.
  auto self = engine_->takeOut(*this);
  if (parent)
    parent->adopt(std::move(self), parent->childCount());
  else
    engine_->adoptRoot(std::move(self), false);

  if (keepWorld) {
    setPosition(worldPosition);
    setRotation(worldRotation);
    Vector3 ps = parent ? parent->lossyScale() : Vector3{1, 1, 1};
    // Gives the local scale that multiplies back to the world one: 2 under a parent scaled 4
    // becomes 0.5. A parent scale of 0 has no inverse, so the world scale is used as it is.
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    setLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
  }
  if (oldParent) oldParent->markChanged();
  markChanged();
  bool nowActive = activeInHierarchy();
  // An object leaving a template is queued to wake instead of being reported as an activity
  // change.
  if (wasTemplate && !isTemplate())
    engine_->queueWake(*this);
  else if (wasActive != nowActive && !isTemplate())
    engine_->hierarchyActiveChanged(*this, nowActive);
}

// The caller becomes the owner: dropping the result destroys the object with its subtree.
std::unique_ptr<GameObject> GameObject::detach() { return engine_->takeOut(*this); }

// Links and stores the child but does no waking or activity reporting; setParent does that after
// the move. An index equal to childCount() appends.
void GameObject::adopt(std::unique_ptr<GameObject> child, int index) {
  child->parent_ = this;
  index = std::clamp(index, 0, childCount());
  children_.insert(children_.begin() + index, std::move(child));
  markChanged();
}

// Follows the first child matching each part and does not go back to try a later sibling of the
// same name. An empty path gives null, not this object.
GameObject* GameObject::findChild(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty() && at) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (auto& c : at->children_)
      if (c->name_ == part) { next = c.get(); break; }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(at == this ? nullptr : at);
}

// Depth first: a child's whole subtree is searched before its next sibling, so a deep match can
// win over a shallower one further along.
GameObject* GameObject::findDescendant(std::string_view name) const {
  for (auto& c : children_) {
    if (c->name_ == name) return c.get();
    if (GameObject* found = c->findDescendant(name)) return found;
  }
  return nullptr;
}

namespace {
void collect(GameObject* o, bool includeInactive, std::vector<GameObject*>& out) {
  out.push_back(o);
  for (GameObject* c : o->children())
    if (includeInactive || c->activeSelf()) collect(c, includeInactive, out);
}
}  // namespace

std::vector<GameObject*> GameObject::subtree(bool includeInactive) {
  std::vector<GameObject*> out;
  // collect tests only the children it enters, so the starting object, with its ancestors, must be
  // checked here.
  if (!includeInactive && !activeInHierarchy()) return out;
  collect(this, includeInactive, out);
  return out;
}

void GameObject::setLocalPosition(Vector3 p) {
  // Setting an equal value is not a change, so code may write the same position every frame
  // without causing a redraw.
  if (p == localPosition_) return;
  localPosition_ = p;
  if (rect_) rect_->movedByLocalPosition = true;
  markChanged();
}

void GameObject::setLocalRotation(Quaternion q) {
  if (q == localRotation_) return;
  localRotation_ = q;
  markChanged();
}

void GameObject::setLocalScale(Vector3 s) {
  if (s == localScale_) return;
  localScale_ = s;
  markChanged();
}

Matrix4 GameObject::localToWorld() const {
  Matrix4 local = Matrix4::trs(localPosition_, localRotation_, localScale_);
  // With a parent at x = 10 scaled by 2 and no rotation, a child at local x = 3 lands at 16.
  return parent_ ? parent_->localToWorld() * local : local;
}

Vector3 GameObject::position() const {
  return parent_ ? parent_->localToWorld().transformPoint(localPosition_) : localPosition_;
}

void GameObject::setPosition(Vector3 world) {
  setLocalPosition(parent_ ? parent_->worldToLocal().transformPoint(world) : world);
}

Quaternion GameObject::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void GameObject::setRotation(Quaternion world) {
  // World rotation is parent * local, so the parent's inverse goes on the left; quaternion
  // products do not commute.
  setLocalRotation(parent_ ? inverse(parent_->rotation()) * world : world);
}

// Multiplies the scales axis by axis and ignores rotations between them.
Vector3 GameObject::lossyScale() const {
  Vector3 s = localScale_;
  for (const GameObject* o = parent_; o; o = o->parent_)
    s = {s.x * o->localScale_.x, s.y * o->localScale_.y, s.z * o->localScale_.z};
  return s;
}

bool GameObject::layoutMirrored() const {
  if (!rect_ || !engine().layoutMirrored()) return false;
  // One keepsLeftToRight shields everything below it. The walk stops at the first ancestor without
  // a rectangle, so flags above that have no effect.
  for (const GameObject* o = this; o && o->hasRect(); o = o->parent())
    if (o->rect()->keepsLeftToRight) return false;
  return true;
}

RectTransform& GameObject::ensureRect() {
  if (!rect_) {
    rect_.emplace();
    // Until laid out, the object stays where its local position puts it.
    rect_->movedByLocalPosition = true;
    markChanged();
  }
  return *rect_;
}

Component* GameObject::addComponent(std::unique_ptr<Component> component) {
  if (!component) return nullptr;
  Component* c = component.get();
  c->owner_ = this;
  components_.push_back(std::move(component));
  markChanged();
  // Comes last, so the engine sees a component that already has its owner and its place in the
  // list.
  engine_->componentAdded(*c);
  return c;
}

// Matches the exact registered type by the identity of its descriptor; a behaviour of a derived
// type with its own descriptor is not found.
Component* GameObject::getComponent(const BehaviourType& type) const {
  for (auto& c : components_)
    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && &b->type() == &type) return b;
  return nullptr;
}

void GameObject::markChanged() {
  if (engine_->drawing_ && !engine_->reportedDrawChange_) {
    // Drawing reads the tree; what changes it belongs in update or settle.
    engine_->reportedDrawChange_ = true;
    log::error("\"", name_, "\" changed while the frame was drawn (first such change; later ones are not logged)");
  }
  std::uint64_t r = engine_->nextRevision();
  ownRevision_ = r;
  // Ancestors get the new revision_ but keep their ownRevision_, so a change in the object itself
  // can be told from one somewhere below it.
  for (GameObject* o = this; o; o = o->parent_) o->revision_ = r;
  engine_->needsRedraw_ = true;
  engine_->noteChange();
}

// Hashes this object's own look, so that fields written without a setter can be noticed by
// comparing with an earlier value. It does not descend into children.
std::uint64_t GameObject::signature() const {
  std::uint64_t h = active_ ? 1 : 2;
  for (float f : {localPosition_.x, localPosition_.y, localPosition_.z, localRotation_.x, localRotation_.y,
                  localRotation_.z, localRotation_.w, localScale_.x, localScale_.y, localScale_.z})
    h = hashFloat(h, f);
  if (rect_) {
    // The laid-out size, not where it landed on the canvas: a list scrolling
    // moves its content alone, and the cards in it look as they did.
    const RectTransform& r = *rect_;
    for (float f : {r.anchorMin.x, r.anchorMin.y, r.anchorMax.x, r.anchorMax.y, r.pivot.x, r.pivot.y, r.sizeDelta.x,
                    r.sizeDelta.y, r.anchoredPosition.x, r.anchoredPosition.y, r.computed.width, r.computed.height})
      h = hashFloat(h, f);
  }
  // Only the number of children counts: adding or removing one changes the hash, while a change
  // inside a child shows in that child's own signature.
  h = hashMix(h, children_.size());
  for (auto& c : components_) {
    h = hashMix(h, c->enabled() ? 3 : 4);
    h = hashMix(h, c->drawSignature());
  }
  return h;
}

}  // namespace lf
