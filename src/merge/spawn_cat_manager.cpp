/*
 * Keeps the board's slots in number order, makes cats from a template and trades charges for them.
 * awake collects the slots, and start sets off the repeating charge and its bar. A press runs
 * SpawnNewCat, which asks the board for its charges, looks for a slot without a cat, creates the
 * cat there, spends the charge and has the board stored. The charge count itself lives in
 * GameManagerMerge; this class only sends it +1 or -1.
 */
#include "merge/spawn_cat_manager.h"

#include <algorithm>

#include "merge/game_manager_merge.h"
#include "merge/merge_cat.h"
#include "merge/merge_names.h"
#include "merge/niveles.h"
#include "merge/progress_bar_cargas_spawn.h"
#include "merge/sonidos.h"
#include "merge/ui_manager_merge.h"
#include "platform/services/log.h"

namespace lf {

void SpawnCatManager::describe(TypeBuilder<SpawnCatManager>& t) {
  t.required("_baseGato", &SpawnCatManager::_baseGato)
      .required("_progressBarCargasSpawn", &SpawnCatManager::_progressBarCargasSpawn);
  t.operation("SpawnNewCat", &SpawnCatManager::SpawnNewCat)
      .operation("GanarUnaCarga", &SpawnCatManager::GanarUnaCarga)
      .operation("PerderUnaCarga", &SpawnCatManager::PerderUnaCarga);
  t.looksUp(kSlots);
}

void SpawnCatManager::awake() { collectSlots(); }

void SpawnCatManager::collectSlots() {
  std::vector<GameObject*> found = lookUpAll(kSlots);
  // Saved cats name their slot by number, so the list follows the numbers
  // whatever order the scene lists the slots in.
  std::vector<std::pair<int, GameObject*>> numbered;
  for (GameObject* slot : found) {
    auto number = merge::slotNumber(slot->name());
    if (!number) {
      log::error("SpawnCatManager: the slot \"", slot->name(), "\" has no number at the end of its name");
      continue;
    }
    numbered.emplace_back(*number, slot);
  }
  // Sorting by number alone, and stably, leaves slots with the same number in the order they were
  // found.
  std::stable_sort(numbered.begin(), numbered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  _espacios.clear();
  for (std::size_t i = 0; i < numbered.size(); ++i) {
    // Position i should hold number i + 1. With the numbers 1, 2, 4 the third entry is reported as
    // slot 3, yet the slot stays in the list.
    if (numbered[i].first != int(i) + 1)
      log::error("SpawnCatManager: slot ", i + 1, " is missing or doubled (found \"", numbered[i].second->name(), "\")");
    _espacios.emplace_back(numbered[i].second);
  }
}

void SpawnCatManager::start() {
  if (_espacios.empty()) log::error("SpawnCatManager: no slot tagged ", merge::kSlotTag);
  // The first charge comes after one full period, not at once, which is why the bar is started in
  // the same step.
  invokeRepeating("GanarUnaCarga", merge::kChargePeriod, merge::kChargePeriod);
  if (ProgressBarCargasSpawn* bar = _progressBarCargasSpawn.get()) bar->IniciarConteoCargas(true);
}

// Looks among the slot's children first and searches the whole scene only when none is found. A
// cat already being destroyed does not count, so its slot is free at once.
MergeCat* SpawnCatManager::GatoEn(const GameObject& slot) const {
  for (GameObject* child : slot.children())
    if (MergeCat* cat = child->getComponent<MergeCat>(); cat && !child->isDestroying()) return cat;
  // A cat being carried has left its slot in the tree but keeps it.
  for (MergeCat* cat : engine().findObjectsOfType<MergeCat>(true))
    if (cat->Arrastrado() && cat->HomeSlot() == &slot && !cat->isDestroying()) return cat;
  return nullptr;
}

GameObject* SpawnCatManager::Espacio(int numero) const {
  // Numbers start at 1 and the list at 0, so number 1 reads entry 0; 0 or a number past the end
  // gives null.
  if (numero < 1 || numero > int(_espacios.size())) return nullptr;
  return _espacios[std::size_t(numero - 1)].get();
}

MergeCat* SpawnCatManager::CrearGato(GameObject& slot, SpritePtr picture) {
  GameObject* base = _baseGato.get();
  if (!base) return nullptr;
  GameObject* copy = engine().instantiate(*base, &slot);
  // The copy is switched on here, so the template itself may stay inactive in the scene.
  copy->setActive(true);
  MergeCat* cat = copy->getComponent<MergeCat>();
  if (!cat) {
    log::error("SpawnCatManager: the cat template has no MergeCat");
    engine().destroy(copy);
    return nullptr;
  }
  cat->Colocar(slot, std::move(picture));
  return cat;
}

void SpawnCatManager::SpawnNewCat() {
  GameManagerMerge* board = GameManagerMerge::Instance();
  if (!board) return;
  UIManagerMerge* screen = UIManagerMerge::Instance();
  Animator* button = screen ? screen->SpawnCatAnimator() : nullptr;
  // Charges are checked before slots, so a press with neither reports the missing charge. Both
  // refusals leave the board and the count as they were.
  if (board->ObtenerCargasDisponiblesParaSpawn() <= 0) {
    if (button) button->setTrigger(merge::kSpawnRefusedTrigger);
    merge::play(&AudioManager::sonidoBurbujaErronea);
    log::warn("No hay cargas disponibles para spawnear");
    return;
  }
  auto free = std::find_if(_espacios.begin(), _espacios.end(),
                           [this](const Ref<GameObject>& s) { return s && EstaLibre(*s); });
  if (free == _espacios.end()) {
    if (button) button->setTrigger(merge::kSpawnRefusedTrigger);
    merge::play(&AudioManager::sonidoBurbujaErronea);
    log::warn("No hay espacios disponibles para spawnear");
    return;
  }
  // The charge is spent only once the cat exists; a failed creation costs nothing.
  if (!CrearGato(**free, board->ObtenerSpriteAlAzar())) return;
  PerderUnaCarga();
  if (button) button->setTrigger(merge::kSpawnTrigger);
  merge::play(&AudioManager::sonidoMiau);
  // Stored last, after both the new cat and the spent charge are in place.
  board->GuardarJuego();
}

void SpawnCatManager::GanarUnaCarga() {
  if (GameManagerMerge* board = GameManagerMerge::Instance()) board->ActualizarCargasDisponiblesParaSpawn(1);
}

void SpawnCatManager::PerderUnaCarga() {
  if (GameManagerMerge* board = GameManagerMerge::Instance()) board->ActualizarCargasDisponiblesParaSpawn(-1);
}

}  // namespace lf
