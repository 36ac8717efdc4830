// The scene of placed characters, its background, floor and stickers.

#include "manager_fixture.h"

namespace lf::test {
namespace {

// Leaves Piso at its default, because a floor is stored through guardarPisoEscena and not with the
// scene.
Personajes scene(PlacedCharacters placed, OptionalText fondo) {
  Personajes p;
  p.PersonajesLista = std::move(placed);
  p.Fondo = std::move(fondo);
  return p;
}

class ManagerScene : public ManagerTest {};

TEST_F(ManagerScene, SavedSceneLoadsBackInOrder) {
  // Bea comes before Ana so that a load which sorted the names would fail. The background travels
  // with the characters, while the floor has its own key, and CargarPersonajes joins them again.
  datos.guardarPersonajes(scene({{"Bea", {1, 2, 0}}, {"Ana", {-3.5f, 0.25f, 0}}}, "fondo_3"));
  datos.guardarPisoEscena("piso_2");
  auto loaded = datos.CargarPersonajes();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->PersonajesLista, (PlacedCharacters{{"Bea", {1, 2, 0}}, {"Ana", {-3.5f, 0.25f, 0}}}));
  EXPECT_EQ(loaded->Fondo, "fondo_3");
  EXPECT_EQ(loaded->Piso, "piso_2");
}

TEST_F(ManagerScene, NoStoredFloorGivesEmptyText) {
  datos.guardarPersonajes(scene({{"Ana", {0, 0, 0}}}, "fondo_1"));
  auto loaded = datos.CargarPersonajes();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Piso, "");
  // Loading must not create the key: a missing floor reads as empty text and stays missing.
  EXPECT_FALSE(store.has("PISO_escena_"));
}

TEST_F(ManagerScene, SavingWritesNoFloorAndAnAbsentBackgroundAsEmptyText) {
  datos.guardarPersonajes(scene({}, std::nullopt));
  EXPECT_EQ(text("fondo_escena"), xmlText(""));
  EXPECT_EQ(text("personajesString_escena"), xmlEmptyList("ArrayOfString"));
  EXPECT_EQ(text("personajesVector3_escena"), xmlEmptyList("ArrayOfVector3"));
  EXPECT_FALSE(store.has("PISO_escena_"));
}

TEST_F(ManagerScene, BackgroundAndFloorSetters) {
  datos.guardarFondoEscena("fondo_7");
  datos.guardarPisoEscena("");
  EXPECT_EQ(text("fondo_escena"), xmlText("fondo_7"));
  EXPECT_EQ(text("PISO_escena_"), xmlText(""));
}

TEST_F(ManagerScene, FewerPositionsThanNamesFails) {
  store.setText("personajesString_escena", xmlStrings({"Ana", "Bea"}));
  datos.guardarPersonajes(scene({{"Ana", {0, 0, 0}}}, "f"));
  // The save above left one name and one position. Writing the names again gives lists of two and
  // one, which cannot be paired.
  store.setText("personajesString_escena", xmlStrings({"Ana", "Bea"}));
  EXPECT_THROW(datos.CargarPersonajes(), DataError);
  // The failed load leaves the stored names as they were, so nothing is cut down to the shorter
  // list.
  EXPECT_EQ(text("personajesString_escena"), xmlStrings({"Ana", "Bea"}));
}

TEST_F(ManagerScene, NamesWithoutAnyPositionsFail) {
  // Here the positions key is absent altogether, which counts as damage too and not as an empty
  // scene.
  store.setText("personajesString_escena", xmlStrings({"Ana"}));
  EXPECT_THROW(datos.CargarPersonajes(), DataError);
}

TEST_F(ManagerScene, StickersOfBothKindsRoundTrip) {
  // Both kinds share one list, so the stored text has to record which entry is which for the
  // comparison to hold.
  std::vector<Sticker> stickers = {ObjetoDragable(1, 2, "estrella_1"),
                                   ObjetoDragableLetra(3, 4, "letra(Clone)", "cuadro_2", "hola")};
  datos.guardarDrags(stickers);
  auto loaded = datos.cargarDraggables();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(*loaded, stickers);
}

}  // namespace
}  // namespace lf::test
