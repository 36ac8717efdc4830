// The data manager's catalogue, pack, world and gift-counter operations: each
// reads the stored list (building and storing the default when absent),
// changes it and stores it back at once. The catalogue is parsed once per
// stored text (the manager's memo), and an unlock writes only its item's
// lines into the remembered text, so it costs little more than its durable
// write.

#include <algorithm>

#include "data/catalog/catalog_defaults.h"
#include "data/manager/stored_values.h"
#include "platform/services/log.h"

namespace lf {
namespace {

constexpr const char* kCatalogKey = "itemsCompra";
constexpr const char* kPacksKey = "oPaquetes";

template <typename List, typename Match>
auto findEntry(List& list, Match match) {
  return std::find_if(list.begin(), list.end(), match);
}

}  // namespace

std::vector<ItemIndividual> ManejadorDatos::obtenerItemsCompra() {
  std::vector<ItemIndividual> items;
  Found found = readXmlInto(kCatalogKey, items, false, &catalogMemo());
  if (found == Found::Value) return items;
  items = defaultCatalog();
  if (found == Found::Absent) writeCatalog(items);
  return items;
}

// The text is written with each item's place in it, so the next unlock
// writes only its item's lines into it.
void ManejadorDatos::writeCatalog(const std::vector<ItemIndividual>& items) {
  writeRememberedCatalog(catalogMemo().remember(Helper::SerializeWithPlaces(items), items));
}

void ManejadorDatos::writeRememberedCatalog(const ParsedMemo<std::vector<ItemIndividual>>::Held& held) {
  put(kCatalogKey, StoreValue(held.text.text));
}

std::vector<ItemIndividual>& ManejadorDatos::construirlistaPaquete(const std::string& temaAconstruir,
                                                                   const CatalogGroups& indices,
                                                                   std::vector<ItemIndividual>& listaAux) {
  int n = 0;
  for (const auto& [label, count] : indices) {
    bool owned = isPackOwnedAtStart(label);
    for (int i = 0; i < count; ++i, ++n) {
      listaAux.emplace_back(n, temaAconstruir + "Compra_" + std::to_string(n), temaAconstruir, 100, owned, label);
    }
  }
  return listaAux;
}

std::vector<ItemIndividual> ManejadorDatos::ObtenerItemsCompra(const std::string& mundo) {
  std::vector<ItemIndividual> matching;
  for (auto& item : obtenerItemsCompra()) {
    if (item.Paquete == mundo) matching.push_back(std::move(item));
  }
  return matching;
}

// Changes the remembered catalogue where it can: the stored text is read
// (and compared with the memo's), but neither the list nor its text is
// copied or written whole when the memo knows the item's place in the text.
void ManejadorDatos::actualizarItemCompra(const std::string& id, bool comprar) {
  transact([&] {
    log::info(id);
    auto* held = readRemembered(kCatalogKey, catalogMemo());
    if (!held) {
      // Absent or damaged: the default catalogue with the change replaces it.
      auto items = obtenerItemsCompra();
      auto item = findEntry(items, [&](const ItemIndividual& i) { return i.Nombre == id; });
      if (item == items.end()) return;
      item->Disponible = comprar;
      writeCatalog(items);
      return;
    }
    auto& items = held->value;
    auto item = findEntry(items, [&](const ItemIndividual& i) { return i.Nombre == id; });
    if (item == items.end()) return;
    try {
      item->Disponible = comprar;
      if (held->text.knowsPlaces()) {
        held->text.replaceEntry(static_cast<std::size_t>(item - items.begin()), Helper::SerializeEntry(*item));
      } else {
        held->text = Helper::SerializeWithPlaces(items);
      }
    } catch (...) {
      catalogMemo().forget();  // the items and the text may no longer match
      throw;
    }
    writeRememberedCatalog(*held);
  });
}

std::vector<Paquete> ManejadorDatos::obtenerPaquetes() {
  return readXml(kPacksKey, defaultPacks());
}

void ManejadorDatos::actualizarPaqueteComprado(const std::string& id, bool comprar) {
  transact([&] {
    auto packs = obtenerPaquetes();
    auto pack = findEntry(packs, [&](const Paquete& p) { return p.IdCompraGooglePlay == id; });
    if (pack == packs.end()) return;
    pack->Comprado = comprar;
    auto items = obtenerItemsCompra();
    for (auto& item : items) {
      if (item.Paquete == id) item.Disponible = comprar;
    }
    writeCatalog(items);
    writeXml(kPacksKey, packs);
  });
}

bool ManejadorDatos::paqueteFDesbloqueado() {
  // The magic-word button stays offered: the word may be entered again, which
  // changes nothing once the free dress pack is open. The pack list is built
  // on the way, like every other pack operation.
  obtenerPaquetes();
  return false;
}

std::vector<Mundo> ManejadorDatos::ObtenerMundos() { return readXml(keyMundos, defaultWorlds()); }

std::optional<Mundo> ManejadorDatos::ObtenerMundo(const std::string& nombreMundo) {
  auto worlds = ObtenerMundos();
  auto world = findEntry(worlds, [&](const Mundo& m) { return m.Nombre == nombreMundo; });
  if (world == worlds.end()) return std::nullopt;
  return *world;
}

void ManejadorDatos::ModificarItemsDesbloqueadosMundo(const std::string& nombreMundo, int cantidadDesbloqueada) {
  transact([&] {
    auto worlds = ObtenerMundos();
    auto world = findEntry(worlds, [&](const Mundo& m) { return m.Nombre == nombreMundo; });
    if (world == worlds.end()) return;
    world->ItemsDesbloqueados = addClamped(world->ItemsDesbloqueados, cantidadDesbloqueada);
    writeXml(keyMundos, worlds);
  });
}

void ManejadorDatos::DesbloquearMundo(const std::string& nombreMundo) {
  transact([&] {
    auto worlds = ObtenerMundos();
    auto world = findEntry(worlds, [&](const Mundo& m) { return m.Nombre == nombreMundo; });
    if (world == worlds.end()) return;
    world->Desbloqueado = true;
    writeXml(keyMundos, worlds);
  });
}

std::vector<RegalosDesbloqueados> ManejadorDatos::ObtenerRegalosDesbloqueados() {
  return readXml(keyRegalosDesbloqueados, defaultGiftCounters());
}

void ManejadorDatos::SumarRegalosDesbloqueados(const std::string& nombreMundoPerteneciente,
                                               int cantidadRegalosDesbloqueados) {
  transact([&] {
    auto counters = ObtenerRegalosDesbloqueados();
    auto counter = findEntry(counters, [&](const RegalosDesbloqueados& r) {
      return r.MundoPerteneciente == nombreMundoPerteneciente;
    });
    if (counter == counters.end()) return;
    counter->CantidadRegalosDesbloqueados = addClamped(counter->CantidadRegalosDesbloqueados, cantidadRegalosDesbloqueados);
    writeXml(keyRegalosDesbloqueados, counters);
  });
}

void ManejadorDatos::RestarRegalosDesbloqueados(const std::string& nombreMundoPerteneciente,
                                                int cantidadRegalosDesbloqueados) {
  transact([&] {
    // Subtracting is adding the opposite; the most negative int has none, so it clamps.
    int opposite = cantidadRegalosDesbloqueados == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max()
                                                                                   : -cantidadRegalosDesbloqueados;
    SumarRegalosDesbloqueados(nombreMundoPerteneciente, opposite);
  });
}

void ManejadorDatos::QuitarRegalosDesbloqueados() { writeXml(keyRegalosDesbloqueados, defaultGiftCounters()); }

}  // namespace lf
