/*
 * Switches the dress-up scene between the start menu, the multi-character screen and the
 * single-character editor, and opens and closes the pop-up panels over them. Screens change by
 * toggling objects and firing animation triggers; objects that must stay visible during an
 * animation are hidden later by a delayed call, scheduled by name. Since such a call can outlive
 * the screen it was meant for, opening code first cancels the pending hide that would undo it.
 * esEditor records whether the editor is the current screen.
 */
#include "shell/ui_manager_dress_up.h"

#include "audio/audio_manager.h"
#include "i18n/idioma_controller.h"
#include "platform/services/log.h"

namespace lf {
namespace {

// An unset or destroyed object is skipped, so optional references need no test at the call sites.
void show(const Ref<GameObject>& object, bool shown) {
  if (GameObject* o = object.get()) o->setActive(shown);
}

// The animation that takes a screen's triggers: on the object or its nearest ancestor.
void fireOnScreen(const Ref<GameObject>& object, std::string_view trigger) {
  if (GameObject* o = object.get())
    if (Animator* a = o->getComponentInParent<Animator>()) a->setTrigger(trigger);
}

// The animation that takes a panel's triggers: on the panel or its first descendant.
void fireInPanel(const Ref<GameObject>& panel, std::string_view trigger) {
  if (GameObject* o = panel.get())
    if (Animator* a = o->getComponentInChildren<Animator>(true)) a->setTrigger(trigger);
}

}  // namespace

void UIManagerDressUp::describe(TypeBuilder<UIManagerDressUp>& t) {
  t.required("_panelTienda", &UIManagerDressUp::_panelTienda)
      .required("_imgMusic", &UIManagerDressUp::_imgMusic)
      .required("_imgSounds", &UIManagerDressUp::_imgSounds)
      .required("_panelStart", &UIManagerDressUp::_panelStart)
      .required("_panelBackground", &UIManagerDressUp::_panelBackground)
      .required("_panelPartesEditor", &UIManagerDressUp::_panelPartesEditor)
      .required("_panelPartesMulti", &UIManagerDressUp::_panelPartesMulti)
      .required("_panelPrincipal", &UIManagerDressUp::_panelPrincipal)
      .required("botonesMulti", &UIManagerDressUp::botonesMulti)
      .required("botonesEditor", &UIManagerDressUp::botonesEditor)
      .required("botonesColor", &UIManagerDressUp::botonesColor)
      .required("personaje", &UIManagerDressUp::personaje)
      .required("personajes", &UIManagerDressUp::personajes)
      .field("editorOverlays", &UIManagerDressUp::editorOverlays)
      .required("_panelRecompenzazDressup", &UIManagerDressUp::_panelRecompenzazDressup)
      .field("_panelRegaloSeleccionado", &UIManagerDressUp::_panelRegaloSeleccionado)
      .field("_cat", &UIManagerDressUp::_cat)
      .field("_imgRegalo", &UIManagerDressUp::_imgRegalo)
      .required("_btnClaimItem", &UIManagerDressUp::_btnClaimItem)
      .field("_panelRecompenzasText", &UIManagerDressUp::_panelRecompenzasText)
      .required("_panelInfoMagicWord", &UIManagerDressUp::_panelInfoMagicWord)
      .field("_txtMagicWord", &UIManagerDressUp::_txtMagicWord)
      .field("_txtisWrong", &UIManagerDressUp::_txtisWrong)
      .field("_txtInfoMagicWordTittle", &UIManagerDressUp::_txtInfoMagicWordTittle)
      .field("_txtInfoMagicWordSubtittle", &UIManagerDressUp::_txtInfoMagicWordSubtittle)
      .field("btnFreePack", &UIManagerDressUp::btnFreePack)
      .field("btnFreeItem", &UIManagerDressUp::btnFreeItem)
      .required("_panelParaCaptura", &UIManagerDressUp::_panelParaCaptura);
  t.operation("abrirMain", &UIManagerDressUp::abrirMain)
      .operation("abrirMainAnim", &UIManagerDressUp::abrirMainAnim)
      .operation("abrirDressup", &UIManagerDressUp::abrirDressup)
      .operation("cerrarPanelMainAnim", &UIManagerDressUp::cerrarPanelMainAnim)
      .operation("verEditorMulti", &UIManagerDressUp::verEditorMulti)
      .operation("ocultarMostrarBotonesMulti", &UIManagerDressUp::ocultarMostrarBotonesMulti)
      .operation("abrirMiniJuegoBurbujas", &UIManagerDressUp::abrirMiniJuegoBurbujas)
      .operation("abrirMiniJuegoMerge", &UIManagerDressUp::abrirMiniJuegoMerge)
      .operation("AbrirPanelTienda", &UIManagerDressUp::AbrirPanelTienda)
      .operation("CerrarPanelTienda", &UIManagerDressUp::CerrarPanelTienda)
      .operation("CerrarPanelTiendaAnim", &UIManagerDressUp::CerrarPanelTiendaAnim)
      .operation("AbrirPanelRecompenzazDressup", &UIManagerDressUp::AbrirPanelRecompenzazDressup)
      .operation("CerrarPanelRecompenzazDressup", &UIManagerDressUp::CerrarPanelRecompenzazDressup)
      .operation("CerrarPanelRecompenzazDressupAnim", &UIManagerDressUp::CerrarPanelRecompenzazDressupAnim)
      .operation("SetButtonParaCerrar", &UIManagerDressUp::SetButtonParaCerrar)
      .operation("AbrirPanelFreePack", &UIManagerDressUp::AbrirPanelFreePack)
      .operation("CerrarPanelFreePack", &UIManagerDressUp::CerrarPanelFreePack)
      .operation("CerrarPanelFreePackAnim", &UIManagerDressUp::CerrarPanelFreePackAnim)
      .operation("mostrarParaCaptura", &UIManagerDressUp::mostrarParaCaptura);
}

void UIManagerDressUp::awake() { claimInstance(); }

void UIManagerDressUp::start() {
  // The scene begins outside the editor, whatever was stored in the field before.
  esEditor = false;
  // Hands the two switch images to the audio manager, which works on this scene's objects from
  // then on.
  if (AudioManager* audio = AudioManager::Instance()) audio->EstablecerMusica(_imgMusic.get(), _imgSounds.get());
  else log::warn("UIManagerDressUp: there is no AudioManager to set up the music switches");
}

void UIManagerDressUp::abrirMain() {
  // A menu closing a moment ago must not hide the menu that opens now.
  cancelInvoke("cerrarPanelMainAnim");
  show(_panelBackground, true);
  show(_panelStart, true);
  // Fired after the menu is made active, so that the entry animation has a visible object to run
  // on.
  fireOnScreen(_panelStart, "entrar");
  esEditor = false;
  // The button bars go at once, while the screen behind stays until abrirMainAnim() runs, when the
  // menu has had time to cover it.
  show(botonesEditor, false);
  show(botonesColor, false);
  show(botonesMulti, false);
  // Cancelling before scheduling keeps a single pending call: a second press restarts the delay
  // instead of queuing another hide.
  cancelInvoke("abrirMainAnim");
  invoke("abrirMainAnim", kPanelHideDelay);
}

// Second half of abrirMain(), run after kPanelHideDelay. It resets the characters to the group
// view, so whichever screen opens next starts from the same state. Any method that shows one of
// these panels must cancel this call first.
void UIManagerDressUp::abrirMainAnim() {
  show(_panelPartesMulti, false);
  show(_panelPartesEditor, false);
  show(personaje, false);
  show(personajes, true);
  show(_panelPrincipal, false);
}

void UIManagerDressUp::abrirDressup() {
  // The dress-up screen that opens now must outlive a menu opened just before.
  cancelInvoke("abrirMainAnim");
  esEditor = false;
  // The multi-character screen is put in place in full before the menu starts closing, so it is
  // already there when the menu uncovers it.
  show(_panelPartesMulti, true);
  show(botonesMulti, true);
  show(_panelPartesEditor, false);
  show(botonesEditor, false);
  show(botonesColor, false);
  show(personaje, false);
  show(personajes, true);
  show(_panelPrincipal, true);
  // The menu only starts its closing animation here; cerrarPanelMainAnim() deactivates it after
  // kMenuHideDelay, since hiding it now would cut the animation off.
  fireOnScreen(_panelStart, "cerrar");
  cancelInvoke("cerrarPanelMainAnim");
  invoke("cerrarPanelMainAnim", kMenuHideDelay);
}

// Second half of abrirDressup(). abrirMain() cancels it, because it would hide the menu just
// reopened.
void UIManagerDressUp::cerrarPanelMainAnim() {
  show(_panelBackground, false);
  show(_panelStart, false);
}

// Switches between the editor and the multi-character screen without passing through the menu. The
// two sets of objects are exact opposites, so one flag drives both: "editor" shows personaje and
// hides personajes, and "multi" does the reverse.
void UIManagerDressUp::verEditorMulti(std::string tipo) {
  bool editor = tipo == "editor";
  // The match is exact and case-sensitive; another word, or an empty one, returns before any state
  // changes.
  if (!editor && tipo != "multi") return;
  // A pending abrirMainAnim() would hide the part panels and personaje soon after they are shown
  // here.
  cancelInvoke("abrirMainAnim");
  esEditor = editor;
  show(_panelPartesMulti, !editor);
  show(botonesMulti, !editor);
  show(_panelPartesEditor, editor);
  show(botonesEditor, editor);
  show(botonesColor, editor);
  show(personaje, editor);
  show(personajes, !editor);
  // Overlays are closed on leaving the editor, as they would otherwise stay over the
  // multi-character screen. Entering the editor does not open them.
  if (!editor)
    for (const Ref<GameObject>& overlay : editorOverlays) show(overlay, false);
  // The menu is hidden at once, without its closing animation. A cerrarPanelMainAnim() still
  // pending can stay, since it would only hide the same two objects again.
  show(_panelBackground, false);
  show(_panelStart, false);
  // In the editor case the main panel keeps its present state.
  if (!editor) show(_panelPrincipal, true);
}

void UIManagerDressUp::ocultarMostrarBotonesMulti() {
  // The toggle lasts until the next screen change, because abrirMain(), abrirDressup() and
  // verEditorMulti() set the bar outright.
  if (GameObject* bar = botonesMulti.get()) bar->setActive(!bar->activeSelf());
}

// Both mini-games are loaded by position, so reordering the scene list means changing these
// indices.
void UIManagerDressUp::abrirMiniJuegoBurbujas() { engine().scenes().load(1); }

void UIManagerDressUp::abrirMiniJuegoMerge() { engine().scenes().load(2); }

// Shared opening step of the pop-ups. hideStep names the delayed call that hides this same panel,
// and has to be the string given to closePanel(), or a close begun just before would hide the
// reopened panel.
void UIManagerDressUp::openPanel(const Ref<GameObject>& panel, const char* hideStep) {
  cancelInvoke(hideStep);
  if (GameObject* o = panel.get()) {
    // Shown again while its closing animation ran: start it over as opened.
    if (o->activeSelf()) o->setActive(false);
    // A panel that was hidden needs just this call; a visible one has been switched off above so
    // that it becomes active anew.
    o->setActive(true);
  }
}

// Starts the closing animation and leaves the hiding to hideStep after kPanelHideDelay. Closing
// twice restarts the delay, so the panel is hidden once, counted from the last call.
void UIManagerDressUp::closePanel(const Ref<GameObject>& panel, const char* hideStep) {
  fireInPanel(panel, "isClose");
  cancelInvoke(hideStep);
  invoke(hideStep, kPanelHideDelay);
}

void UIManagerDressUp::AbrirPanelTienda() { openPanel(_panelTienda, "CerrarPanelTiendaAnim"); }
void UIManagerDressUp::CerrarPanelTienda() { closePanel(_panelTienda, "CerrarPanelTiendaAnim"); }
// Target of the delayed call, looked up by the name used in the two methods above; renaming it
// means changing those strings and its entry in describe().
void UIManagerDressUp::CerrarPanelTiendaAnim() { show(_panelTienda, false); }

void UIManagerDressUp::AbrirPanelRecompenzazDressup() {
  openPanel(_panelRecompenzazDressup, "CerrarPanelRecompenzazDressupAnim");
}
void UIManagerDressUp::CerrarPanelRecompenzazDressup() {
  closePanel(_panelRecompenzazDressup, "CerrarPanelRecompenzazDressupAnim");
}
void UIManagerDressUp::CerrarPanelRecompenzazDressupAnim() { show(_panelRecompenzazDressup, false); }

void UIManagerDressUp::AbrirPanelFreePack() { openPanel(_panelInfoMagicWord, "CerrarPanelFreePackAnim"); }
void UIManagerDressUp::CerrarPanelFreePack() { closePanel(_panelInfoMagicWord, "CerrarPanelFreePackAnim"); }
void UIManagerDressUp::CerrarPanelFreePackAnim() { show(_panelInfoMagicWord, false); }

// Turns the claim button into a close button: its former action is dropped and its label changes
// to match. The new action stays until other code binds the button again.
void UIManagerDressUp::SetButtonParaCerrar() {
  Button* button = _btnClaimItem.get();
  if (!button) return;  // a required reference: never unset once started
  // Without this, a press would run the earlier claim action as well as the close, and repeated
  // calls would stack several close listeners.
  button->onClick.removeAllListeners();
  button->onClick.addListener([] {
    // The instance is looked up at the press and not captured, so the listener holds no pointer to
    // this object and does nothing once there is no instance.
    if (UIManagerDressUp* self = Instance()) self->CerrarPanelRecompenzazDressup();
  });
  if (Text* label = button->gameObject().getComponentInChildren<Text>(true)) {
    IdiomaController* idioma = IdiomaController::instance();
    // The label is written once, in the language current at this call, with English when there is
    // no controller.
    label->setText(idioma ? idioma->obtenerIDIOMA().DATOS_REGALO[4] : IDIOMA(INGLES).DATOS_REGALO[4]);
  }
}

// Toggles the capture view, with the overlay's own visibility as the only state: the first call
// hides the button bar, shows the overlay and fires "isHide", and the next call undoes this with
// "isShow".
void UIManagerDressUp::mostrarParaCaptura() {
  GameObject* overlay = _panelParaCaptura.get();
  if (overlay && overlay->activeSelf()) {
    overlay->setActive(false);
    show(botonesMulti, true);
    fireOnScreen(_panelPrincipal, "isShow");
  } else {
    show(botonesMulti, false);
    show(_panelParaCaptura, true);
    fireOnScreen(_panelPrincipal, "isHide");
  }
}

}  // namespace lf
