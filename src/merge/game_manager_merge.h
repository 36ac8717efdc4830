#pragma once
// The merge board's keeper: the cat pictures by level, the charges, the
// unlock of a level reached for the first time and the stored board. The
// board is stored after every change (a drop, a merge, a bin), so a game
// that is killed loses no cat the player saw placed.

#include <string>
#include <vector>

#include "data/records/gato_merge.h"
#include "platform/core/core.h"

namespace lf {

class SpawnCatManager;

class GameManagerMerge : public SingleInstance<GameManagerMerge> {
  LF_BEHAVIOUR(GameManagerMerge)

 public:
  static void describe(TypeBuilder<GameManagerMerge>& t);
  // The scene object whose SpawnCatManager holds the slots.
  static constexpr ObjectName kSpawnManager = ObjectName::inScene("SpawnCatManager");

  // The cat pictures; a cat's level is its picture's place in this list.
  std::vector<SpritePtr> _listaSpritesAnimales;
  Ref<SpawnCatManager> _spawnCatManager;
  // Level of the cat the last merge made.
  int _lastIndexUsed = 0;
  // The charges as held in memory.
  int _cargasDisponiblesParaSpawn = 0;

  int ObtenerCargasDisponiblesParaSpawn() const { return _cargasDisponiblesParaSpawn; }
  // Adds `cantidad` to the charges in memory and in the store, and shows them.
  void ActualizarCargasDisponiblesParaSpawn(int cantidad);

  // The picture of a new cat, drawn among the candidate levels of the
  // highest level reached.
  SpritePtr ObtenerSpriteAlAzar();
  // The picture one level above `nombreSpriteActual` (and _lastIndexUsed
  // becomes its level); null, with a logged error, after the last level.
  SpritePtr ObtenerSiguienteSprite(const std::string& nombreSpriteActual);
  // Whether a cat with this picture can still merge into a next level.
  bool TieneSiguienteNivel(const std::string& nombreSpriteActual) const;
  // The unlock check after a merge: a level reached for the first time opens
  // the reward panel, unlocks its catalogue item and lights its entry.
  void GuardarUltimoIndiceUsadoParaSpawnear();
  // Stores the board: one record per cat, in slot order.
  void GuardarJuego();
  // The board as it would be stored now.
  std::vector<GatoMerge> TableroActual() const;

  void CargarJuegoGuardado();
  void colocarGatitosDesbloqueados();

  void awake() override;
  void start() override;

 private:
  // The picture of `level`, or null outside the list.
  SpritePtr pictureOf(int level) const;
};

}  // namespace lf
