// Saving, listing, loading and deleting characters, and the review prompt's
// save counter.

#include "data/xml/xml_error.h"
#include "manager_fixture.h"

namespace lf::test {
namespace {

// Builds the same record for the same name on each call, so a test can compare a loaded character
// with a fresh one instead of keeping the original.
Personaje character(const std::string& name) {
  Personaje p(name);
  // The fractions 0.5, 0.25 and 12.5 are exact in binary, so the trip through text cannot make the
  // comparison fail by rounding.
  p.Elementos = std::vector<Elemento>{Elemento("boca_0", {Color{1, 0.5f, 0.25f, 1}}, "boca", false, {12.5f, -3, 0})};
  p.OrdenPartes = TextArray{"cuerpo", "boca"};
  return p;
}

class ManagerCharacters : public ManagerTest {};

TEST_F(ManagerCharacters, SaveStoresUnderTheNameAndLoadsBack) {
  datos.guardar(character("Mia"), "Mia");
  auto loaded = datos.Cargar("Mia");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(*loaded, character("Mia"));
  // The list is checked as stored text, which also fixes the format of the key.
  EXPECT_EQ(text("personajes"), xmlStrings({"Mia"}));
}

TEST_F(ManagerCharacters, SavingTwiceListsTheNameOnce) {
  datos.guardar(character("Ana"), "Ana");
  datos.guardar(character("Ana"), "Ana");
  EXPECT_EQ(datos.ObtenerPersonajes(), std::vector<std::string>{"Ana"});
  // The first save on a store without the counter creates it with 0.
  EXPECT_EQ(text("n_personajes_creados"), xmlInt(1));
}

TEST_F(ManagerCharacters, ResavingDoesNotMoveAName) {
  auto bea = character("Bea");
  // Marks Bea's record, so the last check shows that her own data was loaded and not just her
  // name.
  bea.X = 3;
  datos.guardar(character("Ana"), "Ana");
  datos.guardar(bea, "Bea");
  datos.guardar(character("Ana"), "Ana");
  EXPECT_EQ(datos.ObtenerPersonajes(), (std::vector<std::string>{"Ana", "Bea"}));
  // Ana was saved most recently, yet Bea is expected: the last character is the last in the list,
  // not the latest save.
  auto last = datos.ObtenerUltimoPersonaje();
  ASSERT_TRUE(last);
  EXPECT_EQ(last->Name, "Bea");
  EXPECT_EQ(last->X, 3);
}

TEST_F(ManagerCharacters, DeleteRemovesKeyAndFirstListEntry) {
  datos.guardar(character("Ana"), "Ana");
  datos.guardar(character("Bea"), "Bea");
  datos.borrar("Ana");
  EXPECT_FALSE(store.has("Ana"));
  EXPECT_TRUE(store.has("Bea"));
  EXPECT_EQ(datos.ObtenerPersonajes(), std::vector<std::string>{"Bea"});
}

TEST_F(ManagerCharacters, DeletingAnUnknownNameKeepsTheList) {
  datos.guardar(character("Ana"), "Ana");
  // The name is in neither the store nor the list, and deleting it must not throw or disturb other
  // entries.
  datos.borrar("Zoe");
  EXPECT_EQ(datos.ObtenerPersonajes(), std::vector<std::string>{"Ana"});
}

TEST_F(ManagerCharacters, DeleteWithoutListWritesNoList) {
  // The key exists but no list does. An empty store afterwards shows that deleting did not create
  // a list as a side effect.
  store.setText("Ana", "anything");
  datos.borrar("Ana");
  EXPECT_TRUE(store.keys().empty());
}

TEST_F(ManagerCharacters, LastCharacterOfAnEmptyListIsNothing) {
  // Here the list is stored and empty, unlike on a fresh store, where its key is absent.
  store.setText("personajes", xmlStrings({}));
  EXPECT_FALSE(datos.ObtenerUltimoPersonaje());
}

TEST_F(ManagerCharacters, LastCharacterWhoseKeyIsGoneIsNothing) {
  // A list entry may outlive its record; the result is then empty and no exception is thrown.
  store.setText("personajes", xmlStrings({"Ghost"}));
  EXPECT_FALSE(datos.ObtenerUltimoPersonaje());
}

TEST_F(ManagerCharacters, DamagedCharacterFailsAndStaysStored) {
  store.setText("Mia", "<Personaje><X>left</X></Personaje>");
  EXPECT_THROW(datos.Cargar("Mia"), XmlError);
  // The failed load must not overwrite or remove the text it could not read.
  EXPECT_EQ(text("Mia"), "<Personaje><X>left</X></Personaje>");
}

// The counter after n saves, on a store where the main scene's start already
// created it, and whether the review prompt is due.
struct ReviewCase {
  int saves;
  bool due;
};

class ManagerReview : public ManagerTest, public ::testing::WithParamInterface<ReviewCase> {};

TEST_P(ManagerReview, DueOnceFourSavesAreCounted) {
  // Creates the counter at 0 first. Without this the first save would only create it, and n saves
  // would count as n - 1.
  datos.obtenerContador();
  for (int i = 0; i < GetParam().saves; ++i) datos.guardar(character("Ana"), "Ana");
  EXPECT_EQ(datos.obtenerContador(), GetParam().saves);
  EXPECT_EQ(datos.mostrarParaEnviarReview(), GetParam().due);
  // Turns the prompt off for good in this store: the count stays the same, but the stored flag now
  // says false.
  datos.NpMostrarEnviarReview();
  EXPECT_FALSE(datos.mostrarParaEnviarReview());
  EXPECT_EQ(text("mostrarReview"), xmlBool(false));
}

// 3 and 4 sit on either side of the threshold, and 9 shows that the prompt stays due beyond it.
INSTANTIATE_TEST_SUITE_P(Saves, ManagerReview,
                         ::testing::Values(ReviewCase{0, false}, ReviewCase{3, false}, ReviewCase{4, true},
                                           ReviewCase{9, true}));

TEST_F(ManagerTest, CounterStartsAtZeroWithoutTheKey) {
  // With no key the first call stores 0 and not 1; only the second call adds.
  datos.aumentarContador();
  EXPECT_EQ(text("n_personajes_creados"), xmlInt(0));
  datos.aumentarContador();
  EXPECT_EQ(text("n_personajes_creados"), xmlInt(1));
}

}  // namespace
}  // namespace lf::test
