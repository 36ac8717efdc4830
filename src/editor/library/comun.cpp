/*
 * Finds what the library's code works with: its scene objects, the language's texts, the editor
 * screen and the picture controller. Where a piece is absent, these helpers fall back to another
 * source, return null or do nothing.
 */
#include "editor/library/comun.h"

#include "editor/control_juego.h"
#include "editor/library/library_names.h"
#include "editor/mover_capa.h"
#include "i18n/idioma_controller.h"
#include "media/png_uploader.h"
#include "shell/ui_manager_dress_up.h"

namespace lf::biblioteca {

// Only references still unset are looked up, so calling this before each use is harmless and keeps
// those the scene set. The panel comes first because the rename button and the name field are
// searched for under it.
void enlazar(ControlJuego& c) {
  Engine& e = c.engine();
  using namespace library_names;
  if (!c.panelConfirmar) c.panelConfirmar = c.lookUp(kConfirmPanel);
  if (!c.panelPersonajeCargar) c.panelPersonajeCargar = c.lookUp(kLibraryPanel);
  if (GameObject* panel = c.panelConfirmar.get()) {
    if (!c.btnRename) c.btnRename = c.lookUp(kRenameButton, panel);
    if (!c.inputNombre)
      if (GameObject* o = c.lookUp(kNameField, panel)) c.inputNombre = o->getComponent<InputField>();
  }
  if (!c.prefabPersonajePanel) c.prefabPersonajePanel = e.loadTemplate(kEntryTemplate);
  if (!c.uploader) c.uploader = PNGUploader::instance();
}

const IDIOMA& textos() {
  if (IdiomaController* c = IdiomaController::instance()) return c->obtenerIDIOMA();
  // Static because a reference is returned: it has to stay valid after the call.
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

PNGUploader* fotos(ControlJuego& c) {
  // The cast gives null both for an unset uploader and for one of another type, and either way the
  // shared instance is used.
  if (auto* u = dynamic_cast<PNGUploader*>(c.uploader.get())) return u;
  return PNGUploader::instance();
}

Text* textIn(const Behaviour& looking, const ObjectName& name, GameObject* base) {
  GameObject* o = base ? looking.lookUp(name, base) : nullptr;
  return o ? o->getComponent<Text>() : nullptr;
}

}  // namespace lf::biblioteca
