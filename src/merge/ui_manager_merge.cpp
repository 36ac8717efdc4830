/*
 * Runs the merge screen's texts and its two panels, and leaves for the main scene. Both panels
 * share openPanel and closePanel: closing fires the animation and schedules a hide step by name,
 * and opening cancels that step. The back key uses the same pending step to tell a closing panel
 * from an open one. Board data is not kept here; it is reached through GameManagerMerge.
 */
#include "merge/ui_manager_merge.h"

#include <string>

#include "data/manager/manejador_datos.h"
#include "i18n/idioma_controller.h"
#include "merge/game_manager_merge.h"
#include "platform/services/log.h"

namespace lf {

void UIManagerMerge::describe(TypeBuilder<UIManagerMerge>& t) {
  t.required("_panelRecompenzas", &UIManagerMerge::_panelRecompenzas)
      .field("_panelGatitoPrefab", &UIManagerMerge::_panelGatitoPrefab)
      .field("_spawnCatAnimator", &UIManagerMerge::_spawnCatAnimator)
      .field("_panelGatitoPadre", &UIManagerMerge::_panelGatitoPadre)
      .field("_panelGatitos", &UIManagerMerge::_panelGatitos)
      .required("_imagenRecompenza", &UIManagerMerge::_imagenRecompenza)
      .required("_textoRecompenza", &UIManagerMerge::_textoRecompenza)
      .required("_cargasDisponiblesParaSpawnText", &UIManagerMerge::_cargasDisponiblesParaSpawnText)
      .field("_cats", &UIManagerMerge::_cats);
  // The hide steps are scheduled, cancelled and queried by these names as strings, so renaming one
  // means changing its callers too.
  t.operation("ActualizarCargasDisponiblesParaSpawnText", &UIManagerMerge::ActualizarCargasDisponiblesParaSpawnText)
      .operation("AbrirRecompenzas", &UIManagerMerge::AbrirRecompenzas)
      .operation("CerrarRecompenzas", &UIManagerMerge::CerrarRecompenzas)
      .operation("CerrarRecompenzas_anim", &UIManagerMerge::CerrarRecompenzas_anim)
      .operation("AbrirGatitos", &UIManagerMerge::AbrirGatitos)
      .operation("CerrarGatitos", &UIManagerMerge::CerrarGatitos)
      .operation("CerrarGatitos_anim", &UIManagerMerge::CerrarGatitos_anim)
      .operation("CambiarEscena", &UIManagerMerge::CambiarEscena);
  t.looksUp(kEntryCatImage);
}

Image* UIManagerMerge::EntryCatImage(GameObject& entry) const {
  // The search starts at `entry`, so each copy of the template yields its own image and not that
  // of another entry.
  GameObject* image = lookUp(kEntryCatImage, &entry);
  return image ? image->getComponent<Image>() : nullptr;
}

void UIManagerMerge::awake() { claimInstance(); }

void UIManagerMerge::start() {
  // The language is read once, here; a change of the stored language shows only when the scene
  // starts again.
  idiomaActual = IDIOMA(ManejadorDatos::Instance().obtenerIdioma());
  applyLayoutDirection(engine(), idiomaActual);
  if (Text* title = _cats.get()) title->setText(idiomaActual.DATOS_MINIJUEGO_MERGE[0]);
}

void UIManagerMerge::ActualizarCargasDisponiblesParaSpawnText(int cantidad) {
  if (Text* count = _cargasDisponiblesParaSpawnText.get()) count->setText(std::to_string(cantidad));
}

void UIManagerMerge::openPanel(const Ref<GameObject>& panel, const char* hideStep) {
  // A panel closing a moment ago must stay open when it is opened again.
  cancelInvoke(hideStep);
  if (GameObject* o = panel.get()) {
    // An Animator on the panel starts its entry state when enabled, so a panel that is already
    // showing has to go off and on to replay its opening.
    if (o->activeSelf()) o->setActive(false);  // start its opening over
    o->setActive(true);
  }
}

void UIManagerMerge::closePanel(const Ref<GameObject>& panel, const char* hideStep) {
  if (GameObject* o = panel.get())
    if (Animator* a = o->getComponentInChildren<Animator>(true)) a->setTrigger("isClose");
  // Closing twice restarts the delay instead of leaving two hide steps pending. The delay must
  // outlast the closing clip: the animator's "panel" preset closes in 0.3 seconds, within the 0.5
  // allowed here.
  cancelInvoke(hideStep);
  invoke(hideStep, kPanelHideDelay);
}

void UIManagerMerge::AbrirRecompenzas() { openPanel(_panelRecompenzas, "CerrarRecompenzas_anim"); }
void UIManagerMerge::CerrarRecompenzas() { closePanel(_panelRecompenzas, "CerrarRecompenzas_anim"); }
void UIManagerMerge::CerrarRecompenzas_anim() {
  // Runs half a second after the close began, unless openPanel cancelled it in between.
  if (GameObject* o = _panelRecompenzas.get()) o->setActive(false);
}

void UIManagerMerge::AbrirGatitos() { openPanel(_panelGatitos, "CerrarGatitos_anim"); }
void UIManagerMerge::CerrarGatitos() { closePanel(_panelGatitos, "CerrarGatitos_anim"); }
void UIManagerMerge::CerrarGatitos_anim() {
  if (GameObject* o = _panelGatitos.get()) o->setActive(false);
}

void UIManagerMerge::onBackKey() {
  auto open = [](const Ref<GameObject>& panel) { return panel && panel->activeSelf(); };
  // A closing panel is still active until its hide step runs, so activeSelf alone is not enough. A
  // second back press during that half second passes over it to the other panel or leaves the
  // scene.
  if (open(_panelRecompenzas) && !isInvoking("CerrarRecompenzas_anim")) CerrarRecompenzas();
  else if (open(_panelGatitos) && !isInvoking("CerrarGatitos_anim")) CerrarGatitos();
  else CambiarEscena();
}

void UIManagerMerge::CambiarEscena() {
  // The board has to be stored before the load, which replaces the scene that holds it. Without a
  // board the player can still leave.
  if (GameManagerMerge* board = GameManagerMerge::Instance()) board->GuardarJuego();
  else log::warn("UIManagerMerge: there is no board to store before leaving");
  engine().scenes().load(0);
}

}  // namespace lf
