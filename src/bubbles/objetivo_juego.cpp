/*
 * Picks the target from the bubbles on hand and shows its picture. The shown image is also the
 * record of the target: NombreObjetivo reads the name back from it.
 */
#include "bubbles/objetivo_juego.h"

#include "platform/services/log.h"

namespace lf {

void ObjetivoJuego::describe(TypeBuilder<ObjetivoJuego>& t) { t.required("_objetivo", &ObjetivoJuego::_objetivo); }

void ObjetivoJuego::CambiarObjetivo(const std::vector<Ref<GameObject>>& burbujas) {
  _burbujas = burbujas;
  if (_burbujas.empty()) return;
  // The draw is over bubbles, not kinds, so a picture on 3 of 5 bubbles has three of the five
  // places.
  int elegida = Random::global().range(0, int(_burbujas.size()));
  GameObject* burbuja = _burbujas[std::size_t(elegida)].get();
  GameObject* contenido = burbuja ? burbuja->child(0) : nullptr;
  // A bubble that is gone or has no child leaves the previous target showing.
  if (!contenido || !_objetivo) return;
  SpritePtr picture;
  if (const SpriteRenderer* r = contenido->getComponent<SpriteRenderer>()) picture = r->sprite;
  else if (const Image* i = contenido->getComponent<Image>()) picture = i->sprite;
  if (picture) _objetivo->setSprite(picture);
  // The new target pops in, so the player sees it changed.
  if (Animator* a = _objetivo->gameObject().getComponentInParent<Animator>()) a->setTrigger("cambiar");
}

std::string ObjetivoJuego::NombreObjetivo() const {
  const Image* image = _objetivo.get();
  return image && image->sprite ? image->sprite->name : std::string();
}

}  // namespace lf
