/*
 * Drives the first-run panel sequence from button handlers that the scene data binds. No progress
 * is kept here: start() and the handlers that open a panel ask firstRun() again, so once the
 * tutorial clears the stored flag the same close buttons only hide their panels.
 */
#include "shell/primera_vez.h"

#include "data/manager/manejador_datos.h"

namespace lf {
namespace {

void show(const Ref<GameObject>& o, bool shown) {
  if (GameObject* g = o.get()) g->setActive(shown);
}

}  // namespace

void primeraVez::describe(TypeBuilder<primeraVez>& t) {
  t.required("panelTutorial", &primeraVez::panelTutorial)
      .required("panelSettings", &primeraVez::panelSettings)
      .required("panelTermsOfService", &primeraVez::panelTermsOfService);
  t.operation("cerrarSettings", &primeraVez::cerrarSettings)
      .operation("cerrarPanelTermsOfService", &primeraVez::cerrarPanelTermsOfService)
      .operation("abrirTutorial", &primeraVez::abrirTutorial)
      .operation("cerrarTermsOfservice", &primeraVez::cerrarTermsOfservice)
      .operation("abrirTermsOfService", &primeraVez::abrirTermsOfService);
}

// With no data manager present this answers false, so nothing opens by itself.
bool primeraVez::firstRun() { return ManejadorDatos::HasInstance() && ManejadorDatos::Instance().mostrarTutorial(); }

void primeraVez::start() {
  if (firstRun()) show(panelSettings, true);
}

void primeraVez::cerrarSettings() {
  show(panelSettings, false);
  if (firstRun()) show(panelTermsOfService, true);
}

void primeraVez::cerrarPanelTermsOfService() {
  // The flag is read at the moment of closing, so terms opened later from a menu close without
  // starting the tutorial.
  if (firstRun()) show(panelTutorial, true);
  show(panelTermsOfService, false);
}

void primeraVez::abrirTutorial() {
  if (firstRun()) show(panelTutorial, true);
}

void primeraVez::cerrarTermsOfservice() { show(panelTermsOfService, false); }

}  // namespace lf
