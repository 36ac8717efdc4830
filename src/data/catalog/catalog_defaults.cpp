/*
 * Builds the starting lists from fixed tables. The catalogue goes category by category through
 * ManejadorDatos::construirlistaPaquete, which numbers a category's items from 0 across its
 * groups, so the order and counts of the groups decide item names: zapatosCompra_10 is the first
 * Asian item of its category. isPackOwnedAtStart decides both the items' availability and the
 * packs' Comprado flag, which keeps the two lists in agreement.
 */
#include "data/catalog/catalog_defaults.h"

#include <algorithm>
#include <array>

namespace lf {

const std::vector<CatalogCategory>& catalogCategories() {
  // Built on the first call and shared afterwards, so callers may keep the reference.
  static const std::vector<CatalogCategory> table = {
      {"zapatos", {{"PastelGoth", 10}, {"Asian", 10}, {"Cyberpunk", 10}, {"RockStar", 10}, {"Princess", 10}}},
      {"camiseta", {{"PastelGoth", 10}, {"Asian", 10}, {"Cyberpunk", 10}, {"RockStar", 10}, {"Princess", 10}}},
      {"gorro", {{"PastelGoth", 10}, {"Asian", 10}, {"Cyberpunk", 10}, {"RockStar", 10}, {"Princess", 10}}},
      {"pantalones", {{"PastelGoth", 10}, {"Asian", 10}, {"Cyberpunk", 10}, {"Princess", 10}}},
      {"sueter", {{"PastelGoth", 5}, {"Asian", 5}, {"Cyberpunk", 10}, {"RockStar", 10}, {"Princess", 10}}},
      {"falda", {{"PastelGoth", 10}, {"Asian", 5}, {"RockStar", 10}}},
      {"vestido",
       {{"Asian", 10}, {"Cyberpunk", 10}, {"RockStar", 10}, {"paquete_vestidoqv", 20}, {"paquete_vestido_freeqv", 5}}},
      {"collar", {{"PastelGoth", 10}}},
      {"calcetines", {{"PastelGoth", 5}, {"Asian", 10}, {"RockStar", 5}}},
      {"lentes", {{"Cyberpunk", 10}, {"RockStar", 5}}},
      {"alas", {{"paquete_alasqv", 19}}},
      {"bolsa", {{"paquete_bolsaqv", 20}}},
      {"ojos", {{"paquete_ojosqv", 20}}},
      {"cuernos", {{"paquete_cuernosqv", 20}}},
      {"animal", {{"paquete_animal", 50}}},
  };
  return table;
}

// World names and the free dress pack are not in the list, so their items start unavailable.
bool isPackOwnedAtStart(std::string_view paquete) {
  static constexpr std::array<std::string_view, 5> owned = {
      "paquete_ojosqv", "paquete_bolsaqv", "paquete_alasqv", "paquete_cuernosqv", "paquete_vestidoqv"};
  return std::find(owned.begin(), owned.end(), paquete) != owned.end();
}

std::vector<ItemIndividual> defaultCatalog() {
  std::vector<ItemIndividual> items;
  // 484 is the sum of the counts in the table; if a count changes, this only stops being an exact
  // fit.
  items.reserve(484);
  for (const auto& category : catalogCategories()) {
    ManejadorDatos::construirlistaPaquete(category.categoria, category.groups, items);
  }
  return items;
}

std::vector<Paquete> defaultPacks() {
  // The item-name array and the description stay absent.
  std::vector<Paquete> packs = {
      Paquete("paquete_ojosqv", 1, 2, "ojos"),      Paquete("paquete_bolsaqv", 2, 2, "bolsa"),
      Paquete("paquete_alasqv", 3, 2, "alas"),      Paquete("paquete_cuernosqv", 4, 2, "cuerpo"),
      Paquete("paquete_vestidoqv", 5, 2, "cuerpo"), Paquete(kFreeDressPack, 6, 2, "Dress"),
  };
  for (auto& pack : packs) pack.Comprado = isPackOwnedAtStart(*pack.IdCompraGooglePlay);
  return packs;
}

std::vector<Mundo> defaultWorlds() {
  std::vector<Mundo> worlds = {
      Mundo("PastelGoth", 70, 0), Mundo("Asian", 70, 1),    Mundo("Cyberpunk", 70, 2),
      Mundo("RockStar", 70, 3),   Mundo("Princess", 50, 4),
  };
  // The first entry, PastelGoth, is the one world open at the start, so reordering the list would
  // open another.
  worlds.front().Desbloqueado = true;
  return worlds;
}

std::vector<RegalosDesbloqueados> defaultGiftCounters() {
  std::vector<RegalosDesbloqueados> counters;
  // A world needs an entry here to collect gifts, because SumarRegalosDesbloqueados ignores a name
  // without a counter.
  for (const auto& world : {"PastelGoth", "Asian", "Cyberpunk", "RockStar", "Princess"}) {
    counters.emplace_back(world, 0);
  }
  return counters;
}

}  // namespace lf
