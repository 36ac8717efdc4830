/*
 * Finds an item's sprites by names built from its category and index. Category "ojos" with index 3
 * gives "ojosCompra_3", looked for by exact name in the sheet Sprites/ojos/ojosCompra. If it is
 * not there, the item's own sheet, Sprites/ojos/ojosCompra_3, is loaded.
 */
#include "economy/item_pictures.h"

#include "platform/services/log.h"

namespace lf {

SpritePtr itemThumbnail(Resources& resources, const ItemIndividual& item) {
  const std::string categoria = item.Categoria.value_or("");
  const std::string nombre = categoria + "Compra_" + std::to_string(item.Indice);
  const std::string thumbnails = "Sprites/" + categoria + "/" + categoria + "Compra";
  if (!resources.exists(thumbnails)) return nullptr;
  for (SpritePtr& picture : resources.loadSheet(thumbnails))
    if (picture && picture->name == nombre) return picture;
  return nullptr;
}

std::array<SpritePtr, 2> itemPictures(Resources& resources, const ItemIndividual& item, const SpritePtr& mask,
                                      const char* who) {
  if (SpritePtr thumbnail = itemThumbnail(resources, item)) return {thumbnail, mask};
  const std::string categoria = item.Categoria.value_or("");
  const std::string nombre = categoria + "Compra_" + std::to_string(item.Indice);
  const std::string path = "Sprites/" + categoria + "/" + nombre;
  std::vector<SpritePtr> pictures;
  if (resources.exists(path)) pictures = resources.loadSheet(path);
  else log::warn(who, ": the item ", nombre, " has no pictures at ", path);
  // Both slots are filled separately: a sheet with one picture gives that picture and the mask, an
  // empty or absent sheet gives the mask twice.
  return {pictures.empty() || !pictures[0] ? mask : pictures[0],
          pictures.size() >= 2 && pictures[1] ? pictures[1] : mask};
}

}  // namespace lf
