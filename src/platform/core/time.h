#pragma once
// Game time as the engine advances it. Behaviours read it through time().

namespace lf {

struct Time {
  // Seconds of game time this frame (scaled, capped); the fixed step inside fixedUpdate.
  float deltaTime = 0;
  // Game time since the engine started, and the time of the current fixed step.
  double time = 0;
  double fixedTime = 0;
  float fixedDeltaTime = 0.02f;
  // Multiplies game time; 0 pauses updates driven by game time.
  float timeScale = 1;
  // Real seconds, untouched by timeScale and the cap.
  double unscaledTime = 0;
  float unscaledDeltaTime = 0;
  // A long frame counts as at most this much game time, which also caps the
  // number of fixed steps run to catch up.
  float maximumDeltaTime = 1.0f / 3.0f;
  long long frameCount = 0;
  bool inFixedStep = false;
};

}  // namespace lf
