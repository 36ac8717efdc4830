#pragma once
// The pictures every character shares: the empty picture, the two hands
// pictures and the overlay of a locked item button. The scene sets them; the
// latest created instance is the one the editor uses.

#include "platform/core/core.h"

namespace lf {

class PartesRef : public Behaviour {
  LF_BEHAVIOUR(PartesRef)

 public:
  static void describe(TypeBuilder<PartesRef>& t);

  // The registered instance, or null before the scene made one.
  static PartesRef* current() { return current_.get(); }

  // Shows nothing; its name is "mascara".
  SpritePtr mascara;
  // Hands when no sleeves cover them.
  SpritePtr ManosSimples;
  // Hands under a sweater with sleeves.
  SpritePtr ManosMedias;
  // Drawn over a locked item's button.
  SpritePtr adImage;
  // The entry of an item panel that takes the part off.
  SpritePtr nonePicture;

  void awake() override { current_ = this; }
  void onDestroy() override {
    if (current_.get() == this) current_ = nullptr;
  }

 private:
  static inline Ref<PartesRef> current_;
};

}  // namespace lf
