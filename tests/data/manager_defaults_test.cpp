// Every reader of the data manager on a fresh store: what it returns and what
// it leaves stored.

#include <functional>

#include "manager_fixture.h"

namespace lf::test {
namespace {

// A reader that writes its default: the key and the exact value it leaves.
struct StoredDefault {
  // Used both in failure messages and as the test name, so it must be unique and a valid
  // identifier.
  const char* reader;
  // Makes the call and checks the returned value itself, so the test body only has to look at the
  // store.
  std::function<void(ManejadorDatos&)> read;
  std::string key;
  // The kind of value counts as well as its content: a plain 0, the text "0" and the XML form from
  // xmlInt(0) are different entries, and each reader has its own.
  StoreValue stored;
};

// Each case gets a fixture of its own, so no key written by one reader can be seen by another.
class ManagerStoredDefaults : public ManagerTest, public ::testing::WithParamInterface<StoredDefault> {};

TEST_P(ManagerStoredDefaults, FreshStoreGetsTheDefault) {
  const auto& param = GetParam();
  param.read(datos);
  // Stops here when the key is missing, since the next line dereferences what the store returns.
  ASSERT_TRUE(store.has(param.key)) << param.reader;
  EXPECT_EQ(*store.get(param.key), param.stored) << param.reader;
  // A second read finds the stored value and leaves it as it was.
  param.read(datos);
  EXPECT_EQ(*store.get(param.key), param.stored) << param.reader;
  // The expected key was found above, so a count of one proves that nothing else was written in
  // either read.
  EXPECT_EQ(store.keys().size(), 1u) << param.reader << " wrote other keys";
}

// Wraps a call in a lambda that checks its result, so each row states its expected value next to
// the reader. Neither argument may contain a comma outside parentheses, or the preprocessor would
// split it.
#define READ(call, expected) [](ManejadorDatos& d) { EXPECT_EQ(d.call, expected); }

// Lists are compared by size, with 0u to match the unsigned type. The stored forms are spelled out
// one by one because the readers do not share a format: obtenerSonido leaves a plain 0, while
// obtenerIdioma leaves the XML form.
INSTANTIATE_TEST_SUITE_P(
    Readers, ManagerStoredDefaults,
    ::testing::Values(
        StoredDefault{"obtenerMondeas", READ(obtenerMondeas(), 100), "Monedas", 100},
        StoredDefault{"obtenerCofre", READ(obtenerCofre(), "0"), "Chest_Controller", std::string("0")},
        StoredDefault{"obtenerTiempoEspera", READ(obtenerTiempoEspera(), "0"), "Tiempo_Espera", std::string("0")},
        StoredDefault{"obtenerTiempoEsperaItemDiario", READ(obtenerTiempoEsperaItemDiario(), "0"),
                      "Tiempo_EsperaDiario", std::string("0")},
        StoredDefault{"obtenerAnuncios", READ(obtenerAnuncios(), 0), "anuncios__disponibles", 0},
        StoredDefault{"ObtenerPersonajes", READ(ObtenerPersonajes().size(), 0u), "personajes",
                      xmlEmptyList("ArrayOfString")},
        StoredDefault{"obtenerContador", READ(obtenerContador(), 0), "n_personajes_creados", xmlInt(0)},
        StoredDefault{"mostrarTutorial", READ(mostrarTutorial(), true), "mostrarTutorial", xmlBool(true)},
        StoredDefault{"obtenerIdioma", READ(obtenerIdioma(), 0), "ESTA_BLECER_IDIOMA", xmlInt(0)},
        StoredDefault{"obtenerSonido", READ(obtenerSonido(), 0), "ESTA_BLECER_SONIDO", 0},
        StoredDefault{"obtenerMusica", READ(obtenerMusica(), 0), "ESTA_BLECER_MUSICA", 0},
        StoredDefault{"ObtenerIndiceFotos", READ(ObtenerIndiceFotos(), 0), "fotosPersonajes", xmlInt(0)},
        StoredDefault{"ObtenerColores", READ(ObtenerColores().size(), 0u), "Colores_addded_new",
                      xmlEmptyList("ArrayOfColor")},
        StoredDefault{"ObtenerNombreMundoActual", READ(ObtenerNombreMundoActual(), "PastelGoth"),
                      "NombreMundoActual", std::string("PastelGoth")},
        StoredDefault{"ObtenerMaximoNivelMergeDesbloqueado", READ(ObtenerMaximoNivelMergeDesbloqueado(), 0),
                      "MaximoNivelMergeDesbloqueado", 0},
        StoredDefault{"ObtenerCargasDisponiblesParaSpawn", READ(ObtenerCargasDisponiblesParaSpawn(), 10),
                      "CargasDisponiblesParaSpawn", 10}),
    [](const auto& info) { return std::string(info.param.reader); });

// Readers whose absent key stays absent.
struct UnwrittenDefault {
  const char* reader;
  // As in the table above, the function checks the returned value itself.
  std::function<void(ManejadorDatos&)> read;
};

// Kept apart from the stored defaults because the expectation is the opposite: reading must leave
// no trace.
class ManagerUnwrittenDefaults : public ManagerTest, public ::testing::WithParamInterface<UnwrittenDefault> {};

TEST_P(ManagerUnwrittenDefaults, FreshStoreStaysEmpty) {
  GetParam().read(datos);
  // The message is built only on failure, when there is at least one key, so front() is not called
  // on an empty list.
  EXPECT_TRUE(store.keys().empty()) << GetParam().reader << " wrote " << store.keys().front().key;
}

// The optional results are reduced to has_value(), which is enough here because an absent key must
// give no value at all. CargarJuegoMerge returns a container instead, so its size is checked.
INSTANTIATE_TEST_SUITE_P(
    Readers, ManagerUnwrittenDefaults,
    ::testing::Values(UnwrittenDefault{"Cargar", READ(Cargar("Ana").has_value(), false)},
                      UnwrittenDefault{"ObtenerUltimoPersonaje", READ(ObtenerUltimoPersonaje().has_value(), false)},
                      UnwrittenDefault{"CargarPersonajes", READ(CargarPersonajes().has_value(), false)},
                      UnwrittenDefault{"cargarDraggables", READ(cargarDraggables().has_value(), false)},
                      UnwrittenDefault{"CargarJuegoMerge", READ(CargarJuegoMerge().size(), 0u)}),
    [](const auto& info) { return std::string(info.param.reader); });

#undef READ

TEST_F(ManagerTest, ReviewCountsAsWantedWithoutWritingItsFlag) {
  // Four is the count from which the prompt is due, so the missing flag alone decides the outcome.
  store.setText("n_personajes_creados", xmlInt(4));
  EXPECT_TRUE(datos.mostrarParaEnviarReview());
  // The missing flag is read as "wanted" without being stored, unlike mostrarTutorial, which
  // writes its default of true.
  EXPECT_FALSE(store.has("mostrarReview"));
}

}  // namespace
}  // namespace lf::test
