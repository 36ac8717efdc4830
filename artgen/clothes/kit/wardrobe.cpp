/*
 * Turns a category's drawing functions into sheets that the registry can produce on request.
 * addCategory runs addSheets for the free items and then for the catalogue; each run registers one
 * closure per item, which calls renderItem, and one for the thumbnail sheet, which renders the
 * items again through thumbnailOf. The closures hold their own copies of the art and the item, so
 * the caller's CategoryArt may go out of scope after registration.
 */
#include "clothes/kit/wardrobe.h"

namespace artgen::clothes {

std::function<std::vector<Draw>(const Item&)> oneDrawing(void (*draw)(cairo_t*, const Item&)) {
  // The inner lambda copies the item too, so the returned Draw outlives the reference it was made
  // from.
  return [draw](const Item& it) { return std::vector<Draw>{[draw, it](cairo_t* cr) { draw(cr, it); }}; };
}

std::vector<Item> itemsOf(const CategoryArt& art, bool catalogue) {
  std::vector<Item> items;
  const int count = catalogue ? catalogueCount(art.category) : art.freeCount;
  for (int i = 0; i < count; ++i) items.push_back(itemFor(art.category, catalogue, i));
  return items;
}

std::vector<Picture> renderItem(const CategoryArt& art, const Item& item) {
  const std::vector<Draw> draws = art.pictures(item);
  std::vector<Picture> out;
  // A single drawing keeps the plain item name; with no drawings the loop below leaves the result
  // empty.
  if (draws.size() == 1) {
    out.push_back(renderLayer(item.name, draws[0]));
    return out;
  }
  // Pictures of a several-picture sheet are named after the sheet: <sheet>_0, <sheet>_1.
  for (size_t i = 0; i < draws.size(); ++i) out.push_back(renderLayer(item.name + "_" + std::to_string(i), draws[i]));
  return out;
}

namespace {

Picture thumbnailOf(const CategoryArt& art, const Item& item) {
  const std::vector<Picture> layers = renderItem(art, item);
  // Sheets are stacked in the order the game shows them: the sleeves (second
  // picture, on the parent layer) under the body (first picture, its child).
  std::vector<const Picture*> stack;
  // The stack points into layers, so layers must stay alive and unchanged until thumbnail returns.
  for (auto it = layers.rbegin(); it != layers.rend(); ++it) stack.push_back(&*it);
  return thumbnail(item.name, stack, itemFrame(stack, art.frame));
}

void addSheets(Registry& registry, const CategoryArt& art, bool catalogue) {
  const std::string folder = "Sprites/" + art.category + "/";
  const std::string family = art.category + (catalogue ? "Compra" : "");
  for (const Item& item : itemsOf(art, catalogue))
    registry.add(folder + item.name, [art, item] { return renderItem(art, item); });
  // A category without items in this group gets no thumbnail sheet.
  if (itemsOf(art, catalogue).empty()) return;
  registry.add(folder + family, [art, catalogue] {
    std::vector<Picture> thumbs;
    for (const Item& item : itemsOf(art, catalogue)) thumbs.push_back(thumbnailOf(art, item));
    return thumbs;
  });
}

}  // namespace

void addCategory(Registry& registry, const CategoryArt& art) {
  addSheets(registry, art, false);
  addSheets(registry, art, true);
}

}  // namespace artgen::clothes
