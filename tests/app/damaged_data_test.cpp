// The real game over damaged data, one row a damage: a store file cut
// short, a stored value that is not its XML shape, a language table cut
// short, a scene file with an unknown field, a settings file of garbage, a
// character wearing parts that have no picture, an icon that is not a JPEG.
// Each must be told in a clear message naming the file or the key, and
// nothing else stored may be lost: the coins set before are still there and
// the damaged file or value is left as it was (or, for the icon, made anew).

#include <gtest/gtest.h>
#include <stdlib.h>

#include <functional>

#include "common/fresh_folder.h"
#include "media/jpeg.h"
#include "platform/store/sqlite_store.h"
#include "support/programs.h"

namespace lf::test {
namespace {

namespace fs = std::filesystem;

const std::string kXmlDeclaration = "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n";

// A resource root that is the game's own but for the files `replace` names
// (path under the root -> new text): every other entry is a link.
fs::path assetsWith(const fs::path& at, const std::map<std::string, std::string>& replace) {
  const fs::path real = fs::path(LF_TEST_GAME).parent_path() / "assets";
  std::function<void(const fs::path&, const fs::path&)> mirror = [&](const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from)) {
      const std::string rel = fs::relative(entry.path(), real).generic_string();
      bool holdsReplaced = false;
      for (const auto& [path, text] : replace) holdsReplaced = holdsReplaced || path.rfind(rel + "/", 0) == 0;
      if (replace.count(rel)) writeFile(to / entry.path().filename(), replace.at(rel));
      else if (holdsReplaced) mirror(entry.path(), to / entry.path().filename());
      else fs::create_symlink(entry.path(), to / entry.path().filename());
    }
  };
  fs::remove_all(at);
  mirror(real, at);
  return at;
}

struct DamageCase {
  const char* what;
  // Damages the data folder and returns extra arguments for the game.
  std::function<std::vector<std::string>(const fs::path& data)> damage;
  bool gameRuns;                        // false: the game must refuse to start
  std::vector<std::string> told;        // texts the game's output and log must hold
  std::vector<std::string> errorLines;  // texts of the error lines the damage causes
  const char* untouchedFile;            // a file under the data folder left byte for byte (or null)
  const char* untouchedKey = nullptr;   // a stored value left as it was after the damage (or null)
  std::string script = kToTheEditor;    // what the game plays over the damage
  std::function<void(const fs::path& data)> check = nullptr;  // more to check afterwards
};

// Mia saved by the game itself (her look, her list entry, her counter).
void saveMia(const fs::path& data) {
  std::string script = std::string(kToTheEditor) +
                       "tap BotonPersonajeNuevo\nwait 0.6\ntap BotonEditor5\nwait 0.5\ntap inputNombre\ntype Mia\n"
                       "tap btnConfirmar\nframes 3\nexpect-text panelConfirmacion/Panel/texto1 CHARACTER SAVED!\n";
  Finished saved = playGame(data, script);
  ASSERT_EQ(saved.code, 0) << saved.output;
}

// Replaces the item number after "<Nombre>PART_" in `record`.
std::string wearing(std::string record, const std::string& part, const std::string& item) {
  std::size_t at = record.find("<Nombre>" + part + "_");
  EXPECT_NE(at, std::string::npos) << part;
  if (at == std::string::npos) return record;
  at += 9 + part.size();
  record.replace(at, record.find('<', at) - at, item);
  return record;
}

// The library open, listing Mia.
const std::string kToTheLibrary =
    std::string(kToTheEditor) +
    "tap BotonPersonajeNuevo\nwait 0.6\ntap btnPersonaje\nwait 0.6\nexpect-shown MiaPanel\n";

TEST(DamagedData, EachDamageIsToldByNameAndNothingElseIsLost) {
  const std::string tool = LF_TEST_SAVE_TOOL;
  const std::vector<DamageCase> cases = {
      {"a store file cut short",
       [&](const fs::path& data) {
         fs::path file = data / kStoreFileName;
         fs::resize_file(file, fs::file_size(file) / 2 + 100);
         return std::vector<std::string>{};
       },
       false,
       {kStoreFileName},
       {},
       kStoreFileName},
      {"a value that is not its XML shape",
       [&](const fs::path& data) {
         SqliteStore(data / kStoreFileName).setText("ESTA_BLECER_IDIOMA", kXmlDeclaration + "<int>many</int>");
         return std::vector<std::string>{};
       },
       true,
       {"ESTA_BLECER_IDIOMA"},
       {},
       nullptr},
      {"a language table cut short",
       [&](const fs::path& data) {
         SqliteStore(data / kStoreFileName).setText("ESTA_BLECER_IDIOMA", kXmlDeclaration + "<int>1</int>");
         std::string spanish = readFile(fs::path(LF_TEST_GAME).parent_path() / "assets/lang/es.json");
         fs::path root = assetsWith(data.parent_path() / (data.filename().string() + "-assets"),
                                    {{"lang/es.json", spanish.substr(0, spanish.size() / 3)}});
         return std::vector<std::string>{"--assets", root.string()};
       },
       true,
       {"es.json"},
       {"is not a language file", "English is shown"},
       nullptr},
      {"a scene file with an unknown field",
       [&](const fs::path& data) {
         std::string scene = readFile(fs::path(LF_TEST_GAME).parent_path() / "assets/scenes/main.json");
         std::size_t at = scene.find("\"name\"");
         scene.insert(at, "\"colour\": 1, ");
         fs::path root =
             assetsWith(data.parent_path() / (data.filename().string() + "-assets"), {{"scenes/main.json", scene}});
         return std::vector<std::string>{"--assets", root.string()};
       },
       true,
       {"scenes/main.json"},
       {"unknown setting \"colour\""},
       nullptr},
      {"a settings file of garbage",
       [&](const fs::path& data) {
         fs::path config = data.parent_path() / (data.filename().string() + "-config");
         fs::create_directories(config / "lanternfay");
         writeFile(config / "lanternfay" / "settings.ini", std::string("\x7f"
                                                                       "ELF\0\0\xff[[[ =\n",
                                                                       13));
         ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
         return std::vector<std::string>{};
       },
       true,
       {"settings.ini", "not a text file"},
       {},
       nullptr},
      {"a character wearing parts that have no picture",
       [&](const fs::path& data) {
         saveMia(data);
         SqliteStore store(data / kStoreFileName);
         store.setText("Mia", wearing(wearing(*store.getText("Mia"), "boca", "999"), "cejas", "997"));
         return std::vector<std::string>{};
       },
       true,
       {"\"Mia\" wears parts this game has no picture for", "\"boca_999\" (boca)", "\"cejas_997\" (cejas)"},
       {},
       nullptr,
       "Mia",
       kToTheLibrary + "tap MiaPanel/btnCargar\nwait 0.6\nexpect-hidden panelPersonajeCargar\n"},
      {"an icon that is not a JPEG",
       [&](const fs::path& data) {
         saveMia(data);
         writeFile(data / "Mia.JPG", "<html>not a picture</html>");
         return std::vector<std::string>{};
       },
       true,
       {"Mia.JPG", "is not a picture the game can read", "a fresh one is made"},
       {},
       nullptr,
       "Mia",
       kToTheLibrary,
       [](const fs::path& data) {
         std::string bytes = readFile(data / "Mia.JPG");
         std::string error;
         EXPECT_TRUE(
             media::decodeJpeg(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), &error))
             << "the fresh icon: " << error;
       }},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.what);
    fs::path data = freshFolder("damaged-data", c.what);
    ASSERT_EQ(run(tool, {"--data-dir", data.string(), "set", "--int", "Monedas", "77"}, data.parent_path()).code, 0);
    std::vector<std::string> extra = c.damage(data);
    std::string before = c.untouchedFile ? readFile(data / c.untouchedFile) : std::string();
    std::optional<std::string> keyBefore;
    if (c.untouchedKey)
      keyBefore = SqliteStore(data / kStoreFileName, SqliteStore::Access::Read).getText(c.untouchedKey);
    // An error the damage causes is declared, so the tour fails only on another one.
    std::string script = c.script;
    for (const std::string& text : c.errorLines) script = "# expect-log: " + text + "\n" + script;
    fs::path scriptFile = data.parent_path() / (data.filename().string() + ".play");
    writeFile(scriptFile, script);
    std::vector<std::string> args = {"--headless", "--data-dir", data.string(), "--script", scriptFile.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    Finished game = run(LF_TEST_GAME, args, data.parent_path());
    ::unsetenv("XDG_CONFIG_HOME");
    std::string told = game.output + readFile(data / "lanternfay.log");
    if (c.gameRuns) EXPECT_EQ(game.code, 0) << game.output;
    else EXPECT_NE(game.code, 0) << game.output;
    for (const std::string& text : c.told) EXPECT_NE(told.find(text), std::string::npos) << text << "\n" << told;
    if (c.untouchedFile) EXPECT_EQ(readFile(data / c.untouchedFile), before);
    if (c.gameRuns) {
      SqliteStore store(data / kStoreFileName, SqliteStore::Access::Read);
      EXPECT_EQ(store.getInt("Monedas"), 77);
      if (std::string(c.what) == "a value that is not its XML shape")  // read as the default, kept as it was
        EXPECT_EQ(store.getText("ESTA_BLECER_IDIOMA"), kXmlDeclaration + "<int>many</int>");
      if (c.untouchedKey) EXPECT_EQ(store.getText(c.untouchedKey), keyBefore) << c.untouchedKey;
    }
    if (c.check) c.check(data);
  }
}

}  // namespace
}  // namespace lf::test
