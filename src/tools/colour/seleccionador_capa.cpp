/*
 * Reports and sets the chosen layer through two toggles, and keeps one shared instance for callers
 * that have no reference to it. The toggles hold the real state; numCapa is just a copy refreshed
 * by obtenerNum.
 */
#include "tools/colour/seleccionador_capa.h"

namespace lf {

void SeleccionadorCapa::describe(TypeBuilder<SeleccionadorCapa>& t) {
  t.field("btn1", &SeleccionadorCapa::btn1);
  t.field("btn2", &SeleccionadorCapa::btn2);
  t.operation("seleccionarPrimeraCapa", &SeleccionadorCapa::seleccionarPrimeraCapa);
  t.operation("seleccionarSegundaCapa", &SeleccionadorCapa::seleccionarSegundaCapa);
  t.operation("mostrarBotones", &SeleccionadorCapa::mostrarBotones);
}

SeleccionadorCapa& SeleccionadorCapa::Instance() {
  // An instance that is being destroyed counts as absent, so callers never receive a dying object.
  if (SeleccionadorCapa* s = instance_.get(); s && !s->isDestroying()) return *s;
  Engine& engine = Engine::current();
  SeleccionadorCapa* made = engine.createObject("SeleccionadorCapa")->addComponent<SeleccionadorCapa>();
  instance_ = made;
  return *made;
}

void SeleccionadorCapa::start() {
  // The first registered instance keeps its place; later ones do not replace it.
  if (!instance_.get() || instance_->isDestroying()) instance_ = this;
}

void SeleccionadorCapa::onDestroy() {
  // Only the registered instance clears the reference, so destroying another one leaves it intact.
  if (instance_.get() == this) instance_.reset();
}

int SeleccionadorCapa::obtenerNum() {
  Toggle* first = btn1.get();
  numCapa = !first || first->isOn ? 0 : 1;
  return numCapa;
}

void SeleccionadorCapa::seleccionarPrimeraCapa() {
  if (Toggle* t = btn1.get()) t->setIsOn(true);
}

void SeleccionadorCapa::seleccionarSegundaCapa() {
  if (Toggle* t = btn2.get()) t->setIsOn(true);
}

}  // namespace lf
