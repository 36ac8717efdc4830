// The editor as a player waits for it, through the game's own input,
// controllers, layout and drawing on the main scene in a 1080 x 1920 window
// (SDL's offscreen driver and software renderer when there is no display):
// pictures are decoded and drawn, unlike in the headless benchmarks.
//
//   ColdStart   the real program started in a 1080 x 1920 window on a
//               fresh data folder, drawing its first frame and leaving at
//               once (a one-line script): the whole run's wall time, the
//               CPU time the process used ("cpu_s_*", every thread), which
//               a busy machine does not inflate, and the time from starting
//               the process to its first frame drawn ("first_frame_ms_*"),
//               taken apart by the steps the game notes (LF_STARTUP_TRACE):
//               "to_main" (loading the program and its libraries), "store",
//               "data", "window", "scene" (loading the main scene) and
//               "frame" (the first frame), medians. Aim: 0.15 s.
//   FirstPanelOpenings  every category's panel opened for the first time
//               through its button, in the order of the category bar: the
//               longest frame of each opening's first 24 frames; the
//               iteration's time is the worst opening, "median_ms" the
//               median over the 23, the label names the worst. Aim: no
//               frame over 25 ms.
//
//   Library/N   opens the library (its button pressed) with N saved
//               characters: the opening frame ("open_ms"), then scrolls
//               down by the wheel and back up by drags, one step a frame
//               ("scroll_ms_median", "scroll_ms_max", "scroll_over_16ms"
//               of the 244; "work_ms_*" the same frames without drawing;
//               "whole_frames" drawn whole, not only the list over the kept
//               picture; "cards_composed" cards made into their one picture
//               again), and what the process grew by ("grew_MB").
// The time of an iteration is the opening frame. N = 1 is the baseline; the
// aims at 2,000: opening under 25 ms, scroll frames under 16 ms, and growth
// within 20 MB of the baseline's.

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "media/jpeg.h"
#include "media/screen.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_layout.h"
#include "support/main_scene_stage.h"

namespace {

using namespace lf;
using namespace lf::sdl;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

using bench::kStep;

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

struct Stage : bench::MainSceneStage {
  // The intro, the menu and the editor's opening are drawn frame by frame,
  // as the game draws them (what is decoded ahead is decoded meanwhile).
  Stage(int characters, SdlFrontend& f) {
    media::setDataFolder(iconFolder(characters));
    // The review question (asked once more than three characters are saved)
    // would cover the library, and the list would scroll under its backdrop.
    datos->NpMostrarEnviarReview();
    for (int i = 0; i < characters; ++i) {
      Personaje p;
      p.Name = "Gata" + std::to_string(i);
      p.Elementos.emplace();
      datos->guardar(p, *p.Name);
    }
    openDressUp(&f);
    // Into the editor, where the library's button is.
    if (Button* editor = buttonShown("BotonPersonajeNuevo")) editor->press();
    frames(40, &f);
  }
  Button* buttonShown(const std::string& name) {
    for (GameObject* o : engine.allObjects(false))
      if (o->name() == name && o->activeInHierarchy()) return o->getComponent<Button>();
    return nullptr;
  }
  ~Stage() { media::setDataFolder({}); }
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
  SdlFrontend* f = bench::offscreenWindow();
  if (!f) return state.SkipWithError("no window");
  const int characters = int(state.range(0));
  std::vector<double> scroll, work;
  double open = 0, grew = 0;
  int whole = 0, rebuilt = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto stage = std::make_unique<Stage>(characters, *f);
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
      whole += f->stats().whole;
      rebuilt += f->stats().composedRebuilt;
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
  state.counters["scroll_over_16ms"] =
      double(std::count_if(scroll.begin(), scroll.end(), [](double ms) { return ms > 16; }));
  state.counters["work_ms_median"] = work.empty() ? 0 : work[work.size() / 2];
  state.counters["work_ms_max"] = work.empty() ? 0 : work.back();
  state.counters["grew_MB"] = grew;
  // Scroll frames drawn whole rather than only the list over the kept picture.
  state.counters["whole_frames"] = whole;
  // Cards composed again while scrolling (each is one picture until it changes).
  state.counters["cards_composed"] = rebuilt;
}

void BM_ColdStart(benchmark::State& state) {
  const fs::path data = fs::path(LF_BENCH_TMP_ROOT) / "cold-start";
  const std::string script = std::string(LF_BENCH_SOURCE_DIR) + "/startup/first_frame.script";
  const fs::path trace = fs::path(LF_BENCH_TMP_ROOT) / "cold-start-steps.txt";
  std::vector<double> cpu, firstFrame;
  std::map<std::string, std::vector<double>> steps;
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(data);
    fs::create_directories(data);
    fs::remove(trace);
    std::vector<std::string> args = {LF_BENCH_GAME, "--size",     "1080x1920",  "--script",
                                     script,        "--data-dir", data.string()};
    state.ResumeTiming();
    const double started = std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count();
    const pid_t child = fork();
    if (child == 0) {
      setenv("SDL_VIDEODRIVER", "offscreen", 0);
      setenv("SDL_AUDIODRIVER", "dummy", 0);
      setenv("LF_STARTUP_TRACE", trace.c_str(), 1);
      std::vector<char*> argv;
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
      return state.SkipWithError("the game did not start and stop cleanly; run it by hand to see why");
    cpu.push_back(double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                  double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6);
    // Each line: a step and the monotonic clock in ms when it ended.
    std::ifstream noted(trace);
    std::string step;
    double at = 0, previous = started;
    while (noted >> step >> at) {
      steps[step == "main" ? "to_main" : step == "first-frame" ? "frame" : step].push_back(at - previous);
      previous = at;
      if (step == "first-frame") firstFrame.push_back(at - started);
    }
  }
  auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
  };
  std::sort(cpu.begin(), cpu.end());
  state.counters["cpu_s_min"] = cpu.empty() ? 0 : cpu.front();
  state.counters["cpu_s_median"] = median(cpu);
  if (firstFrame.empty()) return state.SkipWithError("the game noted no first frame");
  state.counters["first_frame_ms_min"] = *std::min_element(firstFrame.begin(), firstFrame.end());
  state.counters["first_frame_ms_median"] = median(firstFrame);
  for (const auto& [name, times] : steps) state.counters[name] = median(times);
}

void BM_FirstPanelOpenings(benchmark::State& state) {
  SdlFrontend* f = bench::offscreenWindow();
  if (!f) return state.SkipWithError("no window");
  const char* categories[] = {"ojos",    "cejas",   "boca",          "cachetes",     "orejas",   "cuernos",
                              "cuerpo",  "colitas", "cabelloFrente", "cabelloAtras", "camiseta", "sueter",
                              "vestido", "falda",   "pantalones",    "calcetines",   "zapatos",  "gorro",
                              "lentes",  "aretes",  "collar",        "bolsa",        "alas"};
  std::vector<double> worst;
  std::string worstName;
  int decodedAtOpening = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto stage = std::make_unique<Stage>(1, *f);
    f->present(stage->engine);
    worst.clear();
    double slowest = 0;
    for (const char* category : categories) {
      // The group tab that shows the category's button, as a player taps it.
      const std::string name = std::string("Btn") + category;
      Button* button = stage->buttonShown(name);
      for (int tab = 0; !button && tab < 6; ++tab) {
        if (Button* t = stage->buttonShown("Pestana" + std::to_string(tab))) t->press();
        for (int i = 0; i < 24; ++i) stage->frameMs(*f);
        button = stage->buttonShown(name);
      }
      if (!button) return state.SkipWithError("a category's button never shows");
      const int decodedBefore = f->sceneRenderer().textures().counts().decodedAtDraw;
      button->press();
      double longest = 0;
      std::string frames;
      for (int i = 0; i < 24; ++i) {
        double ms = stage->frameMs(*f);
        longest = std::max(longest, ms);
        frames += " " + std::to_string(int(ms));
      }
      const int decoded = f->sceneRenderer().textures().counts().decodedAtDraw - decodedBefore;
      decodedAtOpening += decoded;
      if (getenv("LF_BENCH_VERBOSE")) fprintf(stderr, "%s (%d decoded):%s\n", category, decoded, frames.c_str());
      worst.push_back(longest);
      if (getenv("LF_BENCH_VERBOSE")) fprintf(stderr, "%s %.1f ms\n", category, longest);
      if (longest > slowest) slowest = longest, worstName = category;
    }
    stage.reset();
    state.SetIterationTime(slowest / 1000);
    state.ResumeTiming();
  }
  std::sort(worst.begin(), worst.end());
  state.counters["median_ms"] = worst.empty() ? 0 : worst[worst.size() / 2];
  state.counters["decoded"] = decodedAtOpening;
  state.SetLabel("worst: " + worstName);
}

BENCHMARK(BM_ColdStart)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FirstPanelOpenings)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_Library)->Arg(1)->Arg(1000)->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
