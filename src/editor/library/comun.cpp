#include "editor/library/comun.h"

#include "i18n/idioma_controller.h"

namespace lf::biblioteca {

const IDIOMA& textos() {
  if (IdiomaController* c = IdiomaController::instance()) return c->obtenerIDIOMA();
  static const IDIOMA ingles(INGLES);
  return ingles;
}

Behaviour* controlador(std::string_view tipo) {
  const BehaviourType* type = BehaviourRegistry::find(tipo);
  Engine* engine = Engine::currentOrNull();
  return type && engine ? engine->findBehaviour(*type) : nullptr;
}

bool llamar(std::string_view tipo, std::string_view operacion, const Args& args) {
  Behaviour* b = controlador(tipo);
  return b && b->call(operacion, args);
}

void mostrar(GameObject* o, bool shown) {
  if (o && o->activeSelf() != shown) o->setActive(shown);
}

Text* textoEn(GameObject* padre, std::string_view nombre) {
  GameObject* o = padre ? padre->findDescendant(nombre) : nullptr;
  return o ? o->getComponent<Text>() : nullptr;
}

}  // namespace lf::biblioteca
