#include "editor/scene/multiple_hats_controller.h"

#include "platform/services/log.h"

namespace lf {

void MultipleHatsController::describe(TypeBuilder<MultipleHatsController>& t) {
  t.field("gorroPrefab", &MultipleHatsController::gorroPrefab);
  t.field("gorroParent", &MultipleHatsController::gorroParent);
  t.operation("poneUnGorro", &MultipleHatsController::ponerGorro);
}

void MultipleHatsController::awake() {
  if (claimInstance(Survive::Yes)) return;
  if (MultipleHatsController* kept = Instance()) {
    if (gorroPrefab) kept->gorroPrefab = gorroPrefab;
    if (gorroParent) kept->gorroParent = gorroParent;
  }
}

GameObject* MultipleHatsController::poneUnGorro() {
  if (!gorroPrefab) {
    log::warn("MultipleHatsController: no hat template");
    return nullptr;
  }
  if (!gorroParent) {
    // Its scene is gone and no later scene named a place for hats.
    log::warn("MultipleHatsController: no place to put a hat");
    return nullptr;
  }
  GameObject* copia = engine().instantiate(*gorroPrefab, gorroParent.get());
  copia->setActive(true);
  return copia;
}

}  // namespace lf
