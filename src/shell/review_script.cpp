/*
 * Puts the review question into a confirmation panel that other questions share. start() decides
 * whether to ask, update() holds the question back until the intro is over, and ask() fills the
 * panel and binds its two buttons. Either answer goes through noPreguntarDenuevo(), which unbinds
 * the buttons and records the answer.
 */
#include "shell/review_script.h"

#include "data/manager/manejador_datos.h"
#include "i18n/idioma_controller.h"
#include "platform/services/devices.h"
#include "platform/services/log.h"
#include "shell/shell_controllers.h"

namespace lf {
namespace {

void show(GameObject* o, bool shown) {
  if (o) o->setActive(shown);
}

}  // namespace

void ReviewScript::describe(TypeBuilder<ReviewScript>& t) {
  t.required("panelConfirmar", &ReviewScript::panelConfirmar)
      .field("btnRename", &ReviewScript::btnRename)
      .required("btnAceptar", &ReviewScript::btnAceptar)
      .required("btnCerrar", &ReviewScript::btnCerrar)
      .field("inputP", &ReviewScript::inputP)
      .field("needReview", &ReviewScript::needReview);
  t.operation("noPreguntarDenuevo", &ReviewScript::noPreguntarDenuevo)
      .operation("PedirReview", &ReviewScript::PedirReview);
  t.looksUp(kTitle).looksUp(kMessage);
}

void ReviewScript::start() {
  // Overwrites any value set in the scene data; without a data manager the question is not asked.
  needReview = ManejadorDatos::HasInstance() && ManejadorDatos::Instance().mostrarParaEnviarReview();
  waiting_ = needReview;
}

void ReviewScript::update() {
  if (!waiting_) return;
  // The question waits for the intro logo, which it would cover.
  if (introScript* intro = introScript::Instance(); intro && intro->fjoin) return;
  // Cleared before asking, so the question opens once per start and later frames return at the
  // first test.
  waiting_ = false;
  ask();
}

void ReviewScript::ask() {
  show(panelConfirmar.get(), true);
  // The name field and the rename button belong to other uses of this panel and would be out of
  // place here.
  show(inputP.get(), false);
  show(btnRename.get(), false);
  static const IDIOMA english(INGLES);
  IdiomaController* controller = IdiomaController::instance();
  const IDIOMA& idioma = controller ? controller->obtenerIDIOMA() : english;
  if (GameObject* o = lookUp(kTitle); Text* t = o ? o->getComponent<Text>() : nullptr)
    t->setText(idioma.DATOS_REVIEW[0]);
  if (GameObject* o = lookUp(kMessage); Text* t = o ? o->getComponent<Text>() : nullptr)
    t->setText(idioma.DATOS_REVIEW[1]);
  // The panel's confirm button may still hold an earlier question's action
  // (a save, a delete): the review question replaces it, so "yes" can only
  // answer this one.
  forgetQuestion();
  btnAceptar->onClick.removeAllListeners();
  onAccept_ = btnAceptar->onClick.addListener([this] { PedirReview(); });
  // The close button keeps its other listeners, unlike the confirm button, which is emptied first.
  onClose_ = btnCerrar->onClick.addListener([this] { noPreguntarDenuevo(); });
  log::info("can i ask for review ", "True");
}

// Removes just the listeners added by ask(). An id of 0 means none is bound, so calling this
// before asking or twice in a row does nothing.
void ReviewScript::forgetQuestion() {
  if (Button* b = btnAceptar.get(); b && onAccept_) b->onClick.removeListener(onAccept_);
  if (Button* b = btnCerrar.get(); b && onClose_) b->onClick.removeListener(onClose_);
  onAccept_ = onClose_ = 0;
}

void ReviewScript::noPreguntarDenuevo() {
  forgetQuestion();
  needReview = false;
  if (ManejadorDatos::HasInstance()) ManejadorDatos::Instance().NpMostrarEnviarReview();
}

void ReviewScript::PedirReview() {
  // The answer is recorded before the page is requested, so a page that fails to open only logs a
  // warning.
  noPreguntarDenuevo();
  // The confirm button closes nothing by itself: the answered question goes.
  show(panelConfirmar.get(), false);
  devices().storeReview().requestReview([](bool shown) {
    if (!shown) log::warn("ReviewScript: the review page could not be opened");
  });
}

}  // namespace lf
