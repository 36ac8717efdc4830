// lanternfay: the game. Opens the save store in the data folder, shows the
// game in a window (or headless), and can drive it from a play-through
// script or check every scene and template file.
#include <CLI/CLI.hpp>

#include <array>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <regex>
#include <sstream>

#include "app/export_character.h"
#include "app/monkey_replayer.h"
#include "app/monkey_screens.h"
#include "app/resource_root.h"
#include "app/startup_trace.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/core/resources.h"
#include "platform/core/scene_manager.h"
#include "platform/driver/engine_host.h"
#include "platform/driver/frontend_choice.h"
#include "platform/driver/frontend_clipboard.h"
#include "platform/driver/game_loop.h"
#include "platform/driver/monkey.h"
#include "platform/driver/script.h"
#include "platform/driver/script_runner.h"
#include "platform/scenedata/scene_loader.h"
#include "platform/sdl/picture_file.h"
#include "platform/services/durable_file.h"
#include "platform/services/log.h"
#include "platform/store/data_dir.h"
#include "platform/store/folder_lock.h"
#include "platform/store/sqlite_store.h"
#include "platform/store/witnessed_store.h"
#include "platform/store/write_trace.h"
#include "scenes/scene_list.h"

#include "data/cli/store_check.h"
#include "data/manager/manejador_datos.h"
#include "i18n/idioma_controller.h"
#include "media/screen.h"
#include "platform/desktop/desktop_devices.h"
#include "platform/desktop/gif_recorder.h"
#include "platform/desktop/sample_advert.h"
#include "platform/services/test_devices.h"
#include "shell/aviso_guardado.h"
#include "shell/links.h"
#include "shell/registro_shell.h"

namespace {

// "540x960" -> size; false when the text is not two positive numbers.
bool parseSize(const std::string& text, lf::WindowSize& out) {
  std::smatch m;
  static const std::regex form(R"((\d{1,5})[xX](\d{1,5}))");
  if (!std::regex_match(text, m, form)) return false;
  out = {std::stoi(m[1]), std::stoi(m[2])};
  return out.width > 0 && out.height > 0;
}

int checkScenes(const std::filesystem::path& assets, lf::WindowSize size) {
  lf::scenedata::LoaderOptions options{assets, [size] { return size.ratio(); }};
  lf::scenedata::SceneLoader loader(options);
  auto scenes = loader.sceneNames();
  auto templates = loader.templatePaths();
  auto errors = lf::scenedata::checkAll(options);
  for (const auto& e : errors) std::cerr << e.text() << "\n";
  std::cerr << scenes.size() << " scene(s) and " << templates.size() << " template(s) checked under "
            << assets.string() << ": " << (errors.empty() ? "no errors" : std::to_string(errors.size()) + " error(s)")
            << "\n";
  if (scenes.empty()) {
    std::cerr << "no scene files found under " << (assets / "scenes").string() << "\n";
    return 1;
  }
  return errors.empty() ? 0 : 1;
}

// The game's checks of random play: coins never below zero, a store that
// lanternfay-save's check passes, and the main menu as the place the back
// key must lead to. A planted fault (tests of the shrinker only) fails once
// the object it names is shown.
lf::MonkeyOptions monkeyOptions(int steps, std::uint64_t seed, const std::filesystem::path& data, lf::SaveStore& store,
                                lf::Engine& engine, const std::string& replayArgs, const std::string& plantedFault) {
  lf::MonkeyOptions o;
  o.steps = steps;
  o.seed = seed;
  o.replayFile = data / ("monkey-seed-" + std::to_string(seed) + ".script");
  const std::string replayPrefix =
      "lanternfay --headless --seed " + std::to_string(seed) + replayArgs + " --data-dir EMPTY-FOLDER --monkey-replay ";
  o.replayCommand = replayPrefix + o.replayFile.string();
  o.shortReplayFile = data / ("monkey-seed-" + std::to_string(seed) + ".short.script");
  o.shortReplayCommand = replayPrefix + o.shortReplayFile.string();
  o.checks.push_back({"coins", [&store] {
                        std::optional<std::int32_t> coins = store.getInt("Monedas");
                        return coins && *coins < 0 ? "the stored coins are " + std::to_string(*coins) : std::string();
                      }});
  o.checks.push_back({"store",
                      [&store] {
                        lf::CheckReport report = lf::checkStore(store);
                        std::string problems;
                        for (const lf::DamagedValue& d : report.damaged) problems += " " + d.key + ": " + d.problem;
                        for (const std::string& key : report.unlistedRecords) problems += " " + key + ": not listed";
                        return problems.empty() ? problems : "lanternfay-save check fails:" + problems;
                      },
                      25});
  if (!plantedFault.empty())
    o.checks.push_back({"planted fault", [&engine, plantedFault] {
                          lf::GameObject* shown = engine.find(plantedFault);
                          return shown && shown->activeInHierarchy() ? "\"" + plantedFault + "\" is shown"
                                                                     : std::string();
                        }});
  o.screens = lf::app::monkeyScreens(engine);
  o.atMainMenu = [&engine] {
    if (engine.scenes().activeIndex() != 0) return false;
    lf::GameObject* menu = engine.find("PanelStart");
    return menu && menu->activeInHierarchy();
  };
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  lf::app::markStartup("main");
#ifdef __GLIBC__
  // Decoded pictures (a megabyte and more each) come straight from the
  // system and go back to it when freed. glibc otherwise raises this
  // threshold after the first large free and serves later pictures from
  // its heap, which keeps the freed memory: with every item panel visited
  // the editor held about 24 MB more.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
  CLI::App app{"lanternfay: build cat-girl characters from layered parts, and play two minigames"};
  std::optional<std::string> dataDir;
  std::optional<std::string> assetsDir;
  std::optional<std::string> scriptFile;
  std::optional<std::string> sceneName;
  std::string sizeText = "540x960";
  std::optional<std::uint64_t> seed;
  bool headless = false, fullscreen = false, check = false, thenPlay = false;
  app.add_option("--data-dir", dataDir, "Folder for the save store, the log and saved pictures");
  app.add_option("--assets", assetsDir, "Resource root (default: assets beside the program, else ../share/lanternfay)");
  app.add_flag("--headless", headless, "Run without a window, with a fixed time step");
  app.add_option("--script", scriptFile, "Drive the game from a play-through script, then exit");
  app.add_flag("--then-play", thenPlay,
               "After the script, go on in real time until the window closes (measures a screen at rest)");
  app.add_option("--size", sizeText, "Window size WIDTHxHEIGHT in pixels")->capture_default_str();
  app.add_flag("--fullscreen", fullscreen, "Start in full screen");
  app.add_flag("--check-scenes", check, "Load every scene and template, report every error, then exit");
  app.add_option("--scene", sceneName, "Start in this scene instead of scene 0");
  std::vector<std::string> exportArgs;
  float exportScale = 1.0f;
  app.add_option("--export-character", exportArgs,
                 "Draw saved character NAME alone on a transparent PNG FILE (no window), then exit")
      ->expected(2)
      ->type_name("NAME FILE.png");
  app.add_option("--scale", exportScale, "Pixels a unit of the exported character (default 1: about 1000 x 1400)");
  std::optional<int> monkeySteps;
  app.add_option("--monkey", monkeySteps, "Random play for this many steps, checking after each (with --headless)")
      ->check(CLI::Range(1, 100000000));
  app.add_option("--seed", seed, "Seed every random draw of the game (a run with the same seed and input repeats)");
  std::optional<std::string> replayFile;
  app.add_option("--monkey-replay", replayFile,
                 "Replay the steps random play wrote (FILE), with its checks after every step (with --headless)");
  int shrinkReplays = lf::ShrinkBudget{}.replays;
  app.add_option("--monkey-shrink-replays", shrinkReplays,
                 "Replays at most when shortening a failure of random play (0: not shortened)")
      ->capture_default_str()
      ->check(CLI::NonNegativeNumber);
  std::string plantedFault;
  // Tests of the shrinker plant a fault random play must find; hidden from --help.
  app.add_option("--monkey-planted-fault", plantedFault)->group("");
  bool traceWrites = false;
  app.add_flag("--trace-writes", traceWrites,
               "Log every change of the store and every file written, before it starts and once it is durable");
  CLI11_PARSE(app, argc, argv);

  lf::WindowSize size;
  if (!parseSize(sizeText, size)) {
    std::cerr << "lanternfay: --size wants WIDTHxHEIGHT, e.g. 540x960, not \"" << sizeText << "\"\n";
    return 2;
  }
  auto root = lf::app::findResourceRoot(assetsDir ? std::optional<std::filesystem::path>(*assetsDir) : std::nullopt,
                                        lf::executableDirectory(), std::cerr);
  if (!root) return 1;
  const std::filesystem::path assets = *root;
  lf::scenes::registerTypes();
  if (check) return checkScenes(assets, size);
  if (!exportArgs.empty()) {
    // Only read: a folder named on the command line is taken as it is.
    std::filesystem::path data;
    try {
      data = dataDir ? std::filesystem::path(*dataDir) : lf::dataDirectory(std::nullopt);
    } catch (const std::exception& e) {
      std::cerr << "lanternfay: " << e.what() << "\n";
      return 1;
    }
    lf::log::setStderr(false);
    return lf::app::exportCharacter(assets, data, exportArgs[0], exportArgs[1], exportScale, std::cerr);
  }
  if (seed) lf::Random::global().reseed(*seed);
  // A play-through fails on any error the game logs that its script does
  // not declare, from the first line logged on.
  std::optional<lf::log::Capture> logged;
  if (scriptFile || monkeySteps || replayFile) logged.emplace();
  if ((monkeySteps || replayFile) && (scriptFile || !headless || (monkeySteps && replayFile))) {
    std::cerr << "lanternfay: --monkey and --monkey-replay play on their own, headless: give one of them with "
                 "--headless and no --script\n";
    return 2;
  }
  std::vector<std::string> replaySteps;
  if (replayFile) {
    std::ifstream in(*replayFile, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    replaySteps = lf::replayStepsOf(text.str());
    if (!in || replaySteps.empty()) {
      std::cerr << "lanternfay: the replay " << *replayFile << " cannot be read or holds no step\n";
      return 2;
    }
    // A replay tells only how it ended; its log stays in its data folder.
    lf::log::setStderr(false);
  }

  // A mistyped script is reported before anything is opened.
  std::optional<lf::script::Script> script;
  if (scriptFile) {
    std::ifstream in(*scriptFile, std::ios::binary);
    if (!in) {
      std::cerr << "lanternfay: cannot open the script " << *scriptFile << "\n";
      return 2;
    }
    std::ostringstream text;
    text << in.rdbuf();
    script = lf::script::parse(text.str());
    if (!lf::script::reportParseErrors(*script, *scriptFile, std::cerr)) return 2;
    if (!sceneName && !script->scene.empty()) sceneName = script->scene;
  }

  // The data folder and the store: a store that cannot be opened stops the
  // game before anything could write to it, and so does a second game on the
  // same folder (it would write over the first one's saves).
  std::filesystem::path data;
  std::optional<lf::FolderLock> folderLock;
  std::unique_ptr<lf::SqliteStore> store;
  try {
    data = lf::dataDirectory(dataDir ? std::optional<std::filesystem::path>(*dataDir) : std::nullopt);
    // A moment's wait lets a lanternfay-save write that holds the folder end.
    folderLock = lf::FolderLock::acquire(data, std::chrono::milliseconds(500));
    if (!folderLock) {
      std::cerr << "lanternfay: another lanternfay is already running on the data folder \"" << data.string()
                << "\"; close it first, or start this one with another --data-dir\n";
      return 1;
    }
    lf::log::openFile(data);
    // Files a killed run was writing: the files themselves are whole (the
    // old or the new one), their temporaries go.
    int stale = lf::removeStaleTemporaries(data) + lf::removeStaleTemporaries(data / "damaged");
    // Scripted runs keep their gallery in the data folder, an album a folder.
    std::error_code noGallery;
    for (const auto& album : std::filesystem::directory_iterator(data / "gallery", noGallery))
      if (album.is_directory()) stale += lf::removeStaleTemporaries(album.path());
    if (stale > 0) lf::log::info("removed ", stale, " temporary file(s) a stopped run was writing");
    store = std::make_unique<lf::SqliteStore>(lf::storeFile(data));
    if (traceWrites) lf::writetrace::traceFileWrites(data);
    lf::app::markStartup("store");
  } catch (const std::exception& e) {
    std::cerr << "lanternfay: " << e.what() << "\n";
    return 1;
  }
  // The data manager, the language files and the settings the controllers read.
  // The one data manager over the store; controllers reach it as Instance().
  // Damaged values are copied aside under the data folder before they are
  // overwritten; a refused write is shown to the player.
  // What the game writes goes through the trace when asked for.
  std::optional<lf::WitnessedStore> traced;
  if (traceWrites)
    traced.emplace(*store, [](std::string_view key, const std::optional<lf::StoreValue>& value, bool durable) {
      lf::log::debug(lf::writetrace::text(
          {lf::writetrace::Target::Key, durable, lf::writetrace::hashOf(value), std::string(key)}));
    });
  lf::SaveStore& gameStore = traced ? static_cast<lf::SaveStore&>(*traced) : *store;
  std::unique_ptr<lf::ManejadorDatos> datos = lf::prepareGameData(gameStore, assets);
  datos->setDataFolder(data);
  lf::avisarFallosDeGuardado(*datos);
  lf::app::markStartup("data");
  // A play-through plays a returning player unless it asks for the first run.
  if (script && !script->firstRun && datos->mostrarTutorial()) datos->noMostrarTutorial();

  lf::FrontendOptions frontendOptions{size, fullscreen, assets};
  lf::FrontendChoice choice = lf::openFrontend(frontendOptions, headless, scriptFile.has_value());
  if (!choice.note.empty()) std::cerr << "lanternfay: " << choice.note << "\n";
  lf::Frontend& frontend = *choice.frontend;
  lf::app::markStartup("window");
  // A player's run uses the desktop's gallery, browser and dialogs; scripted
  // and headless runs keep the test services, so they touch nothing outside
  // their data folder.
  if (frontend.drawsPixels() && !script) {
    lf::desktop::DesktopOptions desktop;
    desktop.storeAddress = lf::linkAddress(lf::links::kReview);
    lf::devices().setClipboard(std::make_unique<lf::FrontendClipboard>(frontend));
    desktop.setClipboard = [](const std::string& text) { lf::devices().clipboard().setText(text); };
    desktop.toast = [](const std::string& text) { lf::log::info(text); };
    lf::desktop::installDesktopDevices(desktop);
  } else if (auto* gallery = dynamic_cast<lf::TestGallery*>(&lf::devices().gallery())) {
    // Scripted and headless runs keep their gallery pictures in the data folder.
    gallery->folder = data / "gallery";
  }

  lf::scenedata::SceneLoader loader({assets, [&frontend] { return frontend.windowSize().ratio(); }});
  lf::GameLoop loop(frontend);
  lf::Engine& engine = loop.engine();
  // Rewarded videos are the game's own sample panel in every run (there is
  // no advert network): it touches nothing outside the game, so scripted
  // runs see it as a player does.
  lf::desktop::SampleAdvertOptions advert = lf::desktop::sampleAdvertOptionsFromSettings();
  advert.frames = "Sprites/economia/videoMuestra";
  advert.closePicture = "Sprites/botones/botones#botones_0";
  advert.text = [](int line) {
    lf::IdiomaController* idioma = lf::IdiomaController::instance();
    static const lf::IDIOMA english(lf::INGLES);
    return (idioma ? idioma->obtenerIDIOMA() : english).DATOS_ECONOMIA[std::size_t(15 + line)];
  };
  lf::devices().setRewardedAds(std::make_unique<lf::desktop::SampleRewardedAds>(engine, std::move(advert)));
  // Pictures the game takes of its own screen, and where it keeps them. The
  // screen is the canvas area of the window: bars beside a letterboxed
  // canvas are not part of the game's picture.
  lf::media::setDataFolder(data);
  auto canvasArea = [&frontend, &loop] {
    lf::WindowSize w = frontend.windowSize();
    lf::Rect v = loop.events().canvas().viewport();
    int x = int(std::lround(v.x)), width = int(std::lround(v.width)), height = int(std::lround(v.height));
    int bottom = w.height - int(std::lround(v.y + v.height));
    return std::array<int, 4>{x, bottom, width, height};
  };
  lf::media::setScreenSource({[canvasArea] {
                                auto a = canvasArea();
                                return lf::media::ScreenSize{a[2], a[3]};
                              },
                              [&frontend, canvasArea](const lf::media::PixelArea& p) {
                                auto a = canvasArea();
                                return frontend.readPixels(lf::Rect{float(a[0] + p.x), float(a[1] + p.y),
                                                                    float(p.width), float(p.height)});
                              }});

  // The screen recorder keeps the canvas area of the window. Scripted runs
  // record too, their pictures going to the test gallery's folder inside
  // the data folder.
  if (frontend.drawsPixels()) {
    auto recordArea = [&frontend, canvasArea]() -> std::optional<lf::desktop::FrameArea> {
      auto a = canvasArea();
      return lf::desktop::FrameArea{a[0], frontend.windowSize().height - a[1] - a[3], a[2], a[3]};
    };
    lf::devices().setScreenRecorder(std::make_unique<lf::desktop::GifScreenRecorder>("lanternfay", recordArea));
  }

  engine.resources().setRoot(assets);
  // Keyboard play shows its focus with the game's own ring.
  loop.events().keyboardFocus().ringPicture = "Sprites/ui/foco#foco_0";
  loop.events().keyboardFocus().heartPicture = "Sprites/ui/foco#foco_1";
  // The few pictures whose pixels the game reads (the colour picker's
  // gradient) are decoded from their atlas, windowed or headless.
  engine.resources().setPixelLoader(
      [](const std::string& file, std::string& error) -> std::shared_ptr<const lf::PixelImage> {
        lf::sdl::RgbaImage picture = lf::sdl::readPicture(file, &error);
        if (picture.empty()) return nullptr;
        auto out = std::make_shared<lf::PixelImage>();
        out->width = picture.width;
        out->height = picture.height;
        out->rgba = std::move(picture.pixels);
        return out;
      });
  lf::scenes::registerScenes(engine, loader);

  bool started = sceneName ? engine.scenes().has(*sceneName) && engine.scenes().loadNow(*sceneName)
                           : engine.scenes().has(0) && engine.scenes().loadNow(0);
  lf::app::markStartup("scene");
  if (!started) {
    std::cerr << "lanternfay: no scene " << (sceneName ? "named \"" + *sceneName + "\"" : std::string("0"))
              << " under " << (assets / "scenes").string() << "; scenes:";
    for (const auto& e : lf::scenes::sceneList(loader)) std::cerr << " " << e.index << " \"" << e.name << "\"";
    std::cerr << "\n";
    return 1;
  }

  if (monkeySteps || replayFile) {
    lf::EngineScriptHost host(loop, &gameStore);
    loop.frame();
    std::string replayArgs = (sceneName ? " --scene " + *sceneName : std::string()) + " --size " + sizeText;
    std::vector<std::string> childArgs = {"--size", sizeText};
    if (sceneName) childArgs.insert(childArgs.end(), {"--scene", *sceneName});
    if (!plantedFault.empty()) childArgs.insert(childArgs.end(), {"--monkey-planted-fault", plantedFault});
    lf::MonkeyOptions options =
        monkeyOptions(monkeySteps.value_or(1), seed.value_or(1), data, gameStore, engine, replayArgs, plantedFault);
    if (replayFile) {
      options.replaySteps = std::move(replaySteps);
      return lf::runMonkey(loop, host, options, *logged, std::cout, std::cout);
    }
    options.shrinkBudget.replays = shrinkReplays;
    if (shrinkReplays > 0) options.replay = lf::app::replayer(data / "monkey-shrink", seed.value_or(1), childArgs);
    return lf::runMonkey(loop, host, options, *logged, std::cout, std::cerr);
  }
  if (script) {
    lf::EngineScriptHost host(loop, &gameStore);
    loop.frame();  // the first frame starts the scene's behaviours
    lf::app::markStartup("first-frame");
    int code = lf::script::run(*script, *scriptFile, host, std::cout, std::cerr, &*logged);
    if (code != 0 || !thenPlay || !frontend.drawsPixels()) return code;
    // The script has brought the game to a screen: from here on it runs as
    // for a player, on real time, resting while nothing changes.
    if (auto* fixed = dynamic_cast<lf::FixedStepFrontend*>(&frontend)) fixed->stopFixedStep();
    std::cout << "lanternfay: script done, playing on" << std::endl;
    loop.run();
    return 0;
  }
  if (!frontend.drawsPixels()) {
    // Nothing drives a headless run but a script: start the scene and stop.
    loop.frame();
    std::cerr << "lanternfay: headless run without --script: scene \"" << engine.scenes().activeName()
              << "\" started; nothing more to do\n";
    return 0;
  }
  loop.run();
  return 0;
}
