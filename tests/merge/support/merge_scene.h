#pragma once
// The merge scene from its data file, headless, over a memory store: the
// board's slots and cats by number, the stored values, and drags done the
// way the event system delivers them.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/manager/manejador_datos.h"
#include "merge/game_manager_merge.h"
#include "merge/merge_cat.h"
#include "merge/spawn_cat_manager.h"
#include "merge/ui_manager_merge.h"
#include "platform/core/core.h"
#include "platform/scenedata/scene_loader.h"
#include "platform/services/log.h"
#include "platform/services/test_devices.h"
#include "platform/store/memory_store.h"

namespace lf::test {

inline constexpr float kStep = 0.02f;
inline constexpr int kMergeScene = 2;

class MergeScene : public ::testing::Test {
 protected:
  MemoryStore store;
  std::unique_ptr<ManejadorDatos> datos;
  Engine engine;
  SilentAudioBackend* audio = nullptr;
  TestDeviceSet devices = installTestDevices();
  scenedata::SceneLoader loader;
  log::Capture captured;
  Random random{1234};
  ScopedRandom seeded{random};

  MergeScene();
  void SetUp() override;
  // No line logged as an error (bad scene data, a lookup past the last level).
  void TearDown() override;

  // Loads the merge scene afresh and runs its first frame.
  void openBoard();
  void run(float seconds);

  GameManagerMerge& board() { return *GameManagerMerge::Instance(); }
  SpawnCatManager& spawner();
  UIManagerMerge& screen() { return *UIManagerMerge::Instance(); }
  int slotCount() { return int(spawner().Espacios().size()); }
  GameObject& slot(int number);
  // The cat on slot `number`, or null.
  MergeCat* cat(int number);
  // Level of the cat on the slot, -1 when free.
  int levelAt(int number);
  std::string label(int number);
  // Puts a cat of `level` on slot `number` (through the spawn manager).
  MergeCat& place(int number, int level);

  // Carries the cat of slot `from` to a canvas point and lets go there.
  void dragTo(int from, Vector2 canvas);
  void dragOnto(int from, const GameObject& target);
  Vector2 centreOf(const GameObject& object);
  GameObject& bin();

  std::vector<GatoMerge> storedBoard() { return datos->CargarJuegoMerge(); }
  int storedCharges() { return *store.getInt("CargasDisponiblesParaSpawn"); }
  int storedHighest() { return datos->ObtenerMaximoNivelMergeDesbloqueado(); }
  bool itemAvailable(const std::string& id);
  // Clips started since the last call.
  std::vector<std::string> soundsSince();
  std::string text(const std::string& objectName);
  GameObject& object(const std::string& name);

 private:
  std::size_t soundsSeen_ = 0;
};

}  // namespace lf::test
