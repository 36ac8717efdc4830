#include "platform/ui/keyboard_focus.h"

#include <algorithm>
#include <cmath>

#include "platform/core/controls.h"
#include "platform/core/engine.h"
#include "platform/core/graphics.h"
#include "platform/core/resources.h"
#include "platform/ui/control_input.h"
#include "platform/ui/drawing_order.h"
#include "platform/ui/event_system.h"
#include "platform/ui/layout.h"

namespace lf {

namespace {

constexpr const char* kRingName = "FocoTeclado";

// A control the keyboard can focus and press, whatever lies over it.
bool focusable(GameObject& o) {
  if (!o.hasRect()) return false;
  if (Button* b = o.getComponent<Button>()) return controlInteractable(o, b->interactable);
  if (Toggle* t = o.getComponent<Toggle>()) return controlInteractable(o, t->interactable);
  if (InputField* f = o.getComponent<InputField>()) return controlInteractable(o, f->interactable);
  if (Dropdown* d = o.getComponent<Dropdown>()) return controlInteractable(o, d->interactable);
  return false;
}

// The control a press at the point would reach: the first hit's nearest
// control (a label on a button gives the button), or null.
GameObject* controlAt(const EventSystem& events, Vector2 canvas) {
  std::vector<GameObject*> hits = events.pickAll(canvas);
  if (hits.empty()) return nullptr;
  for (GameObject* o = hits.front(); o; o = o->parent())
    if (isControl(*o)) return o;
  return nullptr;
}

// The scroll views around `o`, innermost first.
std::vector<ScrollRect*> scrollViewsAround(GameObject& o) {
  std::vector<ScrollRect*> out;
  for (GameObject* p = o.parent(); p; p = p->parent())
    if (ScrollRect* s = p->getComponent<ScrollRect>(); s && s->enabled() && s->content && o.isChildOf(s->content.get()))
      out.push_back(s);
  return out;
}

Rect viewRect(ScrollRect& s) {
  GameObject* view = s.viewport ? s.viewport.get() : &s.gameObject();
  return canvasRectOf(*view);
}

bool empty(const Rect& r) { return r.width <= 0.5f || r.height <= 0.5f; }

// The part of the control its lists show (all of it outside any list).
Rect shownPart(GameObject& control) {
  Rect r = canvasRectOf(control);
  for (ScrollRect* s : scrollViewsAround(control)) r = intersect(r, viewRect(*s));
  return r;
}

struct Placed {
  GameObject* object;
  Rect rect;
};

}  // namespace

KeyboardFocus::KeyboardFocus(Engine& engine, EventSystem& events) : engine_(engine), events_(events) {}

KeyboardFocus::~KeyboardFocus() = default;

bool KeyboardFocus::reachable(GameObject& control) const {
  if (empty(canvasRectOf(control))) return false;
  Rect shown = intersect(shownPart(control), canvasRect(engine_.canvasSize()));
  if (!empty(shown)) return controlAt(events_, centreOf(shown)) == &control;
  std::vector<ScrollRect*> views = scrollViewsAround(control);
  // Scrolled out of its list: in reach when the list itself is.
  if (views.empty()) return false;
  ScrollRect& outer = *views.back();
  Rect view = intersect(viewRect(outer), canvasRect(engine_.canvasSize()));
  if (empty(view)) return false;
  GameObject* there = controlAt(events_, centreOf(view));
  return there && (there == &outer.gameObject() || there->isChildOf(&outer.gameObject()));
}

std::vector<GameObject*> KeyboardFocus::reachableControls() const {
  std::vector<Placed> found;
  for (GameObject* o : shownInDrawingOrder(engine_)) {
    if (o->name() == kRingName || !focusable(*o) || !reachable(*o)) continue;
    // Read where it shows: a cell half scrolled out of its list by what is left in view.
    Rect shown = shownPart(*o);
    found.push_back({o, empty(shown) ? canvasRectOf(*o) : shown});
  }
  // Rows from the top: a control joins the row when its top edge is within
  // half a height (the smaller one) of the row's first control's, so a tall
  // card and the small buttons under its picture make two rows, not one.
  auto top = [](const Rect& r) { return r.y + r.height; };
  std::stable_sort(found.begin(), found.end(),
                   [&](const Placed& a, const Placed& b) { return top(a.rect) > top(b.rect); });
  std::vector<std::vector<Placed>> rows;
  for (const Placed& p : found) {
    if (!rows.empty()) {
      const Rect& first = rows.back().front().rect;
      if (top(first) - top(p.rect) <= std::min(first.height, p.rect.height) / 2) {
        rows.back().push_back(p);
        continue;
      }
    }
    rows.push_back({p});
  }
  const bool rightToLeft = engine_.layoutMirrored();
  std::vector<GameObject*> out;
  for (auto& row : rows) {
    std::stable_sort(row.begin(), row.end(), [rightToLeft](const Placed& a, const Placed& b) {
      float ax = a.rect.x + a.rect.width / 2, bx = b.rect.x + b.rect.width / 2;
      return rightToLeft ? ax > bx : ax < bx;
    });
    for (const Placed& p : row) out.push_back(p.object);
  }
  return out;
}

bool KeyboardFocus::key(const KeyChord& k) {
  if (k.ctrl() || k.alt()) return false;
  switch (k.key) {
    case Key::Tab: moveBy(k.shift() ? -1 : 1); return true;
    case Key::Left: moveToward({-1, 0}); return true;
    case Key::Right: moveToward({1, 0}); return true;
    case Key::Up: moveToward({0, 1}); return true;
    case Key::Down: moveToward({0, -1}); return true;
    case Key::Enter:
    case Key::Space:
      if (!shown_ || !focused_) return false;
      press();
      return true;
    default: return false;
  }
}

void KeyboardFocus::move(GameObject* to) {
  focused_ = to;
  shown_ = true;
  // A field being typed into lets go when the focus moves on.
  if (InputField* f = events_.focused(); f && &f->gameObject() != to) events_.focus(nullptr);
  if (to) {
    std::erase_if(remembered_, [](const Remembered& r) { return !r.key || !r.control; });
    FocusGroup group = focusGroupOf(*to);
    auto at = std::find_if(remembered_.begin(), remembered_.end(),
                           [&](const Remembered& r) { return r.key.get() == group.key && r.nested == group.nested; });
    if (at != remembered_.end()) *at = {group.key, group.nested, to, to->name()};
    else remembered_.push_back({group.key, group.nested, to, to->name()});
    scrollIntoView(*to);
  }
  engine_.requestRedraw();
}

GameObject* KeyboardFocus::remembered(const FocusGroup& group) const {
  for (const Remembered& r : remembered_)
    if (r.key.get() == group.key && r.nested == group.nested)
      return r.control && r.control->name() == r.name ? r.control.get() : nullptr;
  return nullptr;
}

GameObject* KeyboardFocus::entryOf(const FocusGroup& group, const std::vector<GameObject*>& order) const {
  std::vector<GameObject*> members;
  for (GameObject* o : order)
    if (focusGroupOf(*o) == group) members.push_back(o);
  if (members.empty()) return nullptr;
  auto inGroup = [&](GameObject* o) { return o && std::find(members.begin(), members.end(), o) != members.end(); };
  GameObject* from = focused_.get();
  const FocusGroup outer{group.key, false}, inner{group.key, true};
  if (group.nested) {
    // Into the controls of the one the focus is on (or was, last in the outer group).
    GameObject* owner = from && focusGroupOf(*from) == outer ? from : remembered(outer);
    for (GameObject* m : members)
      if (owner && focusOwnerOf(*m) == owner) return m;
  } else if (from && focusGroupOf(*from) == inner) {
    // Back out of a control to the one it lies in.
    if (GameObject* owner = focusOwnerOf(*from); inGroup(owner)) return owner;
  }
  if (GameObject* last = remembered(group); inGroup(last)) return last;
  return members.front();
}

void KeyboardFocus::moveBy(int step) {
  std::vector<GameObject*> order = reachableControls();
  if (order.empty()) {
    move(nullptr);
    return;
  }
  auto at = std::find(order.begin(), order.end(), focused_.get());
  // The first Tab (or one after the mouse was used) shows where the focus is.
  if (at != order.end() && !shown_) {
    move(*at);
    return;
  }
  std::vector<FocusGroup> stops = tabStops(order, [](GameObject& o) { return !empty(shownPart(o)); });
  auto n = static_cast<std::ptrdiff_t>(stops.size());
  std::ptrdiff_t i = step > 0 ? 0 : n - 1;
  if (at != order.end()) {
    auto mine = std::find(stops.begin(), stops.end(), focusGroupOf(**at));
    i = ((mine - stops.begin()) + step % n + n) % n;
  }
  move(entryOf(stops[static_cast<std::size_t>(i)], order));
}

void KeyboardFocus::moveToward(Vector2 direction) {
  std::vector<GameObject*> order = reachableControls();
  GameObject* from = focused_.get();
  const bool inOrder = from && std::find(order.begin(), order.end(), from) != order.end();
  if (!inOrder || !shown_) {
    move(inOrder ? from : order.empty() ? nullptr : order.front());
    return;
  }
  // Within the focused control's list; from a lone control, to any shown
  // control that lies in no other.
  const FocusGroup group = focusGroupOf(*from);
  std::vector<GameObject*> candidates;
  for (GameObject* o : order)
    if (o != from && focusGroupOf(*o) == group) candidates.push_back(o);
  if (candidates.empty())
    for (GameObject* o : order)
      if (o != from && !focusOwnerOf(*o) && !empty(shownPart(*o))) candidates.push_back(o);
  Rect fr = canvasRectOf(*from);
  Vector2 c = centreOf(fr);
  GameObject* best = nullptr;
  float bestScore = 0;
  for (GameObject* o : candidates) {
    Rect r = canvasRectOf(*o);
    Vector2 p = centreOf(r);
    float along = (p.x - c.x) * direction.x + (p.y - c.y) * direction.y;
    float across = std::fabs((p.x - c.x) * direction.y - (p.y - c.y) * direction.x);
    // Only what lies that way; what lies straight ahead before what lies to the side.
    float reach = direction.x != 0 ? (fr.width + r.width) / 4 : (fr.height + r.height) / 4;
    if (along <= reach * 0.5f) continue;
    float score = along + 2.5f * across;
    if (!best || score < bestScore) {
      best = o;
      bestScore = score;
    }
  }
  if (best) move(best);
}

void KeyboardFocus::press() {
  GameObject* target = focused_.get();
  if (!target || !reachable(*target)) return;
  Vector2 window = events_.canvas().canvasToWindow(centreOf(shownPart(*target)));
  pressing_ = true;
  events_.handle(InputEvent::pointer(TouchPhase::Began, window));
  events_.handle(InputEvent::pointer(TouchPhase::Ended, window));
  pressing_ = false;
}

void KeyboardFocus::pointerPressed(Vector2 canvas) {
  if (pressing_) return;
  if (GameObject* pressed = controlAt(events_, canvas); pressed && focusable(*pressed)) focused_ = pressed;
  if (!shown_) return;
  shown_ = false;
  engine_.requestRedraw();
}

void KeyboardFocus::scrollIntoView(GameObject& control) {
  for (ScrollRect* s : scrollViewsAround(control)) {
    Rect r = canvasRectOf(control), view = viewRect(*s);
    Vector2 delta{};
    if (s->vertical) {
      if (r.y < view.y) delta.y = view.y - r.y;
      else if (r.y + r.height > view.y + view.height) delta.y = (view.y + view.height) - (r.y + r.height);
    }
    if (s->horizontal) {
      if (r.x < view.x) delta.x = view.x - r.x;
      else if (r.x + r.width > view.x + view.width) delta.x = (view.x + view.width) - (r.x + r.width);
    }
    if (delta.x != 0 || delta.y != 0) {
      s->velocity = {};
      scrollBy(*s, delta);
      layoutScene(engine_);
    }
  }
}

bool KeyboardFocus::settle() {
  if (!shown_) {
    if (GameObject* ring = ring_.get(); ring && ring->activeSelf()) {
      ring->setActive(false);
      return true;
    }
    return false;
  }
  GameObject* f = focused_.get();
  if (!f || !f->activeInHierarchy() || !focusable(*f) || !reachable(*f)) {
    // A control a panel covers (still shown, only out of reach) gets the
    // focus back when the panel closes, as a dialog gives it back to the
    // button that opened it.
    auto stillThere = [this](GameObject* c) { return c && c->activeInHierarchy() && focusable(*c); };
    if (stillThere(f) && (covered_.empty() || covered_.back().get() != f)) {
      covered_.push_back(f);
      if (covered_.size() > kCoveredKept) covered_.erase(covered_.begin());
    }
    while (!covered_.empty() && !stillThere(covered_.back().get())) covered_.pop_back();
    GameObject* back = covered_.empty() ? nullptr : covered_.back().get();
    if (back && reachable(*back)) {
      covered_.pop_back();
      focused_ = back;
    } else {
      std::vector<GameObject*> order = reachableControls();
      focused_ = order.empty() ? nullptr : order.front();
    }
  }
  return placeRing();
}

void KeyboardFocus::hideRing() {
  if (GameObject* ring = ring_.get()) ring->setActive(false);
}

bool KeyboardFocus::placeRing() {
  GameObject* target = focused_.get();
  if (!target || ringPicture.empty()) {
    bool was = ring_ && ring_->activeSelf();
    hideRing();
    return was;
  }
  GameObject* root = target;
  while (root->parent()) root = root->parent();
  GameObject* ring = ring_.get();
  bool changed = false;
  if (!ring || ring->parent() != root) {
    if (ring) engine_.destroy(ring);
    ring = engine_.createObject(kRingName, root);
    ring->ensureRect().keepsLeftToRight = true;
    Image* image = ring->addComponent<Image>();
    image->raycastTarget = false;
    image->type = ImageType::Sliced;
    image->setSprite(engine_.resources().loadReference(ringPicture));
    if (!heartPicture.empty()) {
      GameObject* heart = engine_.createObject("Corazon", ring);
      heart->ensureRect();
      Image* h = heart->addComponent<Image>();
      h->raycastTarget = false;
      h->setSprite(engine_.resources().loadReference(heartPicture));
      heart_ = heart;
    }
    ring_ = ring;
    changed = true;
  }
  if (!ring->activeSelf()) {
    ring->setActive(true);
    changed = true;
  }
  // Over everything else on its canvas.
  if (ring->siblingIndex() != int(root->children().size()) - 1) {
    ring->setAsLastSibling();
    changed = true;
  }
  Rect r = shownPart(*target);
  RectSpec spec;
  spec.sizeDelta = {r.width + 2 * ringMargin, r.height + 2 * ringMargin};
  spec.anchoredPosition = centreOf(r) - centreOf(canvasRectOf(*root));
  if (!(specOf(*ring->rect()) == spec)) {
    applyRectSpec(*ring, spec);
    changed = true;
  }
  if (GameObject* heart = heart_.get()) {
    // On the corner where reading starts over the top: right in a
    // left-to-right language, left where the interface is mirrored.
    const bool rightToLeft = engine_.layoutMirrored();
    RectSpec h;
    h.anchorMin = h.anchorMax = {rightToLeft ? 0.0f : 1.0f, 1.0f};
    h.sizeDelta = {44, 44};
    h.anchoredPosition = {rightToLeft ? 6.0f : -6.0f, -6.0f};
    if (!(specOf(*heart->rect()) == h)) {
      applyRectSpec(*heart, h);
      changed = true;
    }
  }
  return changed;
}

}  // namespace lf
