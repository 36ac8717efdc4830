// The bubble game's frame with a full cycle of 33 bubbles bouncing (physics,
// pushes, judging, the bars) beside the same scene's frame before a game,
// with no bubble; and making a cycle of 33 (choosing kinds, searching free
// places) beside copying the same 33 templates to fixed places.

#include <benchmark/benchmark.h>

#include <memory>

#include "bubbles/gameplay_manager.h"
#include "bubbles/mundos.h"
#include "bubbles/progress_bar_tiempo.h"
#include "bubbles/spawner.h"
#include "data/manager/manejador_datos.h"
#include "platform/driver/game_loop.h"
#include "platform/driver/headless_frontend.h"
#include "platform/scenedata/scene_loader.h"
#include "platform/services/log.h"
#include "platform/services/test_devices.h"
#include "platform/store/memory_store.h"
#include "scenes/scene_list.h"
#include "shell/registro_shell.h"

namespace {

using namespace lf;

// Members are built top to bottom and torn down in reverse, so each one that holds a reference
// comes after what it refers to: `seeded` after `random`, `loop` after `frontend`. The fixed seed
// 33 starts every stage from the same random state.
struct Stage {
  MemoryStore store;
  std::unique_ptr<ManejadorDatos> datos;
  Random random{33};
  ScopedRandom seeded{random};
  TestDeviceSet devices = installTestDevices();
  HeadlessFrontend frontend;
  GameLoop loop{frontend};
  scenedata::SceneLoader loader{{LF_BENCH_ASSET_ROOT, [] { return 960.0f / 540.0f; }}};

  // Types and scenes are registered before "Bubbles" is loaded by name. The single frame at the
  // end keeps the scene's first frame out of the timings.
  Stage() {
    log::setStderr(false);
    datos = prepareGameData(store, LF_BENCH_ASSET_ROOT);
    loop.engine().resources().setRoot(LF_BENCH_ASSET_ROOT);
    scenes::registerTypes();
    scenes::registerScenes(loop.engine(), loader);
    loop.engine().scenes().loadNow("Bubbles");
    loop.frame();
  }
  // Dereferenced unchecked, so it is valid only once the constructor has loaded the scene.
  GameplayManager& juego() { return *GameplayManager::Instance(); }
  Spawner& spawner() { return *juego().GetSpawner(); }
  // A game that never runs out, at its eleventh cycle: 33 bubbles.
  void playCycle11() {
    // Near 1e9 neighbouring floats are 64 apart, so taking a fraction of a second away rounds back
    // to the same value.
    juego()._progressBarTiempoDeJuego->_valorActual = 1e9f;
    juego().GameplayActivo(true);
    for (int i = 0; i < 11; ++i) {
      spawner().IniciarCicloSpawn();
      loop.frame();
    }
  }
};

void BM_FrameBeforeTheGame(benchmark::State& state) {
  Stage stage;
  for (auto _ : state) stage.loop.frame();
  state.counters["bubbles"] = double(stage.spawner().gameObject().childCount());
}
BENCHMARK(BM_FrameBeforeTheGame)->Unit(benchmark::kMicrosecond);

void BM_FrameWith33Bubbles(benchmark::State& state) {
  Stage stage;
  stage.playCycle11();
  for (auto _ : state) stage.loop.frame();
  state.counters["bubbles"] = double(stage.spawner().gameObject().childCount());
}
BENCHMARK(BM_FrameWith33Bubbles)->Unit(benchmark::kMicrosecond);

void BM_SpawnCycleOf33(benchmark::State& state) {
  Stage stage;
  // Reaches the full cycle before timing, so the smaller early ones are not measured.
  stage.playCycle11();
  for (auto _ : state) {
    stage.spawner().IniciarCicloSpawn();
    // No frame runs in this loop, so the flush is explicit; the copying baseline times one too.
    stage.loop.engine().flushDestroyed();
  }
  // Read once after the loop, so it is not an average over the iterations.
  state.counters["tries"] = double(stage.spawner().IntentosUltimoCiclo());
}
BENCHMARK(BM_SpawnCycleOf33)->Unit(benchmark::kMicrosecond);

void BM_Copy33TemplatesInPlace(benchmark::State& state) {
  Stage stage;
  Engine& engine = stage.loop.engine();
  std::vector<GameObject*> pool = plantillasDeMundo(engine, "PastelGoth");
  GameObject* parent = &stage.spawner().gameObject();
  parent->setActive(true);
  for (auto _ : state) {
    for (GameObject* child : parent->children()) engine.destroy(child);
    engine.flushDestroyed();
    // Six columns 1.8 apart, filled row by row: i = 0 lands at (-4.5, -5), i = 32 (column 2, row
    // 5) at (-0.9, 4). `i % 3` needs at least three templates in the pool and copies each 11
    // times.
    for (int i = 0; i < 33; ++i)
      engine.instantiate(*pool[std::size_t(i % 3)], parent, {float(i % 6) * 1.8f - 4.5f, float(i / 6) * 1.8f - 5, 0},
                         Quaternion{});
  }
}
BENCHMARK(BM_Copy33TemplatesInPlace)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
