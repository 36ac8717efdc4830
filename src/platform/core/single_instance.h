#pragma once
// The game's single-instance rule: when a controller's object is created and
// another instance is already registered, the new object destroys itself;
// otherwise it becomes the instance (and, for some, survives scene loads).
//
//   class AudioManager : public lf::SingleInstance<AudioManager> {
//     LF_BEHAVIOUR(AudioManager)
//    public:
//     void awake() override {
//       if (!claimInstance(lf::Survive::Yes)) return;
//       ...
//     }
//   };
//   AudioManager::Instance()->...

#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"

namespace lf {

enum class Survive { No, Yes };

// Registers `self` in `slot` unless another live instance holds it, in which
// case self's object is destroyed. Returns true when self is the instance.
template <typename T>
bool claimSingleInstance(Ref<T>& slot, T* self, Survive survive = Survive::No) {
  T* current = slot.get();
  if (current && current != self && !current->isDestroying()) {
    self->engine().destroy(&self->gameObject());
    return false;
  }
  slot = self;
  if (survive == Survive::Yes) self->engine().dontDestroyOnLoad(&self->gameObject());
  return true;
}

template <typename T>
class SingleInstance : public Behaviour {
 public:
  // The registered instance, or null.
  static T* Instance() { return instance_.get(); }

 protected:
  bool claimInstance(Survive survive = Survive::No) {
    return claimSingleInstance(instance_, static_cast<T*>(this), survive);
  }

 private:
  static inline Ref<T> instance_;
};

}  // namespace lf
