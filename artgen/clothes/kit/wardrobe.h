#pragma once
// Registers a clothing category with the generator: one sheet per item (free
// "C_n" and catalogue "CCompra_n") and the two thumbnail sheets of the panels.

#include <functional>
#include <string>
#include <vector>

#include "clothes/kit/catalogue.h"
#include "core/art.h"

namespace artgen::clothes {

struct CategoryArt {
  std::string category;   // "camiseta"
  int freeCount = 0;
  Region frame;           // what a thumbnail shows when the item shows nothing
  // The drawings of an item's sheet in sheet order (most items have one).
  std::function<std::vector<Draw>(const Item&)> pictures;
};

// `pictures` for a category whose items are one drawing each.
std::function<std::vector<Draw>(const Item&)> oneDrawing(void (*draw)(cairo_t*, const Item&));

void addCategory(Registry& registry, const CategoryArt& art);

// The pictures of one item, rendered as character layers (named per sheet rules).
std::vector<Picture> renderItem(const CategoryArt& art, const Item& item);

// Everything a category draws, so tools and tests can walk it.
std::vector<Item> itemsOf(const CategoryArt& art, bool catalogue);

}  // namespace artgen::clothes
