// Dragging a character around the scene of several characters, one frame
// at a time through the game's own input, update and drawing path, on the
// main scene in a 1080 x 1920 window (SDL's offscreen driver and software
// renderer when there is no display).
//
//   Drag/Empty   baseline: the stored scene empty but for the example
//                character, who is dragged
//   Drag/Full    the same drag in a scene of 25 saved characters and 50
//                stickers (picture and text)
//   Drag/FullWhole  the same with every frame drawn whole (no kept still
//                scene, no partial frames), as before they existed
//   DragUpdate/* the same two without drawing: input, controllers, layout
// Each reports the frame time and frames per second ("fps") of real time;
// the aim is under 1.5x the baseline and under 16 ms a frame.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "data/manager/manejador_datos.h"
#include "editor/scene/scene_controller.h"
#include "platform/scenedata/scene_loader.h"
#include "platform/sdl/sdl_frontend.h"
#include "platform/services/log.h"
#include "platform/services/test_devices.h"
#include "platform/store/memory_store.h"
#include "platform/ui/event_system.h"
#include "platform/ui/layout.h"
#include "scenes/scene_list.h"
#include "shell/registro_shell.h"
#include "shell/ui_manager_dress_up.h"

namespace {

using namespace lf;
using namespace lf::sdl;

constexpr float kStep = 1.0f / 60;

sdl::SdlFrontend* window() {
  static std::unique_ptr<SdlFrontend> frontend = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    log::setStderr(false);
    FrontendOptions options;
    options.size = {1080, 1920};
    options.assets = LF_BENCH_ASSET_ROOT;
    auto f = SdlFrontend::open(options);
    if (f) f->setWaitWhenIdle(false);
    return f;
  }();
  return frontend.get();
}

struct Stage {
  MemoryStore store;
  std::unique_ptr<ManejadorDatos> datos;
  TestDeviceSet devices = installTestDevices();
  Engine engine;
  EventSystem events{engine};
  scenedata::SceneLoader loader{{LF_BENCH_ASSET_ROOT, [] { return 1920.0f / 1080.0f; }}};
  std::vector<InputEvent> pending;

  explicit Stage(bool full) {
    datos = prepareGameData(store, LF_BENCH_ASSET_ROOT);
    datos->noMostrarTutorial();
    // The review question (asked once more than three characters are saved)
    // would cover the stage and take the press.
    datos->NpMostrarEnviarReview();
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
    Personajes escena;
    escena.PersonajesLista.emplace();
    escena.PersonajesLista->emplace_back("personaje_ejemplo", Vector3{0, -300, 0});
    std::vector<Sticker> stickers;
    if (full) {
      const char* families[] = {"sticker_", "comida_", "extra_", "muebles_", "ventana_"};
      for (int i = 0; i < 25; ++i) {
        Personaje p;
        p.Name = "Gata" + std::to_string(i);
        p.Elementos.emplace();
        datos->guardar(p, *p.Name);
        escena.PersonajesLista->emplace_back(*p.Name, Vector3{-400 + 200.0f * (i % 5), -500 + 220.0f * (i / 5), 0});
      }
      for (int i = 0; i < 50; ++i) {
        const float x = -450 + 100.0f * (i % 10), y = -700 + 300.0f * float(i / 10);
        if (i % 10 == 9)
          stickers.push_back(
              ObjetoDragableLetra(x, y, "TextoDrag" + std::to_string(i), "texto_" + std::to_string(i % 9), "hello"));
        else stickers.push_back(ObjetoDragable(x, y, families[i % 5] + std::to_string(i % 12)));
      }
    }
    datos->guardarPersonajes(escena);
    datos->guardarDrags(stickers);
    engine.scenes().loadNow(0);
    for (int i = 0; i < 160; ++i) engine.frame(kStep);
    UIManagerDressUp::Instance()->abrirDressup();
    for (int i = 0; i < 30; ++i) engine.frame(kStep);
  }
  void touch(TouchPhase phase, Vector2 canvas) {
    pending.push_back(InputEvent::pointer(phase, {canvas.x + 540, 960 - canvas.y}));
  }
};

// Holds the example (on top of everyone) and moves her round a circle, a
// frame a step, drawing every frame.
void drag(benchmark::State& state, bool full, bool draw, bool whole = false) {
  SdlFrontend* f = window();
  if (!f) return state.SkipWithError("no window");
  Stage stage(full);
  GameObject* ejemplo = SceneController::Instance()->personajeEnEscena("personaje_ejemplo");
  if (!ejemplo) return state.SkipWithError("no example character");
  ejemplo->setAsLastSibling();
  layoutScene(stage.engine);
  const Vector2 start = centreOf(canvasRectOf(*ejemplo));
  stage.touch(TouchPhase::Began, start);
  stage.engine.frame(kStep);
  f->present(stage.engine);
  int frame = 0;
  for (auto _ : state) {
    const float a = float(frame++) * 0.05f;
    stage.touch(TouchPhase::Moved, start + Vector2{200 * std::sin(a), 150 * (1 - std::cos(a))});
    stage.engine.frame(kStep);
    if (whole) f->invalidate();
    if (draw) f->present(stage.engine);
  }
  stage.touch(TouchPhase::Ended, start);
  stage.engine.frame(kStep);
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["objects"] = double(stage.engine.allObjects(false).size());
  if (draw) {
    state.counters["drawCalls"] = f->stats().drawCalls;
    state.counters["rebuilt"] = f->stats().composedRebuilt;
    state.counters["fromStill"] = f->stats().fromStill;
  }
}

void BM_Drag_Empty(benchmark::State& state) { drag(state, false, true); }
void BM_Drag_Full(benchmark::State& state) { drag(state, true, true); }
void BM_Drag_FullWhole(benchmark::State& state) { drag(state, true, true, true); }
void BM_DragUpdate_Empty(benchmark::State& state) { drag(state, false, false); }
void BM_DragUpdate_Full(benchmark::State& state) { drag(state, true, false); }

BENCHMARK(BM_Drag_Empty)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Drag_Full)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Drag_FullWhole)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DragUpdate_Empty)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DragUpdate_Full)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
