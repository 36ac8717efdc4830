// Names a player may type, as hostile as they come, at every place a
// player's text becomes a file name, a store key or an object name (the list
// is docs/names-and-paths.md): a refused name is refused for a reason the
// library can show; an accepted one keeps its icon inside the data folder,
// and every name, accepted or not, is a store key like any other and a
// damaged copy's file name stays a plain name in the damaged folder. A name
// given to a character pasted from a code, in the library or by
// lanternfay-save's from-code, is held to the same rule.

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "biblioteca_fixture.h"
#include "common/fresh_folder.h"
#include "data/cli/save_commands.h"
#include "data/codes/character_code.h"
#include "data/names/file_safe.h"
#include "data/names/nombres.h"
#include "data/support/characters.h"
#include "data/xml/xml_chars.h"
#include "media/picture_files.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/services/devices.h"
#include "platform/services/test_devices.h"
#include "platform/store/sqlite_store.h"

namespace lf {
namespace {

using biblioteca::Rechazo;

struct Hostile {
  const char* what;
  std::string name;
  Rechazo refused;  // Ninguno: a name the player may keep
};

const std::vector<Hostile>& hostileNames() {
  static const std::vector<Hostile> names = {
      {"up a folder", "../x", Rechazo::Separador},
      {"a folder", "a/b", Rechazo::Separador},
      {"a backslash", "a\\b", Rechazo::Separador},
      {"a device name elsewhere", "CON", Rechazo::Ninguno},
      {"another device name", "NUL", Rechazo::Ninguno},
      {"a NUL character", std::string("a\0b", 3), Rechazo::Control},
      {"a right-to-left override", "\u202Eevil", Rechazo::Bidi},
      {"1,000 characters", std::string(1000, 'a'), Rechazo::Largo},
      {"a zero-width space", "\u200B", Rechazo::Invisible},
      {"spaces", "   ", Rechazo::Invisible},
      {"a hidden file", ".hidden", Rechazo::Punto},
      {"the folder above", "..", Rechazo::Punto},
      {"quotes for SQL", "x'; DROP TABLE prefs;--", Rechazo::Ninguno},
      {"a fixed save key", "Monedas", Rechazo::ClaveFija},
      {"a category", "ojos", Rechazo::Reservado},
      {"Japanese", "猫ちゃん", Rechazo::Ninguno},
  };
  return names;
}

TEST(HostileNames, TheLibraryRefusesOrKeepsEachAsItShould) {
  for (const Hostile& h : hostileNames()) {
    SCOPED_TRACE(h.what);
    EXPECT_EQ(biblioteca::rechazoDe(h.name), h.refused);
    if (h.refused != Rechazo::Ninguno) {
      EXPECT_FALSE(biblioteca::porQue(h.refused).empty());
      continue;
    }
    // An accepted name's icon is a plain file in the data folder.
    auto icon = media::iconFile("/data/lf", h.name);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->parent_path(), "/data/lf");
    EXPECT_EQ(icon->filename().string(), h.name + ".JPG");
    // And the scene copy named after the character is found by that name.
    Engine engine;
    GameObject* copy = engine.createObject(h.name);
    EXPECT_EQ(engine.find(h.name), copy);
  }
}

// Every key and value of a store, to show that a refusal wrote nothing.
std::map<std::string, std::string> snapshot(SaveStore& store) {
  std::map<std::string, std::string> all;
  for (const auto& key : store.keys()) {
    StoreValue v = *store.get(key.key);
    all[key.key] =
        std::holds_alternative<std::string>(v) ? std::get<std::string>(v) : std::to_string(std::get<std::int32_t>(v));
  }
  return all;
}

// lanternfay-save from-code CODE NAME: a refused name stores nothing and says
// so; an accepted one is the new character's key and list entry as it stands.
TEST(HostileNames, FromCodeStoresOrRefusesEach) {
  biblioteca::leerNombresDeEscena(std::filesystem::path(LF_TEST_SOURCE_ROOT) / "assets");
  const std::string code = codes::encodeCharacter(test::dressedCharacter("Sakura"));
  for (const Hostile& h : hostileNames()) {
    SCOPED_TRACE(h.what);
    auto folder = test::freshFolder("hostile-names", "from-code");
    {
      SqliteStore store(folder / "prefs.sqlite3");
      ManejadorDatos(store).guardar(test::dressedCharacter("Mia"), "Mia");
    }
    std::map<std::string, std::string> before;
    {
      SqliteStore store(folder / "prefs.sqlite3");
      before = snapshot(store);
    }
    std::ostringstream out, err;
    const int status = savetool::fromCode(savetool::Context{folder, out, err, false}, code, h.name);
    SqliteStore store(folder / "prefs.sqlite3");
    ManejadorDatos manager(store);
    if (h.refused != Rechazo::Ninguno) {
      EXPECT_EQ(status, 1);
      EXPECT_NE(err.str().find("nothing was stored"), std::string::npos) << err.str();
      EXPECT_TRUE(snapshot(store) == before) << "a refused name wrote something";
      continue;
    }
    EXPECT_EQ(status, 0) << err.str();
    EXPECT_EQ(manager.ObtenerPersonajes(), (std::vector<std::string>{"Mia", h.name}));
    std::optional<Personaje> stored = manager.Cargar(h.name);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Name, h.name);
    EXPECT_EQ(store.keys().size(), before.size() + 1) << "one record more, the list and counter rewritten";
  }
}

// The library's paste button: the name the code was copied under is offered
// only when the rule takes it, and the name typed in is held to the rule, a
// refusal leaving the question open and the store as it was.
TEST(HostileNames, PastedCodesTakeOnlyNamesTheLibraryKeeps) {
  MemoryClipboard* clipboard = installTestDevices().clipboard;
  for (const Hostile& h : hostileNames()) {
    SCOPED_TRACE(h.what);
    test::BibliotecaScene b("hostile-paste");
    b.datos->guardar(test::dressedCharacter("Mia"), "Mia");
    b.control->cargarPersonajes();
    b.frame();
    // A name XML cannot hold cannot travel in a code: that one is copied
    // under a name taken here, so nothing is offered either.
    Personaje copied = test::dressedCharacter("Sakura");
    copied.Name = xmlchars::valueProblem(h.name) ? "Mia" : h.name;
    clipboard->held = codes::encodeCharacter(copied);
    b.control->panelPersonajeCargar->findDescendant("btnPegarCodigo")->getComponent<Button>()->press();
    b.frame();
    ASSERT_TRUE(b.nombreVisible()) << b.mensaje();
    EXPECT_EQ(b.control->inputNombre->text, h.refused == Rechazo::Ninguno ? h.name : "");

    // The field holds at most its 40 characters: a longer name is cut
    // there, and what it holds is held to the rule.
    const auto before = snapshot(*b.store);
    b.control->inputNombre->setText(h.name);
    const std::string held = b.control->inputNombre->text;
    EXPECT_TRUE(held == h.name || (held.size() < h.name.size() && h.name.rfind(held, 0) == 0)) << held;
    b.pulsarConfirmar();
    b.frame();
    if (biblioteca::rechazoDe(held) != Rechazo::Ninguno) {
      EXPECT_FALSE(b.mensaje().empty());
      EXPECT_TRUE(b.nombreVisible()) << "the question stays open for another name";
      EXPECT_TRUE(snapshot(*b.store) == before) << "a refused name wrote something";
      EXPECT_EQ(b.entradas(), std::vector<std::string>{"MiaPanel"});
      continue;
    }
    EXPECT_EQ(b.titulo(), "CHARACTER ADDED!");
    EXPECT_EQ(b.entradas(), (std::vector<std::string>{"MiaPanel", held + "Panel"}));
    std::optional<Personaje> stored = b.datos->Cargar(held);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Name, held);
  }
  devices().reset();
}

// The save tool can store any key: each is a key like any other, and leaves
// the others alone.
TEST(HostileNames, EveryNameIsAPlainStoreKey) {
  auto folder = test::freshFolder("hostile-names", "store");
  SqliteStore store(folder / "prefs.sqlite3");
  store.setInt("contador", 40);
  for (const Hostile& h : hostileNames()) store.setText(h.name, "value of " + std::string(h.what));
  for (const Hostile& h : hostileNames()) {
    SCOPED_TRACE(h.what);
    EXPECT_EQ(store.getText(h.name), "value of " + std::string(h.what));
  }
  EXPECT_EQ(store.getInt("contador"), 40);
  EXPECT_EQ(store.keys().size(), hostileNames().size() + 1);
}

// A damaged value's copy is named after its key: a plain, readable name.
TEST(HostileNames, DamagedCopiesGetPlainFileNames) {
  std::vector<std::string> names;
  for (const Hostile& h : hostileNames()) names.push_back(h.name);
  names.push_back(std::string(200, 'b') + "\u00e9");          // cut inside the last character
  names.push_back(std::string("\xC3", 1) + "x\x85\xC2\x85");  // broken UTF-8 and a C1 control
  names.push_back("");
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const std::string file = fileSafeName(name);
    EXPECT_FALSE(file.empty());
    EXPECT_LE(file.size(), kFileSafeMaxBytes);
    EXPECT_NE(file.front(), '.');
    EXPECT_EQ(file.find_first_of(std::string("/\\\0", 3)), std::string::npos);
    EXPECT_EQ(file.find("\u202E"), std::string::npos);
    EXPECT_TRUE(xmlchars::isValidUtf8(file));
    for (unsigned char c : file) EXPECT_GE(c, 0x20);
    EXPECT_EQ((std::filesystem::path("/data/lf/damaged") / (file + "-2026-01-01.txt")).parent_path(),
              "/data/lf/damaged");
  }
  EXPECT_EQ(fileSafeName("Mia"), "Mia");
  EXPECT_EQ(fileSafeName("../x"), "_.._x");
  EXPECT_EQ(fileSafeName(".."), "_..");
}

}  // namespace
}  // namespace lf
