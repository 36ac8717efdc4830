#pragma once
// Small components placed in the scenes: the tap marker, the text mirror,
// the animation state that removes its object, and a label that shows one
// entry of the language tables.

#include <string>

#include "platform/core/core.h"

namespace lf {

// Moves to every touch as it begins and plays its "TapAnimation" state.
class TapAnimation : public Behaviour {
  LF_BEHAVIOUR(TapAnimation)

 public:
  static void describe(TypeBuilder<TapAnimation>& t);
  static constexpr const char* kState = "TapAnimation";

  // Taken from the object when the scene starts.
  Ref<Animator> animator;
  // True: placed in world space (depth 1); false: on the screen (depth 0).
  bool esDressup = false;

  void start() override;
  void update() override;
};

// Keeps its own text equal to its parent's: a second copy of a text (a
// shadow or outline) that follows the first.
class BackgroundTextHandler : public Behaviour {
  LF_BEHAVIOUR(BackgroundTextHandler)

 public:
  Ref<Text> _parentText;
  Ref<Text> _childText;

  void start() override;
  void update() override;
};

// When the animation enters the state `estado`, the animated object is
// destroyed after that state's length.
class DestroyAnimation : public Behaviour {
  LF_BEHAVIOUR(DestroyAnimation)

 public:
  static void describe(TypeBuilder<DestroyAnimation>& t);
  std::string estado;

  void awake() override;
  void onDestroy() override;

 private:
  Ref<Animator> animator_;
  ListenerId listener_ = 0;
};

// Shows entry `indice` of table `tabla` in the current language, and follows
// a change of language while it is shown.
class TextoIdioma : public Behaviour {
  LF_BEHAVIOUR(TextoIdioma)

 public:
  static void describe(TypeBuilder<TextoIdioma>& t);
  std::string tabla;
  int indice = 0;

  void start() override;
  void update() override;

 private:
  void apply(int language);
  int shown_ = -1;
};

}  // namespace lf
