#include "editor/scene/multiple_hats_controller.h"

#include "platform/services/log.h"

namespace lf {

void MultipleHatsController::describe(TypeBuilder<MultipleHatsController>& t) {
  t.field("gorroPrefab", &MultipleHatsController::gorroPrefab);
  t.field("gorroParent", &MultipleHatsController::gorroParent);
  t.operation("poneUnGorro", &MultipleHatsController::ponerGorro);
}

GameObject* MultipleHatsController::poneUnGorro() {
  if (!gorroPrefab) {
    log::warn("MultipleHatsController: no hat template");
    return nullptr;
  }
  GameObject* copia = engine().instantiate(*gorroPrefab, gorroParent.get());
  copia->setActive(true);
  return copia;
}

}  // namespace lf
