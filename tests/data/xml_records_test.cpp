// Record identity and the random draw from a list.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <unordered_set>
#include <vector>

#include "data/xml/helper.h"

namespace lf {
namespace {

// Item b differs from a in index, category, price and both flags, yet counts as the same record.
// Code that needs to notice a changed price has to compare more than ==.
TEST(ItemIndividualIdentity, EqualByNameAlone) {
  ItemIndividual a(0, "gorroCompra_3", "gorro", 100, false, "Asian");
  ItemIndividual b(9, "gorroCompra_3", "otro", 5, true, true);
  ItemIndividual c(0, "gorroCompra_4", "gorro", 100, false, "Asian");
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  EXPECT_NE(ItemIndividual("GorroCompra_3"), a) << "comparison is ordinal";
  EXPECT_EQ(ItemIndividual(), ItemIndividual());
  // Equal records must hash alike, or the unordered set below could keep a and b as two entries
  // instead of one.
  EXPECT_EQ(std::hash<ItemIndividual>{}(a), std::hash<ItemIndividual>{}(b));
  std::unordered_set<ItemIndividual> set{a, b, c};
  EXPECT_EQ(set.size(), 2u);
}

TEST(ItemIndividualIdentity, RemovalFromAListUsesTheName) {
  std::vector<ItemIndividual> list = {ItemIndividual("a"), ItemIndividual("b"), ItemIndividual("c")};
  // The searched record shares nothing but the name "b" with the stored one, so a caller can
  // remove an item without knowing its current price or flags.
  auto found = std::find(list.begin(), list.end(), ItemIndividual(5, "b", "x", 1, true, false));
  ASSERT_NE(found, list.end());
  list.erase(found);
  EXPECT_EQ(list, (std::vector<ItemIndividual>{ItemIndividual("a"), ItemIndividual("c")}));
}

TEST(RecordConstructors, SetWhatTheyNameAndNothingElse) {
  // A string literal converts to bool more readily than to std::string, so this call could
  // silently pick the flag constructor. The checks pin the choice for both kinds of sixth
  // argument.
  ItemIndividual pack(1, "n", "c", 100, true, "paquete_ojosqv");
  EXPECT_EQ(pack.Paquete, "paquete_ojosqv");
  EXPECT_FALSE(pack.PorAd) << "a literal pack name is not the advertisement flag";
  ItemIndividual ad(1, "n", "c", 100, true, true);
  EXPECT_TRUE(ad.PorAd);
  EXPECT_FALSE(ad.Paquete.has_value());

  // An int in second place is the index, while a bool there is the purchased flag, so 4 must not
  // end up as Comprado being true.
  Paquete p("paquete_cuernosqv", 4, 2, "cuerpo");
  EXPECT_FALSE(p.Comprado);
  EXPECT_EQ(p.Indice, 4);
  EXPECT_FALSE(p.ListaItemsIndividuales.has_value());
  EXPECT_FALSE(p.Descripcion.has_value());

  Mundo m("Asian", 70, 1);
  EXPECT_EQ(m.TotalItems, 70);
  EXPECT_EQ(m.Indice, 1);
  EXPECT_EQ(m.ItemsDesbloqueados, 0);
  EXPECT_FALSE(m.Desbloqueado);

  Personaje c("Ana");
  EXPECT_EQ(c.X, 0);
  // Absent is not the same as empty here: an absent list is left out of the stored text, an empty
  // one is written as an empty element.
  EXPECT_FALSE(c.Elementos.has_value());
  EXPECT_FALSE(c.OrdenPartes.has_value());

  Elemento e("ojos_1", "ojos", true);
  EXPECT_FALSE(e.Color.has_value());
  EXPECT_EQ(e.Posicion, Vector3{});

  ObjetoDragableLetra letra("caja", "hola");
  EXPECT_EQ(letra.X, 0);
  EXPECT_FALSE(letra.Name.has_value());
}

class RandomDraw : public ::testing::TestWithParam<int> {};

TEST_P(RandomDraw, DrawsDistinctElementsAndLeavesTheListAlone) {
  const std::vector<int> list = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  std::mt19937 generator(1234);
  int quantity = GetParam();
  auto drawn = Helper::GetRandomItemsFromList(list, quantity, generator);
  // The request is clamped to the list: -1 draws nothing and 20 draws all ten.
  EXPECT_EQ(static_cast<int>(drawn.size()), std::clamp(quantity, 0, 10));
  EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), drawn.size());
  for (int v : drawn) EXPECT_TRUE(v >= 0 && v < 10);
  EXPECT_EQ(list, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

INSTANTIATE_TEST_SUITE_P(Quantities, RandomDraw, ::testing::Values(-1, 0, 1, 3, 10, 20));

// Distinctness applies to positions, not values. A draw that dropped duplicates by value would
// return a single 5.
TEST(RandomDraw, EqualElementsAreDrawnByPosition) {
  std::mt19937 generator(7);
  auto drawn = Helper::GetRandomItemsFromList(std::vector<int>{5, 5, 5}, 3, generator);
  EXPECT_EQ(drawn, (std::vector<int>{5, 5, 5}));
}

TEST(RandomDraw, DrawsRecordsWithoutRepeating) {
  std::mt19937 generator(11);
  auto drawn =
      Helper::GetRandomItemsFromList(std::vector<ItemIndividual>{ItemIndividual("a"), ItemIndividual("b")}, 5, generator);
  EXPECT_EQ(drawn.size(), 2u);
  EXPECT_NE(drawn[0], drawn[1]);
}

// Each element is drawn about equally often, and the order varies.
TEST(RandomDraw, IsRoughlyUniform) {
  // One generator serves all the rounds; seeding it again inside the loop would repeat the same
  // draw.
  std::mt19937 generator(42);
  const std::vector<int> list = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  const int rounds = 20000;
  std::map<int, int> picked, first;
  for (int i = 0; i < rounds; ++i) {
    auto drawn = Helper::GetRandomItemsFromList(list, 3, generator);
    for (int v : drawn) ++picked[v];
    // The first place is counted apart because a draw could choose fairly and still return list
    // order, in which case 9 would never come first.
    ++first[drawn.front()];
  }
  double chiPicked = 0, chiFirst = 0;
  // With 20000 rounds of three, a value is expected 6000 times overall and 2000 times in first
  // place. Being first 2100 times adds 100 * 100 / 2000 = 5 to chiFirst.
  const double expectPicked = rounds * 3 / 10.0, expectFirst = rounds / 10.0;
  for (int v = 0; v < 10; ++v) {
    chiPicked += (picked[v] - expectPicked) * (picked[v] - expectPicked) / expectPicked;
    chiFirst += (first[v] - expectFirst) * (first[v] - expectFirst) / expectFirst;
  }
  // 9 degrees of freedom: 27.9 is the 0.1% tail; a fixed seed keeps it stable.
  EXPECT_LT(chiPicked, 27.9);
  EXPECT_LT(chiFirst, 27.9);
}

}  // namespace
}  // namespace lf
