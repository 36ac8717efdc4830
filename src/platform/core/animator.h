#pragma once
// Named triggers on small built-in clips. The scene data lists the states
// (a clip kind and a length each) and which trigger enters which state; the
// animator moves the object's alpha, scale or position over time, and calls
// back when a state is entered and when it ends.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/behaviour_type.h"
#include "platform/core/signal.h"
#include "platform/math.h"

namespace lf {

enum class ClipKind {
  Idle,      // holds the rest pose
  FadeIn,    // alpha 0 -> 1
  FadeOut,   // alpha 1 -> 0
  Pop,       // scale 0 -> overshoot -> 1
  Pulse,     // scale 1 -> 1 + amount -> 1
  SlideIn,   // from rest + offset to rest
  SlideOut,  // from rest to rest + offset
  Close,     // scale 1 -> 0 with alpha 1 -> 0
  Shake,     // sideways shake around rest, amount x 100 units wide, dying out
};
const char* clipKindName(ClipKind kind);
bool clipKindFromName(std::string_view name, ClipKind& out);

struct AnimatorState {
  std::string name;
  ClipKind clip = ClipKind::Idle;
  float length = 0.25f;  // seconds
  bool loop = false;
  // A looping state loops only while the animator's flag of this name is on
  // (empty: always); while it is off the object holds its rest pose.
  std::string loopWhile;
  // Slide distance (canvas units for interface objects, else world units).
  Vector2 offset{0, -1920};
  // Extra scale of Pop's overshoot and Pulse.
  float amount = 0.1f;
  // State entered when this one ends (empty: stay on the last pose).
  std::string next;
  // Operations bound in the scene data, run when the state is entered and
  // when it ends (after the animator's own signals).
  std::vector<BoundCall> onEnter;
  std::vector<BoundCall> onEnd;
};

struct AnimatorTransition {
  std::string trigger;
  std::string state;
};

class Animator : public Behaviour {
  LF_BEHAVIOUR(Animator)
 public:
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  // Entered whenever the object becomes active (empty: none).
  std::string entryState;
  // Plays on unscaled time (interface animations while the game is paused).
  bool unscaledTime = false;
  // A ready-made set of states used when `states` is empty:
  //   "panel": enters "open" (pop) when shown; "isClose" -> "close" (close).
  //   "fade":  enters "open" (fade in) when shown; "isClose" -> "close" (fade out).
  std::string preset;
  // The flags that are on when the object is created (see `loopWhile`).
  std::vector<std::string> flagsOn;

  // Turns a flag on or off. A looping state held by it stops at its rest
  // pose when it goes off and starts its loop again when it comes back on.
  void setFlag(std::string_view flag, bool on);
  bool flag(std::string_view flag) const;

  // Enter the state the trigger leads to; a trigger no transition names has
  // no effect (it is still remembered).
  void setTrigger(std::string_view trigger);
  void resetTrigger(std::string_view trigger);
  // Enter a state by name at once.
  bool play(std::string_view state);

  const std::string& lastTrigger() const { return lastTrigger_; }
  const std::string& currentState() const { return current_; }
  // Seconds since the current state was entered, and whether it still runs.
  float stateTime() const { return stateTime_; }
  bool isPlaying() const;
  // True while the state entered on showing (`entryState`, such as a
  // panel's pop) plays and has not looped: the object is still opening, and
  // the controls on it are not yet for pressing.
  bool isOpening() const;
  // Length of a state in seconds (0 when unknown).
  float stateLength(std::string_view state) const;
  const AnimatorState* findState(std::string_view name) const;

  Signal<const std::string&> stateEntered;
  Signal<const std::string&> stateEnded;

  static void describe(TypeBuilder<Animator>& t);
  // The settings only: a copy starts with no state and no listeners.
  std::unique_ptr<Component> clone() const override;
  // The targets of the states' bound operations.
  void visitRefs(RefVisitor& visitor) override;
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  void applyPreset();
  void apply(const AnimatorState& state, float t);
  void captureRest(bool position, bool scale, bool alpha);
  void restorePose();
  // Whether the looping state `s` may run now.
  bool loopRuns(const AnimatorState& s) const;
  void setAlpha(float alpha);
  float currentAlpha() const;

  std::string lastTrigger_;
  std::string current_;
  float stateTime_ = 0;
  bool ended_ = false;
  bool restCaptured_ = false;
  // A looping state stopped by its flag, at rest until the flag is on again.
  bool loopHeld_ = false;
  // Whether the current pose differs from the rest pose, per property; a
  // property at rest is captured again when the next state starts, so moves
  // made by game code between animations are kept.
  bool positionMoved_ = false;
  bool scaleMoved_ = false;
  bool alphaMoved_ = false;
  Vector3 restPosition_{};
  Vector2 restAnchored_{};
  Vector3 restScale_{1, 1, 1};
  float restAlpha_ = 1;
};

// Scene-data forms: {"name": "open", "clip": "pop", "length": 0.25, "loop": false,
// "loopWhile": "", "offset": [0, -1920], "amount": 0.1, "next": "", "onEnter": ["Type.operation"],
// "onEnd": ["Type.operation"]} and {"trigger": "isClose", "state": "close"}.
// Bound operations here name a registered type and an operation without
// arguments; they run on that type's live instance.
template <>
struct FieldCodec<AnimatorState> {
  static constexpr bool holdsRefs = false;
  static std::string typeName() { return "animator state"; }
  static std::string read(AnimatorState& out, const nlohmann::json& v, const FieldContext&);
};
template <>
struct FieldCodec<AnimatorTransition> {
  static constexpr bool holdsRefs = false;
  static std::string typeName() { return "animator transition"; }
  static std::string read(AnimatorTransition& out, const nlohmann::json& v, const FieldContext&);
};
// Transitions also read as one object, trigger to state: {"isClose": "close"}.
template <>
struct FieldCodec<std::vector<AnimatorTransition>> {
  static constexpr bool holdsRefs = false;
  static std::string typeName() { return "animator transitions"; }
  static std::string read(std::vector<AnimatorTransition>& out, const nlohmann::json& v, const FieldContext&);
};

}  // namespace lf
