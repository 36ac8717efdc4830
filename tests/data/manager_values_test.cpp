// Coins, advert count, colours, settings and minigame counters: each a
// read-change-write of one key.

#include <limits>

#include "manager_fixture.h"

namespace lf::test {
namespace {

class ManagerValues : public ManagerTest {};

TEST_F(ManagerValues, FreshCoinsAreHundredAndStored) {
  EXPECT_EQ(datos.obtenerMondeas(), 100);
  EXPECT_EQ(number("Monedas"), 100);
}

TEST_F(ManagerValues, FirstCoinUpdateStoresZero) {
  datos.actualizarMondeas(250);
  EXPECT_EQ(number("Monedas"), 0);
  datos.actualizarMondeas(250);
  EXPECT_EQ(number("Monedas"), 250);
}

TEST_F(ManagerValues, AdvertCountStartsAtOneAndResets) {
  datos.actualizarAnuncios();
  EXPECT_EQ(number("anuncios__disponibles"), 1);
  datos.actualizarAnuncios();
  EXPECT_EQ(datos.obtenerAnuncios(), 2);
  datos.resetearAnuncios();
  EXPECT_EQ(number("anuncios__disponibles"), 0);
}

TEST_F(ManagerValues, TimeStampsAreStoredAsGiven) {
  datos.actualizarCofre("638712345678901234");
  datos.actualizarTiempoEspera("1");
  datos.actualizarTiempoEsperaItemDiario("18446744073709551615");
  EXPECT_EQ(datos.obtenerCofre(), "638712345678901234");
  EXPECT_EQ(datos.obtenerTiempoEspera(), "1");
  EXPECT_EQ(datos.obtenerTiempoEsperaItemDiario(), "18446744073709551615");
}

TEST_F(ManagerValues, SpawnChargesAddToTheDefault) {
  datos.ActualizarCargasDisponiblesParaSpawn(5);
  EXPECT_EQ(number("CargasDisponiblesParaSpawn"), 15);
  datos.ActualizarCargasDisponiblesParaSpawn(-15);
  EXPECT_EQ(number("CargasDisponiblesParaSpawn"), 0);
}

TEST_F(ManagerValues, CountersStopAtTheIntegerLimit) {
  store.setInt("CargasDisponiblesParaSpawn", std::numeric_limits<int>::max() - 1);
  datos.ActualizarCargasDisponiblesParaSpawn(5);
  EXPECT_EQ(number("CargasDisponiblesParaSpawn"), std::numeric_limits<int>::max());
  store.setInt("anuncios__disponibles", std::numeric_limits<int>::max());
  datos.actualizarAnuncios();
  EXPECT_EQ(number("anuncios__disponibles"), std::numeric_limits<int>::max());
}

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

TEST_F(ManagerValues, PictureIndexIsSetNotAdded) {
  datos.aumentarIndiceFotos(7);
  datos.aumentarIndiceFotos(3);
  EXPECT_EQ(datos.ObtenerIndiceFotos(), 3);
  EXPECT_EQ(text("fotosPersonajes"), xmlInt(3));
}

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

class ManagerColours : public ManagerTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(ManagerColours, RemovesOnlyAnExactMatch) {
  const Color stored{0.2f, 0.4f, 0.6f, 1};
  datos.guardarColor(stored);
  datos.guardarColor(stored);
  datos.borrarColor(GetParam().removed);
  EXPECT_EQ(datos.ObtenerColores().size(), GetParam().left);
}

INSTANTIATE_TEST_SUITE_P(
    Colours, ManagerColours,
    ::testing::Values(ColourCase{"Exact", {0.2f, 0.4f, 0.6f, 1}, 1},
                      ColourCase{"RedByOneStep", {std::nextafter(0.2f, 1.f), 0.4f, 0.6f, 1}, 2},
                      ColourCase{"GreenDiffers", {0.2f, 0.5f, 0.6f, 1}, 2},
                      ColourCase{"BlueDiffers", {0.2f, 0.4f, 0.7f, 1}, 2},
                      ColourCase{"AlphaDiffers", {0.2f, 0.4f, 0.6f, 0.99f}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// A damaged or wrong-kind value stops the operation and stays as it was.
struct DamagedCase {
  const char* name;
  std::string key;
  StoreValue stored;
  std::function<void(ManejadorDatos&)> operation;
};

class ManagerDamaged : public ManagerTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(ManagerDamaged, FailsAndLeavesTheValue) {
  store.set(GetParam().key, GetParam().stored);
  EXPECT_ANY_THROW(GetParam().operation(datos));
  EXPECT_EQ(store.get(GetParam().key), GetParam().stored);
  EXPECT_EQ(store.keys().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ManagerDamaged,
    ::testing::Values(
        DamagedCase{"CoinsAsText", "Monedas", std::string("100"), [](auto& d) { d.obtenerMondeas(); }},
        DamagedCase{"CounterNotXml", "n_personajes_creados", std::string("4"), [](auto& d) { d.aumentarContador(); }},
        DamagedCase{"NamesCut", "personajes", std::string("<ArrayOfString><string>An"),
                    [](auto& d) { d.agregarpersonajes("Bea"); }},
        DamagedCase{"ColoursWrongRoot", "Colores_addded_new", xmlEmptyList("ArrayOfString"),
                    [](auto& d) { d.guardarColor({1, 1, 1, 1}); }},
        DamagedCase{"TimeStampAsInt", "Chest_Controller", 5, [](auto& d) { d.obtenerCofre(); }},
        DamagedCase{"LanguageLetters", "ESTA_BLECER_IDIOMA", xmlText("two"), [](auto& d) { d.obtenerIdioma(); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lf::test
