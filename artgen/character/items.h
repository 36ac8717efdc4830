#pragma once
// Registering a category of character items: one sheet per item
// ("Sprites/C/C_n" or "Sprites/C/CCompra_n") and the panel thumbnail sheet
// ("Sprites/C/C" or "Sprites/C/CCompra") holding one thumbnail per item in order.

#include <functional>
#include <string>
#include <vector>

#include "core/art.h"

namespace artgen::character {

struct ItemSet {
  std::string category;     // e.g. "ojos"
  bool catalogue = false;   // true: the "Compra" family
  int count = 0;
  // The pictures of item n (usually one renderLayer named `name`).
  std::function<std::vector<Picture>(const std::string& name, int n)> make;
  Region frame;             // what a thumbnail shows when the item shows nothing
  // Drawn in the art box under or over the item in its thumbnail only, so a
  // part that needs a head to make sense (hair, ears, tails) shows with one.
  Draw under = nullptr, over = nullptr;
};

// The item's name: category + ("Compra") + "_" + n.
std::string itemName(const ItemSet& set, int n);

// Adds the item sheets and the thumbnail sheet of `set` to the registry.
void addItems(Registry& registry, const ItemSet& set);

// A one-picture item drawn by `draw(cr, n)` in the art box.
std::function<std::vector<Picture>(const std::string&, int)> singleLayer(
    std::function<void(cairo_t*, int)> draw);
// The same for a face part (eyes, brows, mouth, blush), drawn at the face density.
std::function<std::vector<Picture>(const std::string&, int)> singleFaceLayer(
    std::function<void(cairo_t*, int)> draw);

}  // namespace artgen::character
