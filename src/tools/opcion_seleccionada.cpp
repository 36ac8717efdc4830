/*
 * Puts a chosen sprite on a scene picture. CambiarItem builds the sprite's path from the category
 * and the name of the object selected in the event system, so those object names must match the
 * resource names; CambiarFondo loads one fixed background.
 */
#include "tools/opcion_seleccionada.h"

#include "platform/services/log.h"
#include "platform/ui/event_system.h"

namespace lf {

void OpcionSeleccionada::describe(TypeBuilder<OpcionSeleccionada>& t) {
  t.operation("CambiarItem", &OpcionSeleccionada::CambiarItem);
  t.operation("CambiarFondo", &OpcionSeleccionada::CambiarFondo);
  t.operation("CrearDragables", &OpcionSeleccionada::CrearDragables);
  t.operation("popo", &OpcionSeleccionada::popo);
  t.looksUp(kBackground);
}

void OpcionSeleccionada::CambiarItem(std::string categoria) {
  EventSystem* events = EventSystem::current();
  GameObject* pulsado = events ? events->selected() : nullptr;
  if (!pulsado) {
    log::warn("OpcionSeleccionada: nothing was pressed for \"", categoria, "\"");
    return;
  }
  // The category serves twice, as the scene object's name and as the sprite folder: "nariz" with a
  // pressed object "nariz3" loads "Sprites/nariz/nariz3".
  GameObject* destino = engine().find(categoria);
  Image* image = destino ? destino->getComponent<Image>() : nullptr;
  if (!image) {
    log::warn("OpcionSeleccionada: no picture object \"", categoria, "\"");
    return;
  }
  image->setSprite(engine().resources().load("Sprites/" + categoria + "/" + pulsado->name()));
}

void OpcionSeleccionada::CambiarFondo(std::string) {
  GameObject* fondo = lookUp(kBackground);
  Image* image = fondo ? fondo->getComponent<Image>() : nullptr;
  SpritePtr sprite = engine().resources().load("Sprites/fondo1");
  // Logged before the sprite is moved into the image below, as the pointer must not be read after
  // that.
  log::info(sprite ? sprite->name : std::string("fondo1"));
  if (image) image->setSprite(std::move(sprite));
}

}  // namespace lf
