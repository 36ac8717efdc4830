// Resident memory of the game with the editor open and every item panel
// visited, against the same program started and left at its main menu.
//
// Each side runs the real `lanternfay` program in a 1080 x 1920 window on
// SDL's offscreen driver (the software renderer keeps its textures in the
// process's memory, so every picture counts) through a play-through script,
// and reads the peak resident size the kernel reports for it. Aim: under
// 200 MB with the editor open and every panel visited.

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs the game on `script` in a fresh data folder; its peak resident size in
// MB, or a negative number when it did not finish cleanly.
double peakMegabytes(const std::string& script) {
  const fs::path data = fs::path(LF_BENCH_TMP_ROOT) / "memory" / fs::path(script).stem();
  fs::remove_all(data);
  fs::create_directories(data);
  std::vector<std::string> args = {LF_BENCH_GAME, "--size", "1080x1920", "--script",
                                   std::string(LF_BENCH_SOURCE_DIR) + "/memory/" + script, "--data-dir",
                                   data.string()};
  const pid_t child = fork();
  if (child == 0) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  if (child < 0) return -1;
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return usage.ru_maxrss / 1024.0;  // kilobytes on Linux
}

void BM_EditorWithEveryPanelVisited(benchmark::State& state) {
  double editor = 0, start = 0;
  for (auto _ : state) {
    editor = peakMegabytes("editor_panels.script");
    start = peakMegabytes("start.script");
    if (editor < 0 || start < 0) {
      state.SkipWithError("the game did not finish its script; run it by hand to see why");
      return;
    }
  }
  state.counters["editor_MB"] = editor;
  state.counters["menu_MB"] = start;
  state.counters["ratio"] = editor / start;
}

BENCHMARK(BM_EditorWithEveryPanelVisited)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
