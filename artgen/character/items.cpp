/*
 * Turns an item set into registry entries: one per item, and a last one that calls `make` again
 * for each item and gathers the thumbnails in index order. Each entry is a closure with its own
 * copy of the set, so it does not depend on the caller's set staying alive. An empty set still
 * gets its thumbnail entry, which then returns no thumbnails.
 */
#include "character/items.h"

namespace artgen::character {

std::string itemName(const ItemSet& set, int n) {
  return set.category + (set.catalogue ? "Compra_" : "_") + std::to_string(n);
}

void addItems(Registry& registry, const ItemSet& set) {
  const std::string folder = "Sprites/" + set.category + "/";
  for (int n = 0; n < set.count; ++n) {
    const std::string name = itemName(set, n);
    registry.add(folder + name, [set, name, n] { return set.make(name, n); });
  }
  registry.add(folder + set.category + (set.catalogue ? "Compra" : ""), [set] {
    const Picture under = renderLayer("under", set.under);
    const Picture over = renderLayer("over", set.over);
    std::vector<Picture> thumbnails;
    for (int n = 0; n < set.count; ++n) {
      const std::string name = itemName(set, n);
      const std::vector<Picture> layers = set.make(name, n);
      std::vector<const Picture*> item, stack;
      for (const Picture& p : layers) item.push_back(&p);
      if (under.width > 0) stack.push_back(&under);
      stack.insert(stack.end(), item.begin(), item.end());
      if (over.width > 0) stack.push_back(&over);
      // The frame is measured from the item's own layers, not from the stack, so a figure drawn
      // under or over it cannot widen it.
      thumbnails.push_back(thumbnail(name, stack, itemFrame(item, set.frame)));
    }
    return thumbnails;
  });
}

std::function<std::vector<Picture>(const std::string&, int)> singleLayer(
    std::function<void(cairo_t*, int)> draw) {
  return [draw](const std::string& name, int n) {
    return std::vector<Picture>{renderLayer(name, [&](cairo_t* cr) { draw(cr, n); })};
  };
}

std::function<std::vector<Picture>(const std::string&, int)> singleFaceLayer(
    std::function<void(cairo_t*, int)> draw) {
  return [draw](const std::string& name, int n) {
    return std::vector<Picture>{renderFaceLayer(name, [&](cairo_t* cr) { draw(cr, n); })};
  };
}

}  // namespace artgen::character
