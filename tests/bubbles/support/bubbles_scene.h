#pragma once
// The bubble minigame scene as the game loads it, headless and seeded: the
// real scene file, behaviours and physics, driven through the play-through
// host (taps go in as pointer events), over a store in memory.

#include <memory>
#include <string>
#include <vector>

#include "bubbles/gameplay_manager.h"
#include "bubbles/spawner.h"
#include "bubbles/ui_manager_minijuego.h"
#include "data/manager/manejador_datos.h"
#include "platform/driver/engine_host.h"
#include "platform/driver/frontend_choice.h"
#include "platform/scenedata/scene_loader.h"
#include "platform/services/log.h"
#include "platform/services/test_devices.h"
#include "platform/store/memory_store.h"

namespace lf::testing {

class BubblesScene {
 public:
  // `window`: drawn on SDL's offscreen driver (screenshots), else headless.
  explicit BubblesScene(std::uint64_t seed, WindowSize size = {540, 960}, bool window = false);
  ~BubblesScene();

  // Loads scene `name` now and runs its first frame.
  void load(const std::string& name = "Bubbles");
  void run(float seconds);
  void frames(int n);

  Engine& engine() { return loop.engine(); }
  GameplayManager& juego() { return *GameplayManager::Instance(); }
  Spawner& spawner() { return *juego().GetSpawner(); }
  UIManagerMinijuego& ui() { return *UIManagerMinijuego::Instance(); }

  // Any object of that name, shown or hidden; a test failure when none.
  GameObject* object(const std::string& name);
  bool shown(const std::string& name) { return object(name)->activeInHierarchy(); }
  std::string text(const std::string& name);

  // Taps where a player would: a canvas point, or a world point through the camera.
  void tapCanvas(Vector2 canvas);
  void tapWorld(Vector2 world);
  // Presses a button as a tap on it would.
  void tap(const std::string& name);

  // The bubbles of the cycle still live (not popping), and those of the target kind.
  std::vector<GameObject*> bubbles();
  std::vector<GameObject*> targets();
  // Taps the play area away from every bubble, starting the game.
  void startGame();

  // Writes the window's picture to build/screens/NAME.png (a failure headless).
  void screenshot(const std::string& name);

  // Every logged line so far holding "error".
  std::vector<std::string> errors() const;

  MemoryStore store;
  std::unique_ptr<ManejadorDatos> datos;
  Random random;
  ScopedRandom scopedRandom{random};
  TestDeviceSet devices = installTestDevices();
  log::Capture captured;
  std::unique_ptr<Frontend> frontend;
  GameLoop loop;
  scenedata::SceneLoader loader;
  EngineScriptHost host{loop, &store};
};

}  // namespace lf::testing
