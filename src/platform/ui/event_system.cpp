#include "platform/ui/event_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/animator.h"
#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/graphics.h"
#include "platform/core/utf8.h"
#include "platform/ui/control_input.h"
#include "platform/ui/drawing_order.h"
#include "platform/ui/layout.h"
#include "platform/ui/layout_groups.h"
#include "platform/ui/raycast.h"

namespace lf {

namespace {

EventSystem*& currentSystem() {
  static EventSystem* system = nullptr;
  return system;
}

float distance(Vector2 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

template <typename Handler>
std::vector<Handler*> handlersOn(GameObject& object) {
  std::vector<Handler*> out;
  for (const auto& c : object.components()) {
    auto* b = dynamic_cast<Behaviour*>(c.get());
    if (!b || b->inert() || !b->isActiveAndEnabled()) continue;
    if (auto* h = dynamic_cast<Handler*>(b)) out.push_back(h);
  }
  return out;
}

bool takesClicks(GameObject& o) {
  return o.getComponent<Button>() || o.getComponent<Toggle>() || o.getComponent<InputField>() ||
         o.getComponent<Dropdown>() || o.getComponent<Slider>() || !handlersOn<PointerHandler>(o).empty();
}

bool takesDrags(GameObject& o) {
  for (ScrollRect* s : o.getComponents<ScrollRect>())
    if (s->enabled()) return true;
  return o.getComponent<Slider>() || !handlersOn<DragHandler>(o).empty();
}

// Whether `o` or a panel around it is still animating open: a press there
// would answer something the player has not seen yet.
bool insideOpeningPanel(const GameObject& o) {
  for (const GameObject* p = &o; p; p = p->parent())
    for (const Animator* a : p->getComponents<Animator>())
      if (a->enabled() && a->isOpening()) return true;
  return false;
}

GameObject* nearest(GameObject* from, bool (*test)(GameObject&)) {
  for (GameObject* o = from; o; o = o->parent())
    if (test(*o)) return o;
  return nullptr;
}

// The objects an event at a point is offered to, in order: each hit, then
// its ancestors, each object once. An interface control under the point
// covers what lies beneath its hit: the hits after it are not offered.
std::vector<GameObject*> offerOrder(const std::vector<GameObject*>& hits, bool (*test)(GameObject&)) {
  std::vector<GameObject*> out;
  for (GameObject* hit : hits) {
    bool covers = false;
    for (GameObject* o = hit; o; o = o->parent()) {
      if (test(*o) && std::find(out.begin(), out.end(), o) == out.end()) out.push_back(o);
      covers = covers || isControl(*o);
    }
    if (covers) break;
  }
  return out;
}

}  // namespace

EventSystem::EventSystem(Engine& engine)
    : engine_(engine), previous_(currentSystem()), keyboard_(std::make_unique<KeyboardFocus>(engine, *this)) {
  currentSystem() = this;
}

EventSystem::~EventSystem() {
  if (currentSystem() == this) currentSystem() = previous_;
}

EventSystem* EventSystem::current() { return currentSystem(); }

void EventSystem::setWindow(WindowSize size) {
  bool keepWidth = false;
  for (const auto& root : engine_.roots())
    if (const Canvas* c = root->hasRect() ? root->getComponent<Canvas>() : nullptr) {
      keepWidth = c->keepsWidth;
      break;
    }
  canvas_ = CanvasTransform(size, canvasSizeFor(size, keepWidth));
  engine_.setCanvasSize(canvas_.canvasSize());
}

void EventSystem::setClipboard(std::function<std::string()> get,
                               std::function<void(const std::string&)> set) {
  clipboardGet_ = std::move(get);
  clipboardSet_ = std::move(set);
}

InputField* EventSystem::focused() const { return focused_.get(); }

void EventSystem::beginFrame() {
  // A drop-down hidden or destroyed while open takes its list with it.
  if (dropdownList_ && (!openDropdown_ || openDropdown_->isDestroying() || !openDropdown_->isActiveAndEnabled()))
    closeDropdown();
  coast(engine_.time().unscaledDeltaTime);
  // A coasting view and a press (held, or ending next frame) want every frame.
  if (!coasting_.empty() || touchActive_) engine_.keepAwake();
  if (!touchActive_) return;
  if (pendingEnd_) {
    // A touch that began and ended within one frame: this frame shows its end.
    touch_.phase = *pendingEnd_;
    pendingEnd_.reset();
  } else if (touch_.phase == TouchPhase::Ended || touch_.phase == TouchPhase::Cancelled) {
    touchActive_ = false;
  } else {
    touch_.phase = TouchPhase::Stationary;
  }
  touch_.deltaPosition = {};
  frameStartScreen_ = touch_.position;
}

void EventSystem::coast(float dt) {
  if (dt <= 0) return;
  // A dragged view's speed follows the pointer, smoothed over a few frames.
  if (GameObject* target = dragging_ ? dragHandler_.get() : nullptr) {
    Vector2 now = dragMovedThisFrame_ * (1 / dt);
    float k = std::min(1.0f, dt * 10);
    for (ScrollRect* s : target->getComponents<ScrollRect>())
      s->velocity = s->velocity + (now - s->velocity) * k;
  }
  dragMovedThisFrame_ = {};
  std::erase_if(coasting_, [&](const Ref<ScrollRect>& ref) {
    ScrollRect* s = ref.get();
    if (!s || !s->isActiveAndEnabled() || !s->inertia) return true;
    float slow = std::pow(std::clamp(s->decelerationRate, 0.0f, 1.0f), dt);
    s->velocity = s->velocity * slow;
    if (!s->horizontal) s->velocity.x = 0;
    if (!s->vertical) s->velocity.y = 0;
    if (std::hypot(s->velocity.x, s->velocity.y) < 1) {
      s->velocity = {};
      return true;
    }
    Vector2 before = s->normalizedPosition;
    scrollBy(*s, s->velocity * dt);
    // At an end the content stops that way.
    if (s->normalizedPosition.x == before.x) s->velocity.x = 0;
    if (s->normalizedPosition.y == before.y) s->velocity.y = 0;
    return s->velocity == Vector2{};
  });
}

void EventSystem::stopCoasting(GameObject* from) {
  for (GameObject* o = from; o; o = o->parent())
    for (ScrollRect* s : o->getComponents<ScrollRect>()) {
      s->velocity = {};
      std::erase_if(coasting_, [s](const Ref<ScrollRect>& r) { return r.get() == s; });
    }
}

void EventSystem::updateTouch(TouchPhase phase, Vector2 window) {
  Vector2 screen = canvas_.windowToScreen(window);
  if (phase == TouchPhase::Began) {
    touchActive_ = true;
    touch_.phase = TouchPhase::Began;
    pendingEnd_.reset();
    frameStartScreen_ = screen;
  } else if (!touchActive_) {
    return;
  } else if (phase == TouchPhase::Moved) {
    // A press and a move in the same frame still read as the press.
    if (touch_.phase != TouchPhase::Began) touch_.phase = TouchPhase::Moved;
  } else if (touch_.phase == TouchPhase::Began) {
    // Ended in the frame it began: game code polling once a frame still
    // sees the press, and the end in the next frame.
    pendingEnd_ = phase;
  } else {
    touch_.phase = phase;
  }
  touch_.position = screen;
  touch_.deltaPosition = screen - frameStartScreen_;
  touch_.canvasPosition = canvas_.windowToCanvas(window);
}

void EventSystem::handle(const InputEvent& e) {
  switch (e.kind) {
    case InputEvent::Kind::Pointer: {
      Vector2 canvas = canvas_.windowToCanvas(e.position);
      if (e.phase == TouchPhase::Stationary) return;
      if (e.phase == TouchPhase::Began) keyboard_->pointerPressed(canvas);
      if (e.phase == TouchPhase::Began && pressing_) release(lastCanvas_, true);
      if (e.phase != TouchPhase::Began && !pressing_) return;
      updateTouch(e.phase, e.position);
      if (e.phase == TouchPhase::Began) press(canvas);
      else if (e.phase == TouchPhase::Moved) move(canvas);
      else release(canvas, e.phase == TouchPhase::Cancelled);
      return;
    }
    case InputEvent::Kind::Wheel:
      wheel(e.wheel, canvas_.windowToCanvas(e.position));
      return;
    case InputEvent::Kind::Key: key(e.chord); return;
    case InputEvent::Kind::Text:
      typed(e.text);
      return;
    case InputEvent::Kind::Composition:
      if (InputField* f = editing()) composeField(*f, e.text);
      return;
    case InputEvent::Kind::Quit:
      quit_ = true;
      return;
    case InputEvent::Kind::Resize:
      setWindow({e.width, e.height});
      return;
  }
}

GameObject* EventSystem::raycast(Vector2 canvas) const {
  layoutScene(engine_);
  // An open drop-down list lies over everything else.
  if (GameObject* list = dropdownList_.get())
    if (GameObject* hit = raycastSubtree(*list, canvas)) return hit;
  return raycastInterface(engine_, canvas);
}

bool EventSystem::pointerOverInterface() const {
  return touchActive_ && raycast(touch_.canvasPosition) != nullptr;
}

GameObject* EventSystem::pick(Vector2 canvas) const {
  std::vector<GameObject*> all = pickAll(canvas);
  return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> EventSystem::pickAll(Vector2 canvas) const {
  layoutScene(engine_);
  return pickAllLaidOut(canvas);
}

GameObject* EventSystem::pickLaidOut(Vector2 canvas) const {
  std::vector<GameObject*> all = pickAllLaidOut(canvas);
  return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> EventSystem::pickAllLaidOut(Vector2 canvas) const {
  std::vector<GameObject*> out;
  // An open drop-down list lies over everything else.
  if (GameObject* list = dropdownList_.get())
    if (GameObject* hit = raycastSubtree(*list, canvas)) out.push_back(hit);
  for (GameObject* hit : raycastInterfaceAll(engine_, canvas))
    if (std::find(out.begin(), out.end(), hit) == out.end()) out.push_back(hit);
  // The interface covers the world: world objects count only where no
  // interface object is.
  if (out.empty() && worldPicker_) out = worldPicker_(canvas_.canvasToWorld(canvas));
  return out;
}

Vector2 EventSystem::screenToWorld(Vector2 screen) const {
  return canvas_.canvasToWorld(canvas_.windowToCanvas(canvas_.screenToWindow(screen)));
}

Vector2 EventSystem::worldToScreen(Vector2 world) const {
  return canvas_.windowToScreen(canvas_.canvasToWindow(canvas_.worldToCanvas(world)));
}

Vector2 EventSystem::screenToCanvas(Vector2 screen) const {
  return canvas_.windowToCanvas(canvas_.screenToWindow(screen));
}

Vector2 EventSystem::canvasToScreen(Vector2 canvas) const {
  return canvas_.windowToScreen(canvas_.canvasToWindow(canvas));
}

InputField* EventSystem::editing() {
  InputField* f = focused();
  if (!f) {
    focused_ = nullptr;
    return nullptr;
  }
  if (f->isDestroying() || !f->isActiveAndEnabled() || !controlInteractable(f->gameObject(), f->interactable)) {
    endEdit();
    return nullptr;
  }
  return f;
}

PointerEventData EventSystem::eventAt(Vector2 canvas) const {
  PointerEventData d;
  d.position = canvas;
  d.pressPosition = pressCanvas_;
  d.delta = canvas - lastCanvas_;
  d.world = canvas_.canvasToWorld(canvas);
  d.pressed = pressTarget_.get();
  return d;
}

void EventSystem::press(Vector2 canvas) {
  pressing_ = true;
  dragging_ = false;
  pressCanvas_ = lastCanvas_ = canvas;
  std::vector<GameObject*> hits = pickAll(canvas);
  GameObject* hit = hits.empty() ? nullptr : hits.front();
  if (openDropdown_ && !(hit && dropdownList_ && hit->isChildOf(dropdownList_.get()))) {
    // A press outside the open list closes it and goes nowhere else.
    closeDropdown();
    pressing_ = false;
    pressTarget_ = pressHandler_ = dragHandler_ = nullptr;
    dragCandidates_.clear();
    return;
  }
  // Pressing a coasting view holds it still.
  stopCoasting(hit);
  pressTarget_ = hit;
  dragHandler_ = nullptr;
  dragCandidates_.clear();
  for (GameObject* o : offerOrder(hits, takesDrags)) dragCandidates_.emplace_back(o);
  // The press goes to the first object that takes it: a control, or one
  // whose handlers do not all let it through.
  PointerEventData data = eventAt(canvas);
  GameObject* handler = nullptr;
  for (GameObject* o : offerOrder(hits, takesClicks)) {
    Ref<GameObject> keep(o);
    bool taken = isControl(*o);
    for (PointerHandler* h : handlersOn<PointerHandler>(*o)) taken = h->onPointerDown(data) || taken;
    if (!keep) continue;
    if (taken) {
      handler = o;
      break;
    }
  }
  pressHandler_ = handler;
  clickEligible_ = handler && !insideOpeningPanel(*handler);
  selected_ = handler;
  if (InputField* f = focused(); f && !(handler && handler == f->owner())) endEdit();
  if (handler) {
    if (Slider* s = handler->getComponent<Slider>(); s && controlInteractable(*handler, s->interactable)) {
      slideTo(*s, canvas);
    }
  }
}

void EventSystem::move(Vector2 canvas) {
  if (!dragging_ && !dragCandidates_.empty() && distance(canvas, pressCanvas_) >= dragThreshold) beginDrag(canvas);
  if (dragging_) dragTo(canvas);
  lastCanvas_ = canvas;
}

void EventSystem::beginDrag(Vector2 canvas) {
  dragging_ = true;
  clickEligible_ = false;
  // The first drag step covers the way from the press, so the deltas of a
  // drag add up to the whole movement.
  lastCanvas_ = pressCanvas_;
  PointerEventData data = eventAt(canvas);
  // The drag goes to the first candidate that takes it.
  auto candidates = std::move(dragCandidates_);
  dragCandidates_.clear();
  for (Ref<GameObject>& ref : candidates) {
    GameObject* o = ref.get();
    if (!o || !o->activeInHierarchy()) continue;
    bool taken = isControl(*o);
    for (DragHandler* h : handlersOn<DragHandler>(*o)) taken = h->onBeginDrag(data) || taken;
    if (taken && ref) {
      dragHandler_ = o;
      return;
    }
  }
}

void EventSystem::dragTo(Vector2 canvas) {
  GameObject* target = dragHandler_.get();
  if (!target) return;
  PointerEventData data = eventAt(canvas);
  for (ScrollRect* s : target->getComponents<ScrollRect>())
    if (s->enabled()) scrollBy(*s, data.delta);
  dragMovedThisFrame_ = dragMovedThisFrame_ + data.delta;
  if (Slider* s = target->getComponent<Slider>(); s && controlInteractable(*target, s->interactable)) {
    slideTo(*s, canvas);
  }
  for (DragHandler* h : handlersOn<DragHandler>(*target)) h->onDrag(data);
}

void EventSystem::endDrag(Vector2 canvas) {
  dragging_ = false;
  if (GameObject* target = dragHandler_.get()) {
    for (ScrollRect* s : target->getComponents<ScrollRect>()) {
      bool listed = std::any_of(coasting_.begin(), coasting_.end(), [s](const Ref<ScrollRect>& r) { return r.get() == s; });
      if (s->enabled() && s->inertia && !listed) coasting_.emplace_back(s);
    }
    PointerEventData data = eventAt(canvas);
    for (DragHandler* h : handlersOn<DragHandler>(*target)) h->onEndDrag(data);
  }
}

void EventSystem::release(Vector2 canvas, bool cancelled) {
  if (!pressing_) return;
  if (dragging_) endDrag(canvas);
  PointerEventData data = eventAt(canvas);
  GameObject* handler = pressHandler_.get();
  if (handler) {
    for (PointerHandler* h : handlersOn<PointerHandler>(*handler)) h->onPointerUp(data);
  }
  if (!cancelled && clickEligible_ && handler && releasedOver(*handler, canvas) && !insideOpeningPanel(*handler))
    click(*handler, data);
  pressing_ = false;
  clickEligible_ = false;
  pressTarget_ = pressHandler_ = dragHandler_ = nullptr;
  dragCandidates_.clear();
}

bool EventSystem::releasedOver(GameObject& handler, Vector2 canvas) const {
  // Over the handler itself, or over only game objects that let presses
  // through above it: a control on top would have taken the press.
  for (GameObject* o : offerOrder(pickAll(canvas), takesClicks)) {
    if (o == &handler) return true;
    if (isControl(*o)) return false;
  }
  return false;
}

void EventSystem::click(GameObject& target, const PointerEventData& data) {
  Ref<GameObject> keep(&target);
  if (Button* b = target.getComponent<Button>(); b && controlInteractable(target, b->interactable)) {
    b->press();
  }
  if (!keep) return;
  if (Toggle* t = target.getComponent<Toggle>(); t && controlInteractable(target, t->interactable)) {
    toggleClicked(*t);
  }
  if (InputField* f = target.getComponent<InputField>(); f && controlInteractable(target, f->interactable)) {
    focus(f);
  }
  if (Dropdown* d = target.getComponent<Dropdown>(); d && controlInteractable(target, d->interactable)) {
    openDropdown(*d);
  }
  for (size_t i = 0; i < dropdownItems_.size(); ++i) {
    if (dropdownItems_[i].get() == &target) {
      Dropdown* open = openDropdown_.get();
      closeDropdown();
      if (open) open->setValue(int(i));
      break;
    }
  }
  if (!keep) return;
  for (PointerHandler* h : handlersOn<PointerHandler>(target)) h->onPointerClick(data);
}

void EventSystem::wheel(Vector2 steps, Vector2 canvas) {
  PointerEventData data = eventAt(canvas);
  auto scrolls = [](GameObject& o) {
    for (ScrollRect* s : o.getComponents<ScrollRect>())
      if (s->enabled()) return true;
    return !handlersOn<ScrollHandler>(o).empty();
  };
  for (GameObject* o : offerOrder(pickAll(canvas), scrolls)) {
    bool taken = false;
    for (ScrollHandler* h : handlersOn<ScrollHandler>(*o)) taken = h->onScroll(steps, data) || taken;
    if (taken) return;
    for (ScrollRect* s : o->getComponents<ScrollRect>()) {
      if (!s->enabled()) continue;
      // A wheel step up shows what lies above: the content moves down. A
      // view that scrolls one way only takes the wheel's stronger direction:
      // up shows its start, down its end.
      Vector2 move{-steps.x * wheelStep, -steps.y * wheelStep};
      bool mostlyY = std::abs(steps.y) > std::abs(steps.x);
      if (s->horizontal && !s->vertical && mostlyY) move = {steps.y * wheelStep, 0};
      if (s->vertical && !s->horizontal && !mostlyY) move = {0, steps.x * wheelStep};
      scrollBy(*s, move * s->scrollSensitivity);
      return;
    }
  }
}

void EventSystem::focus(InputField* field) {
  InputField* old = focused();
  if (old == field) return;
  if (old) endEdit();
  focused_ = field;
  if (!field) return;
  field->focused = true;
  if (field->clearOnFocus && !field->text.empty()) {
    field->textBeforeFocus = std::move(field->text);
    field->text.clear();
    if (GameObject* hint = field->placeholder.get())
      if (Text* t = hint->getComponent<Text>()) t->setText(field->textBeforeFocus);
  }
  field->caret = codePointCount(field->text);
  field->markChanged();
  if (focusListener_) {
    Rect r = canvasRectOf(field->gameObject());
    Vector2 a = canvas_.canvasToWindow({r.x, r.y + r.height});
    Vector2 b = canvas_.canvasToWindow({r.x + r.width, r.y});
    focusListener_(true, {a.x, a.y, b.x - a.x, b.y - a.y});
  }
}

void EventSystem::endEdit() {
  InputField* f = focused();
  focused_ = nullptr;
  if (!f) return;
  if (!f->composition.empty()) {
    f->composition.clear();
  }
  f->focused = false;
  f->markChanged();
  if (focusListener_) focusListener_(false, {});
  std::string before = std::move(f->textBeforeFocus);
  f->textBeforeFocus.clear();
  if (f->clearOnFocus && f->text.empty() && !before.empty()) {
    // Left without typing: the old text stands, nothing was edited.
    f->text = std::move(before);
    return;
  }
  f->onEndEdit.invoke(f->text);
}

void EventSystem::typed(const std::string& text) {
  InputField* f = editing();
  if (!f) return;
  editField(*f, FieldEdit::Insert, text);
}

void EventSystem::key(const KeyChord& k) {
  if (k.key == Key::Escape) {
    if (openDropdown_) {
      closeDropdown();
      return;
    }
    // Typing is the top-most thing: the key ends it (the text stays, as when
    // the field loses focus) before any panel or screen hears it, as a
    // phone's back key puts its keyboard away first.
    if (editing()) {
      endEdit();
      return;
    }
    // Only the top-most handler hears it (an open panel, not the screen
    // behind it too).
    BackKeyHandler* top = nullptr;
    for (GameObject* o : shownInDrawingOrder(engine_))
      for (BackKeyHandler* h : handlersOn<BackKeyHandler>(*o)) top = h;
    if (top) top->onBackKey();
    return;
  }
  if (InputField* f = editing(); f && fieldKey(*f, k)) return;
  // Shortcuts: the top-most handler that takes the key, then keyboard play,
  // then the program's own.
  std::vector<GameObject*> shown = shownInDrawingOrder(engine_);
  for (auto o = shown.rbegin(); o != shown.rend(); ++o)
    for (KeyShortcutHandler* h : handlersOn<KeyShortcutHandler>(**o))
      if (h->onKeyShortcut(k)) return;
  if (keyboard_->key(k)) return;
  for (const auto& listener : shortcutListeners_)
    if (listener(k)) return;
}

bool EventSystem::fieldKey(InputField& f, const KeyChord& k) {
  switch (k.key) {
    case Key::Enter: {
      const std::string submitted = f.text;
      endEdit();
      f.onSubmit.invoke(submitted);
      return true;
    }
    case Key::Backspace: editField(f, FieldEdit::Backspace); return true;
    case Key::Delete: editField(f, FieldEdit::Delete); return true;
    case Key::Left: editField(f, FieldEdit::Left); return true;
    case Key::Right: editField(f, FieldEdit::Right); return true;
    case Key::Home:
    case Key::Up: editField(f, FieldEdit::Home); return true;
    case Key::End:
    case Key::Down: editField(f, FieldEdit::End); return true;
    case Key::Copy:
      if (clipboardSet_) clipboardSet_(f.text);
      return true;
    case Key::Cut:
      if (clipboardSet_) clipboardSet_(f.text);
      editField(f, FieldEdit::Clear);
      return true;
    case Key::Paste:
      if (clipboardGet_) editField(f, FieldEdit::Insert, clipboardGet_());
      return true;
    // The field selects nothing; the space arrives as typed text.
    case Key::SelectAll:
    case Key::Space: return true;
    default: return false;
  }
}

void EventSystem::openDropdown(Dropdown& d) {
  if (openDropdown_.get() == &d) {
    closeDropdown();
    return;
  }
  closeDropdown();
  openDropdown_ = &d;
  d.expanded = true;
  d.markChanged();
  dropdownList_ = d.listTemplate.get();
  dropdownItems_ = showDropdownList(d);
  // The list shows over everything on its canvas while open.
  if (GameObject* list = dropdownList_.get()) listHome_ = liftToTop(*list);
}

void EventSystem::closeDropdown() {
  Dropdown* d = openDropdown_.get();
  openDropdown_ = nullptr;
  for (auto& item : dropdownItems_)
    if (item) engine_.destroy(item.get());
  dropdownItems_.clear();
  if (GameObject* list = dropdownList_.get()) {
    list->setActive(false);
    putBack(*list, listHome_);
  }
  listHome_ = {};
  dropdownList_ = nullptr;
  if (d) {
    d->expanded = false;
    d->markChanged();
  }
}

void EventSystem::syncControls() { syncControlVisuals(engine_, focused(), pressedControl()); }

void EventSystem::prepareDraw() {
  syncControls();
  layoutScene(engine_);
  if (keyboard_->settle()) layoutScene(engine_);
}

}  // namespace lf
