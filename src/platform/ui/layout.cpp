/*
 * Walks the object tree from parents to children and turns each interface object's anchors, pivot
 * and size into a local position and a rectangle in canvas units. A node is placed before its
 * children, because their canvas rectangles go through its transform. The local rectangle is
 * worked out afresh up the parent chain on each call, while the canvas rectangle is stored in the
 * RectTransform by the pass. The movedByLocalPosition flag decides which of an object's two
 * positions is copied to the other.
 */
#include "platform/ui/layout.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/graphics.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout_groups.h"

namespace lf {

namespace {

bool isCanvasRoot(const GameObject& object) {
  return object.parent() == nullptr && object.hasRect() && object.getComponent<Canvas>();
}

// The anchors' reference point for the pivot, in the parent's local space
// (`r` as laid out: mirrored already where the layout is).
Vector2 referencePoint(const Rect& parent, const RectSpec& r) {
  // When both anchors coincide, lo equals hi and the pivot drops out; it only matters for
  // stretched anchors, where it picks the point between them.
  Vector2 lo = pointIn(parent, r.anchorMin);
  Vector2 hi = pointIn(parent, r.anchorMax);
  return {lo.x + (hi.x - lo.x) * r.pivot.x, lo.y + (hi.y - lo.y) * r.pivot.y};
}

Vector2 mirroredX(Vector2 v) { return {-v.x, v.y}; }

void fitCanvasRoot(GameObject& root) {
  RectTransform& r = *root.rect();
  r.anchorMin = r.anchorMax = r.pivot = {0.5f, 0.5f};
  r.sizeDelta = root.engine().canvasSize();
  r.anchoredPosition = {};
  const Canvas* canvas = root.getComponent<Canvas>();
  // A world-space canvas gets the canvas size but keeps its own position, scale and rotation.
  if (canvas->renderMode == CanvasRenderMode::WorldSpace) return;
  float s = canvas->renderMode == CanvasRenderMode::ScreenSpaceCamera
                ? 2 * kWorldHalfHeight / kCanvasHeight : 1.0f;
  if (root.localPosition() != Vector3{}) root.setLocalPosition({});
  if (root.localScale() != Vector3{s, s, s}) root.setLocalScale({s, s, s});
  if (!(root.localRotation() == Quaternion{})) root.setLocalRotation({});
}

// The anchored position is the truth, unless code moved the object by its
// local position since the last pass (see RectTransform).
void syncPosition(GameObject& object, const Rect& parent) {
  RectTransform& r = *object.rect();
  bool mirrored = layoutMirrored(object);
  RectSpec shown = laidOutSpec(object);
  // Taken from the mirrored spec, because the local position is where the object really is on
  // screen.
  Vector2 ref = referencePoint(parent, shown);
  Vector3 lp = object.localPosition();
  if (r.movedByLocalPosition) {
    Vector2 offset = Vector2{lp.x, lp.y} - ref;
    // The stored value stays unmirrored: an object moved to 30 right of its reference point in a
    // mirrored layout is stored as -30, which the next pass turns back into 30.
    r.anchoredPosition = mirrored ? mirroredX(offset) : offset;
  } else {
    Vector2 local = ref + shown.anchoredPosition;
    object.setLocalPosition({local.x, local.y, lp.z});
  }
  // Lowered on both paths, after setLocalPosition, so the next pass trusts anchoredPosition unless
  // the object is moved again.
  r.movedByLocalPosition = false;
}

Rect computeCanvasRect(const GameObject& object, const Rect& local) {
  Matrix4 m = object.localToWorld();
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  // All four corners are needed, since rotation can make any of them the outermost: a 100 x 100
  // square turned 45 degrees gives a box about 141 wide.
  for (Vector2 c : {Vector2{local.x, local.y}, Vector2{local.x + local.width, local.y},
                    Vector2{local.x, local.y + local.height},
                    Vector2{local.x + local.width, local.y + local.height}}) {
    Vector3 w = m.transformPoint({c.x, c.y, 0});
    Vector2 p = objectSpaceToCanvas(object, {w.x, w.y});
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

void layoutNode(GameObject& object) {
  if (object.hasRect()) {
    if (isCanvasRoot(object)) {
      fitCanvasRoot(object);
      object.rect()->movedByLocalPosition = false;
    } else {
      syncPosition(object, parentLocalRect(object));
    }
    Rect local = localRect(object);
    placeLayoutChildren(object, local);
    RectTransform& r = *object.rect();
    // The local rectangle is computed again instead of reusing `local`, so a size changed while
    // placing the children is picked up.
    r.computed = computeCanvasRect(object, localRect(object));
    r.computedValid = true;
  }
  // Objects without a rectangle are still descended through, so interface objects below them get
  // laid out.
  for (GameObject* child : object.children()) layoutNode(*child);
}

}  // namespace

RectSpec specOf(const RectTransform& r) {
  return {r.anchorMin, r.anchorMax, r.pivot, r.sizeDelta, r.anchoredPosition};
}

bool layoutMirrored(const GameObject& object) { return object.layoutMirrored(); }

RectSpec mirroredSpec(RectSpec spec) {
  // Saved because anchorMin.x is overwritten before anchorMax.x needs it. Anchors 0 to 0.25 with
  // pivot 0 and x 10 become 0.75 to 1 with pivot 1 and x -10.
  float lo = spec.anchorMin.x;
  spec.anchorMin.x = 1 - spec.anchorMax.x;
  spec.anchorMax.x = 1 - lo;
  spec.pivot.x = 1 - spec.pivot.x;
  spec.anchoredPosition.x = -spec.anchoredPosition.x;
  return spec;
}

RectSpec laidOutSpec(const GameObject& object) {
  RectSpec spec = object.rect() ? specOf(*object.rect()) : RectSpec{};
  return layoutMirrored(object) ? mirroredSpec(spec) : spec;
}

Vector2 laidOutPivot(const GameObject& object) { return laidOutSpec(object).pivot; }

Rect parentLocalRect(const GameObject& object) {
  const GameObject* parent = object.parent();
  if (!parent) return object.hasRect() ? canvasRect(object.engine().canvasSize()) : Rect{};
  // Under a parent without a rectangle the anchors span nothing, so the size is sizeDelta alone.
  if (!parent->hasRect()) return {};
  return localRect(*parent);
}

Rect localRect(const GameObject& object) {
  const RectTransform* r = object.rect();
  if (!r) return {};
  if (isCanvasRoot(object)) return canvasRect(object.engine().canvasSize());
  Rect parent = parentLocalRect(object);
  // Anchors 0 to 1 in a parent 1080 wide with sizeDelta.x -40 give a width of 1040. Mirroring
  // keeps the anchor span, so only the pivot below changes.
  Vector2 size{(r->anchorMax.x - r->anchorMin.x) * parent.width + r->sizeDelta.x,
               (r->anchorMax.y - r->anchorMin.y) * parent.height + r->sizeDelta.y};
  float pivotX = layoutMirrored(object) ? 1 - r->pivot.x : r->pivot.x;
  return {-size.x * pivotX, -size.y * r->pivot.y, size.x, size.y};
}

void setAnchoredPosition(GameObject& object, Vector2 anchored) {
  RectTransform& r = object.ensureRect();
  r.anchoredPosition = anchored;
  RectSpec shown = laidOutSpec(object);
  // Reads the anchors and pivot as they are now, so new ones must be stored before this call, as
  // applyRectSpec does.
  Vector2 p = referencePoint(parentLocalRect(object), shown) + shown.anchoredPosition;
  object.setLocalPosition({p.x, p.y, object.localPosition().z});
  r.movedByLocalPosition = false;
}

void applyRectSpec(GameObject& object, const RectSpec& spec) {
  RectTransform& r = object.ensureRect();
  r.anchorMin = spec.anchorMin;
  r.anchorMax = spec.anchorMax;
  r.pivot = spec.pivot;
  r.sizeDelta = spec.sizeDelta;
  setAnchoredPosition(object, spec.anchoredPosition);
  object.markChanged();
}

const RectSpec* rectForRatio(const RectAlternatives& alternatives, float heightOverWidth) {
  const std::optional<RectSpec>& chosen =
      isPhoneRatio(heightOverWidth) ? alternatives.phone : alternatives.tablet;
  // Points into `alternatives`, so it must not outlive that object.
  return chosen ? &*chosen : nullptr;
}

bool applyRectForRatio(GameObject& object, const RectAlternatives& alternatives, float heightOverWidth) {
  const RectSpec* spec = rectForRatio(alternatives, heightOverWidth);
  if (!spec) return false;
  applyRectSpec(object, *spec);
  return true;
}

namespace {
// The canvas at the top of `object`'s tree, or null for an object in the world.
const GameObject* rootCanvas(const GameObject& object) {
  const GameObject* root = object.root();
  return root->hasRect() && root->getComponent<Canvas>() ? root : nullptr;
}
}  // namespace

Vector2 canvasToObjectSpace(const GameObject& object, Vector2 canvas) {
  if (const GameObject* canvasRoot = rootCanvas(object)) {
    // The root's local units are canvas units, so its transform covers every render mode.
    Vector3 w = canvasRoot->transformPoint({canvas.x, canvas.y, 0});
    return {w.x, w.y};
  }
  return canvas * (2 * kWorldHalfHeight / kCanvasHeight);
}

Vector2 objectSpaceToCanvas(const GameObject& object, Vector2 world) {
  if (const GameObject* canvasRoot = rootCanvas(object)) {
    Vector3 c = canvasRoot->inverseTransformPoint({world.x, world.y, 0});
    return {c.x, c.y};
  }
  return world * (kCanvasHeight / (2 * kWorldHalfHeight));
}

bool rectContainsCanvasPoint(const GameObject& object, Vector2 canvas) {
  if (!object.hasRect()) return false;
  Vector2 w = canvasToObjectSpace(object, canvas);
  // Testing in local space keeps a rotated control exact, where its bounding box would also accept
  // points beside it.
  Vector3 local = object.inverseTransformPoint({w.x, w.y, 0});
  return localRect(object).contains({local.x, local.y});
}

Rect canvasRectOf(const GameObject& object) {
  return computeCanvasRect(object, localRect(object));
}

void layoutSubtree(GameObject& object) { layoutNode(object); }

void layoutScene(Engine& engine) {
  for (const auto& root : engine.roots()) layoutNode(*root);
}

}  // namespace lf
