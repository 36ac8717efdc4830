#include "editor/library/comun.h"

#include "editor/control_juego.h"
#include "editor/mover_capa.h"
#include "i18n/idioma_controller.h"
#include "media/png_uploader.h"

namespace lf::biblioteca {

void enlazar(ControlJuego& c) {
  Engine& e = c.engine();
  auto buscar = [&](Ref<GameObject>& ref, std::string_view nombre) {
    if (!ref) ref = buscarEnEscena(e, nombre);
  };
  buscar(c.panelConfirmar, "panelConfirmar");
  buscar(c.btnRename, "btnRename");
  buscar(c.panelPersonajeCargar, "panelPersonajeCargar");
  buscar(c.pposicion, "pposicion");
  buscar(c.ObjetosDrag, "ObjetosDrag");
  if (!c.inputNombre)
    if (GameObject* o = buscarEnEscena(e, "inputNombre")) c.inputNombre = o->getComponent<InputField>();
  if (!c.prefabPersonajePanel) c.prefabPersonajePanel = e.loadTemplate("Prefabs/Library/EntradaPersonaje");
  if (!c.uploader) c.uploader = PNGUploader::instance();
}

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
