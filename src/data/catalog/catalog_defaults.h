#pragma once
// What the catalogue, the pack list, the world list and the gift counters hold
// when the game first builds them. A stored list is used as it is and never
// rebuilt from these tables.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/manager/manejador_datos.h"

namespace lf {

// One catalogue category with its groups (world name, pack identifier or
// "paquete_animal") and their item counts, in build order.
struct CatalogCategory {
  std::string categoria;
  CatalogGroups groups;
};

const std::vector<CatalogCategory>& catalogCategories();

// The five packs owned from the first start: their items start available.
bool isPackOwnedAtStart(std::string_view paquete);

// The identifier of the free dress pack opened by the magic word.
inline constexpr const char* kFreeDressPack = "paquete_vestido_freeqv";

std::vector<ItemIndividual> defaultCatalog();
std::vector<Paquete> defaultPacks();
std::vector<Mundo> defaultWorlds();
std::vector<RegalosDesbloqueados> defaultGiftCounters();

}  // namespace lf
