/*
 * Makes, counts and removes extra copies of a hat template. poneUnGorro adds each copy to copias_,
 * gorros filters that list down to the copies still alive, and quitarGorros destroys those and
 * empties it.
 */
#include "editor/scene/multiple_hats_controller.h"

#include "platform/services/log.h"
#include "platform/ui/layout.h"

namespace lf {

void MultipleHatsController::describe(TypeBuilder<MultipleHatsController>& t) {
  t.field("gorroPrefab", &MultipleHatsController::gorroPrefab);
  t.field("gorroParent", &MultipleHatsController::gorroParent);
  t.operation("poneUnGorro", &MultipleHatsController::ponerGorro);
  t.operation("quitarGorros", &MultipleHatsController::quitarGorros);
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
  // Numbered, so each one can be told apart.
  const std::size_t puestos = gorros().size();
  copia->setName(gorroPrefab->name() + std::to_string(puestos + 1));
  if (copia->hasRect()) {
    // Places follow the number of living hats, in a diagonal of five: the first goes to (-140,
    // 420), the third to (0, 280), the fifth to (140, 140), and the sixth starts again at the
    // first place.
    const float paso = float(puestos % 5) * 70;
    setAnchoredPosition(*copia, {-140 + paso, 420 - paso});
  }
  copias_.push_back(copia);
  return copia;
}

std::vector<GameObject*> MultipleHatsController::gorros() const {
  std::vector<GameObject*> out;
  // A hat can be destroyed elsewhere, as the bin does, and its entry stays in copias_ until
  // quitarGorros, so dead ones are skipped here.
  for (const Ref<GameObject>& c : copias_)
    if (GameObject* g = c.get(); g && !g->isDestroying()) out.push_back(g);
  return out;
}

void MultipleHatsController::quitarGorros() {
  for (GameObject* g : gorros()) engine().destroy(g);
  copias_.clear();
}

}  // namespace lf
