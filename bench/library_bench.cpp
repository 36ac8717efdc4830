// The character library with many saved characters, through the game's own
// input, controllers, layout and drawing on the main scene in a 1080 x 1920
// window (SDL's offscreen driver and software renderer when there is no
// display). Every character has her own icon file.
//
//   Library/N   opens the library (its button pressed) with N saved
//               characters: the opening frame ("open_ms"), then scrolls
//               down by the wheel and back up by drags, one step a frame
//               ("scroll_ms_median", "scroll_ms_max"; "work_ms_*" the same
//               frames without drawing), and what the process
//               grew by while doing it ("grew_MB").
// The time of an iteration is the opening frame. N = 1 is the baseline; the
// aims at 2,000: opening under 25 ms, scroll frames under 16 ms, and growth
// within 20 MB of the baseline's.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "data/manager/manejador_datos.h"
#include "media/jpeg.h"
#include "media/screen.h"
#include "platform/scenedata/scene_loader.h"
#include "platform/sdl/sdl_frontend.h"
#include "platform/services/log.h"
#include "platform/services/test_devices.h"
#include "platform/store/memory_store.h"
#include "platform/ui/event_system.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_layout.h"
#include "scenes/scene_list.h"
#include "shell/registro_shell.h"
#include "shell/ui_manager_dress_up.h"

namespace {

using namespace lf;
using namespace lf::sdl;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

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

double residentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// A data folder holding `count` icons, each its own file (as saved icons are).
fs::path iconFolder(int count) {
  fs::path folder = fs::path(LF_BENCH_TMP_ROOT) / "library" / std::to_string(count);
  if (fs::exists(folder / ("Gata" + std::to_string(count - 1) + ".JPG"))) return folder;
  fs::remove_all(folder);
  fs::create_directories(folder);
  PixelImage icon{270, 360, {}};
  icon.rgba.resize(std::size_t(icon.width) * icon.height * 4);
  for (int y = 0; y < icon.height; ++y)
    for (int x = 0; x < icon.width; ++x) {
      uint8_t* p = &icon.rgba[(std::size_t(y) * icon.width + x) * 4];
      p[0] = uint8_t(200 + x % 55), p[1] = uint8_t(120 + y % 100), p[2] = uint8_t(180 + (x * y) % 70), p[3] = 255;
    }
  auto bytes = media::encodeJpeg(icon);
  for (int i = 0; i < count && bytes; ++i) {
    std::ofstream out(folder / ("Gata" + std::to_string(i) + ".JPG"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes->data()), std::streamsize(bytes->size()));
  }
  return folder;
}

struct Stage {
  MemoryStore store;
  std::unique_ptr<ManejadorDatos> datos;
  TestDeviceSet devices = installTestDevices();
  Engine engine;
  EventSystem events{engine};
  scenedata::SceneLoader loader{{LF_BENCH_ASSET_ROOT, [] { return 1920.0f / 1080.0f; }}};
  std::vector<InputEvent> pending;

  explicit Stage(int characters) {
    media::setDataFolder(iconFolder(characters));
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
    for (int i = 0; i < characters; ++i) {
      Personaje p;
      p.Name = "Gata" + std::to_string(i);
      p.Elementos.emplace();
      datos->guardar(p, *p.Name);
    }
    engine.scenes().loadNow(0);
    for (int i = 0; i < 160; ++i) engine.frame(kStep);
    UIManagerDressUp::Instance()->abrirDressup();
    for (int i = 0; i < 30; ++i) engine.frame(kStep);
    // Into the editor, where the library's button is.
    if (Button* editor = buttonShown("BotonPersonajeNuevo")) editor->press();
    for (int i = 0; i < 40; ++i) engine.frame(kStep);
  }
  Button* buttonShown(const std::string& name) {
    for (GameObject* o : engine.allObjects(false))
      if (o->name() == name && o->activeInHierarchy()) return o->getComponent<Button>();
    return nullptr;
  }
  ~Stage() { media::setDataFolder({}); }
  void touch(TouchPhase phase, Vector2 canvas) {
    pending.push_back(InputEvent::pointer(phase, {canvas.x + 540, 960 - canvas.y}));
  }
  // One frame's time; `work` gets the part before drawing (input,
  // controllers, layout).
  double frameMs(SdlFrontend& f, double* work = nullptr) {
    auto t0 = Clock::now();
    engine.frame(kStep);
    layoutScene(engine);
    auto t1 = Clock::now();
    f.present(engine);
    if (work) *work = std::chrono::duration<double, std::milli>(t1 - t0).count();
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
  }
};

void BM_Library(benchmark::State& state) {
  SdlFrontend* f = window();
  if (!f) return state.SkipWithError("no window");
  const int characters = int(state.range(0));
  std::vector<double> scroll, work;
  double open = 0, grew = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto stage = std::make_unique<Stage>(characters);
    Button* press = stage->buttonShown("btnPersonaje");
    if (!press) return state.SkipWithError("no library button in the editor");
    f->present(stage->engine);
    const double before = residentMegabytes();
    state.ResumeTiming();
    press->press();
    open = stage->frameMs(*f);
    state.PauseTiming();
    // The panel's opening animation, then the wheel down and drags back up.
    for (int i = 0; i < 30; ++i) stage->frameMs(*f);
    GameObject* view = nullptr;
    for (GameObject* o : stage->engine.allObjects(false))
      if (o->name() == "Viewport" && o->parent() && o->parent()->name() == "Lista" && o->activeInHierarchy()) view = o;
    if (!view || !view->activeInHierarchy()) return state.SkipWithError("the library did not open");
    const Vector2 at = centreOf(canvasRectOf(*view));
    const Vector2 window{at.x + 540, 960 - at.y};
    scroll.clear();
    work.clear();
    auto step = [&] {
      double w = 0;
      scroll.push_back(stage->frameMs(*f, &w));
      work.push_back(w);
    };
    for (int i = 0; i < 120; ++i) {
      stage->pending.push_back(InputEvent::scroll({0, -1}, window));
      step();
    }
    for (int d = 0; d < 4; ++d) {
      stage->touch(TouchPhase::Began, at + Vector2{0, 300});
      for (int i = 1; i <= 30; ++i) {
        stage->touch(TouchPhase::Moved, at + Vector2{0, 300 - 20.0f * i});
        step();
      }
      stage->touch(TouchPhase::Ended, at + Vector2{0, -300});
      step();
    }
    grew = residentMegabytes() - before;
    stage.reset();
    state.ResumeTiming();
  }
  std::sort(scroll.begin(), scroll.end());
  std::sort(work.begin(), work.end());
  state.counters["open_ms"] = open;
  state.counters["scroll_ms_median"] = scroll.empty() ? 0 : scroll[scroll.size() / 2];
  state.counters["scroll_ms_max"] = scroll.empty() ? 0 : scroll.back();
  state.counters["work_ms_median"] = work.empty() ? 0 : work[work.size() / 2];
  state.counters["work_ms_max"] = work.empty() ? 0 : work.back();
  state.counters["grew_MB"] = grew;
}

BENCHMARK(BM_Library)->Arg(1)->Arg(1000)->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
