// lanternfay-save's code and from-code over a real store file: a code
// carries a character to a new name in another data folder, and every
// refused code or name leaves the store exactly as it was.

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "data/cli/save_commands.h"
#include "data/codes/character_code.h"
#include "data/manager/manejador_datos.h"
#include "data/names/nombres.h"
#include "data/support/characters.h"
#include "data/xml/helper.h"
#include "platform/store/folder_lock.h"
#include "platform/store/sqlite_store.h"

namespace lf::savetool {
namespace {

namespace fs = std::filesystem;

// Two data folders stand for two players. They lie under a root named after the running test, so
// tests do not meet in one folder. root must be declared before mine and friends, which are built
// from it. Both streams collect the output of every command until a test clears them.
class CodeCommands : public ::testing::Test {
 protected:
  fs::path root = fs::path(LF_TEST_TMP_ROOT) /
                  ("save-code-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  fs::path mine = root / "mine", friends = root / "friend";
  std::ostringstream out, err;

  void SetUp() override {
    // As the installed tool does: the scene data's object names are refused too.
    biblioteca::leerNombresDeEscena(fs::path(LF_TEST_SOURCE_ROOT) / "assets");
    // A run that was killed never reached TearDown, so what it left is removed before the folders
    // are made.
    fs::remove_all(root);
    fs::create_directories(mine);
    fs::create_directories(friends);
  }
  void TearDown() override { fs::remove_all(root); }

  Context ctx(const fs::path& dir) { return Context{dir, out, err, false}; }

  // The store lives only inside this call, so the file is closed again before a command opens it.
  void save(const fs::path& dir, const Personaje& p, const std::string& name) {
    SqliteStore store(dir / "prefs.sqlite3");
    ManejadorDatos manager(store);
    manager.guardar(p, name);
  }

  // Every key and value of the folder's store ("" when there is no store file).
  std::map<std::string, std::string> snapshot(const fs::path& dir) {
    std::map<std::string, std::string> all;
    // Opening a store in the default mode creates its file, as save() relies on. Without this
    // check, taking a snapshot would itself make the store a test expects to be absent.
    if (!fs::exists(dir / "prefs.sqlite3")) return all;
    SqliteStore store(dir / "prefs.sqlite3");
    for (const auto& key : store.keys()) {
      StoreValue v = *store.get(key.key);
      // A value is either text or a 32-bit integer; the integer is kept as decimal text so that
      // one map can hold both.
      all[key.key] =
          std::holds_alternative<std::string>(v) ? std::get<std::string>(v) : std::to_string(std::get<std::int32_t>(v));
    }
    return all;
  }

  // Clears the earlier output first, then strips the line end, so the result can be compared
  // directly with what encodeCharacter returns. It uses EXPECT because ASSERT cannot be used in a
  // function that returns a value.
  std::string codeOf(const fs::path& dir, const std::string& name) {
    out.str("");
    EXPECT_EQ(code(ctx(dir), name), 0) << err.str();
    std::string text = out.str();
    EXPECT_FALSE(text.empty());
    if (!text.empty()) text.pop_back();  // the line feed
    return text;
  }
};

TEST_F(CodeCommands, ACodeCarriesACharacterToANewNameInAnotherFolder) {
  Personaje sakura = test::dressedCharacter("Sakura");
  save(mine, sakura, "Sakura");
  std::string sakuraCode = codeOf(mine, "Sakura");
  // rfind with position 0 can match only at the very start, so this is a prefix check.
  EXPECT_EQ(sakuraCode.rfind("LF1-", 0), 0u);
  EXPECT_EQ(sakuraCode, codes::encodeCharacter(sakura)) << "the tool and the game make the same code";

  // The friend's folder already has a character, which shows that the pasted one is added behind
  // it in the list and does not replace it.
  save(friends, test::dressedCharacter("Mia"), "Mia");
  ASSERT_EQ(fromCode(ctx(friends), sakuraCode, "Sakura de Ana"), 0) << err.str();
  EXPECT_NE(out.str().find("stored the character \"Sakura de Ana\""), std::string::npos);

  SqliteStore store(friends / "prefs.sqlite3");
  ManejadorDatos manager(store);
  EXPECT_EQ(manager.ObtenerPersonajes(), (std::vector<std::string>{"Mia", "Sakura de Ana"}));
  std::optional<Personaje> stored = manager.Cargar("Sakura de Ana");
  ASSERT_TRUE(stored);
  Personaje expected = sakura;
  // The name is the only field that may differ from the original; the code's own "Sakura" gives
  // way to the name asked for.
  expected.Name = "Sakura de Ana";
  EXPECT_TRUE(*stored == expected) << Helper::Serialize(*stored);
  EXPECT_EQ(manager.obtenerContador(), 1) << "a pasted character counts as one made, as a save does";
  EXPECT_EQ(check(ctx(friends)), 0) << out.str();
}

// Three ways to have no code: nothing saved under the name, a record that breaks off halfway, and
// a key that exists but holds an integer. The last is reported like a missing character, not like
// a damaged one.
TEST_F(CodeCommands, CodeOfAMissingOrDamagedCharacterFails) {
  EXPECT_EQ(code(ctx(mine), "Nadie"), 1);
  EXPECT_NE(err.str().find("no character \"Nadie\" is saved"), std::string::npos) << err.str();
  EXPECT_FALSE(fs::exists(mine / "prefs.sqlite3")) << "reading created no store";
  {
    SqliteStore store(mine / "prefs.sqlite3");
    store.setText("Rota", "<Personaje><Elementos><Elemento>");
    store.setInt("Monedas", 100);
  }
  // Cleared between commands so that each message checked comes from the command just run.
  err.str("");
  EXPECT_EQ(code(ctx(mine), "Rota"), 1);
  EXPECT_NE(err.str().find("cannot be read"), std::string::npos) << err.str();
  err.str("");
  EXPECT_EQ(code(ctx(mine), "Monedas"), 1);
  EXPECT_NE(err.str().find("no character \"Monedas\""), std::string::npos) << err.str();
  // The failures print nothing to standard output, so a caller that redirects it never takes an
  // error for a code.
  EXPECT_TRUE(out.str().empty());
}

// name becomes the test's name, newName is what the character is to be called, damageCode cuts the
// code short, and says is a part of the message expected.
struct BadPaste {
  const char* name;
  std::string newName;
  bool damageCode;
  const char* says;
};

class FromCodeRefusal : public CodeCommands, public ::testing::WithParamInterface<BadPaste> {};

TEST_P(FromCodeRefusal, WritesNothingAndSaysWhy) {
  const BadPaste& c = GetParam();
  save(friends, test::dressedCharacter("Mia"), "Mia");
  std::string good = codes::encodeCharacter(test::dressedCharacter("Sakura"));
  // Dropping the last three characters keeps the LF1- start, so the text is still taken for a
  // character code and must be refused for its damage.
  std::string pasted = c.damageCode ? good.substr(0, good.size() - 3) : good;
  // Taken after Mia is saved, so an existing store with real content is what has to survive the
  // refusal.
  auto before = snapshot(friends);
  EXPECT_EQ(fromCode(ctx(friends), pasted, c.newName), 1);
  EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("nothing was stored"), std::string::npos) << err.str();
  EXPECT_EQ(snapshot(friends), before);
}

// Except in the last row the code is good, so only the name can cause the refusal. The bytes E2 80
// AE are U+202E in UTF-8, which reverses the text shown after it. The control character's string
// is in two pieces because "\x01a" would be read as the single character 0x1A.
INSTANTIATE_TEST_SUITE_P(Names, FromCodeRefusal,
                         ::testing::Values(BadPaste{"existing_character", "Mia", false, "already named \"Mia\""},
                                           BadPaste{"fixed_key", "Monedas", false, "is a fixed save key"},
                                           BadPaste{"list_key", "personajes", false, "fixed save key"},
                                           BadPaste{"category", "cuerpo", false, "cannot be named \"cuerpo\""},
                                           BadPaste{"empty", "", false, "needs a name"},
                                           BadPaste{"spaces_only", "   ", false, "cannot be named"},
                                           BadPaste{"path", "../../x", false, "cannot be named"},
                                           BadPaste{"backslash", "a\\b", false, "cannot be named"},
                                           BadPaste{"dot_file", ".hidden", false, "cannot be named"},
                                           BadPaste{"right_to_left_override", "\xE2\x80\xAEgnp.exe", false,
                                                    "cannot be named"},
                                           BadPaste{"control_character",
                                                    "Mi\x01"
                                                    "a",
                                                    false, "cannot be named"},
                                           BadPaste{"too_long", std::string(41, 'a'), false, "cannot be named"},
                                           BadPaste{"scene_object", "ControlJuego", false, "cannot be named"},
                                           BadPaste{"damaged_code", "Luna", true, "cut short or was changed"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Text without the code's prefix and a code with a higher number in it get different messages.
// Both are refused before a store is opened for writing, so the fresh folder stays without one.
TEST_F(CodeCommands, AForeignCodeIntoAFreshFolderCreatesNoStore) {
  EXPECT_EQ(fromCode(ctx(mine), "hello there", "Luna"), 1);
  EXPECT_NE(err.str().find("is not a character code"), std::string::npos) << err.str();
  EXPECT_EQ(fromCode(ctx(mine), "LF7-AAAA", "Luna"), 1);
  EXPECT_NE(err.str().find("newer version"), std::string::npos) << err.str();
  EXPECT_FALSE(fs::exists(mine / "prefs.sqlite3"));
}

TEST_F(CodeCommands, FromCodeWaitsForTheGameToClose) {
  std::string good = codes::encodeCharacter(test::dressedCharacter("Sakura"));
  // The test holds the folder's lock in the place of a running game.
  auto game = FolderLock::acquire(friends);
  ASSERT_TRUE(game);
  EXPECT_EQ(fromCode(ctx(friends), good, "Luna"), 1);
  EXPECT_NE(err.str().find("lanternfay is running"), std::string::npos) << err.str();
  // Releasing the lock is the only thing that changes between the two calls, so the lock alone
  // caused the first refusal.
  game.reset();
  EXPECT_EQ(fromCode(ctx(friends), good, "Luna"), 0) << err.str();
}

}  // namespace
}  // namespace lf::savetool
