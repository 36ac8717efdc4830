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

#include "editor/scene/scene_controller.h"
#include "platform/ui/layout.h"
#include "support/main_scene_stage.h"

namespace {

using namespace lf;
using namespace lf::sdl;

using bench::kStep;

struct Stage : bench::MainSceneStage {
  explicit Stage(bool full) {
    // The review question (asked once more than three characters are saved)
    // would cover the stage and take the press.
    datos->NpMostrarEnviarReview();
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
    openDressUp(nullptr);
  }
};

// Holds the example (on top of everyone) and moves her round a circle, a
// frame a step, drawing every frame.
void drag(benchmark::State& state, bool full, bool draw, bool whole = false) {
  SdlFrontend* f = bench::offscreenWindow();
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
