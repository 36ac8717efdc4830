// New, example, reset and random looks of the edited character.

#include "editor/control_juego.h"
#include "editor/library/comun.h"
#include "editor/library/random_look.h"
#include "platform/services/log.h"
#include "tools/item_panel_names.h"

namespace lf {

using biblioteca::mostrar;
using biblioteca::textos;

namespace {

// The background and floor cleared.
void quitarFondo(ControlJuego& c) {
  c.ponerItem("fondo", "mascara", false);
  c.ponerItem("piso", "mascara", false);
}

void ocultarPanelDeItems(const ControlJuego& c) {
  if (GameObject* panel = c.lookUp(item_panel::kOpen)) panel->setActive(false);
}

}  // namespace

void ControlJuego::CrearNuevoPersonaje() {
  biblioteca::showEditor();
  reestablecerPersonaje();
  ocultarPanelDeItems(*this);
  quitarFondo(*this);
  otherCharacter.emit();
}

void ControlJuego::CrearPersonajeEjemplo() {
  biblioteca::showEditor();
  // Reset before the example is placed, so that it goes on the default look and not over the
  // character edited before.
  reestablecerPersonaje();
  colocarLaila();
  ocultarPanelDeItems(*this);
  quitarFondo(*this);
  otherCharacter.emit();
}

void ControlJuego::RestRandomPersonaje(std::string tipo) {
  const auto& t = textos().CONFIRMATION_PANEL;
  // tipo is copied into the callback, which runs only after the player answers.
  preguntar(&t[0], t[1], false, false, [this, tipo] { restrandom(tipo); });
}

void ControlJuego::restrandom(std::string tipo) {
  biblioteca::enlazar(*this);
  mostrar(panelConfirmar.get(), false);
  // Only the exact text "rest" resets; every other value, an empty one included, rolls a random
  // look.
  if (tipo == "rest")
    reestablecerPersonaje();
  else
    generadorRandomDos();
}

// No reset is needed before this call: put() reads the locked categories from the current look,
// resets the character itself and then puts those categories back.
void ControlJuego::generadorRandomDos() { RandomLook(*this).put(); }

}  // namespace lf
