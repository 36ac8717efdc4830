#pragma once
// Which theme an item of the wardrobe wears: free items share the everyday
// pastel look, catalogue items carry their world's (or pack's) theme in the
// order the catalogue numbers them.

#include <string>
#include <string_view>

#include "core/random.h"
#include "core/style.h"

namespace artgen::clothes {

enum class Theme {
  Everyday,    // free items
  PastelGoth, Asian, Cyberpunk, RockStar, Princess,
  Sweet,       // the owned dress and bag packs: rich pastel party looks
  Fairy,       // the free dress pack
};

// One item to draw: its name, theme, the colours it is made of and a variant
// number that the category uses to pick a cut (consecutive items get different cuts).
struct Item {
  std::string category;    // "camiseta"
  std::string name;        // "camiseta_3", "camisetaCompra_12"
  bool catalogue = false;
  int index = 0;           // item number
  Theme theme = Theme::Everyday;
  int variant = 0;         // position inside its theme group (free: the index)
  int groupSize = 1;
  // Colours: main cloth, second cloth, trim accent, metal, glow/gem, deep contrast.
  style::Rgb main, second, accent, metal, glow, dark;
  bool rich() const { return catalogue; }
};

// Builds the item `index` of `category` (free or catalogue).
Item itemFor(std::string_view category, bool catalogue, int index);

// Number of catalogue items of a category (0 when it has none).
int catalogueCount(std::string_view category);

// A seeded generator for small per-item choices (seeded from the item's name).
inline Rng rngFor(const Item& item, std::string_view salt = "") {
  return Rng(seedOf(item.name) ^ seedOf(salt));
}

// Picks one of the list by a number (wrapping).
template <typename T, size_t N>
const T& pick(const T (&list)[N], int n) {
  return list[static_cast<size_t>(((n % static_cast<int>(N)) + static_cast<int>(N)) % static_cast<int>(N))];
}

}  // namespace artgen::clothes
