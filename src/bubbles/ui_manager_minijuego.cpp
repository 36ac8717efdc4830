/*
 * Drives the minigame's panels and passes the game's start and end on to GameplayManager. start
 * loads the worlds, their pictures and the language; after that, browsing changes _mundoActual and
 * indiceMundo_ together through mostrarMundo, and other controllers read them through the
 * accessors. A game runs from IniciarGameplayMinijuego to FinalizarGameplayMinijuego, which the
 * time bar calls and which asks for the rewards to be presented. Closing the gift panel and
 * starting afresh run on delayed calls, which are cancelled before they are set again so that no
 * two of a kind are pending.
 */
#include "bubbles/ui_manager_minijuego.h"

#include <algorithm>

#include "bubbles/gameplay_manager.h"
#include "bubbles/mundos.h"
#include "bubbles/progress_bar_rewards_desbloqueados.h"
#include "bubbles/spawner.h"
#include "data/manager/manejador_datos.h"
#include "i18n/idioma_controller.h"
#include "platform/services/log.h"

namespace lf {

namespace {

// Does nothing for a reference that is not set, so callers need no check of their own.
void show(const Ref<GameObject>& object, bool shown) {
  if (GameObject* o = object.get()) o->setActive(shown);
}

}  // namespace

void UIManagerMinijuego::describe(TypeBuilder<UIManagerMinijuego>& t) {
  using U = UIManagerMinijuego;
  t.required("_panelGameplay", &U::_panelGameplay)
      .required("_panelMenuMinijuego", &U::_panelMenuMinijuego)
      .required("_tapToStartText", &U::_tapToStartText)
      .required("_progressBarRewardsDesbloqueados", &U::_progressBarRewardsDesbloqueados)
      .field("_imgRegalo", &U::_imgRegalo)
      .field("_txtRegalo", &U::_txtRegalo)
      .required("_panelRegalos", &U::_panelRegalos)
      .field("_imgFondo", &U::_imgFondo)
      .field("colorMundo", &U::colorMundo)
      .required("_panelSeleccionarMundo", &U::_panelSeleccionarMundo)
      .required("_nombreMundoText", &U::_nombreMundoText)
      .required("_mundoActualImg", &U::_mundoActualImg)
      .field("_btnSeleccionarMundoImg", &U::_btnSeleccionarMundoImg)
      .field("_btnSeleccionarMundo", &U::_btnSeleccionarMundo)
      .field("_mundoBloqueado", &U::_mundoBloqueado)
      .field("_btnSeleccionarMundoSprites", &U::_btnSeleccionarMundoSprites)
      .field("_cat", &U::_cat)
      .required("_regalosBtn", &U::_regalosBtn)
      .field("_panelRegaloSeleccionado", &U::_panelRegaloSeleccionado)
      .field("_regalosTxt", &U::_regalosTxt)
      .field("_regalosImg", &U::_regalosImg)
      .required("regalosManager", &U::regalosManager)
      .field("_botonesTxt", &U::_botonesTxt)
      .field("_btnVolverRegalos", &U::_btnVolverRegalos)
      .field("_textoError", &U::_textoError)
      .field("_mundoMenuImg", &U::_mundoMenuImg)
      .field("_nombreMundoMenuText", &U::_nombreMundoMenuText);
  // invoke refers to CerrarRegalos_anim and ReiniciarEscenaMinijuego by these strings, so a rename
  // has to reach both places.
  t.operation("IniciarMinijuegoSeleccionado", &U::IniciarMinijuegoSeleccionado)
      .operation("AbrirPanelSeleccionarMundo", &U::AbrirPanelSeleccionarMundo)
      .operation("SeleccionarMundo", &U::SeleccionarMundo)
      .operation("CambiarMundo", &U::CambiarMundo)
      .operation("IniciarGameplayMinijuego", &U::IniciarGameplayMinijuego)
      .operation("FinalizarGameplayMinijuego", &U::FinalizarGameplayMinijuego)
      .operation("EsconderItemsDeJuego", &U::EsconderItemsDeJuego)
      .operation("AbrirRecompenzas", &U::AbrirRecompenzas)
      .operation("CerrarRecompenzas", &U::CerrarRecompenzas)
      .operation("CerrarRegalos_anim", &U::CerrarRegalos_anim)
      .operation("ReiniciarGameplayMinijuego", &U::ReiniciarGameplayMinijuego)
      .operation("ReiniciarEscenaMinijuego", &U::ReiniciarEscenaMinijuego)
      .operation("CambiarEscena", &U::CambiarEscena);
}

// Claimed in awake rather than start, because other behaviours reach this screen through
// Instance().
void UIManagerMinijuego::awake() { claimInstance(); }

void UIManagerMinijuego::start() {
  Resources& resources = engine().resources();
  // The sheet has to be in place before mostrarMundo below, which takes the world's picture from
  // it.
  if (resources.exists("Sprites/mundos")) _arregloSpritesMundos = resources.loadSheet("Sprites/mundos");
  ManejadorDatos& datos = ManejadorDatos::Instance();
  mundos_ = datos.ObtenerMundos();
  _limiteMaximoIndiceMundos = int(mundos_.size()) - 1;
  _mundoActual = mundoActualGuardado(datos);
  log::info("mundo actual: ", _mundoActual.Nombre.value_or(""));
  auto at = std::find_if(mundos_.begin(), mundos_.end(), [&](const Mundo& m) { return m.Nombre == _mundoActual.Nombre; });
  // A current world that is not in the list falls back to the first one, and mostrarMundo then
  // makes that one current. With an empty list mostrarMundo returns at once and _mundoActual stays
  // as read.
  indiceMundo_ = at == mundos_.end() ? 0 : int(at - mundos_.begin());
  log::info("existe el mundo actual=", _mundoActual.Nombre.value_or(""), " (", _mundoActual.Indice, ", ",
            _mundoActual.ItemsDesbloqueados, "/", _mundoActual.TotalItems, ")");
  mostrarMundo(indiceMundo_);
  mostrarMundoEnMenu();

  _idiomaActual = IDIOMA(datos.obtenerIdioma());
  applyLayoutDirection(engine(), _idiomaActual);
  const auto& textos = _idiomaActual.DATOS_MINIJUEGO_BURBUJAS;
  // With four texts, index 3 gets entry 0 here and the loop gives indices 0 to 2 the entry of the
  // same index; the last text is left out of the loop.
  if (_botonesTxt.size() > 3 && _botonesTxt[3]) _botonesTxt[3]->setText(textos[0]);
  for (std::size_t k = 0; k + 1 < _botonesTxt.size() && k < textos.size(); ++k)
    if (Text* text = _botonesTxt[k].get()) text->setText(textos[k]);

  bool abierto = EsMundoDesbloqueado(_mundoActual.Nombre.value_or(""));
  SetButtonParaAbrirMundo(abierto);
  if (_arregloSpritesMundos.empty()) log::error("UIManagerMinijuego: no world picture was loaded from Sprites/mundos");
  MostrarErrorMundo("");
}

// Makes the world at a list position current and draws it in the world panel. The position and the
// world's own Indice are separate numbers: the first is used for browsing, the second picks the
// picture and the background colour. Each is checked against the list it indexes, and a world
// without a picture or colour leaves the previous one in place.
void UIManagerMinijuego::mostrarMundo(int indice) {
  if (indice < 0 || indice >= int(mundos_.size())) return;
  indiceMundo_ = indice;
  _mundoActual = mundos_[std::size_t(indice)];
  if (Text* name = _nombreMundoText.get()) name->setText(_mundoActual.Nombre.value_or(""));
  int picture = _mundoActual.Indice;
  if (Image* image = _mundoActualImg.get(); image && picture >= 0 && picture < int(_arregloSpritesMundos.size()))
    image->setSprite(_arregloSpritesMundos[std::size_t(picture)]);
  if (picture >= 0 && picture < int(colorMundo.size())) {
    const Color& colour = colorMundo[std::size_t(picture)];
    log::info("alpha del color del mundo: ", colour.a);
    if (SpriteRenderer* fondo = _imgFondo.get()) {
      fondo->color = colour;
      fondo->markChanged();
    }
  }
}

// CambiarMundo calls this only for an unlocked world, so browsing past a locked one leaves the
// menu on the last open world.
void UIManagerMinijuego::mostrarMundoEnMenu() {
  if (Text* name = _nombreMundoMenuText.get()) name->setText(_mundoActual.Nombre.value_or(""));
  int picture = _mundoActual.Indice;
  if (Image* image = _mundoMenuImg.get(); image && picture >= 0 && picture < int(_arregloSpritesMundos.size()))
    image->setSprite(_arregloSpritesMundos[std::size_t(picture)]);
}

bool UIManagerMinijuego::EsMundoDesbloqueado(const std::string& nombreMundo) const {
  return esMundoDesbloqueado(mundos_, nombreMundo);
}

void UIManagerMinijuego::SetButtonParaAbrirMundo(bool sePuedeDesbloquear) {
  show(_mundoBloqueado, !sePuedeDesbloquear);
  std::size_t picture = sePuedeDesbloquear ? 0 : 1;
  if (Image* image = _btnSeleccionarMundoImg.get(); image && picture < _btnSeleccionarMundoSprites.size())
    image->setSprite(_btnSeleccionarMundoSprites[picture]);
  Button* button = _btnSeleccionarMundo.get();
  if (!button) return;
  // Listeners from the previous world go first; otherwise each open world browsed would add
  // another, and one press would call IniciarJuego several times. A locked world adds none.
  button->onClick.removeAllListeners();
  if (sePuedeDesbloquear)
    button->onClick.addListener([] {
      if (GameplayManager* juego = GameplayManager::Instance()) juego->IniciarJuego();
    });
}

void UIManagerMinijuego::CambiarMundo(std::string direccion) {
  if (Image* image = _mundoActualImg.get())
    if (Animator* a = image->gameObject().getComponent<Animator>()) a->setTrigger("cambiarMundo");
  int paso = direccion == "Derecha" ? 1 : direccion == "Izquierda" ? -1 : 0;
  if (Image* image = _mundoActualImg.get()) image->gameObject().setActive(true);
  if (mundos_.empty()) return;
  // With five worlds, a step right from 4 gives 5 and wraps to 0, and a step left from 0 gives -1
  // and wraps to 4.
  int indice = indiceMundo_ + paso;
  if (indice < 0) indice = _limiteMaximoIndiceMundos;
  if (indice > _limiteMaximoIndiceMundos) indice = 0;
  mostrarMundo(indice);
  const std::string nombre = _mundoActual.Nombre.value_or("");
  ProgressBarRewardsDesbloqueados* barra = _progressBarRewardsDesbloqueados.get();
  // Only an unlocked world is stored and copied to the menu. The bar is refreshed after
  // mostrarMundo, since it reads the world from MundoActual.
  if (EsMundoDesbloqueado(nombre)) {
    ManejadorDatos::Instance().EstablecerNombreMundoActual(nombre);
    mostrarMundoEnMenu();
    if (barra) barra->ActualizarProgressBar();
    SetButtonParaAbrirMundo(true);
  } else {
    if (barra) barra->ActualizarProgressBar(_idiomaActual.DATOS_MINIJUEGO_BURBUJAS[3]);
    SetButtonParaAbrirMundo(false);
  }
}

// Differs from SeleccionarMundo in hiding the gift panel as well.
void UIManagerMinijuego::IniciarMinijuegoSeleccionado() {
  show(_panelGameplay, true);
  show(_panelMenuMinijuego, true);
  show(_tapToStartText, true);
  show(_panelSeleccionarMundo, false);
  show(_panelRegalos, false);
}

void UIManagerMinijuego::AbrirPanelSeleccionarMundo() {
  show(_panelGameplay, false);
  show(_panelMenuMinijuego, false);
  show(_panelSeleccionarMundo, true);
}

void UIManagerMinijuego::SeleccionarMundo() {
  show(_panelGameplay, true);
  show(_panelMenuMinijuego, true);
  show(_tapToStartText, true);
  show(_panelSeleccionarMundo, false);
}

bool UIManagerMinijuego::estaPanelMundoAbierto() const {
  GameObject* panel = _panelSeleccionarMundo.get();
  return panel && panel->activeInHierarchy();
}

// An error takes the place of the tap-to-start line. Clearing it does not bring that line back;
// the methods that show the menu do.
void UIManagerMinijuego::MostrarErrorMundo(const std::string& mensaje) {
  if (Text* text = _textoError.get()) {
    text->setText(mensaje);
    text->gameObject().setActive(!mensaje.empty());
  }
  if (!mensaje.empty()) show(_tapToStartText, false);
}

// The game is switched on last, once the menu is out of the way.
void UIManagerMinijuego::IniciarGameplayMinijuego() {
  show(_tapToStartText, false);
  show(_panelMenuMinijuego, false);
  MostrarErrorMundo("");
  if (GameplayManager* juego = GameplayManager::Instance()) juego->GameplayActivo(true);
}

// Play is stopped before the rewards are presented, so the time bar no longer moves behind them.
void UIManagerMinijuego::FinalizarGameplayMinijuego() {
  if (GameplayManager* juego = GameplayManager::Instance()) {
    juego->GameplayActivo(false);
    juego->PresentarRecompenzas(true);
  }
}

void UIManagerMinijuego::EsconderItemsDeJuego() {
  if (GameplayManager* juego = GameplayManager::Instance())
    if (Spawner* spawner = juego->GetSpawner()) spawner->gameObject().setActive(false);
}

// Only the first two texts carry the count, as in "x 3"; ponerTextoRegalos writes to the whole
// list.
void UIManagerMinijuego::CambiarRewardsGainedText(int cantidadRewards) {
  for (std::size_t i = 0; i < 2 && i < _regalosTxt.size(); ++i)
    if (Text* text = _regalosTxt[i].get()) text->setText("x " + std::to_string(cantidadRewards));
}

void UIManagerMinijuego::ponerTextoRegalos(const std::string& txt) {
  for (const Ref<Text>& text : _regalosTxt)
    if (text) text->setText(txt);
}

void UIManagerMinijuego::AbrirRecompenzas() {
  // A close begun less than half a second ago would otherwise hide the panel just opened.
  cancelInvoke("CerrarRegalos_anim");
  show(_panelRegalos, true);
}

// Starts the closing animation and hides the panel 0.5 seconds later, which leaves the animation
// time to show.
void UIManagerMinijuego::CerrarRecompenzas() {
  if (GameObject* panel = _panelRegalos.get())
    if (Animator* a = panel->getComponentInChildren<Animator>(true)) a->setTrigger("isClose");
  cancelInvoke("CerrarRegalos_anim");
  invoke("CerrarRegalos_anim", kRetrasoCerrar);
}

void UIManagerMinijuego::CerrarRegalos_anim() { show(_panelRegalos, false); }

// The interactable flag set here is also what CambiarEscena reads, so holding the button blocks
// the back key as well.
void UIManagerMinijuego::RetenerVolver(bool retener) {
  if (Button* volver = _btnVolverRegalos.get()) {
    volver->interactable = !retener;
    // The window does not tint buttons by their state: the held look is set here.
    if (Image* look = volver->gameObject().getComponent<Image>())
      look->setColor(retener ? volver->disabledColor : volver->normalColor);
  }
}

// The reload waits as long as the hiding of the panel, so the closing animation is seen before the
// scene goes.
void UIManagerMinijuego::ReiniciarGameplayMinijuego() {
  CerrarRecompenzas();
  cancelInvoke("ReiniciarEscenaMinijuego");
  invoke("ReiniciarEscenaMinijuego", kRetrasoCerrar);
}

void UIManagerMinijuego::ReiniciarEscenaMinijuego() { engine().scenes().load(engine().scenes().activeName()); }

void UIManagerMinijuego::onBackKey() {
  if (_panelSeleccionarMundo && _panelSeleccionarMundo->activeInHierarchy()) {
    IniciarMinijuegoSeleccionado();
    return;
  }
  CambiarEscena();  // refused, with its warning, while gifts wait to be claimed
}

void UIManagerMinijuego::CambiarEscena() {
  // Refuses only while the button is held and the gift panel is on screen; a held button behind a
  // closed panel does not block leaving.
  if (Button* volver = _btnVolverRegalos.get(); volver && !volver->interactable && _panelRegalos &&
                                                _panelRegalos->activeInHierarchy()) {
    log::warn("UIManagerMinijuego: gifts wait to be claimed; the way back opens once they are");
    return;
  }
  engine().scenes().load(0);
}

}  // namespace lf
