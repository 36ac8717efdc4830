// Character codes in the library: a card's copy button puts the code on the
// clipboard, the paste button makes a new character of it under a name the
// library's rules accept, and a foreign, damaged or newer code is told
// apart and stores nothing.

#include <gtest/gtest.h>

#include <map>

#include "biblioteca_fixture.h"
#include "data/codes/character_code.h"
#include "data/support/characters.h"
#include "data/xml/helper.h"
#include "platform/services/devices.h"
#include "platform/services/test_devices.h"

namespace lf {
namespace {

// Drives the library scene through its buttons and its name question, then checks what reached the
// test clipboard, the screen and the store. One test follows a code from the copy button, through
// names that are refused, to a stored character; another accepts the name the question offers. The
// parameterised tests put an unusable text on the clipboard and expect a notice in place of the
// question. Refusals are checked by comparing store snapshots taken before and after.
const std::string kMalNombre = "Empty names or special chars are not allowed";
const std::string kUsado = "This name is used by the game";

class LibraryCodes : public ::testing::Test {
 protected:
  // The pointer is borrowed from the installed device set, so nothing here deletes it; tests use
  // it only before TearDown resets the devices.
  void SetUp() override { clipboard = installTestDevices().clipboard; }
  void TearDown() override { devices().reset(); }

  // Flattens the store to text so that two states compare with one ==. Integers go through
  // to_string, so the number 5 and the text "5" look the same here. A value that is neither text
  // nor a 32-bit integer would make std::get throw.
  std::map<std::string, std::string> snapshot(test::BibliotecaScene& b) {
    std::map<std::string, std::string> all;
    for (const auto& key : b.store->keys()) {
      StoreValue v = *b.store->get(key.key);
      all[key.key] =
          std::holds_alternative<std::string>(v) ? std::get<std::string>(v) : std::to_string(std::get<std::int32_t>(v));
    }
    return all;
  }
  // The frame after the press lets the scene react before the caller looks. A null object ends
  // only this helper: ASSERT_TRUE returns from press, not from the test that called it.
  void press(test::BibliotecaScene& b, GameObject* o) {
    ASSERT_TRUE(o);
    o->getComponent<Button>()->press();
    b.frame();
  }
  GameObject* pasteButton(test::BibliotecaScene& b) {
    return b.control->panelPersonajeCargar->findDescendant("btnPegarCodigo");
  }

  MemoryClipboard* clipboard = nullptr;
};

TEST_F(LibraryCodes, CopyThenPasteMakesANewCharacterUnderAFreeName) {
  test::BibliotecaScene b("codes-round-trip");
  Personaje mia = test::dressedCharacter("Mia");
  b.datos->guardar(mia, "Mia");
  b.control->cargarPersonajes();
  b.frame();
  ASSERT_EQ(b.entradas(), std::vector<std::string>{"MiaPanel"});

  press(b, b.lista->findDescendant("MiaPanel")->findDescendant("btnCodigo"));
  EXPECT_EQ(clipboard->held, codes::encodeCharacter(mia));
  EXPECT_EQ(b.titulo(), "CODE COPIED!");
  b.control->cerrarPanelConfirmar();

  press(b, pasteButton(b));
  EXPECT_EQ(b.titulo(), "NEW FROM A CODE");
  EXPECT_TRUE(b.nombreVisible());
  EXPECT_EQ(b.control->inputNombre->text, "") << "Mia is taken: no name is offered";

  // Taken with the question already open, so the comparisons below cover only the confirm
  // attempts.
  auto before = snapshot(b);
  struct Try {
    std::string name;
    std::string says;
  };
  // One question serves all five tries in turn. "cuerpo" and "Monedas" share the message for names
  // the game uses, while "../x" and the empty name share the one for malformed names.
  for (const Try& t : {Try{"Mia", "A character already has this name."}, Try{"cuerpo", kUsado}, Try{"Monedas", kUsado},
                       Try{"../x", kMalNombre}, Try{"", kMalNombre}}) {
    b.confirmarCon(t.name);
    b.frame();
    EXPECT_EQ(b.mensaje(), t.says) << t.name;
    EXPECT_TRUE(b.nombreVisible()) << "the question stays open for another name";
    EXPECT_EQ(snapshot(b), before) << t.name << " wrote something";
  }

  b.confirmarCon("Mia de Ana");
  b.frame();
  EXPECT_EQ(b.titulo(), "CHARACTER ADDED!");
  EXPECT_EQ(b.entradas(), (std::vector<std::string>{"MiaPanel", "Mia de AnaPanel"}));
  std::optional<Personaje> stored = b.datos->Cargar("Mia de Ana");
  ASSERT_TRUE(stored);
  // Only Name may differ from the copied character: the typed name replaces the one carried in the
  // code.
  Personaje expected = mia;
  expected.Name = "Mia de Ana";
  EXPECT_TRUE(*stored == expected) << Helper::Serialize(*stored);
  EXPECT_TRUE(b.datos->Cargar("Mia") == mia) << "the original is untouched";
}

TEST_F(LibraryCodes, AFreeNameInTheCodeIsOffered) {
  test::BibliotecaScene b("codes-offer");
  clipboard->held = codes::encodeCharacter(test::dressedCharacter("Sakura"));
  b.control->cargarPersonajes();
  b.frame();
  press(b, pasteButton(b));
  EXPECT_EQ(b.control->inputNombre->text, "Sakura");
  // Confirmed without typing, which shows that the offered text is itself an acceptable name.
  b.pulsarConfirmar();
  b.frame();
  EXPECT_TRUE(b.datos->Cargar("Sakura"));
}

// make turns a good code into the clipboard text, and says is a fragment looked for in the notice.
// name ends up in the test's name, so it keeps to letters, digits and underscores, as GoogleTest
// requires.
struct BadPaste {
  const char* name;
  std::string (*make)(const std::string& good);
  const char* says;
};

// "changed" replaces only the character at index 20, keeping the length; an 'x' there becomes 'y',
// so the result always differs from the good code. "newer" swaps the first four characters for
// "LF2-" and leaves the rest alone.
const BadPaste kBadPastes[] = {
    {"empty_clipboard", [](const std::string&) { return std::string(" \n"); }, "Copy a character code first"},
    {"a_sentence", [](const std::string&) { return std::string("my cat is cute"); }, "That is not a character code."},
    {"cut_short", [](const std::string& g) { return g.substr(0, g.size() - 5); }, "This code is damaged."},
    {"changed", [](const std::string& g) { return g.substr(0, 20) + (g[20] == 'x' ? "y" : "x") + g.substr(21); },
     "This code is damaged."},
    {"newer", [](const std::string& g) { return "LF2-" + g.substr(4); }, "newer version"},
};

class LibraryBadPaste : public LibraryCodes, public ::testing::WithParamInterface<BadPaste> {};

TEST_P(LibraryBadPaste, TellsWhyAndChangesNothing) {
  test::BibliotecaScene b(std::string("codes-bad-") + GetParam().name);
  b.datos->guardar(test::dressedCharacter("Mia"), "Mia");
  b.control->cargarPersonajes();
  b.frame();
  // The code carries a name the store lacks, so a paste that got through could not be mistaken for
  // a clash with "Mia".
  clipboard->held = GetParam().make(codes::encodeCharacter(test::dressedCharacter("Sakura")));
  auto before = snapshot(b);
  press(b, pasteButton(b));
  EXPECT_NE(b.mensaje().find(GetParam().says), std::string::npos) << b.mensaje();
  EXPECT_FALSE(b.nombreVisible());
  b.pulsarConfirmar();  // the notice's check button only closes it
  b.frame();
  EXPECT_EQ(snapshot(b), before);
  EXPECT_EQ(b.entradas(), std::vector<std::string>{"MiaPanel"});
}

INSTANTIATE_TEST_SUITE_P(Pastes, LibraryBadPaste, ::testing::ValuesIn(kBadPastes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lf
