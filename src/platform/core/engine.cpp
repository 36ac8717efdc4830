/*
 * Runs the object tree: it owns the roots and templates, wakes components, calls behaviours in a
 * fixed order each frame and frees what was destroyed. Waking and destroying both go through
 * queues. Components wait in pendingWake_ while a build is open, and destroyed objects are only
 * marked until flushDestroyed runs their last callbacks and frees them. behaviours_ holds raw
 * pointers in wake order and is shared by the start, update and search loops, which skip emptied
 * slots. After a frame, secondsToNextFrame tells how long the caller may rest, and that rest comes
 * back as an argument of the next frame.
 */
#include "platform/core/engine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <unordered_map>

#include "platform/core/audio.h"
#include "platform/core/behaviour_type.h"
#include "platform/core/guarded_call.h"
#include "platform/core/resources.h"
#include "platform/core/scene_manager.h"
#include "platform/core/text_measurer.h"
#include "platform/services/log.h"
#include "platform/services/main_thread.h"

namespace lf {

namespace {
// Shared by the whole process and set by the newest engine; current() throws while it is null.
Engine* gCurrent = nullptr;

// Objects that are active in the hierarchy from `o` down, `o` included
// whatever its own flag (used when that flag just changed).
void collectActiveFrom(GameObject* o, std::vector<GameObject*>& out) {
  // A child whose own flag is off ends its branch, since nothing below it was or becomes active
  // through this change.
  out.push_back(o);
  for (GameObject* c : o->children())
    if (c->activeSelf()) collectActiveFrom(c, out);
}
}  // namespace

Engine::Engine()
    : scenes_(std::make_unique<SceneManager>(*this)),
      resources_(std::make_unique<Resources>()),
      audio_(std::make_unique<SilentAudioBackend>()),
      textMeasurer_(std::make_unique<ApproximateTextMeasurer>()) {
  // Engines can nest: the destructor puts the previous one back. They must therefore be destroyed
  // in the reverse order of their creation.
  previousCurrent_ = gCurrent;
  gCurrent = this;
}

Engine::~Engine() {
  // Objects go first, with their onDisable / onDestroy, while services still exist.
  for (auto& root : roots_) markDestroy(root.get());
  flushDestroyed();
  // The flush has already taken out the marked roots; this drops objects that onDestroy callbacks
  // created meanwhile.
  roots_.clear();
  templates_.clear();
  if (gCurrent == this) gCurrent = previousCurrent_;
}

Engine& Engine::current() {
  if (!gCurrent) throw std::logic_error("no engine is running");
  return *gCurrent;
}

Engine* Engine::currentOrNull() { return gCurrent; }

void Engine::setAudio(std::unique_ptr<AudioBackend> backend) {
  // Null selects the silent backend, so audio_ always has an object behind it.
  audio_ = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
}

void Engine::setTextMeasurer(std::unique_ptr<TextMeasurer> measurer) {
  textMeasurer_ = measurer ? std::move(measurer) : std::make_unique<ApproximateTextMeasurer>();
}

// --- Frame ------------------------------------------------------------------

void Engine::frame(float dt, double rested) {
  inFrame_ = true;
  // Written as a negated test because NaN fails every comparison; `dt < 0` would let it through.
  if (!(dt >= 0)) dt = 0;
  // An infinite rest is possible because secondsToNextFrame returns infinity when nothing is due;
  // added to the clock it would spoil every later time.
  if (!(rested >= 0) || !std::isfinite(rested)) rested = 0;
  const float scale = std::max(time_.timeScale, 0.0f);
  // The cap applies to dt but not to the rest. With dt 0.5, a maximum of 0.1, scale 2 and rested
  // 3, capped is 0.2, deltaTime is 6.2 and unscaledDeltaTime is 3.5.
  const float capped = std::min(dt, time_.maximumDeltaTime) * scale;
  time_.unscaledDeltaTime = float(dt + rested);
  time_.unscaledTime += double(dt) + rested;
  time_.deltaTime = capped + float(rested * scale);
  time_.time += time_.deltaTime;
  ++time_.frameCount;
  frameStartRevision_ = revisionCounter_;
  // Cleared before the callbacks run, so what they report during this frame is still there when
  // secondsToNextFrame is asked afterwards.
  realChange_ = decorativeChange_ = false;
  wakeWithin_ = std::numeric_limits<double>::infinity();
  // Time spent resting runs no fixed steps: nothing moved meanwhile.
  fixedFrameDelta_ = capped;

  if (inputHandler_) guardedCall(nullptr, "input", inputHandler_);
  // Answers of device services (adverts, pickers, recordings) come in here.
  guardedCall(nullptr, "a device answer", [] { mainThread().runPending(); });
  // Comes before the fixed steps and updates, which pass over behaviours that have not started.
  // One woken later in the frame waits for the next frame's start pass.
  runStarts();
  runFixedSteps();
  forEachRunnable("update", [](Behaviour& b) { b.update(); });
  forEachRunnable("lateUpdate", [](Behaviour& b) { b.lateUpdate(); });
  invokes_.runDue(time_.time);

  // What was destroyed during the frame is gone before the frame is drawn.
  runDestroys();
  // Placed before refreshRevisions so that changes made by this handler are counted in the frame
  // about to be drawn.
  if (settleHandler_) settleHandler_();
  refreshRevisions();
  if (drawHandler_) {
    drawing_ = true;
    drawHandler_();
    drawing_ = false;
  }

  // The list is moved out first: a callback that asks for another end-of-frame call gets it next
  // frame and does not disturb this loop.
  auto callbacks = std::move(endOfFrame_);
  endOfFrame_.clear();
  for (auto& fn : callbacks) guardedCall(nullptr, "an end-of-frame call", fn);

  // Takes away what drawing or the end-of-frame calls destroyed, before a new scene may be loaded.
  // The load comes last, when no pass over the behaviours is running.
  runDestroys();
  guardedCall(nullptr, "loading a scene", [this] { scenes_->runPendingLoad(); });
  inFrame_ = false;
}

void Engine::runDestroys() {
  for (auto& [object, due] : delayedDestroys_)
    if (object && due <= time_.time) destroy(object.get());
  // Entries whose object was already freed some other way have an empty Ref and are dropped here
  // too.
  std::erase_if(delayedDestroys_, [this](auto& d) { return !d.first || d.second <= time_.time; });
  flushDestroyed();
}

template <typename Fn>
void Engine::forEachRunnable(std::string_view what, Fn fn) {
  // The count is fixed in advance, so behaviours woken during the pass are left for a later one.
  // An index is used because waking one appends to the vector and may move its storage.
  std::size_t n = behaviours_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours_[i];
    // Tested right before each call, so a behaviour that an earlier one has just disabled or
    // destroyed is skipped in the same pass.
    if (b && b->started_ && !b->inert_ && !b->isDestroying() && b->isActiveAndEnabled())
      guardedCall(b, what, [&] { fn(*b); });
  }
}

namespace {
// Logs the first unset required reference of `b`; true when there is one.
bool missesRequiredReference(Behaviour& b) {
  for (const FieldInfo& field : b.type().fields()) {
    if (!field.required || referenceSet(field, b)) continue;
    log::error(b.type().name(), " on \"", objectPath(*b.owner()), "\": the required reference \"", field.name,
               "\" is not set; the behaviour stays inert");
    return true;
  }
  return false;
}
}  // namespace

void Engine::runStarts() {
  // Behaviours woken by another's start are started in the same pass.
  for (std::size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    if (b && !b->started_ && !b->isDestroying() && b->isActiveAndEnabled()) {
      // Set before the call, so start runs at most once whatever happens in it.
      b->started_ = true;
      if (missesRequiredReference(*b)) {
        // Because started_ is already set, an inert behaviour is not tried again and does not keep
        // secondsToNextFrame at 0.
        b->inert_ = true;
        continue;
      }
      guardedCall(b, "start", [b] { b->start(); });
    }
  }
}

void Engine::runFixedSteps() {
  // A step of zero or less would never use up the accumulator, so a default takes its place.
  const float step = time_.fixedDeltaTime > 0 ? time_.fixedDeltaTime : 0.02f;
  fixedAccumulator_ += fixedFrameDelta_;
  // The frame's game time is already capped; this bounds rounding leftovers too.
  int maxSteps = int(std::ceil(time_.maximumDeltaTime / step)) + 1;
  float frameDelta = time_.deltaTime;
  int steps = 0;
  // Time short of a full step is kept for later frames. With a step of 0.02, a leftover of 0.01
  // and 0.05 of new time, three steps run and about nothing remains. The small margin keeps
  // rounding from delaying a step by a frame.
  while (fixedAccumulator_ + 1e-7 >= step) {
    fixedAccumulator_ -= step;
    // Past the limit the remaining time is thrown away: fixedTime then falls behind instead of
    // more steps running in this frame.
    if (++steps > maxSteps) {
      fixedAccumulator_ = 0;
      break;
    }
    time_.inFixedStep = true;
    // Code that reads deltaTime inside a fixed step gets the step length; the frame's own value
    // returns after each step.
    time_.deltaTime = step;
    time_.fixedTime += step;
    forEachRunnable("fixedUpdate", [](Behaviour& b) { b.fixedUpdate(); });
    // Copied so a listener can add or remove listeners while the loop runs. One removed during the
    // step may still be called once more.
    auto listeners = fixedListeners_;
    for (auto& [id, fn] : listeners) guardedCall(nullptr, "a fixed step", [&] { fn(step); });
    time_.inFixedStep = false;
    time_.deltaTime = frameDelta;
  }
  // The margin above can leave a tiny negative remainder.
  if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;
}

ListenerId Engine::addFixedStepListener(std::function<void(float)> fn) {
  // Wake sources draw their ids from the same counter, so an id belongs to one listener across
  // both lists.
  fixedListeners_.emplace_back(++lastListener_, std::move(fn));
  return lastListener_;
}

void Engine::removeFixedStepListener(ListenerId id) {
  std::erase_if(fixedListeners_, [id](auto& l) { return l.first == id; });
}

ListenerId Engine::addWakeSource(std::function<double()> fn) {
  wakeSources_.emplace_back(++lastListener_, std::move(fn));
  return lastListener_;
}

void Engine::removeWakeSource(ListenerId id) {
  std::erase_if(wakeSources_, [id](auto& l) { return l.first == id; });
}

// --- Objects -----------------------------------------------------------------

GameObject* Engine::adoptRoot(std::unique_ptr<GameObject> object, bool asTemplate) {
  GameObject* o = object.get();
  o->parent_ = nullptr;
  // siblingsOfRoot later uses this flag to find the list that owns the object, so flag and list
  // must change together.
  o->template_ = asTemplate;
  (asTemplate ? templates_ : roots_).push_back(std::move(object));
  o->markChanged();
  return o;
}

std::vector<std::unique_ptr<GameObject>>& Engine::siblingsOfRoot(const GameObject& root) {
  return root.template_ ? templates_ : roots_;
}

std::unique_ptr<GameObject> Engine::takeOut(GameObject& object) {
  auto& list = object.parent_ ? object.parent_->children_ : siblingsOfRoot(object);
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == &object) {
      // Ownership leaves the list before the erase, which would otherwise delete the object. The
      // caller must place the result in a tree again or let it be freed.
      auto owned = std::move(*it);
      list.erase(it);
      if (object.parent_) object.parent_->markChanged();
      object.parent_ = nullptr;
      object.template_ = false;
      return owned;
    }
  }
  throw std::logic_error("object is not in the tree: " + object.name());
}

GameObject* Engine::createObject(std::string name, GameObject* parent) {
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  if (!parent) return adoptRoot(std::move(object), false);
  GameObject* o = object.get();
  parent->adopt(std::move(object), parent->childCount());
  return o;
}

GameObject* Engine::createTemplate(std::string name) {
  return adoptRoot(std::make_unique<GameObject>(*this, std::move(name)), true);
}

std::unique_ptr<GameObject> Engine::cloneTree(const GameObject& original,
                                              std::vector<std::pair<const Object*, Object*>>& map) {
  auto copy = std::make_unique<GameObject>(*this, original.name_);
  // Every original, object or component, is paired with its copy; instantiate uses the pairs to
  // redirect references.
  map.emplace_back(&original, copy.get());
  copy->tag_ = original.tag_;
  copy->layer_ = original.layer_;
  copy->active_ = original.active_;
  copy->localPosition_ = original.localPosition_;
  copy->localRotation_ = original.localRotation_;
  copy->localScale_ = original.localScale_;
  copy->rect_ = original.rect_;
  for (auto& c : original.components_) {
    Component* added = copy->addComponent(c->clone());
    map.emplace_back(c.get(), added);
  }
  for (auto& child : original.children_) {
    auto childCopy = cloneTree(*child, map);
    childCopy->parent_ = copy.get();
    copy->children_.push_back(std::move(childCopy));
  }
  return copy;
}

namespace {
// Redirects references that point inside the copied tree and leaves the others. A copied button
// tinting its own child image tints the copy of that image, while one tinting an image elsewhere
// keeps that target.
class RemapVisitor : public RefVisitor {
 public:
  explicit RemapVisitor(const std::unordered_map<const Object*, Object*>& map) : map_(map) {}
  void visit(RefBase& ref) override {
    if (Object* o = ref.object()) {
      auto it = map_.find(o);
      if (it != map_.end()) ref.rebind(it->second);
    }
  }

 private:
  const std::unordered_map<const Object*, Object*>& map_;
};
}  // namespace

GameObject* Engine::instantiate(const GameObject& original, GameObject* parent) {
  // Holds back waking until the copy is complete, its references are redirected and it has its
  // place in the tree. The components wake when this scope closes, or an outer one if there is
  // one.
  BuildScope build(*this);
  std::vector<std::pair<const Object*, Object*>> pairs;
  auto copy = cloneTree(original, pairs);
  std::unordered_map<const Object*, Object*> map(pairs.begin(), pairs.end());
  RemapVisitor remap(map);
  // Needs the finished map, since a reference can point to an object that was copied later than
  // its holder.
  for (auto& [from, to] : pairs)
    if (auto* c = dynamic_cast<Component*>(to)) c->visitRefs(remap);
  GameObject* o = copy.get();
  if (parent)
    parent->adopt(std::move(copy), parent->childCount());
  else
    adoptRoot(std::move(copy), false);
  return o;
}

GameObject* Engine::instantiate(const GameObject& original, GameObject* parent, Vector3 position,
                                Quaternion rotation) {
  GameObject* o = nullptr;
  {
    // Keeps the build open when the inner instantiate closes its own scope, so awake already sees
    // the given position and rotation.
    BuildScope build(*this);
    o = instantiate(original, parent);
    o->setPosition(position);
    o->setRotation(rotation);
  }
  return o;
}

void Engine::setTemplateLoader(std::function<GameObject*(Engine&, const std::string&)> loader) {
  templateLoader_ = std::move(loader);
}

GameObject* Engine::loadTemplate(const std::string& path) {
  for (auto& [p, object] : templateCache_)
    if (p == path) return object;
  if (!templateLoader_) {
    log::error("No template loader installed; cannot load \"", path, "\"");
    return nullptr;
  }
  GameObject* object = templateLoader_(*this, path);
  // A failure is not cached, so the next request for this path asks the loader again.
  if (!object) {
    log::error("Template not found: \"", path, "\"");
    return nullptr;
  }
  // The loader may return an object from the live scene; it is moved over to the templates, whose
  // components are not woken.
  if (!object->isTemplate()) {
    auto owned = takeOut(*object);
    object = adoptRoot(std::move(owned), true);
  }
  templateCache_.emplace_back(path, object);
  return object;
}

void Engine::dontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  if (object->parent_) {
    log::warn("dontDestroyOnLoad: \"", object->name(), "\" is not a root object; it is moved to the top level");
    object->setParent(nullptr, true);
  }
  // destroySceneObjects reads this flag on roots only, which is why a child had to move to the top
  // level first.
  object->survives_ = true;
}

// --- Building and waking -----------------------------------------------------

void Engine::beginBuild() { ++buildDepth_; }

void Engine::endBuild() {
  // Only the outermost end wakes anything; one without a matching begin is ignored.
  if (buildDepth_ > 0 && --buildDepth_ == 0) wakePending();
}

void Engine::componentAdded(Component& c) {
  if (building() || c.owner_->isTemplate()) {
    pendingWake_.emplace_back(&c);
    return;
  }
  enableComponent(c);
}

void Engine::queueWake(GameObject& object) {
  // Inactive objects are included, and a component may be queued twice: enableComponent returns
  // for the former, and its flags make a second visit harmless.
  for (GameObject* o : object.subtree(true))
    for (auto& c : o->components_) pendingWake_.emplace_back(c.get());
  if (!building()) wakePending();
}

// Loops because an awake can queue more components. It must start with no build open:
// enableComponent would put each entry back, and the queue would never empty.
void Engine::wakePending() {
  while (!pendingWake_.empty()) {
    auto pending = std::move(pendingWake_);
    pendingWake_.clear();
    for (auto& ref : pending) {
      Component* c = ref.get();
      if (!c || c->owner_->isTemplate()) continue;
      enableComponent(*c);
    }
  }
}

void Engine::enableComponent(Component& c) {
  GameObject* owner = c.owner_;
  if (!owner || c.isDestroying() || owner->isTemplate() || building()) {
    if (owner && building() && !c.isDestroying()) pendingWake_.emplace_back(&c);
    return;
  }
  // Not lost: hierarchyActiveChanged comes back to the component when its object becomes active.
  if (!owner->activeInHierarchy()) return;
  if (!c.awoken_) {
    // Set before the call, so an awake that leads back here, for instance by switching its object
    // off and on, does not run twice.
    c.awoken_ = true;
    if (auto* b = dynamic_cast<Behaviour*>(&c)) behaviours_.push_back(b);
    guardedCall(&c, "awake", [&c] { c.awake(); });
  }
  // Everything is tested again because awake may have disabled the component, destroyed it or
  // deactivated its object.
  if (c.enabled_ && !c.enableCalled_ && !c.isDestroying() && owner->activeInHierarchy()) {
    c.enableCalled_ = true;
    guardedCall(&c, "onEnable", [&c] { c.onEnable(); });
  }
}

void Engine::disableComponent(Component& c) {
  // enableCalled_ pairs the two callbacks: onDisable runs only after an onEnable, and once for
  // each.
  if (!c.enableCalled_) return;
  c.enableCalled_ = false;
  guardedCall(&c, "onDisable", [&c] { c.onDisable(); });
}

void Engine::hierarchyActiveChanged(GameObject& object, bool nowActive) {
  if (object.isTemplate()) return;
  std::vector<GameObject*> affected;
  // The list is gathered before any callback can change the tree. Its pointers stay valid as
  // destroying only marks objects until the next flush.
  collectActiveFrom(&object, affected);
  for (GameObject* o : affected) {
    // Goes by index because a callback may add a component to this object and move the vector's
    // storage.
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (nowActive)
        enableComponent(c);
      else
        disableComponent(c);
    }
  }
}

// --- Destroying ----------------------------------------------------------------

void Engine::destroy(GameObject* object, float delay) {
  if (!object || object->destroyRequested_) return;
  if (delay > 0) {
    // The delay counts game time: at time 10 a delay of 2.5 falls due at 12.5, and later in real
    // time when the scale is below 1. Until then the object is not marked and can still be
    // destroyed sooner.
    delayedDestroys_.emplace_back(object, time_.time + delay);
    return;
  }
  markDestroy(object);
}

void Engine::markDestroy(GameObject* object) {
  // The whole subtree is marked at once but only its top is queued, since freeing the top frees
  // the rest.
  for (GameObject* o : object->subtree(true)) {
    o->destroyRequested_ = true;
    for (auto& c : o->components_) c->destroyRequested_ = true;
  }
  destroyQueue_.push_back(object);
}

void Engine::destroy(Component* component) {
  if (!component || component->destroyRequested_) return;
  component->destroyRequested_ = true;
  componentDestroyQueue_.push_back(component);
}

void Engine::flushDestroyed() {
  // Callbacks may destroy more, so this repeats until both queues are empty. Components go first:
  // their queue holds raw pointers, which would dangle if their objects were freed before them.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    auto components = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (Component* c : components) {
      GameObject* owner = c->owner_;
      if (owner->destroyRequested_) continue;  // goes with its object
      disableComponent(*c);
      if (c->awoken_) guardedCall(c, "onDestroy", [c] { c->onDestroy(); });
      if (auto* b = dynamic_cast<Behaviour*>(c)) {
        invokes_.cancelAll(*b);
        // The slot is emptied here and swept at the end, so code run by the callbacks can meet
        // null entries in behaviours_.
        std::replace(behaviours_.begin(), behaviours_.end(), b, static_cast<Behaviour*>(nullptr));
      }
      owner->markChanged();
      std::erase_if(owner->components_, [c](auto& p) { return p.get() == c; });
    }

    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    // A root can be queued twice, as when the destructor marks one that was already waiting. Its
    // Ref is empty by the second entry, so it is not freed again.
    std::vector<Ref<GameObject>> refs(objects.begin(), objects.end());
    for (auto& ref : refs)
      if (ref) destroyNow(ref.get());
  }
  // Shifts the entries, so a flush must not run inside a pass over behaviours_, whose index and
  // count would no longer fit.
  std::erase(behaviours_, nullptr);
}

void Engine::destroyNow(GameObject* object) {
  // Goes through the tree in separate rounds: all onDisable calls, then all onDestroy calls, then
  // the removal from the shared lists. Nothing is freed before that, so an onDestroy can still
  // reach any other part of its tree.
  std::vector<GameObject*> all = object->subtree(true);
  for (GameObject* o : all)
    for (auto& c : o->components_) disableComponent(*c);
  for (GameObject* o : all)
    for (auto& c : o->components_)
      if (c->awoken_) guardedCall(c.get(), "onDestroy", [&c] { c->onDestroy(); });
  for (GameObject* o : all)
    for (auto& c : o->components_)
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
        invokes_.cancelAll(*b);
        std::replace(behaviours_.begin(), behaviours_.end(), b, static_cast<Behaviour*>(nullptr));
      }
  auto owned = takeOut(*object);
  owned.reset();
  // A removed root has no parent for takeOut to mark as changed, so this flag makes sure a frame
  // follows.
  needsRedraw_ = true;
}

void Engine::setLayoutMirrored(bool mirrored) {
  if (layoutMirrored_ == mirrored) return;
  layoutMirrored_ = mirrored;
  // Every interface object moves (and its texts realign): draw them all anew.
  for (GameObject* o : allObjects())
    if (o->hasRect()) o->markChanged();
  requestRedraw();
}

// Repeats because a flush can leave new roots behind, and stops after eight passes so that
// callbacks which keep creating objects cannot hold it forever.
void Engine::destroySceneObjects() {
  // Objects made by onDestroy of the leaving scene leave with it.
  for (int pass = 0; pass < 8; ++pass) {
    bool any = false;
    for (auto& root : roots_)
      if (!root->survives_ && !root->destroyRequested_) {
        markDestroy(root.get());
        any = true;
      }
    if (!any) break;
    flushDestroyed();
  }
}

// --- Finding -------------------------------------------------------------------

std::vector<GameObject*> Engine::allObjects(bool includeInactive) const {
  // Walks the roots only, so templates are not found by name or tag.
  std::vector<GameObject*> out;
  for (auto& root : roots_) {
    auto part = root->subtree(includeInactive);
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

GameObject* Engine::find(std::string_view name) const {
  if (name.empty()) return nullptr;
  std::size_t slash = name.find('/');
  if (slash == std::string_view::npos) {
    for (GameObject* o : allObjects(false))
      if (o->name() == name) return o;
    return nullptr;
  }
  // A path: "/a/b" starts at a root named a; "a/b" at any active object named a.
  bool fromRoot = slash == 0;
  if (fromRoot) {
    name.remove_prefix(1);
    slash = name.find('/');
  }
  // For "/menu/list/item" this is "menu" and the rest is "list/item". For "/menu" the rest is
  // empty and the root itself is the answer.
  std::string_view first = name.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view{} : name.substr(slash + 1);
  for (GameObject* o : allObjects(false)) {
    if (o->name() != first || (fromRoot && o->parent())) continue;
    // Several objects may share the first name; when the rest of the path fails under one, the
    // search goes on with the next.
    GameObject* at = rest.empty() ? o : o->findChild(rest);
    if (at && at->activeInHierarchy()) return at;
  }
  return nullptr;
}

GameObject* Engine::findWithTag(std::string_view tag) const {
  for (GameObject* o : allObjects(false))
    if (o->compareTag(tag)) return o;
  return nullptr;
}

std::vector<GameObject*> Engine::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (GameObject* o : allObjects(false))
    if (o->compareTag(tag)) out.push_back(o);
  return out;
}

// Types are compared by address. The list holds behaviours from their awake on, so one that was
// never active is not found, while one disabled since then is.
Behaviour* Engine::findBehaviour(const BehaviourType& type) const {
  for (Behaviour* b : behaviours_)
    if (b && &b->type() == &type && !b->isDestroying() && !b->owner()->isTemplate()) return b;
  return nullptr;
}

void Engine::refreshRevisions() {
  for (GameObject* o : allObjects(true)) {
    std::uint64_t s = o->signature();
    if (s != o->lastSignature_) {
      // Stored even when the mark below is skipped, or the same change would be counted again next
      // frame.
      o->lastSignature_ = s;
      // An object already marked this frame is known changed; marking it
      // again here would also turn a decorative change into a real one.
      if (o->ownRevision_ <= frameStartRevision_ || !inFrame_) o->markChanged();
    }
  }
}

void Engine::requestFrameWithin(double seconds) {
  if (!(seconds >= 0)) seconds = 0;
  // Keeps the nearest request: a later call can bring the next frame forward but not put it off.
  wakeWithin_ = std::min(wakeWithin_, seconds);
}

double Engine::secondsToNextFrame() const {
  if (realChange_ || needsRedraw_ || !mainThread().empty() || scenes_->loadPending()) return 0;
  // A behaviour waiting for its start needs a frame at once, since only frame() runs the start
  // pass.
  for (const Behaviour* b : behaviours_)
    if (b && !b->started_ && !b->isDestroying() && b->isActiveAndEnabled()) return 0;
  double within = wakeWithin_;
  if (decorativeChange_) within = std::min(within, kDecorativeFrame);
  // Delayed calls and destroys count game time: real time is that over the scale.
  const double scale = std::max(time_.timeScale, 0.0f);
  auto gameDue = [&](double due) {
    // At game time 10 and scale 0.5, something due at 12 is 4 real seconds away. At scale 0 game
    // time stands still, so such entries ask for no frame.
    if (scale > 0) within = std::min(within, std::max(0.0, (due - time_.time) / scale));
  };
  for (const auto& [id, source] : wakeSources_) within = std::min(within, source());
  if (std::optional<double> due = invokes_.nextDue()) gameDue(*due);
  for (const auto& [object, due] : delayedDestroys_)
    if (object) gameDue(due);
  // Infinity here means that nothing is due and no frame was asked for.
  return within;
}

}  // namespace lf
