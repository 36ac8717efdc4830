/*
 * Plays named states on an object, each running one clip as a change from the object's rest pose.
 * setTrigger picks a transition and calls play, which settles the rest pose, applies the first
 * pose and reports the entry. update then advances the time, hands apply a share from 0 to 1, and
 * at the end reports and starts the next state. Position, scale and alpha are tracked apart, each
 * with a flag saying whether it is now away from rest. The readers at the end turn scene JSON into
 * states and transitions, returning an error text or an empty string.
 */
#include "platform/core/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/graphics.h"
#include "platform/services/log.h"

namespace lf {

namespace {

constexpr float kPi = 3.14159265358979f;

struct ClipName {
  ClipKind kind;
  const char* name;
};
constexpr ClipName kClipNames[] = {
    {ClipKind::Idle, "idle"},         {ClipKind::FadeIn, "fadeIn"},     {ClipKind::FadeOut, "fadeOut"},
    {ClipKind::Pop, "pop"},           {ClipKind::Pulse, "pulse"},       {ClipKind::SlideIn, "slideIn"},
    {ClipKind::SlideOut, "slideOut"}, {ClipKind::Close, "close"},       {ClipKind::Shake, "shake"},
};

// These three decide which parts of the pose a clip owns; play puts the others back to rest. Close
// is in both the scale and the alpha group, as it shrinks and fades together.
bool movesPosition(ClipKind k) { return k == ClipKind::SlideIn || k == ClipKind::SlideOut || k == ClipKind::Shake; }
bool movesScale(ClipKind k) { return k == ClipKind::Pop || k == ClipKind::Pulse || k == ClipKind::Close; }
bool movesAlpha(ClipKind k) { return k == ClipKind::FadeIn || k == ClipKind::FadeOut || k == ClipKind::Close; }

// Eases in and out: 0, 0.5 and 1 map to themselves, 0.25 gives about 0.16, and the speed is zero
// at both ends.
float smooth(float t) { return t * t * (3 - 2 * t); }

// Pop: grows to 1 + amount over the first 70%, settles back to exactly 1.
float popScale(float t, float amount) {
  const float peak = 0.7f;
  // With an amount of 0.1 the scale is 0 at the start, 0.55 at t = 0.35, 1.1 at the peak of 0.7
  // and 1 at the end.
  if (t < peak) return (1 + amount) * smooth(t / peak);
  return 1 + amount * (1 - smooth((t - peak) / (1 - peak)));
}

}  // namespace

const char* clipKindName(ClipKind kind) {
  for (auto& c : kClipNames)
    if (c.kind == kind) return c.name;
  return "idle";
}

// `out` is written only on a match, so a caller keeps its old value when the name is unknown.
bool clipKindFromName(std::string_view name, ClipKind& out) {
  for (auto& c : kClipNames)
    if (name == c.name) {
      out = c.kind;
      return true;
    }
  return false;
}

void Animator::describe(TypeBuilder<Animator>& t) {
  t.field("states", &Animator::states);
  t.field("transitions", &Animator::transitions);
  t.field("entryState", &Animator::entryState);
  t.field("unscaledTime", &Animator::unscaledTime);
  t.field("preset", &Animator::preset);
  t.field("flagsOn", &Animator::flagsOn);
}

// Copies the configuration only. The current state, its time and the captured rest pose stay at
// their defaults, so the copy begins its own run; a new described field has to be added here as
// well.
std::unique_ptr<Component> Animator::clone() const {
  auto copy = std::make_unique<Animator>();
  copy->states = states;
  copy->transitions = transitions;
  copy->entryState = entryState;
  copy->unscaledTime = unscaledTime;
  copy->preset = preset;
  copy->flagsOn = flagsOn;
  copy->setEnabled(enabled());
  return copy;
}

// Bound calls hold their targets inside the states, so they have to be handed to the visitor one
// by one.
void Animator::visitRefs(RefVisitor& visitor) {
  for (auto& s : states) {
    for (auto& call : s.onEnter) visitor.visit(call.target);
    for (auto& call : s.onEnd) visitor.visit(call.target);
  }
}

void Animator::applyPreset() {
  // States given in the scene data win; a preset only fills an animator that has none.
  if (!states.empty() || preset.empty()) return;
  auto state = [](const char* name, ClipKind clip, float length) {
    AnimatorState s;
    s.name = name;
    s.clip = clip;
    s.length = length;
    return s;
  };
  if (preset == "panel") {
    states = {state("open", ClipKind::Pop, 0.25f), state("close", ClipKind::Close, 0.3f)};
  } else if (preset == "fade") {
    states = {state("open", ClipKind::FadeIn, 0.25f), state("close", ClipKind::FadeOut, 0.3f)};
  } else {
    log::error("Animator on \"", owner() ? owner()->name() : std::string("?"), "\": unknown preset \"", preset, "\"");
    return;
  }
  if (entryState.empty()) entryState = "open";
  // Added at the end: setTrigger takes the first match, so an "isClose" transition from the scene
  // data still wins.
  transitions.push_back({"isClose", "close"});
}

void Animator::awake() {
  // The preset supplies the entry state that onEnable plays; without it an animator set up only by
  // preset would start nothing.
  applyPreset();
  captureRest(true, true, true);
}

void Animator::onEnable() {
  // Shown again: start from the pose the object has now.
  captureRest(true, true, true);
  current_.clear();
  ended_ = false;
  stateTime_ = 0;
  if (!entryState.empty()) play(entryState);
}

void Animator::onDisable() {
  // Hidden: leave the object at rest, so that a panel closed by shrinking
  // is whole again the next time it is shown.
  restorePose();
  // With no current state, update returns at once and isPlaying is false.
  current_.clear();
}

void Animator::setTrigger(std::string_view trigger) {
  // Remembered even when no transition matches, in which case nothing else happens.
  lastTrigger_ = std::string(trigger);
  for (const auto& tr : transitions)
    if (tr.trigger == trigger) {
      play(tr.state);
      return;
    }
}

// Triggers act when set, so there is never one waiting to be reset.
void Animator::resetTrigger(std::string_view) {}

const AnimatorState* Animator::findState(std::string_view name) const {
  for (const auto& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

float Animator::stateLength(std::string_view state) const {
  const AnimatorState* s = findState(state);
  return s ? s->length : 0;
}

bool Animator::flag(std::string_view name) const {
  return std::find(flagsOn.begin(), flagsOn.end(), name) != flagsOn.end();
}

void Animator::setFlag(std::string_view name, bool on) {
  auto it = std::find(flagsOn.begin(), flagsOn.end(), name);
  // Returns when the flag is already as asked. This prevents duplicates and also means erase below
  // always has a valid entry to remove.
  if (on == (it != flagsOn.end())) return;
  if (on) flagsOn.emplace_back(name);
  else flagsOn.erase(it);
}

// A loop without a flag name runs freely; otherwise it runs only while that flag is on.
bool Animator::loopRuns(const AnimatorState& s) const { return s.loopWhile.empty() || flag(s.loopWhile); }

bool Animator::isPlaying() const {
  if (current_.empty()) return false;
  const AnimatorState* s = findState(current_);
  // A loop counts as playing while its flag lets it run, a single pass until it has ended.
  return s && (s->loop ? loopRuns(*s) : !ended_);
}

bool Animator::isOpening() const {
  // True only during the first pass of a non-looping entry state; a looping entry state never
  // counts as opening.
  if (entryState.empty() || current_ != entryState || ended_) return false;
  const AnimatorState* s = findState(current_);
  return s && !s->loop;
}

bool Animator::play(std::string_view state) {
  const AnimatorState* s = findState(state);
  if (!s) {
    log::error("Animator on \"", owner() ? owner()->name() : std::string("?"), "\" has no state \"", state, "\"");
    return false;
  }
  // Only the parts now at rest are captured again. If a panel with rest scale 1 is reopened while
  // shrunk to 0.4, capturing the scale would make 0.4 its new full size.
  captureRest(!positionMoved_, !scaleMoved_, !alphaMoved_);
  // What the new state does not animate goes back to rest: a pop after a
  // close must show the object again, not grow it while still transparent.
  if (alphaMoved_ && !movesAlpha(s->clip)) {
    setAlpha(restAlpha_);
    alphaMoved_ = false;
  }
  if (scaleMoved_ && !movesScale(s->clip)) {
    gameObject().setLocalScale(restScale_);
    scaleMoved_ = false;
  }
  if (positionMoved_ && !movesPosition(s->clip)) {
    if (RectTransform* r = gameObject().rect()) {
      r->anchoredPosition = restAnchored_;
      r->movedByLocalPosition = false;
      gameObject().markChanged();
    } else {
      gameObject().setLocalPosition(restPosition_);
    }
    positionMoved_ = false;
  }
  current_ = s->name;
  stateTime_ = 0;
  ended_ = false;
  loopHeld_ = false;
  // Shows the first pose at once, so no frame appears with the object still in its old pose.
  apply(*s, 0);
  // The name and the calls are copied before anyone is told: a listener may start another state or
  // change the list, and `s` could then no longer be relied on.
  std::string entered = current_;
  auto bound = s->onEnter;
  stateEntered.emit(entered);
  for (const auto& call : bound) call.run({});
  return true;
}

void Animator::update() {
  if (current_.empty() || ended_) return;
  const AnimatorState* s = findState(current_);
  if (!s) return;
  const Time& t = time();
  // Unscaled time lets an animation go on while the game's time scale is 0.
  stateTime_ += unscaledTime ? t.unscaledDeltaTime : t.deltaTime;
  if (s->loop) {
    if (s->clip == ClipKind::Idle) return;  // a still loop needs no frames
    if (!loopRuns(*s)) {
      // Held by its flag: back to rest once, then nothing to do each frame.
      if (!loopHeld_) restorePose();
      loopHeld_ = true;
      return;
    }
    // When the flag comes back on, the loop starts from its beginning and not from where it was
    // held.
    if (loopHeld_) {
      loopHeld_ = false;
      stateTime_ = 0;
    }
    // The remainder gives the place within one round: 5 seconds into a 2-second loop is phase 0.5.
    // A length of 0 stays at phase 0 and avoids a division by zero.
    float phase = s->length > 0 ? std::fmod(stateTime_, s->length) / s->length : 0;
    // A looping flourish is decoration: it asks for frames at the decorative rate.
    Engine::DecorativeScope decorative(engine());
    apply(*s, phase);
    return;
  }
  // Frame times summed in floats fall a hair short of the length; within a
  // tenth of a millisecond counts as done.
  if (stateTime_ < s->length - 1e-4f) {
    // A length of 0 cannot reach this division, because the time is never below it; such a state
    // ends on its first update.
    apply(*s, stateTime_ / s->length);
    // A held pose changes nothing until it ends; a moving one wants every frame.
    const float scale = unscaledTime ? 1.0f : t.timeScale;
    // An idle state asks for one frame at its end, in real time: 0.3 seconds left at a time scale
    // of 0.5 means within 0.6 seconds. At scale 0 the end never comes nearer, so no frame is asked
    // for and nothing is divided by zero.
    if (s->clip != ClipKind::Idle) engine().keepAwake();
    else if (scale > 0) engine().requestFrameWithin((s->length - stateTime_) / scale);
    return;
  }
  // The last frame usually overshoots the length, so the end pose is applied exactly.
  apply(*s, 1);
  // Set before the listeners run, because play clears it. If one of them restarts this same state,
  // the name still matches but the cleared flag stops `next` from overriding it.
  ended_ = true;
  std::string ended = current_;
  std::string next = s->next;
  auto bound = s->onEnd;
  stateEnded.emit(ended);
  for (const auto& call : bound) call.run({});
  // A listener may have started another state already.
  if (!next.empty() && current_ == ended && ended_) play(next);
}

void Animator::captureRest(bool position, bool scale, bool alpha) {
  if (!owner()) return;
  GameObject& o = gameObject();
  if (position) {
    restPosition_ = o.localPosition();
    // An interface object rests by its anchored position, others by their local position;
    // restoring picks the same one.
    if (o.rect()) restAnchored_ = o.rect()->anchoredPosition;
  }
  if (scale) restScale_ = o.localScale();
  if (alpha) restAlpha_ = currentAlpha();
  restCaptured_ = true;
}

void Animator::restorePose() {
  // Without a captured pose the rest values are mere defaults, and writing them would misplace the
  // object.
  if (!owner() || !restCaptured_) return;
  GameObject& o = gameObject();
  if (positionMoved_) {
    if (RectTransform* r = o.rect()) {
      r->anchoredPosition = restAnchored_;
      r->movedByLocalPosition = false;
      o.markChanged();
    } else {
      o.setLocalPosition(restPosition_);
    }
  }
  // Only parts an animation has moved are written back, so a scale or alpha set by other code at
  // rest survives.
  if (scaleMoved_) o.setLocalScale(restScale_);
  if (alphaMoved_) setAlpha(restAlpha_);
  positionMoved_ = scaleMoved_ = alphaMoved_ = false;
}

float Animator::currentAlpha() const {
  if (!owner()) return 1;
  if (auto* g = gameObject().getComponent<CanvasGroup>()) return g->alpha;
  if (auto* s = gameObject().getComponent<SpriteRenderer>()) return s->color.a;
  return 1;
}

void Animator::setAlpha(float alpha) {
  GameObject& o = gameObject();
  if (auto* s = o.hasRect() ? nullptr : o.getComponent<SpriteRenderer>()) {
    if (s->color.a != alpha) {
      s->color.a = alpha;
      s->markChanged();
    }
    return;
  }
  auto* g = o.getComponent<CanvasGroup>();
  if (!g) {
    // Full opacity is what an object without a group already shows, so no group is added for it.
    if (alpha == 1) return;
    // Interface objects fade through a canvas group, made on first need.
    g = o.addComponent<CanvasGroup>();
  }
  if (g->alpha != alpha) {
    g->alpha = alpha;
    g->markChanged();
  }
}

void Animator::apply(const AnimatorState& s, float t) {
  if (!owner()) return;
  GameObject& o = gameObject();
  t = std::clamp(t, 0.0f, 1.0f);

  if (movesScale(s.clip)) {
    float f = 1;
    switch (s.clip) {
      case ClipKind::Pop: f = popScale(t, s.amount); break;
      // Half a sine wave: an amount of 0.1 swells from 1 to 1.1 at the middle and back, so rounds
      // of a loop join without a jump.
      case ClipKind::Pulse: f = 1 + s.amount * std::sin(kPi * t); break;
      case ClipKind::Close: f = 1 - smooth(t); break;
      default: break;
    }
    o.setLocalScale(restScale_ * f);
    // A pop ends at exactly 1, which clears the flag, and the next play then captures the scale
    // afresh. A finished close stays flagged, so its rest scale is kept.
    scaleMoved_ = f != 1;
  }

  if (movesAlpha(s.clip)) {
    // Fades are shares of the rest alpha, not of 1: an object resting at 0.8 is at 0.4 halfway
    // through a fade.
    float a = restAlpha_;
    switch (s.clip) {
      case ClipKind::FadeIn: a = restAlpha_ * t; break;
      case ClipKind::FadeOut:
      case ClipKind::Close: a = restAlpha_ * (1 - t); break;
      default: break;
    }
    setAlpha(a);
    alphaMoved_ = a != restAlpha_;
  }

  if (movesPosition(s.clip)) {
    Vector2 shift{};
    switch (s.clip) {
      // Slide in begins at rest plus the offset and ends at rest, slide out runs the other way. An
      // offset of 100 leaves a shift of 50 at the middle of either.
      case ClipKind::SlideIn: shift = s.offset * (1 - smooth(t)); break;
      case ClipKind::SlideOut: shift = s.offset * smooth(t); break;
      // Three full swings whose width shrinks steadily to nothing; an amount of 0.1 starts from a
      // width of 5 units.
      case ClipKind::Shake: shift = {s.amount * 50 * (1 - t) * std::sin(t * 6 * kPi), 0}; break;
      default: break;
    }
    if (RectTransform* r = o.rect()) {
      Vector2 p = restAnchored_ + shift;
      // An unchanged position is not reported as a change, which spares needless work when the
      // shift stays the same.
      if (!(r->anchoredPosition == p)) {
        r->anchoredPosition = p;
        r->movedByLocalPosition = false;
        o.markChanged();
      }
    } else {
      o.setLocalPosition(restPosition_ + Vector3{shift.x, shift.y, 0});
    }
    positionMoved_ = shift.x != 0 || shift.y != 0;
  }

  // An idle state has no pose of its own and therefore shows the rest pose.
  if (s.clip == ClipKind::Idle) restorePose();
}

namespace {
std::string readBoundCalls(std::vector<BoundCall>& out, const nlohmann::json& v) {
  if (!v.is_array()) return "expected a list of \"Type.operation\"";
  std::vector<BoundCall> calls;
  for (const auto& item : v) {
    if (!item.is_string()) return "expected \"Type.operation\", not " + item.dump();
    std::string text = item.get<std::string>();
    std::size_t dot = text.find('.');
    // Both sides of the first dot must have text, so "MergeCat", ".start" and "MergeCat." are
    // refused.
    if (dot == std::string::npos || dot == 0 || dot + 1 == text.size())
      return "expected \"Type.operation\", not \"" + text + "\"";
    BoundCall call;
    call.typeName = text.substr(0, dot);
    call.operation = text.substr(dot + 1);
    // Types and operations are looked up while reading, so a misspelt name fails here with a
    // message and not when the state is entered. The types must be registered by then.
    const BehaviourType* type = BehaviourRegistry::find(call.typeName);
    if (!type) return "no behaviour type named \"" + call.typeName + "\"";
    const OperationInfo* op = type->findOperation(call.operation);
    if (!op) return call.typeName + " has no operation \"" + call.operation + "\"";
    // States run their bound calls with an empty argument list, so an operation with parameters
    // could not be served.
    if (!op->params.empty()) return text + " takes arguments";
    calls.push_back(std::move(call));
  }
  // `out` is replaced only after the whole list has been read; an error leaves it untouched.
  out = std::move(calls);
  return {};
}
}  // namespace

std::string FieldCodec<AnimatorState>::read(AnimatorState& out, const nlohmann::json& v, const FieldContext& ctx) {
  if (!v.is_object()) return "expected an object with \"name\" and \"clip\"";
  AnimatorState s;
  for (auto it = v.begin(); it != v.end(); ++it) {
    const std::string& key = it.key();
    std::string err;
    if (key == "name") err = FieldCodec<std::string>::read(s.name, *it, ctx);
    else if (key == "clip") {
      std::string clip;
      err = FieldCodec<std::string>::read(clip, *it, ctx);
      if (err.empty() && !clipKindFromName(clip, s.clip))
        err = "unknown clip \"" + clip + "\" (idle, fadeIn, fadeOut, pop, pulse, slideIn, slideOut, close, shake)";
    } else if (key == "length") err = FieldCodec<float>::read(s.length, *it, ctx);
    else if (key == "loop") err = FieldCodec<bool>::read(s.loop, *it, ctx);
    else if (key == "loopWhile") err = FieldCodec<std::string>::read(s.loopWhile, *it, ctx);
    else if (key == "offset") err = FieldCodec<Vector2>::read(s.offset, *it, ctx);
    else if (key == "amount") err = FieldCodec<float>::read(s.amount, *it, ctx);
    else if (key == "next") err = FieldCodec<std::string>::read(s.next, *it, ctx);
    else if (key == "onEnter") err = readBoundCalls(s.onEnter, *it);
    else if (key == "onEnd") err = readBoundCalls(s.onEnd, *it);
    else err = "unknown key";
    // The first failing key ends the reading, and its name is put before the message to show where
    // the fault lies.
    if (!err.empty()) return "\"" + key + "\": " + err;
  }
  if (s.name.empty()) return "a state needs a \"name\"";
  // Written as a negated comparison so that a value that is not a number is refused along with
  // negative ones.
  if (!(s.length >= 0)) return "state \"" + s.name + "\": \"length\" must not be negative";
  if (!s.loop && !s.loopWhile.empty()) return "state \"" + s.name + "\": \"loopWhile\" needs \"loop\": true";
  out = std::move(s);
  return {};
}

std::string FieldCodec<AnimatorTransition>::read(AnimatorTransition& out, const nlohmann::json& v,
                                                 const FieldContext& ctx) {
  if (!v.is_object() || !v.contains("trigger") || !v.contains("state"))
    return "expected {\"trigger\": ..., \"state\": ...}";
  AnimatorTransition t;
  if (auto err = FieldCodec<std::string>::read(t.trigger, v["trigger"], ctx); !err.empty()) return "\"trigger\": " + err;
  if (auto err = FieldCodec<std::string>::read(t.state, v["state"], ctx); !err.empty()) return "\"state\": " + err;
  // Both keys are known to be present by now, so any other size means there is an extra one.
  if (v.size() != 2) return "a transition has only \"trigger\" and \"state\"";
  out = std::move(t);
  return {};
}

std::string FieldCodec<std::vector<AnimatorTransition>>::read(std::vector<AnimatorTransition>& out,
                                                              const nlohmann::json& v, const FieldContext& ctx) {
  std::vector<AnimatorTransition> list;
  // The object form is the short one and names each trigger once. The list form keeps its order,
  // which counts when a trigger is repeated, since setTrigger takes the first match.
  if (v.is_object()) {
    for (auto it = v.begin(); it != v.end(); ++it) {
      if (!it->is_string()) return "trigger \"" + it.key() + "\": expected a state name";
      list.push_back({it.key(), it->get<std::string>()});
    }
  } else if (v.is_array()) {
    list.resize(v.size());
    for (std::size_t i = 0; i < v.size(); ++i)
      if (auto err = FieldCodec<AnimatorTransition>::read(list[i], v[i], ctx); !err.empty())
        return "item " + std::to_string(i) + ": " + err;
  } else {
    return "expected {\"trigger\": \"state\", ...} or a list of {\"trigger\", \"state\"}";
  }
  out = std::move(list);
  return {};
}

}  // namespace lf
