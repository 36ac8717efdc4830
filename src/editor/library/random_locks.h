#pragma once
// The small lock on each category button: locked, the category keeps its
// item, colours, mirror and place when the player rolls a random look.
// Locks are stored (the data manager's "random_locks") and come back at the
// next start; a stored list that cannot be read counts as no locks, and the
// data manager keeps its text aside before the first lock is stored again.

#include <string>
#include <vector>

#include "platform/core/core.h"

namespace lf {

class ManejadorDatos;

// The locked categories as stored (names of other games are kept, unused).
std::vector<std::string> randomLocks(ManejadorDatos* data);

class RandomLock : public Behaviour {
  LF_BEHAVIOUR(RandomLock)

 public:
  static void describe(TypeBuilder<RandomLock>& t);

  // The editing category of the button this lock sits on.
  std::string categoria;
  Ref<Image> icon;
  SpritePtr openSprite;
  SpritePtr lockedSprite;

  void toggle();
  bool locked();

  void awake() override;
  void onEnable() override;

 private:
  void show(bool isLocked);
};

}  // namespace lf
