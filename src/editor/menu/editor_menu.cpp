/*
 * Turns the values and operations of the menu's buttons into calls on the library, the picture
 * controller and the screens. cambioMenu() is the hub: the question before leaving and the closing
 * of the character notice both come back through it as "exit1", and leaving the editor ends by
 * sending "load". A pop-up closes in two steps: cerrar() picks the top panel and starts its
 * animation, then cerrarPanel() tidies up after a delay, with cerrando_ carrying the panel between
 * them. start() adds two listeners to the picture controller, and onDestroy() takes them off
 * again.
 */
#include "editor/menu/editor_menu.h"

#include <exception>

#include "data/manager/manejador_datos.h"
#include "editor/control_juego.h"
#include "editor/library/comun.h"
#include "editor/menu/editor_shortcuts.h"
#include "editor/mover_capa.h"
#include "editor/position/zoom_personaje.h"
#include "editor/scene/control_fondo.h"
#include "editor/scene/scene_controller.h"
#include "media/png_uploader.h"
#include "platform/services/log.h"
#include "platform/ui/event_system.h"
#include "shell/back_key_controller.h"
#include "shell/shell_controllers.h"
#include "shell/tutorial.h"
#include "shell/ui_manager_dress_up.h"

namespace lf {

namespace {

using biblioteca::mostrar;

// An unset reference counts as not shown, and so does a panel that is active itself under a hidden
// parent.
bool shown(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }

void hide(const Ref<GameObject>& o) { mostrar(o.get(), false); }

// HasInstance() is asked first, so callers get null when there is no data manager and must test
// for it.
ManejadorDatos* datos() { return ManejadorDatos::HasInstance() ? &ManejadorDatos::Instance() : nullptr; }

// What the stored scene names as its background ("" when nothing is stored).
std::string fondoGuardado() {
  // A missing manager and a record that throws while being read both end as "", so callers treat
  // them like a scene without a stored background.
  ManejadorDatos* m = datos();
  if (!m) return {};
  try {
    return m->fondoEscena().value_or("");
  } catch (const std::exception& e) {
    log::warn("EditorMenu: the stored scene cannot be read: ", e.what());
  }
  return {};
}

}  // namespace

void EditorMenu::describe(TypeBuilder<EditorMenu>& t) {
  t.required("panelMenu", &EditorMenu::panelMenu)
      .field("panelSettings", &EditorMenu::panelSettings)
      .field("paneltermsOfService", &EditorMenu::paneltermsOfService)
      .field("tutorial", &EditorMenu::tutorial)
      .field("tienda", &EditorMenu::tienda)
      .field("panelConfirmacion", &EditorMenu::panelConfirmacion)
      .field("campoPersonaje", &EditorMenu::campoPersonaje)
      .field("botones", &EditorMenu::botones);
  // These strings are the names the scene data calls, so renaming a method must leave its string
  // as it is.
  t.operation("cambioMenu", &EditorMenu::cambioMenu)
      .operation("MostrarMenu", &EditorMenu::MostrarMenu)
      .operation("cerrar", &EditorMenu::cerrar)
      .operation("cerrarPanel", &EditorMenu::cerrarPanel)
      .operation("capturarImagen", &EditorMenu::capturarImagen)
      .operation("CerrarApplicacion", &EditorMenu::CerrarApplicacion)
      .operation("exportarPersonaje", &EditorMenu::exportarPersonaje);
  t.operation("preguntarCerrar", &EditorMenu::preguntarCerrar);
  t.looksUp(kBackground);
}

// The search through the engine covers the time before awake() has claimed the instance. The
// result is null when no engine is running or the scene has no menu.
EditorMenu* EditorMenu::instance() {
  if (EditorMenu* m = Instance()) return m;
  Engine* engine = Engine::currentOrNull();
  return engine ? engine->findBehaviour<EditorMenu>() : nullptr;
}

void EditorMenu::awake() { claimInstance(); }

void EditorMenu::start() {
  if (PNGUploader* fotos = PNGUploader::instance()) {
    // The object is remembered so that onDestroy() removes the listeners from the same controller
    // they were added to. It stays unset when there was none, and onDestroy() then has nothing to
    // do.
    fotos_ = &fotos->gameObject();
    // Both listeners capture this, so they must not outlive the menu; the ids kept here are what
    // onDestroy() needs to remove them.
    alImportar_ = fotos->fondoImportado.add([this](const std::string& nombre) { guardarFondo(nombre); });
    // Closing the notice after a character was saved leaves the editor.
    alCerrarAviso_ = fotos->characterNoticeClosed.add([this] { cambioMenu("exit1"); });
  }
  // The scene's controller rebuilds the stored scene, background included.
  if (!engine().findBehaviour<SceneController>()) mostrarFondoImportado();
}

void EditorMenu::onDestroy() {
  if (!fotos_) return;
  if (PNGUploader* fotos = fotos_->getComponent<PNGUploader>()) {
    fotos->fondoImportado.remove(alImportar_);
    fotos->characterNoticeClosed.remove(alCerrarAviso_);
  }
}

// Three values concern leaving: "exit" only asks, "exit1" leaves the editor without asking, and
// "exit2" goes back to the start scene. The code itself also sends "exit1" and "load", so these
// are not free to change with the scene data alone.
void EditorMenu::cambioMenu(std::string valor) {
  ControlJuego* editor = ControlJuego::instance();
  if (valor == "settings") {
    mostrar(panelSettings.get(), true);
  } else if (valor == "terms") {
    hide(panelSettings);
    if (paneltermsOfService) mostrar(paneltermsOfService.get(), true);
    else log::warn("EditorMenu: the scene has no terms panel");
  } else if (valor == "tutorial") {
    abrirTutorial();
  } else if (valor == "share") {
    if (PNGUploader* fotos = PNGUploader::instance()) fotos->enviarImagen();
    else log::warn("EditorMenu: no picture controller to share with");
  } else if (valor == "save") {
    if (editor) editor->solicitudGuardar();
  } else if (valor == "exit") {
    preguntarSalir();
  } else if (valor == "exit1") {
    salirDelEditor();
  } else if (valor == "exit2") {
    volverAlInicio();
  } else if (valor == "load") {
    if (editor) editor->cargarPersonajes();
  }
  hide(panelMenu);
}

void EditorMenu::abrirTutorial() {
  hide(panelSettings);
  GameObject* panel = tutorial.get();
  if (!panel) {
    log::warn("EditorMenu: the scene has no tutorial panel");
    return;
  }
  // The type is written lf::tutorial because inside this class the plain name means the panel
  // field. A panel without that component is simply shown.
  if (lf::tutorial* paginas = panel->getComponent<lf::tutorial>()) paginas->abrir();
  else mostrar(panel, true);
}

void EditorMenu::MostrarMenu() {
  // The panel's own flag is flipped, not its visibility on screen, so a press under a hidden
  // parent still changes the state.
  if (GameObject* menu = panelMenu.get()) menu->setActive(!menu->activeSelf());
}

void EditorMenu::preguntarSalir() {
  ControlJuego* editor = ControlJuego::instance();
  if (!editor) return;
  // The draggable objects are hidden while the question is up; cerrarPanel() shows them again when
  // it brings the editor back.
  mostrar(editor->ObjetosDrag.get(), false);
  const auto& t = biblioteca::textos().CLOSE_EDIT_CHARACTER_PANEL;
  // A yes returns through cambioMenu() rather than calling salirDelEditor() directly, so the menu
  // panel is hidden on this path too.
  editor->preguntar(&t[0], t[1], false, false, [this] { cambioMenu("exit1"); });
}

void EditorMenu::salirDelEditor() {
  ControlJuego* editor = ControlJuego::instance();
  if (editor) mostrar(editor->ObjetosDrag.get(), false);
  if (ZoomPersonaje* zoom = engine().findBehaviour<ZoomPersonaje>()) zoom->PersonajeCuerpo();
  PNGUploader* fotos = PNGUploader::instance();
  if (shown(panelConfirmacion) && fotos) fotos->quitarAccionAviso();
  UIManagerDressUp* screens = engine().findBehaviour<UIManagerDressUp>();
  // cerrarPanel() reads esEditor and Personajes() to decide what to bring back, so the change to
  // "multi" comes before cerrar().
  if (screens) screens->verEditorMulti("multi");
  if (GameObject* abierto = engine().findWithTag("pnlElemento")) abierto->setActive(false);
  cerrar();
  SceneController* escena = engine().findBehaviour<SceneController>();
  // The stored stickers again, when there are any.
  if (ManejadorDatos* m = datos(); m && escena) {
    // A failure here is only logged, so unreadable stickers do not keep the player from leaving
    // the editor.
    try {
      if (auto stickers = m->cargarDraggables(); stickers && !stickers->empty())
        escena->colocarObjetoDragrable(*stickers);
    } catch (const std::exception& e) {
      log::warn("EditorMenu: the stored stickers cannot be read: ", e.what());
    }
  }
  if (screens) mostrar(screens->Personaje(), false);
  // Background and floor of the scene record.
  if (escena) {
    const std::string fondo = escena->personajeslista.Fondo.value_or("");
    const std::string piso = escena->personajeslista.Piso.value_or("");
    ControlFondo* cf = escena->controlFondo ? escena->controlFondo.get() : ControlFondo::instance();
    // An imported background is recognised by its file name inside the stored text. It is loaded
    // as a picture and the floor is set separately, while any other name goes with the floor in
    // one call. With no stored background neither is touched.
    if (cf && fondo.find(PNGUploader::kBackgroundFile) != std::string::npos) {
      cf->ponerFondo(cf->cargarFondoImportado());
      cf->ponerPiso(piso);
    } else if (cf && !fondo.empty()) {
      cf->ponerPisoFondo(fondo, piso);
    }
  } else {
    mostrarFondoImportado();
  }
  // mostrarMenu() toggles, so it is called only while the layer menu is active; otherwise leaving
  // the editor would open it.
  if (moverCapa* capas = moverCapa::Instance(); capas && capas->menu && capas->menu->activeSelf()) capas->mostrarMenu();
  cambioMenu("load");
}

void EditorMenu::volverAlInicio() {
  // Emitted before the load is requested, so that listeners can act while this scene is still
  // there.
  leavingForStart.emit();
  if (introScript* intro = engine().findBehaviour<introScript>()) intro->closeApp();
  else engine().scenes().load(std::string_view(introScript::kStartScene));
}

void EditorMenu::cerrar() {
  // The first shown, in this order, is the one on top.
  ControlJuego* editor = ControlJuego::instance();
  GameObject* const order[] = {tutorial.get(),
                               editor ? editor->panelConfirmar.get() : nullptr,
                               panelConfirmacion.get(),
                               tienda.get(),
                               paneltermsOfService.get(),
                               panelSettings.get()};
  GameObject* panel = nullptr;
  for (GameObject* candidate : order) {
    // activeInHierarchy() passes over a panel that is active itself but sits under a hidden
    // parent, which the player cannot see.
    if (candidate && candidate->activeInHierarchy()) {
      panel = candidate;
      break;
    }
  }
  Animator* animation = panel ? panel->getComponentInChildren<Animator>(true) : nullptr;
  // This covers both no open panel and a panel without an Animator. There is nothing to wait for,
  // so cerrarPanel() runs at once, with cerrando_ empty.
  if (!animation) {
    log::info("no animation detected");
    cerrando_ = nullptr;
    cerrarPanel();
    return;
  }
  animation->setTrigger("isClose");
  cerrando_ = panel;
  // A second press restarts the wait instead of queuing a second hiding: presses at 0 and 0.5
  // seconds lead to one cerrarPanel() at 1.2 seconds.
  cancelInvoke("cerrarPanel");
  invoke("cerrarPanel", kPanelHideDelay);
}

void EditorMenu::cerrarPanel() {
  // Taken into a local and cleared at once, so every way out below leaves no panel behind for the
  // next closing.
  GameObject* cerrado = cerrando_.get();
  cerrando_ = nullptr;
  ControlJuego* editor = ControlJuego::instance();
  GameObject* confirmar = editor ? editor->panelConfirmar.get() : nullptr;
  // A notice over the store closes alone. The store stays open, and nothing of the editor is
  // brought back beneath it.
  if (shown(panelConfirmacion) && shown(tienda)) {
    hide(panelConfirmacion);
    return;
  }
  // With the store open, only the question panel above it is hidden. The store itself goes only if
  // it was the panel cerrar() animated, so closing a question leaves the player in the store.
  if (shown(tienda)) {
    mostrar(confirmar, false);
    // The store closed by its animation goes too, or it would stay open,
    // unanswering, in its closed pose.
    if (cerrado && cerrado == tienda.get()) hide(tienda);
    return;
  }
  UIManagerDressUp* screens = engine().findBehaviour<UIManagerDressUp>();
  GameObject* escena = screens ? screens->Personajes() : nullptr;
  if (campoPersonaje && !campoPersonaje->activeSelf() && !(escena && escena->activeSelf()))
    mostrar(campoPersonaje.get(), true);
  if (editor) mostrar(editor->ObjetosDrag.get(), true);
  mostrar(confirmar, false);
  hide(panelConfirmacion);
  hide(panelSettings);
  hide(paneltermsOfService);
  // The editor's bar comes back only on the editor's screen.
  if (!screens || screens->esEditor) mostrar(botones.get(), true);
}

void EditorMenu::capturarImagen() {
  PNGUploader* fotos = PNGUploader::instance();
  if (!fotos) {
    log::warn("EditorMenu: no picture controller; no picture is taken");
    return;
  }
  // A picture still being taken: this press is not a second one.
  if (fotos->ocupado()) {
    log::info("EditorMenu: a picture is still being taken; the press is ignored");
    return;
  }
  if (ControlJuego* editor = ControlJuego::instance()) mostrar(editor->ObjetosDrag.get(), true);
  fotos->capturarImagen("capture", "capture" + std::to_string(siguienteFoto()));
}

// Returns the current count and passes on the next: at 7 the picture is named with 7 and 8 goes to
// the data manager. The number is spent before the picture is taken, so a picture that fails
// leaves a gap. Without a data manager the answer is 0 each time, and names repeat.
int EditorMenu::siguienteFoto() {
  ManejadorDatos* m = datos();
  if (!m) return 0;
  const int n = m->ObtenerIndiceFotos();
  m->aumentarIndiceFotos(n + 1);
  return n;
}

void EditorMenu::exportarPersonaje() {
  PNGUploader* fotos = PNGUploader::instance();
  if (!fotos || fotos->ocupado()) {
    log::info("EditorMenu: no picture controller free; the character is not exported");
    return;
  }
  // The counter is shared with capturarImagen(), so the numbers of one kind can have gaps:
  // "capture4" may be followed by "character5" and then "capture6".
  fotos->exportarPersonaje("character" + std::to_string(siguienteFoto()));
}

void EditorMenu::CerrarApplicacion() {
  log::info("the player quits the game");
  // Quitting is sent as an input event instead of ending the program here. Without an event system
  // only the log line is written.
  if (EventSystem* events = EventSystem::current()) events->handle(InputEvent::quit());
}

void EditorMenu::preguntarCerrar() {
  if (BackKeyController* keys = engine().findBehaviour<BackKeyController>()) keys->askToQuit();
  else CerrarApplicacion();
}

// Runs when the picture controller reports an imported background, through the listener added in
// start().
void EditorMenu::guardarFondo(const std::string& nombre) {
  // The scene's controller keeps its record whole (a first-run scene is
  // stored with this first change); without one the name alone is stored.
  if (SceneController* escena = engine().findBehaviour<SceneController>()) {
    escena->guardarFondo(nombre);
    return;
  }
  if (ManejadorDatos* m = datos()) m->guardarFondoEscena(nombre);
}

void EditorMenu::mostrarFondoImportado() {
  // Any background other than an imported one is left alone here, including none at all.
  if (fondoGuardado().find(PNGUploader::kBackgroundFile) == std::string::npos) return;
  PNGUploader* fotos = PNGUploader::instance();
  SpritePtr picture = fotos ? fotos->cargarFondoPersonaje() : nullptr;
  GameObject* fondo = lookUp(kBackground);
  Image* image = fondo ? fondo->getComponent<Image>() : nullptr;
  // The sprite is replaced only when both the picture and the Image were found, so a failed load
  // keeps the background already showing.
  if (picture && image) image->setSprite(picture);
}

// EditorShortcuts is registered along with the menu because its Print Screen key works through
// EditorMenu.
void registerEditorMenuBehaviours() {
  registerBehaviour<EditorMenu>();
  registerBehaviour<EditorShortcuts>();
}

}  // namespace lf
