// The list of saved characters: building its entries, loading one for
// editing and deleting one (record, list entry, icon file and scene copy).

#include <exception>

#include "data/manager/manejador_datos.h"
#include "data/names/nombres.h"
#include "editor/control_juego.h"
#include "editor/library/character_codes.h"
#include "editor/library/comun.h"
#include "editor/library/library_cards.h"
#include "editor/library/library_names.h"
#include "editor/scene/scene_controller.h"
#include "media/png_uploader.h"
#include "platform/services/log.h"
#include "platform/ui/event_system.h"
#include "tools/boton_panel_partes.h"
#include "tools/item_panel_names.h"

namespace lf {

using biblioteca::mostrar;
using biblioteca::textos;

namespace {

// False, with a logged line, when `nombre` breaks the name rule: such a
// name (written into the store by hand, or by an older game) would reach a
// fixed key or an object of the scene, so it is never loaded or deleted.
bool nombreUsable(const std::string& nombre, std::string_view paraQue) {
  if (biblioteca::rechazoDe(nombre) == biblioteca::Rechazo::Ninguno) return true;
  // paraQue ends the logged sentence: "listed" gives "it is not listed".
  log::warn("ControlJuego: \"", nombre, "\" is not a character's name; it is not ", paraQue);
  return false;
}

}  // namespace

void ControlJuego::describeLibrary(TypeBuilder<ControlJuego>& t) {
  t.field("panelConfirmar", &ControlJuego::panelConfirmar);
  t.field("inputNombre", &ControlJuego::inputNombre);
  t.field("btnRename", &ControlJuego::btnRename);
  t.field("panelPersonajeCargar", &ControlJuego::panelPersonajeCargar);
  t.field("prefabPersonajePanel", &ControlJuego::prefabPersonajePanel);
  t.field("pposicion", &ControlJuego::pposicion);
  t.field("ObjetosDrag", &ControlJuego::ObjetosDrag);
  t.field("controlFondo", &ControlJuego::controlFondo);
  t.field("uploader", &ControlJuego::uploader);
  // Every name in kAll is declared here, so a new lookup name only has to be added to that array
  // to be covered.
  for (const ObjectName& name : library_names::kAll) t.looksUp(name);
  t.operation("solicitudGuardar", &ControlJuego::solicitudGuardar);
  t.operation("guardarPersonaje", &ControlJuego::guardarPersonaje);
  t.operation("renamePersonaje", &ControlJuego::renamePersonaje);
  t.operation("CrearNuevoPersonaje", &ControlJuego::CrearNuevoPersonaje);
  t.operation("CrearPersonajeEjemplo", &ControlJuego::CrearPersonajeEjemplo);
  t.operation("RestRandomPersonaje", &ControlJuego::RestRandomPersonaje);
  t.operation("restrandom", &ControlJuego::restrandom);
  t.operation("generadorRandomDos", &ControlJuego::generadorRandomDos);
  t.operation("cargarPersonajes", &ControlJuego::cargarPersonajes);
  t.operation("cargarPersonaje", &ControlJuego::cargarPersonaje);
  t.operation("borrarPersonajePantalla", &ControlJuego::borrarPersonajePantalla);
  t.operation("borrarPersonaje", &ControlJuego::borrarPersonaje);
  t.operation("cerrarBiblioteca", &ControlJuego::cerrarBiblioteca);
  t.operation("cerrarPanelConfirmar", &ControlJuego::cerrarPanelConfirmar);
  t.operation("pegarCodigo", &ControlJuego::pegarCodigo);
}

void ControlJuego::pegarCodigo() { CharacterCodes(*this).paste(); }

void ControlJuego::copiarCodigo(std::string nombre) { CharacterCodes(*this).copy(nombre); }

void ControlJuego::cerrarBiblioteca() {
  biblioteca::enlazar(*this);
  mostrar(panelPersonajeCargar.get(), false);
}

void ControlJuego::cerrarPanelConfirmar() {
  biblioteca::enlazar(*this);
  mostrar(panelConfirmar.get(), false);
  mostrar(ObjetosDrag.get(), true);
}

// Opens the library: it moves the button highlight, hides the item panel, reads the stored names
// and hands the usable ones to LibraryCards. It is also the last step of borrarPersonaje, so it
// has to work when the panel is already open.
void ControlJuego::cargarPersonajes() {
  biblioteca::enlazar(*this);
  // The old button is repainted first, while btnCategoriaActual and ActivePanel still describe it;
  // both are overwritten just below.
  if (btnCategoriaActual && !ActivePanel.empty()) pintarBotonCategoria(btnCategoriaActual.get(), ActivePanel, false);
  EventSystem* events = EventSystem::current();
  // The selected object decides the highlight, not the caller. With no event system, or with
  // something other than "btnPersonaje" selected, ActivePanel is cleared, and the next call then
  // has no old button to repaint.
  btnCategoriaActual = events ? events->selected() : nullptr;
  if (btnCategoriaActual && btnCategoriaActual->name() == "btnPersonaje") {
    // The library button is the highlighted one now, and no category's.
    if (BotonPanelPartes* partes = BotonPanelPartes::Instance()) partes->soltarBotonAnterior();
    ActivePanel = "personaje";
    pintarBotonCategoria(btnCategoriaActual.get(), ActivePanel, true);
  } else {
    ActivePanel.clear();
  }
  mostrar(ObjetosDrag.get(), true);
  if (GameObject* panel = lookUp(item_panel::kOpen)) panel->setActive(false);
  mostrar(pposicion.get(), false);

  std::vector<std::string> nombres;
  try {
    // A missing manager or a read that throws leaves the list empty, and the panel still opens.
    nombres = manager ? manager->ObtenerPersonajes() : std::vector<std::string>{};
  } catch (const std::exception& e) {
    log::error("ControlJuego: the list of saved characters cannot be read: ", e.what());
  }
  if (!panelPersonajeCargar) {
    log::error("ControlJuego: the scene has no library panel \"panelPersonajeCargar\"");
    return;
  }
  mostrar(panelPersonajeCargar.get(), true);
  // With no names, show() is not called and the cards stay as they are. Deleting the last
  // character still empties the list, because borrarPersonaje has already removed that card.
  if (nombres.empty()) return;
  using namespace library_names;
  GameObject* lista = lookUp(kLibraryList, panelPersonajeCargar.get());
  if (!lista || !prefabPersonajePanel) {
    log::error("ControlJuego: the library panel has no \"PANELpersonaje\" or no entry template");
    return;
  }
  // Unusable names are dropped before show(), since the cards address their entries by position in
  // the vector they are given. If nothing is left, show() still runs, with a count of 0.
  std::erase_if(nombres, [](const std::string& nombre) { return !nombreUsable(nombre, "listed"); });
  LibraryCards::of(*this, *lista).show(std::move(nombres));
}

// Resets the editor first and then lays the saved record over it, so a name without a readable
// record ends in the default look instead of the previous character's.
void ControlJuego::cargarPersonaje(std::string nombrePersonaje) {
  if (!nombreUsable(nombrePersonaje, "loaded")) return;
  biblioteca::showEditor();
  reestablecerPersonaje();
  std::optional<Personaje> guardado;
  try {
    // guardado stays empty in three cases: no manager, no such record, or a read that throws. The
    // last one logs the error here and the warning below as well.
    guardado = manager ? manager->Cargar(nombrePersonaje) : std::nullopt;
  } catch (const std::exception& e) {
    log::error("ControlJuego: the saved \"", nombrePersonaje, "\" cannot be read: ", e.what());
  }
  if (guardado) {
    personaje = *guardado;
    // The record keeps its name, so saving it again asks before overwriting.
    if (!personaje.Name) personaje.Name = nombrePersonaje;
    // Placed only after the name is filled in, so the character handed over is already complete.
    colocarPersonaje(personaje);
  } else {
    log::warn("ControlJuego: no saved character \"", nombrePersonaje, "\"; the editor shows the default look");
  }
  if (GameObject* panel = lookUp(item_panel::kOpen)) panel->setActive(false);
  ponerItem("fondo", "mascara", false);
  ponerItem("piso", "mascara", false);
  // Emitted last, once the look is final, and also when no record was found, because the reset has
  // replaced the edited character anyway.
  otherCharacter.emit();
}

void ControlJuego::borrarPersonajePantalla(std::string nombre) {
  if (!nombreUsable(nombre, "deleted")) return;
  const auto& t = textos().CONFIRMATION_PANEL;
  // The name is captured by value: the answer comes from the panel later, when this call's
  // parameter may be gone.
  preguntar(&t[0], t[1], false, false, [this, nombre] { borrarPersonaje(nombre); });
}

// Deletes in a fixed order: stored record, icon file, card, copy on the stage, stored scene, then
// a refresh of the library. The record goes first, so when that fails the function returns with
// the rest untouched.
void ControlJuego::borrarPersonaje(std::string nombre) {
  biblioteca::enlazar(*this);
  mostrar(panelConfirmar.get(), false);
  // Checked again because this is registered as an operation of its own and can be reached without
  // the question. The panel is hidden before the check, so a refused name closes it too.
  if (!nombreUsable(nombre, "deleted")) return;
  if (!manager) {
    log::error("ControlJuego: no data manager; \"", nombre, "\" is not deleted");
    return;
  }
  try {
    manager->borrar(nombre);
  } catch (const std::exception& e) {
    log::error("ControlJuego: \"", nombre, "\" could not be deleted: ", e.what());
    return;
  }
  log::info("BORRAR ESTE PERSONAJE PERMANENTEMENTE");
  if (PNGUploader* fotos = biblioteca::fotos(*this)) fotos->borrarIcono(nombre);
  // getComponent is used instead of LibraryCards::of, so a list that has no cards yet is not set
  // up just to remove one. remove() also drops the cached icon.
  if (panelPersonajeCargar)
    if (GameObject* lista = lookUp(library_names::kLibraryList, panelPersonajeCargar.get()))
      if (auto* cards = lista->getComponent<LibraryCards>()) cards->remove(nombre);
  // That character's own copy leaves the scene, whichever was placed last,
  // and the stored scene loses it too.
  modoEscena();
  // The copy is found by the character's name, so only a child of the stage called exactly that is
  // taken out.
  if (escenaPersonajes)
    if (GameObject* copia = escenaPersonajes->findChild(nombre)) {
      copia->setTag("lost");
      engine().destroy(copia);
    }
  if (SceneController::Instance()) {
    ActualizarEscenaPersonajes(nombre, "borrar");
  } else {
    // A stage without the scene's controller: the stored scene is mended here.
    try {
      // The scene is written back only when something was erased. With three entries, one of them
      // nombre, the count is 1 and the other two are stored; with no match it is 0 and nothing is
      // written.
      std::optional<Personajes> escena = manager->CargarPersonajes();
      if (escena && escena->PersonajesLista &&
          std::erase_if(*escena->PersonajesLista, [&](const auto& p) { return p.first == nombre; }) > 0)
        manager->guardarPersonajes(*escena);
    } catch (const std::exception& e) {
      // The record is already deleted at this point, so a failure here is only logged and the
      // library is still refreshed.
      log::error("ControlJuego: the stored scene cannot be updated: ", e.what());
    }
  }
  cargarPersonajes();
}

}  // namespace lf
