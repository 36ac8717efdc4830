/*
 * Works out which objects must be redrawn by comparing their revision numbers with the newest one
 * at the last drawn frame, and keeps the boxes objects were recorded with. changedSince walks the
 * roots and returns the changed subtrees, or nullopt when the whole frame has to be drawn; an
 * empty list means no visible change was found. frameDrawn must follow each drawn frame, as it
 * sets the revision and the roots that the next comparison starts from.
 */
#include "platform/sdl/frame_damage.h"

#include <algorithm>

#include "platform/core/composed_group.h"
#include "platform/core/graphics.h"

namespace lf::sdl {
namespace {

// Past this many changed subtrees a frame is drawn whole.
constexpr size_t kMaxChanged = 24;

using Boxes = std::unordered_map<const GameObject*, SDL_Rect>;

// An empty box removes the entry, so a lookup returns either nothing or a box with some area.
void put(Boxes& boxes, const GameObject* object, const SDL_Rect& box) {
  if (boxEmpty(box)) boxes.erase(object);
  else boxes[object] = box;
}

std::optional<SDL_Rect> find(const Boxes& boxes, const GameObject* object) {
  auto it = boxes.find(object);
  if (it == boxes.end()) return std::nullopt;
  return it->second;
}

}  // namespace

bool boxEmpty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

SDL_Rect boxUnion(const SDL_Rect& a, const SDL_Rect& b) {
  if (boxEmpty(a)) return b;
  if (boxEmpty(b)) return a;
  int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

// Comparisons are strict, so boxes that only share an edge do not meet: x 0 to 10 and x 10 to 20
// stay apart.
bool boxesMeet(const SDL_Rect& a, const SDL_Rect& b) {
  return !boxEmpty(a) && !boxEmpty(b) && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

long boxArea(const SDL_Rect& r) { return boxEmpty(r) ? 0 : long(r.w) * r.h; }

std::vector<SDL_Rect> mergeBoxes(std::vector<SDL_Rect> boxes, int maxCount) {
  std::erase_if(boxes, boxEmpty);
  // Merge until no two overlap: a pixel drawn twice would blend twice.
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < boxes.size() && !merged; ++i)
      for (size_t j = i + 1; j < boxes.size(); ++j)
        if (boxesMeet(boxes[i], boxes[j])) {
          boxes[i] = boxUnion(boxes[i], boxes[j]);
          boxes.erase(boxes.begin() + ptrdiff_t(j));
          // The search starts over, since the grown box may now overlap one that was passed
          // before.
          merged = true;
          break;
        }
  }
  if (int(boxes.size()) > maxCount) {
    SDL_Rect all{0, 0, 0, 0};
    for (const SDL_Rect& b : boxes) all = boxUnion(all, b);
    boxes.assign(1, all);
  }
  return boxes;
}

void FrameDamage::record(const GameObject* object, const SDL_Rect& box) { put(boxes_, object, box); }

std::optional<SDL_Rect> FrameDamage::recorded(const GameObject* object) const { return find(boxes_, object); }

void FrameDamage::recordOwn(const GameObject* object, const SDL_Rect& box) { put(ownBoxes_, object, box); }

std::optional<SDL_Rect> FrameDamage::recordedOwn(const GameObject* object) const { return find(ownBoxes_, object); }

void FrameDamage::collect(GameObject& object, std::vector<GameObject*>& out, bool& whole) const {
  // Skipping here leaves out all descendants too, so revision() has to rise when something below
  // the object changes.
  if (whole || object.revision() <= drawnRevision_) return;
  if (object.ownRevision() > drawnRevision_) {
    // A layer of a composed group changes the group's one picture.
    GameObject* top = &object;
    for (GameObject* p = object.parent(); p; p = p->parent())
      if (const ComposedGroup* g = p->getComponent<ComposedGroup>(); g && g->enabled()) top = p;
    if (object.getComponent<Camera>()) whole = true;
    // Not shown now and not drawn last frame: nothing on screen changes.
    if (!top->activeInHierarchy() && !recorded(top)) return;
    // Several changed layers can lead to the same group, which is listed once.
    if (std::find(out.begin(), out.end(), top) == out.end()) out.push_back(top);
    if (out.size() > kMaxChanged) whole = true;
    return;
  }
  // Below a hidden object changes show nothing.
  if (!object.activeSelf()) return;
  for (int i = 0; i < object.childCount(); ++i) collect(*object.child(i), out, whole);
}

std::optional<std::vector<GameObject*>> FrameDamage::changedSince(const std::vector<GameObject*>& roots) const {
  // A root added, removed or moved in the order also forces a whole frame, whatever the revisions
  // say.
  if (!hasFrame_ || roots.size() != roots_.size() || !std::equal(roots.begin(), roots.end(), roots_.begin()))
    return std::nullopt;
  std::vector<GameObject*> out;
  bool whole = false;
  for (GameObject* root : roots) collect(*root, out, whole);
  if (whole) return std::nullopt;
  return out;
}

void FrameDamage::frameDrawn(Engine& engine, const std::vector<GameObject*>& roots) {
  roots_.assign(roots.begin(), roots.end());
  drawnRevision_ = engine.lastRevision();
  hasFrame_ = true;
}

}  // namespace lf::sdl
