#pragma once
// The board's slots and the spawn button: a press spends a charge and puts a
// new cat into the first free slot; a charge comes back every 3 seconds
// while the board is open. Slots are the objects tagged "EspacioSpawn", kept
// in the order of the numbers their names end in.

#include <vector>

#include "merge/merge_names.h"
#include "platform/core/core.h"

namespace lf {

class ProgressBarCargasSpawn;
class MergeCat;

class SpawnCatManager : public Behaviour {
  LF_BEHAVIOUR(SpawnCatManager)

 public:
  static void describe(TypeBuilder<SpawnCatManager>& t);
  // The board's slots (see merge::kSlotTag).
  static constexpr ObjectName kSlots = ObjectName::withTag(merge::kSlotTag);

  std::vector<Ref<GameObject>> _espacios;
  Ref<GameObject> _baseGato;
  Ref<ProgressBarCargasSpawn> _progressBarCargasSpawn;

  const std::vector<Ref<GameObject>>& Espacios() const { return _espacios; }
  GameObject* BaseGato() const { return _baseGato.get(); }

  // Bound to the spawn button.
  void SpawnNewCat();
  void GanarUnaCarga();
  void PerderUnaCarga();

  // The cat standing on `slot` (one being dragged away counts as standing
  // there until it lands), or null.
  MergeCat* GatoEn(const GameObject& slot) const;
  bool EstaLibre(const GameObject& slot) const { return GatoEn(slot) == nullptr; }
  // The slot numbered `numero` (1-based), or null.
  GameObject* Espacio(int numero) const;
  // A new cat from the template on `slot`, showing `picture`.
  MergeCat* CrearGato(GameObject& slot, SpritePtr picture);

  void awake() override;
  void start() override;

 private:
  void collectSlots();
};

}  // namespace lf
