// Unlocking items and packs, the worlds and the gift counters.

#include <algorithm>

#include "common/failing_store.h"
#include "data/catalog/catalog_defaults.h"
#include "data/xml/helper.h"
#include "manager_fixture.h"
#include "platform/services/log.h"

namespace lf::test {
namespace {

// Reads the flag through the manager on each call, so it shows what the game would see at that
// moment. An absent name fails the test as well as returning false; otherwise a misspelt name
// would satisfy an EXPECT_FALSE.
bool available(ManejadorDatos& datos, const std::string& name) {
  for (const auto& item : datos.obtenerItemsCompra()) {
    if (item.Nombre == name) return item.Disponible;
  }
  ADD_FAILURE() << "no item " << name;
  return false;
}

class CatalogOperations : public ManagerTest {};

// The neighbour gorroCompra_13 shows that only the named item changes. alasCompra_3 belongs to a
// pack owned from the start, so locking it is a real change and not a repeat of its first state.
TEST_F(CatalogOperations, UnlockAndLockOneItem) {
  log::Capture capture;
  datos.actualizarItemCompra("gorroCompra_12", true);
  EXPECT_TRUE(available(datos, "gorroCompra_12"));
  EXPECT_FALSE(available(datos, "gorroCompra_13"));
  EXPECT_TRUE(capture.contains("gorroCompra_12"));
  datos.actualizarItemCompra("alasCompra_3", false);
  EXPECT_FALSE(available(datos, "alasCompra_3"));
}

TEST_F(CatalogOperations, UnknownItemChangesNothing) {
  auto before = datos.obtenerItemsCompra();
  // The read above has already built and stored the catalogue, so the text compared at the end is
  // a real one.
  auto storedBefore = text("itemsCompra");
  // There are 50 gorro items, numbered 0 to 49, so 50 is the first number past the end. The
  // upper-case name checks that names match by exact case.
  datos.actualizarItemCompra("gorroCompra_50", true);
  datos.actualizarItemCompra("GORROCOMPRA_1", true);
  EXPECT_EQ(text("itemsCompra"), storedBefore);
}

// The manager keeps the parsed catalogue between operations; what it answers
// must still be what the store (or a refused write waiting in memory) holds.
TEST(CatalogueInMemory, KeepsInStepWithTheStore) {
  log::Capture capture;
  FailingStore store;
  ManejadorDatos datos(store);
  datos.actualizarItemCompra("gorroCompra_12", true);
  ASSERT_TRUE(available(datos, "gorroCompra_12"));

  // Another writer of the same store unlocks a second item.
  auto items = Helper::Deserialize<std::vector<ItemIndividual>>(*store.getText("itemsCompra"));
  // This edit goes to the store behind the manager's back, so the catalogue it parsed earlier is
  // out of date when available() asks next. Both unlocks must show: the other writer's and the
  // manager's own, which was in the text this writer started from.
  for (auto& item : items) {
    if (item.Nombre == "zapatosCompra_1") item.Disponible = true;
  }
  store.setText("itemsCompra", Helper::Serialize(items));
  EXPECT_TRUE(available(datos, "zapatosCompra_1"));
  EXPECT_TRUE(available(datos, "gorroCompra_12"));

  // A refused write waits in memory and is what the game reads meanwhile.
  const std::string stored = *store.getText("itemsCompra");
  // From here until heal() the store refuses writes. It keeps the old text while the manager
  // already answers with gorroCompra_13 unlocked.
  store.failWrites(StoreFault::Full);
  datos.actualizarItemCompra("gorroCompra_13", true);
  EXPECT_EQ(store.getText("itemsCompra"), stored);
  EXPECT_TRUE(available(datos, "gorroCompra_13"));
  store.heal();
  // The next unlock after the store recovers must carry the waiting change with it. Reading the
  // store directly shows both items there, so neither lives on only in the manager's memory.
  datos.actualizarItemCompra("gorroCompra_14", true);
  EXPECT_TRUE(available(datos, "gorroCompra_13"));
  auto written = Helper::Deserialize<std::vector<ItemIndividual>>(*store.getText("itemsCompra"));
  EXPECT_EQ(std::count_if(written.begin(), written.end(),
                          [](const ItemIndividual& i) {
                            return i.Disponible && (i.Nombre == "gorroCompra_13" || i.Nombre == "gorroCompra_14");
                          }),
            2);

  // A copy of the manager reads the same; a pack bought unlocks its items.
  ManejadorDatos copy(datos);
  EXPECT_TRUE(available(copy, "gorroCompra_14"));
  // The purchase goes through the copy and is read back through the first manager. They share one
  // store, so the first must notice that its parsed catalogue is stale.
  copy.actualizarPaqueteComprado(kFreeDressPack, true);
  EXPECT_EQ(datos.ObtenerItemsCompra(kFreeDressPack).size(), 5u);
  for (const auto& item : datos.ObtenerItemsCompra(kFreeDressPack)) EXPECT_TRUE(item.Disponible);

  // A stored catalogue damaged by another writer reads as the default, not
  // as the last one read.
  store.setText("itemsCompra", "<ArrayOfItemIndividual><ItemIndividual>");
  // gorroCompra_12 was unlocked in all the earlier readings, so a locked answer can only come from
  // the default catalogue. The log must name the key that could not be read.
  EXPECT_FALSE(available(datos, "gorroCompra_12"));
  EXPECT_TRUE(capture.contains("itemsCompra"));
}

// An unlock writes only its item's lines into the text it remembers; what it
// stores is still the whole catalogue written again, whether the text was
// the manager's own or another writer's (whose item places it does not know).
TEST_F(CatalogOperations, UnlockStoresTheWholeCatalogueText) {
  // The test's own model of the catalogue. Each step changes it in the same way as the manager's,
  // and its full serialisation is the text the store must hold.
  std::vector<ItemIndividual> expected = datos.obtenerItemsCompra();
  auto set = [&](const std::string& name, bool owned) {
    for (auto& item : expected) {
      if (item.Nombre == name) item.Disponible = owned;
    }
  };
  // The first item goes on and off again, the second starts owned and the third starts locked, so
  // the flag is rewritten in both directions. "true" and "false" differ in length, so such a
  // change moves all the text behind it.
  const std::vector<std::pair<std::string, bool>> unlocks = {
      {"gorroCompra_12", true}, {"gorroCompra_12", false}, {"alasCompra_0", false}, {"zapatosCompra_1", true}};
  // The first round begins with text the manager wrote, the second with text another writer
  // stored. In the second round alasCompra_0 is already locked and zapatosCompra_1 already
  // unlocked, so those steps must leave the text as it is.
  for (int round = 0; round < 2; ++round) {
    for (const auto& [name, owned] : unlocks) {
      SCOPED_TRACE(name + (owned ? " unlocked" : " locked") + " in round " + std::to_string(round));
      datos.actualizarItemCompra(name, owned);
      set(name, owned);
      ASSERT_EQ(text("itemsCompra"), Helper::Serialize(expected));
    }
    // Another writer's text, with one item changed, then read by the manager.
    for (auto& item : expected) {
      // Flipping the flag, instead of setting it, makes the foreign text differ from the manager's
      // last one in both rounds.
      if (item.Nombre == "vestidoCompra_3") item.Disponible = !item.Disponible;
    }
    store.setText("itemsCompra", Helper::Serialize(expected));
    // This read makes the manager take in the foreign text before the next round's unlocks edit
    // it.
    ASSERT_EQ(datos.obtenerItemsCompra().size(), expected.size());
  }
}

// PastelGoth is the one world unlocked from the start, yet its items are not owned: a world's flag
// and its items' flags are separate.
TEST_F(CatalogOperations, FreshStoreOwnsWingsNotPastelGoth) {
  for (const auto& item : datos.ObtenerItemsCompra("paquete_alasqv")) EXPECT_TRUE(item.Disponible);
  for (const auto& item : datos.ObtenerItemsCompra("PastelGoth")) EXPECT_FALSE(item.Disponible);
}

TEST_F(CatalogOperations, FreeDressPackOpensExactlyItsFiveDresses) {
  datos.actualizarPaqueteComprado(kFreeDressPack, true);
  auto items = datos.obtenerItemsCompra();
  int opened = 0;
  for (const auto& item : items) {
    // Buying the pack adds its items to those owned at the start and takes none away.
    bool expected = isPackOwnedAtStart(*item.Paquete) || item.Paquete == kFreeDressPack;
    EXPECT_EQ(item.Disponible, expected) << *item.Nombre;
    opened += item.Paquete == kFreeDressPack && item.Disponible;
  }
  EXPECT_EQ(opened, 5);
  auto packs = datos.obtenerPaquetes();
  // The free dress pack is the last one in the list, so back() reaches it.
  EXPECT_TRUE(packs.back().Comprado);
  EXPECT_EQ(packs.back().IdCompraGooglePlay, kFreeDressPack);
}

// An unknown pack must be turned away before the items are touched: not even the default catalogue
// gets written.
TEST_F(CatalogOperations, UnknownPackChangesNothing) {
  datos.actualizarPaqueteComprado("paquete_nada", true);
  EXPECT_FALSE(store.has("itemsCompra"));
  EXPECT_EQ(datos.obtenerPaquetes(), defaultPacks());
}

// The first question leaves the pack list in the store, so the second is asked with that list
// already there. The answer must be the same both times.
TEST_F(CatalogOperations, FreePackFlagStaysFalse) {
  EXPECT_FALSE(datos.paqueteFDesbloqueado());
  EXPECT_TRUE(store.has("oPaquetes"));
  EXPECT_FALSE(datos.paqueteFDesbloqueado());
}

// Pack indices start at 1, while items and worlds start at 0.
TEST_F(CatalogOperations, PacksAsFirstBuilt) {
  struct Row {
    const char* id;
    int indice;
    const char* nombre;
    bool comprado;
  };
  const Row rows[] = {{"paquete_ojosqv", 1, "ojos", true},        {"paquete_bolsaqv", 2, "bolsa", true},
                      {"paquete_alasqv", 3, "alas", true},        {"paquete_cuernosqv", 4, "cuerpo", true},
                      {"paquete_vestidoqv", 5, "cuerpo", true},   {"paquete_vestido_freeqv", 6, "Dress", false}};
  auto packs = datos.obtenerPaquetes();
  ASSERT_EQ(packs.size(), std::size(rows));
  for (std::size_t i = 0; i < packs.size(); ++i) {
    EXPECT_EQ(packs[i].IdCompraGooglePlay, rows[i].id);
    EXPECT_EQ(packs[i].Indice, rows[i].indice);
    EXPECT_EQ(packs[i].Nombre, rows[i].nombre);
    EXPECT_EQ(packs[i].Comprado, rows[i].comprado);
    EXPECT_EQ(packs[i].Precio, 2);
    // A pack carries no list of its items. They are tied to it by their Paquete, which holds the
    // same text as the pack's IdCompraGooglePlay.
    EXPECT_FALSE(packs[i].ListaItemsIndividuales);
    EXPECT_FALSE(packs[i].Descripcion);
  }
}

TEST_F(CatalogOperations, WorldsAsFirstBuiltMatchTheCatalogue) {
  const std::pair<const char*, int> rows[] = {
      {"PastelGoth", 70}, {"Asian", 70}, {"Cyberpunk", 70}, {"RockStar", 70}, {"Princess", 50}};
  auto worlds = datos.ObtenerMundos();
  ASSERT_EQ(worlds.size(), std::size(rows));
  for (std::size_t i = 0; i < worlds.size(); ++i) {
    EXPECT_EQ(worlds[i].Nombre, rows[i].first);
    EXPECT_EQ(worlds[i].Indice, static_cast<int>(i));
    EXPECT_EQ(worlds[i].TotalItems, rows[i].second);
    // TotalItems is a stored number and is not counted from the catalogue, so an item added to a
    // world's group needs the world's total changed as well.
    EXPECT_EQ(worlds[i].TotalItems, static_cast<int>(datos.ObtenerItemsCompra(rows[i].first).size()));
    EXPECT_EQ(worlds[i].ItemsDesbloqueados, 0);
    EXPECT_EQ(worlds[i].Desbloqueado, i == 0);
  }
}

// The amount is added to the count and does not replace it: 3 and 3 give 6.
TEST_F(CatalogOperations, WorldProgressAddsUp) {
  datos.ModificarItemsDesbloqueadosMundo("Asian", 3);
  datos.ModificarItemsDesbloqueadosMundo("Asian", 3);
  EXPECT_EQ(datos.ObtenerMundo("Asian")->ItemsDesbloqueados, 6);
  EXPECT_EQ(datos.ObtenerMundo("Cyberpunk")->ItemsDesbloqueados, 0);
}

TEST_F(CatalogOperations, UnlockingAWorldSetsOnlyItsFlag) {
  datos.DesbloquearMundo("RockStar");
  EXPECT_TRUE(datos.ObtenerMundo("RockStar")->Desbloqueado);
  EXPECT_FALSE(datos.ObtenerMundo("Asian")->Desbloqueado);
}

// World names match by exact case too, and asking for a world that does not exist gives an empty
// result.
TEST_F(CatalogOperations, UnknownWorldChangesNothing) {
  auto before = datos.ObtenerMundos();
  datos.ModificarItemsDesbloqueadosMundo("asian", 3);
  datos.DesbloquearMundo("Atlantis");
  EXPECT_EQ(datos.ObtenerMundos(), before);
  EXPECT_FALSE(datos.ObtenerMundo("Atlantis"));
}

TEST_F(CatalogOperations, GiftCountersAddSubtractAndReset) {
  auto counters = datos.ObtenerRegalosDesbloqueados();
  ASSERT_EQ(counters, defaultGiftCounters());
  datos.SumarRegalosDesbloqueados("Princess", 4);
  datos.RestarRegalosDesbloqueados("Princess", 1);
  // A name without a counter must be ignored, not added to another counter; the checks on all five
  // below would show the 9.
  datos.SumarRegalosDesbloqueados("Nowhere", 9);
  counters = datos.ObtenerRegalosDesbloqueados();
  // The counters stand in the order of the worlds, so Princess is at 4, and 4 - 1 leaves 3.
  EXPECT_EQ(counters[4].CantidadRegalosDesbloqueados, 3);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(counters[i].CantidadRegalosDesbloqueados, 0);
  datos.QuitarRegalosDesbloqueados();
  EXPECT_EQ(datos.ObtenerRegalosDesbloqueados(), defaultGiftCounters());
}

}  // namespace
}  // namespace lf::test
