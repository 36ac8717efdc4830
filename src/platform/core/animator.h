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
  Shake,     // small sideways shake around rest
};
const char* clipKindName(ClipKind kind);
bool clipKindFromName(std::string_view name, ClipKind& out);

struct AnimatorState {
  std::string name;
  ClipKind clip = ClipKind::Idle;
  float length = 0.25f;  // seconds
  bool loop = false;
  // Slide distance (canvas units for interface objects, else world units).
  Vector2 offset{0, -1920};
  // Extra scale of Pop's overshoot and Pulse.
  float amount = 0.1f;
  // State entered when this one ends (empty: stay on the last pose).
  std::string next;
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
  // Length of a state in seconds (0 when unknown).
  float stateLength(std::string_view state) const;
  const AnimatorState* findState(std::string_view name) const;

  Signal<const std::string&> stateEntered;
  Signal<const std::string&> stateEnded;

  LF_COMPONENT_CLONE(Animator)
  void awake() override;
  void onEnable() override;
  void update() override;

 private:
  void apply(const AnimatorState& state, float t);
  void captureRest();

  std::string lastTrigger_;
  std::string current_;
  float stateTime_ = 0;
  bool ended_ = false;
  bool restCaptured_ = false;
  Vector3 restPosition_{};
  Vector2 restAnchored_{};
  Vector3 restScale_{1, 1, 1};
};

}  // namespace lf
