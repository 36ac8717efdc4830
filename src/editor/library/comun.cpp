#include "editor/library/comun.h"

#include "editor/control_juego.h"
#include "editor/mover_capa.h"
#include "i18n/idioma_controller.h"
#include "media/png_uploader.h"
#include "shell/ui_manager_dress_up.h"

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

void showEditor() {
  Engine* engine = Engine::currentOrNull();
  if (auto* screens = engine ? engine->findBehaviour<UIManagerDressUp>() : nullptr) screens->verEditorMulti("editor");
}

void mostrar(GameObject* o, bool shown) {
  if (o && o->activeSelf() != shown) o->setActive(shown);
}

Text* textoEn(GameObject* padre, std::string_view nombre) {
  GameObject* o = padre ? padre->findDescendant(nombre) : nullptr;
  return o ? o->getComponent<Text>() : nullptr;
}

}  // namespace lf::biblioteca
