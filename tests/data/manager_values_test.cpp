// Coins, advert count, colours, settings and minigame counters: each a
// read-change-write of one key.

#include <fstream>
#include <iterator>
#include <limits>

#include "common/fresh_folder.h"
#include "manager_fixture.h"
#include "platform/services/log.h"

namespace lf::test {
namespace {

class ManagerValues : public ManagerTest {};

TEST_F(ManagerValues, FreshCoinsAreHundredAndStored) {
  // A read of a missing coin count also writes the default: the getter returns 100 and the key
  // holds 100 afterwards.
  EXPECT_EQ(datos.obtenerMondeas(), 100);
  EXPECT_EQ(number("Monedas"), 100);
}

TEST_F(ManagerValues, FirstCoinUpdateStoresZero) {
  // With no coins stored yet, the first update writes 0 and drops its argument. Only the second
  // call, which finds the key present, stores 250.
  datos.actualizarMondeas(250);
  EXPECT_EQ(number("Monedas"), 0);
  datos.actualizarMondeas(250);
  EXPECT_EQ(number("Monedas"), 250);
}

// A missing count is taken as 0, so the first update stores 1 and the second 2. A reset stores 0
// and does not remove the key.
TEST_F(ManagerValues, AdvertCountStartsAtOneAndResets) {
  datos.actualizarAnuncios();
  EXPECT_EQ(number("anuncios__disponibles"), 1);
  datos.actualizarAnuncios();
  EXPECT_EQ(datos.obtenerAnuncios(), 2);
  datos.resetearAnuncios();
  EXPECT_EQ(number("anuncios__disponibles"), 0);
}

// The stamps are kept as texts and never pass through a number. 18446744073709551615 is the
// largest unsigned 64-bit value, so a signed 64-bit conversion on the way would change or refuse
// it.
TEST_F(ManagerValues, TimeStampsAreStoredAsGiven) {
  datos.actualizarCofre("638712345678901234");
  datos.actualizarTiempoEspera("1");
  datos.actualizarTiempoEsperaItemDiario("18446744073709551615");
  EXPECT_EQ(datos.obtenerCofre(), "638712345678901234");
  EXPECT_EQ(datos.obtenerTiempoEspera(), "1");
  EXPECT_EQ(datos.obtenerTiempoEsperaItemDiario(), "18446744073709551615");
}

// The argument is a change, not a new total. The missing key counts as 10, so adding 5 stores 15,
// and adding -15 brings it to 0.
TEST_F(ManagerValues, SpawnChargesAddToTheDefault) {
  datos.ActualizarCargasDisponiblesParaSpawn(5);
  EXPECT_EQ(number("CargasDisponiblesParaSpawn"), 15);
  datos.ActualizarCargasDisponiblesParaSpawn(-15);
  EXPECT_EQ(number("CargasDisponiblesParaSpawn"), 0);
}

// Sums are held at the top of the range, since a signed overflow is undefined in C++. The maximum
// less 1, plus 5, gives the maximum, and an advert count already there stays put.
TEST_F(ManagerValues, CountersStopAtTheIntegerLimit) {
  store.setInt("CargasDisponiblesParaSpawn", std::numeric_limits<int>::max() - 1);
  datos.ActualizarCargasDisponiblesParaSpawn(5);
  EXPECT_EQ(number("CargasDisponiblesParaSpawn"), std::numeric_limits<int>::max());
  store.setInt("anuncios__disponibles", std::numeric_limits<int>::max());
  datos.actualizarAnuncios();
  EXPECT_EQ(number("anuncios__disponibles"), std::numeric_limits<int>::max());
}

// A missing level counts as 0, so two calls store 1 and then 2.
TEST_F(ManagerValues, MergeLevelAddsOne) {
  datos.SumarUnoMaximoNivelMergeDesbloqueado();
  datos.SumarUnoMaximoNivelMergeDesbloqueado();
  EXPECT_EQ(number("MaximoNivelMergeDesbloqueado"), 2);
}

TEST_F(ManagerValues, MergeBoardRoundTrips) {
  std::vector<GatoMerge> board = {{1, 0}, {3, 7}};
  datos.GuardarJuego(board);
  EXPECT_EQ(datos.CargarJuegoMerge(), board);
}

// Despite the method's name the argument replaces the index: 7 followed by 3 leaves 3, not 10. The
// number is stored as XML text, not as a plain integer.
TEST_F(ManagerValues, PictureIndexIsSetNotAdded) {
  datos.aumentarIndiceFotos(7);
  datos.aumentarIndiceFotos(3);
  EXPECT_EQ(datos.ObtenerIndiceFotos(), 3);
  EXPECT_EQ(text("fotosPersonajes"), xmlInt(3));
}

// Each setting has its own stored form, and the reader of a key expects that form. The language is
// an XML int, sound and music are plain integers, the tutorial flag is an XML boolean, and the
// world name is bare text with no XML around it.
TEST_F(ManagerValues, SettingsKeepTheirForms) {
  datos.establecerIDIOMA(4);
  datos.establecersonido(1);
  datos.establecerMusica(1);
  datos.noMostrarTutorial();
  datos.EstablecerNombreMundoActual("Cyberpunk");
  EXPECT_EQ(text("ESTA_BLECER_IDIOMA"), xmlInt(4));
  EXPECT_EQ(number("ESTA_BLECER_SONIDO"), 1);
  EXPECT_EQ(number("ESTA_BLECER_MUSICA"), 1);
  EXPECT_EQ(text("mostrarTutorial"), xmlBool(false));
  EXPECT_EQ(text("NombreMundoActual"), "Cyberpunk");
  EXPECT_EQ(datos.obtenerIdioma(), 4);
  EXPECT_FALSE(datos.mostrarTutorial());
}

// borrarColor removes only a colour equal in all four components.
struct ColourCase {
  const char* name;
  Color removed;
  std::size_t left;
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second Test base
// beside the one ManagerTest already has.
class ManagerColours : public ManagerTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(ManagerColours, RemovesOnlyAnExactMatch) {
  const Color stored{0.2f, 0.4f, 0.6f, 1};
  // The same colour is stored twice, which shows that duplicates are kept. An exact match then
  // leaves 1, because one call removes one copy, and a near miss leaves both.
  datos.guardarColor(stored);
  datos.guardarColor(stored);
  datos.borrarColor(GetParam().removed);
  EXPECT_EQ(datos.ObtenerColores().size(), GetParam().left);
}

// nextafter gives the very next float above 0.2, the smallest difference red can have, so a
// comparison with a tolerance would wrongly remove a copy. The other cases change one component
// each, so leaving any of the four out of the comparison fails a case.
INSTANTIATE_TEST_SUITE_P(
    Colours, ManagerColours,
    ::testing::Values(ColourCase{"Exact", {0.2f, 0.4f, 0.6f, 1}, 1},
                      ColourCase{"RedByOneStep", {std::nextafter(0.2f, 1.f), 0.4f, 0.6f, 1}, 2},
                      ColourCase{"GreenDiffers", {0.2f, 0.5f, 0.6f, 1}, 2},
                      ColourCase{"BlueDiffers", {0.2f, 0.4f, 0.7f, 1}, 2},
                      ColourCase{"AlphaDiffers", {0.2f, 0.4f, 0.6f, 0.99f}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// A damaged or wrong-kind value: a read goes on with the default and leaves
// the stored text; a write of that key first copies the old text aside.
struct DamagedCase {
  const char* name;
  std::string key;
  StoreValue stored;
  // Holds its own check of the default, since the getters return different types.
  std::function<void(ManejadorDatos&)> read;
  std::function<void(ManejadorDatos&)> write;  // a player's action that stores the key
};

class ManagerDamaged : public ManagerTest, public ::testing::WithParamInterface<DamagedCase> {
 protected:
  log::Capture logged;
};

TEST_P(ManagerDamaged, ReadsTheDefaultAndCopiesTheTextAsideBeforeAWrite) {
  // The folder is named after the case, so the count of copies below is not disturbed by other
  // cases.
  auto folder = freshFolder("manager-damaged", GetParam().name);
  datos.setDataFolder(folder);
  store.set(GetParam().key, GetParam().stored);
  EXPECT_NO_THROW(GetParam().read(datos));
  // Reading must have no side effect on a damaged key: the value is unchanged, the problem is
  // logged, and no damaged folder exists until a write is made.
  EXPECT_EQ(store.get(GetParam().key), GetParam().stored);
  EXPECT_TRUE(logged.contains("\"" + GetParam().key + "\" cannot be read")) << GetParam().key;
  EXPECT_FALSE(std::filesystem::exists(folder / "damaged"));

  EXPECT_NO_THROW(GetParam().write(datos));
  EXPECT_NE(store.get(GetParam().key), GetParam().stored);
  std::vector<std::filesystem::path> copies;
  for (const auto& entry : std::filesystem::directory_iterator(folder / "damaged")) copies.push_back(entry.path());
  ASSERT_EQ(copies.size(), 1u);
  // Only the start of the file name is checked, the key and a dash; what follows the dash is left
  // open.
  EXPECT_EQ(copies[0].filename().string().rfind(GetParam().key + "-", 0), 0u) << copies[0];
  // Binary mode keeps line ends as they are, so the copy is compared byte for byte.
  std::ifstream in(copies[0], std::ios::binary);
  std::string kept{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const auto* text = std::get_if<std::string>(&GetParam().stored);
  // A value stored as an integer is copied aside as its decimal digits, so 5 becomes the text 5.
  EXPECT_EQ(kept, text ? *text : std::to_string(std::get<std::int32_t>(GetParam().stored)));
}

// Some defaults equal what a lax read would give, and there the log check shows that the value was
// refused. The coins default to 100, the same as the text stored. In LanguagePast32Bits the 0
// before the closing tag is replaced by 4294967296, which is 2 to the power 32 and would wrap
// round to 0, the default language.
INSTANTIATE_TEST_SUITE_P(
    Values, ManagerDamaged,
    ::testing::Values(
        DamagedCase{"CoinsAsText", "Monedas", std::string("100"), [](auto& d) { EXPECT_EQ(d.obtenerMondeas(), 100); },
                    [](auto& d) { d.actualizarMondeas(90); }},
        DamagedCase{"CounterNotXml", "n_personajes_creados", std::string("4"),
                    [](auto& d) { EXPECT_EQ(d.obtenerContador(), 0); }, [](auto& d) { d.aumentarContador(); }},
        DamagedCase{"ColoursWrongRoot", "Colores_addded_new", xmlEmptyList("ArrayOfString"),
                    [](auto& d) { EXPECT_TRUE(d.ObtenerColores().empty()); },
                    [](auto& d) { d.guardarColor({1, 1, 1, 1}); }},
        DamagedCase{"TimeStampAsInt", "Chest_Controller", 5, [](auto& d) { EXPECT_EQ(d.obtenerCofre(), "0"); },
                    [](auto& d) { d.actualizarCofre("12"); }},
        DamagedCase{"LanguageLetters", "ESTA_BLECER_IDIOMA", xmlText("two"),
                    [](auto& d) { EXPECT_EQ(d.obtenerIdioma(), 0); }, [](auto& d) { d.establecerIDIOMA(2); }},
        DamagedCase{"LanguagePast32Bits", "ESTA_BLECER_IDIOMA", xmlInt(0).replace(xmlInt(0).find("0<"), 1, "4294967296"),
                    [](auto& d) { EXPECT_EQ(d.obtenerIdioma(), 0); }, [](auto& d) { d.establecerIDIOMA(1); }},
        DamagedCase{"SoundAsText", "ESTA_BLECER_SONIDO", std::string("3.0"),
                    [](auto& d) { EXPECT_EQ(d.obtenerSonido(), 0); }, [](auto& d) { d.establecersonido(1); }},
        DamagedCase{"CatalogueCut", "itemsCompra", std::string("<ArrayOfItemIndividual><ItemIndividual>"),
                    [](auto& d) { EXPECT_FALSE(d.obtenerItemsCompra().empty()); },
                    [](auto& d) { d.actualizarItemCompra("zapatosCompra_0", true); }},
        DamagedCase{"PacksNotXml", "oPaquetes", std::string("packs"),
                    [](auto& d) { EXPECT_FALSE(d.obtenerPaquetes().empty()); },
                    [](auto& d) { d.actualizarPaqueteComprado("paquete_ojosqv", true); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike the single values above, the list of names is left alone by a save. Replacing it with a
// list of just Bea would lose the names still legible in the damaged text. The list reads as empty
// meanwhile, and the log names the key.
TEST_F(ManagerTest, ADamagedCharacterListIsNotReplacedByASave) {
  log::Capture logged;
  store.setText("personajes", "<ArrayOfString><string>An");
  datos.guardar(Personaje(), "Bea");
  EXPECT_EQ(text("personajes"), "<ArrayOfString><string>An");
  EXPECT_TRUE(datos.ObtenerPersonajes().empty());
  EXPECT_TRUE(logged.contains("\"personajes\" cannot be read"));
}

}  // namespace
}  // namespace lf::test
