#pragma once
// The main scene as the game runs it, for benchmarks: a memory store with
// the game's data, test devices, the scene loaded through the game's own
// input path in a 1080 x 1920 canvas, and the offscreen window that draws it.

#include <cstdlib>
#include <memory>
#include <vector>

#include "data/manager/manejador_datos.h"
#include "platform/scenedata/scene_loader.h"
#include "platform/sdl/sdl_frontend.h"
#include "platform/services/log.h"
#include "platform/services/test_devices.h"
#include "platform/store/memory_store.h"
#include "platform/ui/event_system.h"
#include "scenes/scene_list.h"
#include "shell/registro_shell.h"
#include "shell/ui_manager_dress_up.h"

namespace lf::bench {

inline constexpr float kStep = 1.0f / 60;

// One 1080 x 1920 window for the whole run (SDL's offscreen driver when no
// display is set); null when none opens.
inline sdl::SdlFrontend* offscreenWindow() {
  static std::unique_ptr<sdl::SdlFrontend> frontend = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    log::setStderr(false);
    FrontendOptions options;
    options.size = {1080, 1920};
    options.assets = LF_BENCH_ASSET_ROOT;
    auto f = sdl::SdlFrontend::open(options);
    if (f) f->setWaitWhenIdle(false);
    return f;
  }();
  return frontend.get();
}

struct MainSceneStage {
  MemoryStore store;
  std::unique_ptr<ManejadorDatos> datos;
  TestDeviceSet devices = installTestDevices();
  Engine engine;
  EventSystem events{engine};
  scenedata::SceneLoader loader{{LF_BENCH_ASSET_ROOT, [] { return 1920.0f / 1080.0f; }}};
  std::vector<InputEvent> pending;

  // The game's data stored, the scenes registered; nothing loaded yet, so
  // the caller can store more first.
  MainSceneStage() {
    datos = prepareGameData(store, LF_BENCH_ASSET_ROOT);
    datos->noMostrarTutorial();
    engine.setAudio(std::make_unique<SilentAudioBackend>());
    engine.resources().setRoot(LF_BENCH_ASSET_ROOT);
    scenes::registerTypes();
    scenes::registerScenes(engine, loader);
    events.setWindow({1080, 1920});
    engine.setInputHandler([this] {
      events.beginFrame();
      for (const InputEvent& e : pending) events.handle(e);
      pending.clear();
    });
  }

  // `n` frames, each drawn in `window` when one is given.
  void frames(int n, sdl::SdlFrontend* window) {
    for (int i = 0; i < n; ++i) {
      engine.frame(kStep);
      if (window) window->present(engine);
    }
  }
  // The main scene loaded, past its intro and into the dress-up screen.
  void openDressUp(sdl::SdlFrontend* window) {
    engine.scenes().loadNow(0);
    frames(160, window);
    UIManagerDressUp::Instance()->abrirDressup();
    frames(30, window);
  }
  // A touch at a canvas point (origin at the centre, y up).
  void touch(TouchPhase phase, Vector2 canvas) {
    pending.push_back(InputEvent::pointer(phase, {canvas.x + 540, 960 - canvas.y}));
  }
};

}  // namespace lf::bench
