// The real game over a store under faults: each fixed key damaged in turn, a
// store that another program holds, and two games on one data folder.

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#include "common/fresh_folder.h"
#include "data/manager/key_table.h"
#include "platform/store/folder_lock.h"
#include "platform/store/sqlite_store.h"
#include "support/programs.h"

namespace lf::test {
namespace {

namespace fs = std::filesystem;

// Through the intro to the main menu, into the editor and back.
const std::string kTour = std::string(kToTheEditor) +
                          "expect-shown BotonesMulti\n"
                          "tap BotonInicio\n"
                          "wait 0.6\n"
                          "expect-shown PanelStart\n";

// A value of the wrong shape for the key's form.
StoreValue damagedValueFor(const KeySpec& spec) {
  switch (spec.form) {
    case ValueForm::NativeInt: return std::string("3.0");
    case ValueForm::PlainText: return 7;
    case ValueForm::TimeStamp: return 5;
    case ValueForm::Xml: break;
  }
  if (spec.root == "int") return std::string("<?xml version=\"1.0\"?><int>4294967296</int>");
  return "<?xml version=\"1.0\"?><" + std::string(spec.root) + "><cut";
}

std::optional<StoreValue> storedValue(const fs::path& data, const std::string& key) {
  SqliteStore store(data / kStoreFileName, SqliteStore::Access::Read);
  return store.get(key);
}

std::vector<fs::path> filesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) files.push_back(it->path());
  return files;
}

// Keys that the menu and the editor do not read (other screens do).
const std::set<std::string_view> kNotReadOnTheTour = {
    "Monedas", "Chest_Controller", "Tiempo_Espera", "Tiempo_EsperaDiario", "anuncios__disponibles", "personajes",
    "n_personajes_creados", "mostrarReview", "mostrarTutorial", "personajesString_escena", "personajesVector3_escena",
    "fondo_escena", "PISO_escena_", "drags_escena", "fotosPersonajes", "Colores_addded_new", "RegalosDesbloqueados",
    // read by the minigames
    "Mundos", "NombreMundoActual", "MaximoNivelMergeDesbloqueado", "CargasDisponiblesParaSpawn", "GuardarJuego",
    // read by the editor's category bar
    "random_locks"};

class GameOverDamagedKey : public ::testing::TestWithParam<KeySpec> {};

TEST_P(GameOverDamagedKey, ReachesTheMenuAndTheEditorAndOverwritesNothingUnseen) {
  const KeySpec& spec = GetParam();
  const std::string key(spec.key);
  auto data = freshFolder("game-damaged", key);
  StoreValue damaged = damagedValueFor(spec);
  SqliteStore(data / kStoreFileName).set(key, damaged);

  Finished tour = playGame(data, kTour);
  ASSERT_EQ(tour.code, 0) << tour.output;
  std::string log = readFile(data / "lanternfay.log");
  EXPECT_EQ(log.find("error:"), std::string::npos) << log;
  if (kNotReadOnTheTour.count(spec.key) == 0) {
    EXPECT_NE(log.find("\"" + key + "\" cannot be read"), std::string::npos) << log;
  }
  // Either the stored text is still there, or a screen the player opened
  // wrote the key and the old text was copied aside first.
  auto copies = filesIn(data / "damaged");
  if (storedValue(data, key) == damaged) {
    EXPECT_TRUE(copies.empty());
  } else {
    ASSERT_EQ(copies.size(), 1u) << "the key was overwritten with no copy of its old text";
    const auto* text = std::get_if<std::string>(&damaged);
    EXPECT_EQ(readFile(copies[0]), text ? *text : std::to_string(std::get<std::int32_t>(damaged)));
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, GameOverDamagedKey, ::testing::ValuesIn(fixedKeys()),
                         [](const auto& info) { return std::string(info.param.key); });

// Keys a tap on the main menu writes: the old text is copied aside first.
struct WrittenByTap {
  const char* key;
  const char* script;
};

class GameWritesOverADamagedKey : public ::testing::TestWithParam<WrittenByTap> {};

TEST_P(GameWritesOverADamagedKey, CopiesTheOldTextToTheDamagedFolder) {
  const KeySpec& spec = *findFixedKey(GetParam().key);
  auto data = freshFolder("game-damaged-write", GetParam().key);
  StoreValue damaged = damagedValueFor(spec);
  SqliteStore(data / kStoreFileName).set(spec.key, damaged);

  Finished play = playGame(data, std::string("wait 2.5\nexpect-shown PanelStart\n") + GetParam().script);
  ASSERT_EQ(play.code, 0) << play.output;
  EXPECT_NE(storedValue(data, GetParam().key), damaged);
  auto copies = filesIn(data / "damaged");
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(copies[0].filename().string().rfind(std::string(GetParam().key) + "-", 0), 0u) << copies[0];
  const auto* text = std::get_if<std::string>(&damaged);
  EXPECT_EQ(readFile(copies[0]), text ? *text : std::to_string(std::get<std::int32_t>(damaged)));
  EXPECT_NE(readFile(data / "lanternfay.log").find("its old text is kept in"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Taps, GameWritesOverADamagedKey,
    ::testing::Values(WrittenByTap{"ESTA_BLECER_SONIDO", "tap BotonAjustes\nwait 0.6\ntap BotonSonido\nexpect-key ESTA_BLECER_SONIDO 1\n"},
                      WrittenByTap{"ESTA_BLECER_MUSICA", "tap BotonAjustes\nwait 0.6\ntap BotonMusica\nexpect-key ESTA_BLECER_MUSICA 1\n"},
                      WrittenByTap{"ESTA_BLECER_IDIOMA", "tap Idioma\ntap \"Item 1: Español\"\n"}),
    [](const auto& info) { return std::string(info.param.key); });

// Holds the store's write lock from another connection until released, as
// another program would.
class LockHolder {
 public:
  explicit LockHolder(const fs::path& file) {
    thread_ = std::thread([this, file] {
      SqliteStore store(file);
      try {
        store.transaction([&] {
          store.setInt("another program", 1);
          std::unique_lock lock(mutex_);
          held_ = true;
          changed_.notify_all();
          changed_.wait(lock, [&] { return released_; });
          throw StoreError("rolled back");  // nothing of it stays
        });
      } catch (const StoreError&) {
      }
    });
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return held_; });
  }
  ~LockHolder() {
    {
      std::lock_guard lock(mutex_);
      released_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool held_ = false, released_ = false;
  std::thread thread_{};
};

TEST(GameOverAHeldStore, ShowsTheMessageAndGoesOnAndChangesNothingStored) {
  auto data = freshFolder("game-held", "store");
  ASSERT_EQ(playGame(data, "wait 2.5\nexpect-shown PanelStart\n").code, 0);  // stores every default
  auto sound = storedValue(data, "ESTA_BLECER_SONIDO");
  Finished play;
  {
    LockHolder other(data / kStoreFileName);
    play = playGame(data,
                    "wait 2.5\n"
                    "expect-shown PanelStart\n"
                    "tap BotonAjustes\n"  // the switches live in the settings panel
                    "wait 0.6\n"
                    "tap BotonSonido\n"
                    "frames 2\n"
                    "expect-shown Banda\n"
                    "expect-text Texto \"Your progress could not be saved: another program is using the save file\"\n"
                    "tap BotonCerrarAjustes\n"
                    "wait 0.8\n"
                    "tap BotonDressUp\n"
                    "wait 0.5\n"
                    "expect-shown PanelPrincipal\n");
  }
  ASSERT_EQ(play.code, 0) << play.output;
  EXPECT_EQ(storedValue(data, "ESTA_BLECER_SONIDO"), sound);
  EXPECT_FALSE(storedValue(data, "another program"));
  std::string log = readFile(data / "lanternfay.log");
  EXPECT_NE(log.find("cannot save: save store \"" + (data / kStoreFileName).string()), std::string::npos) << log;
}

TEST(TwoGamesOnOneFolder, TheSecondSaysSoAndWritesNothing) {
  auto data = freshFolder("game-two", "folder");
  // The first game plays long enough for the second to start meanwhile.
  Started first(
      LF_TEST_GAME,
      {"--headless", "--data-dir", data.string(), "--script",
       (writeFile(data.parent_path() / "first.play",
                  "wait 2.5\ntap BotonAjustes\nwait 0.6\ntap BotonMusica\nexpect-key ESTA_BLECER_MUSICA 1\nwait 30\n"
                  "tap BotonSonido\nexpect-key ESTA_BLECER_SONIDO 1\n"),
        (data.parent_path() / "first.play").string())},
      data.parent_path());
  // Wait until the first game holds the folder.
  for (int i = 0; i < 500 && FolderLock::acquire(data); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  Finished second = playGame(data, "tap BotonSonido\n");
  // A sanitizer build on a busy machine plays slower than real time.
  Finished firstDone = first.wait(std::chrono::minutes(4));
  EXPECT_EQ(second.code, 1);
  EXPECT_NE(second.output.find("another lanternfay is already running on the data folder \"" + data.string() + "\""),
            std::string::npos)
      << second.output;
  ASSERT_EQ(firstDone.code, 0) << firstDone.output;
  std::string log = readFile(data / "lanternfay.log");
  EXPECT_EQ(log.find("already running"), std::string::npos) << "the second game wrote nothing, not even its log";
  EXPECT_EQ(storedValue(data, "ESTA_BLECER_MUSICA"), StoreValue(1));
  EXPECT_EQ(storedValue(data, "ESTA_BLECER_SONIDO"), StoreValue(1));
}

}  // namespace
}  // namespace lf::test
