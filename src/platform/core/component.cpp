/*
 * Keeps a component's enabled and destroying state in step with its owner object, passing switches
 * to the engine and redraw marks to the owner, and folds floats into draw hashes.
 */
#include "platform/core/component.h"

#include <cstring>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace lf {

Engine& Component::engine() const { return owner_->engine(); }

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  markChanged();
  // Without an owner only the flag changes, as there is no engine to tell.
  if (!owner_) return;
  if (enabled)
    owner_->engine().enableComponent(*this);
  else
    owner_->engine().disableComponent(*this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && owner_ && owner_->activeInHierarchy();
}

bool Component::isDestroying() const {
  return destroyRequested_ || (owner_ && owner_->isDestroying());
}

void Component::markChanged() {
  if (owner_) owner_->markChanged();
}

std::uint64_t hashFloat(std::uint64_t h, float v) {
  std::uint32_t bits;
  // Hashes the bit pattern, so 0.0 and -0.0 count as different.
  std::memcpy(&bits, &v, sizeof bits);
  return hashMix(h, bits);
}

}  // namespace lf
