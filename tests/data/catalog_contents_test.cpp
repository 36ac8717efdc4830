// The catalogue as first built: items per category and per group, names,
// indices, prices and what is owned from the start.

#include <algorithm>
#include <map>
#include <set>

#include "data/catalog/catalog_defaults.h"
#include "data/xml/helper.h"
#include "manager_fixture.h"

namespace lf::test {
namespace {

// The member initialiser asks the manager for the catalogue while the fixture is being
// constructed, so a test body starts with the catalogue already built and written to the store.
// IsStoredAsBuilt relies on that side effect, as it makes no call on the manager itself.
class CatalogBuilt : public ManagerTest {
 protected:
  std::vector<ItemIndividual> items = datos.obtenerItemsCompra();
};

// The size is asserted first because front() and back() are undefined on an empty vector. A
// repeated name would collapse in the set and make it smaller than the list.
TEST_F(CatalogBuilt, HoldsEveryItemOnceFromFirstToLast) {
  ASSERT_EQ(items.size(), 484u);
  EXPECT_EQ(items.front().Nombre, "zapatosCompra_0");
  EXPECT_EQ(items.front().Paquete, "PastelGoth");
  EXPECT_EQ(items.back().Nombre, "animalCompra_49");
  EXPECT_EQ(items.back().Paquete, "paquete_animal");
  std::set<std::string> names;
  for (const auto& item : items) names.insert(*item.Nombre);
  EXPECT_EQ(names.size(), items.size());
}

TEST_F(CatalogBuilt, EveryItemFollowsTheNamingAndPriceRules) {
  // One running counter per category; operator[] starts a new category at 0. The third gorro met
  // in the list must therefore have Indice 2 and the name gorroCompra_2, wherever other categories
  // stand between.
  std::map<std::string, int> next;
  for (const auto& item : items) {
    int expected = next[*item.Categoria]++;
    EXPECT_EQ(item.Indice, expected) << *item.Nombre;
    EXPECT_EQ(item.Nombre, *item.Categoria + "Compra_" + std::to_string(expected));
    EXPECT_EQ(item.Precio, 100) << *item.Nombre;
    EXPECT_FALSE(item.PorAd) << *item.Nombre;
    // Ownership at the start is decided by the item's pack, never by the single item.
    EXPECT_EQ(item.Disponible, isPackOwnedAtStart(*item.Paquete)) << *item.Nombre;
  }
}

TEST_F(CatalogBuilt, IsStoredAsBuilt) {
  ASSERT_TRUE(store.has("itemsCompra"));
  auto stored = Helper::Deserialize<std::vector<ItemIndividual>>(*text("itemsCompra"));
  ASSERT_EQ(stored.size(), items.size());
  for (std::size_t i = 0; i < items.size(); ++i) EXPECT_TRUE(sameProperties(stored[i], items[i])) << i;
}

struct CategoryCount {
  std::string categoria;
  int items;
};

// CatalogBuilt already derives from the test base class, so only the parameter interface is added
// here.
class CatalogCategories : public CatalogBuilt, public ::testing::WithParamInterface<CategoryCount> {};

TEST_P(CatalogCategories, CountPerCategory) {
  auto count = std::count_if(items.begin(), items.end(),
                             [&](const ItemIndividual& i) { return i.Categoria == GetParam().categoria; });
  EXPECT_EQ(count, GetParam().items);
}

// The counts add up to the 484 items of the whole list, so a change to one category also changes
// the total in HoldsEveryItemOnceFromFirstToLast. The category doubles as the test's name.
INSTANTIATE_TEST_SUITE_P(
    Categories, CatalogCategories,
    ::testing::Values(CategoryCount{"zapatos", 50}, CategoryCount{"camiseta", 50}, CategoryCount{"gorro", 50},
                      CategoryCount{"pantalones", 40}, CategoryCount{"sueter", 40}, CategoryCount{"falda", 25},
                      CategoryCount{"vestido", 55}, CategoryCount{"collar", 10}, CategoryCount{"calcetines", 20},
                      CategoryCount{"lentes", 15}, CategoryCount{"alas", 19}, CategoryCount{"bolsa", 20},
                      CategoryCount{"ojos", 20}, CategoryCount{"cuernos", 20}, CategoryCount{"animal", 50}),
    [](const auto& info) { return info.param.categoria; });

// Items of one group label through ObtenerItemsCompra, with the first and
// last names and whether they start owned.
struct GroupCase {
  std::string label;
  std::size_t items;
  std::string first;
  std::string last;
  bool owned;
};

// Derives from ManagerTest and not from CatalogBuilt, so the group query is the first thing asked
// of the manager.
class CatalogGroupsTest : public ManagerTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(CatalogGroupsTest, ItemsOfOneLabelInCatalogueOrder) {
  auto group = datos.ObtenerItemsCompra(GetParam().label);
  ASSERT_EQ(group.size(), GetParam().items);
  if (group.empty()) return;
  EXPECT_EQ(group.front().Nombre, GetParam().first);
  EXPECT_EQ(group.back().Nombre, GetParam().last);
  for (const auto& item : group) {
    EXPECT_EQ(item.Paquete, GetParam().label);
    EXPECT_EQ(item.Disponible, GetParam().owned) << *item.Nombre;
  }
}

// These counts also add up to 484, so no item falls outside the listed labels. The last two rows
// pin the lookup: "pastelgoth" finds nothing because case matters, and an empty label means no
// items, not all of them. The empty label needs a made-up test name, since GoogleTest refuses an
// empty one.
INSTANTIATE_TEST_SUITE_P(
    Labels, CatalogGroupsTest,
    ::testing::Values(GroupCase{"PastelGoth", 70, "zapatosCompra_0", "calcetinesCompra_4", false},
                      GroupCase{"Asian", 70, "zapatosCompra_10", "calcetinesCompra_14", false},
                      GroupCase{"Cyberpunk", 70, "zapatosCompra_20", "lentesCompra_9", false},
                      GroupCase{"RockStar", 70, "zapatosCompra_30", "lentesCompra_14", false},
                      GroupCase{"Princess", 50, "zapatosCompra_40", "sueterCompra_39", false},
                      GroupCase{"paquete_vestidoqv", 20, "vestidoCompra_30", "vestidoCompra_49", true},
                      GroupCase{"paquete_vestido_freeqv", 5, "vestidoCompra_50", "vestidoCompra_54", false},
                      GroupCase{"paquete_alasqv", 19, "alasCompra_0", "alasCompra_18", true},
                      GroupCase{"paquete_bolsaqv", 20, "bolsaCompra_0", "bolsaCompra_19", true},
                      GroupCase{"paquete_ojosqv", 20, "ojosCompra_0", "ojosCompra_19", true},
                      GroupCase{"paquete_cuernosqv", 20, "cuernosCompra_0", "cuernosCompra_19", true},
                      GroupCase{"paquete_animal", 50, "animalCompra_0", "animalCompra_49", false},
                      GroupCase{"pastelgoth", 0, "", "", false}, GroupCase{"", 0, "", "", false}),
    [](const auto& info) { return info.param.label.empty() ? std::string("Empty") : info.param.label; });

// The five packs owned at the start give 20 vestido + 19 alas + 20 bolsa + 20 ojos + 20 cuernos =
// 99.
TEST_F(ManagerTest, OwnedPacksHoldNinetyNineItems) {
  auto items = datos.obtenerItemsCompra();
  EXPECT_EQ(std::count_if(items.begin(), items.end(), [](const auto& i) { return i.Disponible; }), 99);
}

// Nothing has asked for the full catalogue yet, so the group query itself has to build and store
// it.
TEST_F(ManagerTest, GroupQueryBuildsTheCatalogueFirst) {
  EXPECT_EQ(datos.ObtenerItemsCompra("Asian").size(), 70u);
  EXPECT_TRUE(store.has("itemsCompra"));
}

// A catalogue that is already stored wins over the defaults: the price stays 5 instead of 100, and
// the 483 absent items are not added back, so "Asian" gives 0 items and not 70.
TEST_F(ManagerTest, StoredCatalogueIsUsedUnchanged) {
  std::vector<ItemIndividual> mine = {ItemIndividual(0, "zapatosCompra_0", "zapatos", 5, true, "PastelGoth")};
  store.setText("itemsCompra", Helper::Serialize(mine));
  auto items = datos.obtenerItemsCompra();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].Precio, 5);
  EXPECT_EQ(datos.ObtenerItemsCompra("Asian").size(), 0u);
}

}  // namespace
}  // namespace lf::test
