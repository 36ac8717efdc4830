// The real game killed (SIGKILL) a few hundred times in the middle of its
// writes: character saves with their icons, scene changes with pictures of
// the scene, merges on the board, unlocks by the daily gift, and random play
// over every screen. Each lane drives one kind of write on its own data
// folder, with its kills placed by a seeded random delay after the run's
// first durable write, several lanes at once. The game traces its writes
// (--trace-writes) in its log, so after the kills every write it counted as
// durable is checked: the store and the files hold it (or a later write
// that had started), the store opens, lanternfay-save's check passes with no
// record unlisted, and after the next start no temporary file of a killed
// write remains and every picture decodes whole.
//
// LF_WRITE_KILLS=N sets the kills of each lane (the kills target runs more),
// LF_WRITE_KILLS_ONLY=NAME runs the lane of that name alone.

#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

#include "common/fresh_folder.h"
#include "data/xml/helper.h"
#include "media/jpeg.h"
#include "platform/store/sqlite_store.h"
#include "support/programs.h"
#include "support/write_ledger.h"

namespace lf::test {
namespace {

namespace fs = std::filesystem;

// A sanitizer build starts the game several times slower: it kills less often.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kDefaultKills = 10;
#else
constexpr int kDefaultKills = 30;
#endif

int killsPerLane() {
  const char* asked = std::getenv("LF_WRITE_KILLS");
  return asked && std::atoi(asked) > 0 ? std::atoi(asked) : kDefaultKills;
}

std::string repeated(int times, const std::function<std::string(int)>& body) {
  std::string out;
  for (int i = 0; i < times; ++i) out += body(i);
  return out;
}

// Saves characters under new names, each with a random look: a record, the
// list, the counter and the icon picture.
std::string savesScript(int kill) {
  return std::string(kToTheEditor) + repeated(8, [kill](int i) {
           return "tap BotonPersonajeNuevo\nwait 0.6\ntap BotonEditor7\nwait 0.5\ntap btnConfirmar\n"
                  "tap BotonEditor5\nwait 0.5\ntap inputNombre\ntype K" +
                  std::to_string(kill) + "n" + std::to_string(i) +
                  "\ntap btnConfirmar\nframes 3\nwait 0.5\ntap panelConfirmacion/Panel/btnCerrar\n"
                  "wait 0.9\nkey escape\nwait 0.6\n";
         });
}

// Backgrounds, floors and stickers put into the scene, and pictures of it
// taken into the gallery.
std::string sceneScript(int kill) {
  // The first two backgrounds: the panel's row starts with import and none,
  // so the third sits past the edge of a phone.
  const int background = kill % 3 + 1;
  return std::string(kToTheEditor) + repeated(3, [background](int i) {
           const std::string n = std::to_string((background + i) % 3 + 1);
           return "tap BotonFondos\nwait 0.3\ntap fondo_" + std::to_string((background + i) % 2 + 1) +
                  "\ntap Pestana_piso\nwait 0.2\ntap piso_1\nwait 0.2\n"
                  "tap BotonStickers\nwait 0.3\ntap sticker_" +
                  n +
                  "\ntap Pestana_comida\nwait 0.2\ntap comida_2\ntap CerrarPanelEscena\nwait 0.2\n"
                  "tap BotonCaptura\nwait 0.4\ntap BotonDisparador\nwait 0.4\n"
                  "tap panelConfirmacion/Panel/btnCerrar\nwait 0.4\ntap BotonSalirCaptura\nwait 0.4\n";
         });
}

// Daily gifts claimed day after day, each unlocking a wardrobe item while
// any is locked; every run starts days after the one before.
std::string giftsScript(int kill) {
  const int day = 1 + (kill * 9) % 27, month = 1 + (kill * 9) / 27 % 12;
  char clock[64];
  std::snprintf(clock, sizeof clock, "clock 20%02d-%02d-%02d 10:00:00\n", 30 + kill / 40, month, day);
  return std::string(clock) + "wait 2.6\n" + repeated(8, [](int) {
           return "tap BotonRegalos\nwait 0.5\ntap BotonReclamar\nwait 0.4\ntap BotonReclamar\nwait 0.7\n"
                  "advance-clock 86400\n";
         });
}

// Every wardrobe item of the stored catalogue locked, so each gift unlocks one.
void lockEveryItem(const fs::path& data) {
  fs::path first = data.parent_path() / (data.filename().string() + "-first.play");
  writeFile(first, "wait 3\n");
  run(LF_TEST_GAME, {"--headless", "--data-dir", data.string(), "--script", first.string()}, data.parent_path());
  Finished got = run(LF_TEST_SAVE_TOOL, {"--data-dir", data.string(), "get", "itemsCompra"}, data.parent_path());
  std::string xml = got.output;
  for (std::size_t at; (at = xml.find("<Disponible>true</Disponible>")) != std::string::npos;)
    xml.replace(at, 29, "<Disponible>false</Disponible>");
  while (!xml.empty() && (xml.back() == '\n' || xml.back() == '\r')) xml.pop_back();
  run(LF_TEST_SAVE_TOOL, {"--data-dir", data.string(), "set", "itemsCompra", xml}, data.parent_path());
}

struct Lane {
  const char* what;
  bool window;  // pictures are taken only of a drawn screen
  // The script of a kill, or empty for random play.
  std::function<std::string(int kill)> script;
  std::vector<std::string> arguments;  // added to the game's command line
  // Sets the data folder up before the first run.
  std::function<void(const fs::path& data)> prepare;
  // The kill comes at most `spreadMs` after the run's first durable write
  // whose trace line holds `trigger`.
  std::string trigger;
  int spreadMs;
};

struct LaneResult {
  std::vector<std::string> failures;
  int kills = 0, ended = 0;
};

// The end of the log file now (the next run's lines come after it).
std::size_t logSize(const fs::path& data) {
  std::error_code ec;
  auto size = fs::file_size(data / "lanternfay.log", ec);
  return ec ? 0 : std::size_t(size);
}

// Whether a durable write whose line holds `trigger` was traced after
// `from`; `seen` keeps how far the log was read.
bool durableWriteAfter(const fs::path& data, std::size_t& seen, const std::string& trigger) {
  std::ifstream in(data / "lanternfay.log", std::ios::binary);
  in.seekg(std::streamoff(seen));
  for (std::string line; std::getline(in, line);) {
    if (in.eof()) break;  // a line still being written
    seen += line.size() + 1;
    std::optional<writetrace::Event> e = writetrace::parse(line);
    if (e && e->durable && line.find(trigger) != std::string::npos) return true;
  }
  return false;
}

LaneResult runLane(const Lane& lane, int laneIndex, int kills) {
  LaneResult result;
  auto fail = [&result](std::string text) { result.failures.push_back(std::move(text)); };
  const fs::path data = freshFolder("write-kills", lane.what);
  const std::string tool = LF_TEST_SAVE_TOOL;
  // The review question would cover the screens the scripts play.
  SqliteStore(data / kStoreFileName).setText("mostrarReview", Helper::Serialize<bool>(false));
  if (lane.prepare) lane.prepare(data);
  std::mt19937 random(24 + laneIndex);  // the kill moments' spread, not the machine's timing
  for (int kill = 0; kill < kills && result.failures.empty(); ++kill) {
    std::vector<std::string> args{"--data-dir", data.string(), "--trace-writes"};
    if (!lane.window) args.push_back("--headless");
    if (lane.script) {
      fs::path script = data.parent_path() / (data.filename().string() + ".play");
      writeFile(script, lane.script(kill));
      args.insert(args.end(), {"--script", script.string()});
    } else {
      args.insert(args.end(), {"--monkey", "1000000", "--seed", std::to_string(100 + kill)});
    }
    args.insert(args.end(), lane.arguments.begin(), lane.arguments.end());
    std::size_t seen = logSize(data);
    Started game(LF_TEST_GAME, args, data.parent_path());
    // Counted from the run's first write of its kind, so a slow machine still kills mid-write.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (!durableWriteAfter(data, seen, lane.trigger) && std::chrono::steady_clock::now() < until && !game.ended())
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::this_thread::sleep_for(
        std::chrono::milliseconds(std::uniform_int_distribution<int>(0, lane.spreadMs)(random)));
    game.kill();
    Finished end = game.wait();
    if (end.code == -SIGKILL) ++result.kills;
    else if (end.code == 0) ++result.ended;
    else
      fail("run " + std::to_string(kill) + " failed on its own (exit " + std::to_string(end.code) + "):\n" +
           end.output.substr(end.output.size() > 3000 ? end.output.size() - 3000 : 0));
    if (kill % 10 == 9) {
      Finished check = run(tool, {"--data-dir", data.string(), "check"}, data.parent_path());
      if (check.code != 0)
        fail("after kill " + std::to_string(kill) + ", lanternfay-save check fails:\n" + check.output);
    }
  }
  if (!result.failures.empty()) return result;

  WriteLedger ledger;
  ledger.read(readFile(data / "lanternfay.log"));
  if (ledger.durableWrites(writetrace::Target::Key) == 0) fail("no write of the store was ever durable");
  {
    SqliteStore store(data / kStoreFileName, SqliteStore::Access::Read);
    for (std::string& p : ledger.problems(store, data)) fail(std::move(p));
  }
  // The next start sweeps what the killed writes left.
  Finished start = run(LF_TEST_GAME, {"--headless", "--data-dir", data.string()}, data.parent_path());
  if (start.code != 0) fail("the start after the kills failed:\n" + start.output);
  Finished check = run(tool, {"--data-dir", data.string(), "check"}, data.parent_path());
  if (check.code != 0 || check.output.find("not listed") != std::string::npos)
    fail("lanternfay-save check after the kills:\n" + check.output);
  for (const auto& entry : fs::recursive_directory_iterator(data)) {
    const std::string name = entry.path().filename().string();
    if (name.size() > 1 && name[0] == '.' && name.find(".tmp") != std::string::npos)
      fail("a killed write's temporary is left: " + entry.path().string());
    const std::string extension = entry.path().extension().string();
    if (extension == ".JPG" || extension == ".jpg") {
      std::string bytes = readFile(entry.path());
      std::string error;
      if (!media::decodeJpeg(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), &error))
        fail("a picture is not whole: " + entry.path().string() + ": " + error);
    }
  }
  return result;
}

TEST(GameWritesUnderKills, EveryDurableWriteIsThereAfterEveryKill) {
  auto setInt = [](const char* key, std::int32_t value) {
    return [key, value](const fs::path& data) { SqliteStore(data / kStoreFileName).setInt(key, value); };
  };
  // Pictures are taken only in a window; the small one draws fastest.
  const std::vector<std::string> window = {"--size", "270x480"};
  const std::vector<Lane> lanes = {
      {"character saves and icons", true, savesScript, window, nullptr, " K", 1200},
      {"scene changes and pictures", true, sceneScript, window, nullptr, "_escena", 2000},
      {"merges",
       false,
       nullptr,
       {"--scene", "Merge"},
       setInt("CargasDisponiblesParaSpawn", 100000),
       "GuardarJuego",
       1000},
      {"unlocks by daily gifts", false, giftsScript, {}, lockEveryItem, "Chest_Controller", 700},
      {"random play", false, nullptr, {}, setInt("Monedas", 100000), "", 1200},
  };
  const int kills = killsPerLane();
  const char* only = std::getenv("LF_WRITE_KILLS_ONLY");  // a lane's name, to run it alone
  std::vector<LaneResult> results(lanes.size());
  std::vector<std::thread> running;
  for (std::size_t i = 0; i < lanes.size(); ++i)
    if (!only || std::string(lanes[i].what).find(only) != std::string::npos)
      running.emplace_back([&, i] { results[i] = runLane(lanes[i], int(i), kills); });
  for (std::thread& t : running) t.join();
  int killed = 0;
  for (std::size_t i = 0; i < lanes.size(); ++i) {
    if (only && std::string(lanes[i].what).find(only) == std::string::npos) continue;
    SCOPED_TRACE(lanes[i].what);
    for (const std::string& f : results[i].failures) ADD_FAILURE() << f;
    EXPECT_GT(results[i].kills, kills / 2)
        << "most runs must die by the kill, not end on their own (" << results[i].ended << " ended)";
    killed += results[i].kills;
  }
  RecordProperty("kills", killed);
}

}  // namespace
}  // namespace lf::test
