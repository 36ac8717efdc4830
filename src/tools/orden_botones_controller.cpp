/*
 * Switches groups of part buttons on and off, keeps the matching tab animation raised, and opens
 * or closes tool panels by firing animator triggers. At start the window's height / width ratio
 * picks the grid and scroll layout; after that, presses arrive through the operations registered
 * in describe. CURRENT_THEME and CURRENT_BUTTON hold the last choice between presses, so the old
 * value has to be read before it is replaced. Triggers go through disparar, which skips missing
 * animators, so short or partly filled lists are tolerated.
 */
#include "tools/orden_botones_controller.h"

#include "platform/services/log.h"
#include "platform/ui/event_system.h"
#include "tools/item_panel_names.h"

namespace lf {

namespace {

void activar(GameObject* o, bool on) {
  if (o) o->setActive(on);
}

bool activo(const Ref<GameObject>& o) { return o && o->activeSelf(); }

}  // namespace

// The result is glued to "abrir" or "cerrar" to form a trigger name, so tool 2 gives
// "abrirLayers". Tool 0 has an empty suffix and uses the bare verbs.
std::string sufijoHerramienta(int tool) {
  switch (tool) {
    case 0: return "";
    case 1: return "Color";
    case 2: return "Layers";
    case 3: return "Opacidad";
    case 4: return "Pos";
    default: return "none";
  }
}

void OrdenBotonesController::describe(TypeBuilder<OrdenBotonesController>& t) {
  t.field("cabeza", &OrdenBotonesController::cabeza);
  t.field("cabello", &OrdenBotonesController::cabello);
  t.field("adornoCabeza", &OrdenBotonesController::adornoCabeza);
  t.field("adornoMedioCuerpo", &OrdenBotonesController::adornoMedioCuerpo);
  t.field("adornoCuerpo", &OrdenBotonesController::adornoCuerpo);
  t.field("panelPartes", &OrdenBotonesController::panelPartes);
  t.field("scrolOpciones", &OrdenBotonesController::scrolOpciones);
  t.field("panelElementos", &OrdenBotonesController::panelElementos);
  t.field("personaje", &OrdenBotonesController::personaje);
  t.field("objBotones", &OrdenBotonesController::objBotones);
  t.field("objColores", &OrdenBotonesController::objColores);
  t.field("objColoresLayers", &OrdenBotonesController::objColoresLayers);
  t.field("botonesConfiObj", &OrdenBotonesController::botonesConfiObj);
  t.field("botonesConfi", &OrdenBotonesController::botonesConfi);
  t.field("botones", &OrdenBotonesController::botones);
  t.operation("mostrarPanel", &OrdenBotonesController::mostrarPanel);
  t.looksUp(item_panel::kOpen);
  t.operation("cerrarPanelPos", &OrdenBotonesController::cerrarPanelPos);
  // cambiarBotones is overloaded, so the cast is needed to pick the public one-argument version.
  t.operation("cambiarBotones", static_cast<void (OrdenBotonesController::*)(int)>(
                                    &OrdenBotonesController::cambiarBotones));
  t.operation("cambiarBotonesSiguiente", &OrdenBotonesController::cambiarBotonesSiguiente);
}

// A 1080 x 1920 window has ratio 1.78 and gives -1; 1080 x 2400 has 2.22 and gives -2.
// tamanoCategoria adds 10, so those screens get 9 and 8 buttons per line for the first three
// groups.
int OrdenBotonesController::tamIdealPara(float ratio) {
  if (ratio > 2.0f) return -2;
  if (ratio >= 1.7f) return -1;
  return 0;
}

bool OrdenBotonesController::esTelefono(float ratio) { return ratio >= 1.7f; }

int OrdenBotonesController::tamanoCategoria(int theme) const {
  switch (theme) {
    case CABEZA:
    case CABELLO:
    case ADORNO_CABEZA: return tamIdeal + 10;
    case ADORNO_MEDIO_CUERPO: return 14;
    case ADORNO_CUERPO: return 12;
    default: return 23;
  }
}

void OrdenBotonesController::start() {
  EventSystem* events = EventSystem::current();
  WindowSize window = events ? events->canvas().window() : WindowSize{};
  // The width is replaced by 1 when it is not positive, which keeps the division defined.
  proporcion = float(window.height) / float(window.width > 0 ? window.width : 1);
  tamIdeal = tamIdealPara(proporcion);
  if (!personaje) {
    // Unset in the scene: the edited character's root.
    for (GameObject* o : engine().allObjects(true))
      if (o->name() == "Personaje") {
        personaje = o;
        break;
      }
  }
  // Needs proporcion and personaje settled by the steps above, as it reads both.
  esTabletoSmartphone();
  levantarPestana(CABEZA);
  contar(tamanoCategoria(ALL));
}

void OrdenBotonesController::onEnable() {
  // Hidden, every tab went back to rest: the shown group's tab is raised
  // again on the next frame, once the tabs themselves are shown.
  pestanaArriba_.assign(botones.size(), false);
  relevantar_ = true;
}

void OrdenBotonesController::update() {
  if (!relevantar_) return;
  relevantar_ = false;
  levantarPestana(CURRENT_THEME);
}

// Fires a trigger just for tabs whose recorded state differs from the wanted one, so repeated
// calls with the same theme do not restart an animation. With five tabs, ALL (5) matches no index
// and lowers whichever is raised.
void OrdenBotonesController::levantarPestana(int theme) {
  pestanaArriba_.resize(botones.size(), false);
  for (int g = 0; g < int(pestanaArriba_.size()); ++g) {
    const bool arriba = g == theme;
    if (pestanaArriba_[std::size_t(g)] == arriba) continue;
    disparar(botones, g, arriba ? "abrir" : "cerrar");
    pestanaArriba_[std::size_t(g)] = arriba;
  }
}

// Phones get a vertical list five columns wide; wider screens get a single row scrolled sideways
// and the character at 0.6 scale.
void OrdenBotonesController::esTabletoSmartphone() {
  if (esTelefono(proporcion)) {
    if (scrolOpciones) {
      scrolOpciones->vertical = true;
      scrolOpciones->horizontal = false;
    }
    if (panelElementos) {
      panelElementos->constraint = GridConstraint::FixedColumnCount;
      panelElementos->constraintCount = 5;
    }
  } else {
    if (personaje) personaje->setLocalScale({0.6f, 0.6f, 0.6f});
    if (scrolOpciones) {
      scrolOpciones->vertical = false;
      scrolOpciones->horizontal = true;
    }
    if (panelElementos) {
      panelElementos->constraint = GridConstraint::FixedRowCount;
      panelElementos->constraintCount = 1;
    }
  }
  if (panelElementos) panelElementos->markChanged();
}

void OrdenBotonesController::contar(int n) {
  if (!panelPartes) return;
  panelPartes->constraintCount = n;
  panelPartes->markChanged();
}

void OrdenBotonesController::disparar(const std::vector<Ref<Animator>>& lista, int i, const std::string& trigger) {
  // A group or tool without an animation (such as "all") has nothing to fire.
  if (i < 0 || i >= int(lista.size()) || !lista[std::size_t(i)]) return;
  lista[std::size_t(i)]->setTrigger(trigger);
}

// ALL is not a case here and falls to the default, so passing it changes nothing. Both callers
// that handle ALL rely on this and loop over the five groups themselves.
void OrdenBotonesController::cambiarBotones(int theme, bool on) {
  const std::vector<Ref<GameObject>>* grupo = nullptr;
  switch (theme) {
    case CABEZA: grupo = &cabeza; break;
    case CABELLO: grupo = &cabello; break;
    case ADORNO_CABEZA: grupo = &adornoCabeza; break;
    case ADORNO_MEDIO_CUERPO: grupo = &adornoMedioCuerpo; break;
    case ADORNO_CUERPO: grupo = &adornoCuerpo; break;
    default: return;
  }
  for (const Ref<GameObject>& b : *grupo) activar(b.get(), on);
}

void OrdenBotonesController::cambiarBotones(int theme) {
  if (theme != CURRENT_THEME) {
    if (GameObject* abierto = lookUp(item_panel::kOpen)) abierto->setActive(false);
    log::info(theme);
    // "All" showed every group at once; a tab brings back one group only.
    if (CURRENT_THEME == ALL)
      for (int g = CABEZA; g < ALL; ++g) cambiarBotones(g, false);
  }
  // Exactly the shown group's tab is raised.
  levantarPestana(theme);
  contar(tamanoCategoria(theme));
  // Hiding comes before showing: when the current tab is pressed again, both calls hit the same
  // group and it must end up visible.
  cambiarBotones(CURRENT_THEME, false);
  if (theme == ALL) {
    // The "all" tab shows every group, as the cycle does.
    for (int g = CABEZA; g < ALL; ++g) cambiarBotones(g, true);
  } else {
    cambiarBotones(theme, true);
  }
  // Stored last because the steps above still need the group that was shown before.
  CURRENT_THEME = theme;
}

void OrdenBotonesController::cambiarBotonesSiguiente() {
  int next = CURRENT_THEME + 1;
  if (next == ALL) {
    for (int g = CABEZA; g < ALL; ++g) cambiarBotones(g, true);
    // Set early so that the hide call further down receives ALL and does nothing. With the old
    // value 4 it would hide the last group again, just after the loop showed it.
    CURRENT_THEME = ALL;
  }
  // From ALL (5) next is 6, which wraps to the first group and hides the other four.
  if (next > ALL) {
    contar(tamanoCategoria(CABEZA));
    cambiarBotones(CABEZA, true);
    for (int g = CABELLO; g < ALL; ++g) cambiarBotones(g, false);
    next = CABEZA;
  } else {
    contar(tamanoCategoria(next));
    cambiarBotones(CURRENT_THEME, false);
    cambiarBotones(next, true);
  }
  CURRENT_THEME = next;
  levantarPestana(next);
}

void OrdenBotonesController::dispararHerramienta(int newButton, const std::string& trigger) {
  disparar(botonesConfi, newButton, trigger);
}

// Leaves CURRENT_BUTTON as it is, so if tool 4 was current, pressing it again lands in the
// same-tool branch of mostrarPanel, which looks at whether the panel is active.
void OrdenBotonesController::cerrarPanelPos() { dispararHerramienta(4, "cerrarPos"); }

void OrdenBotonesController::mostrarPanel(int newButton) {
  log::info("BOTONES ACTIVOS ", newButton, " ", CURRENT_BUTTON);
  // The colour tool toggles on whether objBotones is active and returns without touching
  // CURRENT_BUTTON, so another tool stays current meanwhile.
  if (newButton == 1) {
    if (activo(objBotones)) {
      dispararHerramienta(0, "cerrar");
      activar(objBotones.get(), false);
      activar(objColores.get(), true);
      activar(objColoresLayers.get(), true);
      dispararHerramienta(1, "abrirColor");
    } else {
      dispararHerramienta(1, "cerrarColor");
      activar(objColoresLayers.get(), false);
      activar(objBotones.get(), true);
      dispararHerramienta(0, "abrir");
    }
    return;
  }
  // Used for the log alone; the range check matters because CURRENT_BUTTON starts at -1.
  auto nombre = [this](int i) -> std::string {
    if (i < 0 || i >= int(botonesConfiObj.size()) || !botonesConfiObj[std::size_t(i)]) return "none";
    return botonesConfiObj[std::size_t(i)]->name();
  };
  auto panelActivo = [this](int i) {
    return i >= 0 && i < int(botonesConfiObj.size()) && activo(botonesConfiObj[std::size_t(i)]);
  };
  // Going from tool 2 to tool 3 fires "abrirOpacidad", then "cerrarLayers" if panel 2 is still
  // active. A panel already hidden gets no closing trigger.
  if (newButton != CURRENT_BUTTON) {
    log::info("Current button ", CURRENT_BUTTON, " ", nombre(CURRENT_BUTTON), " new buton ", newButton, " ",
              nombre(newButton));
    const std::string nuevo = newButton >= 1 && newButton <= 4 ? sufijoHerramienta(newButton) : "none";
    dispararHerramienta(newButton, "abrir" + nuevo);
    if (CURRENT_BUTTON != -1 && panelActivo(CURRENT_BUTTON))
      dispararHerramienta(CURRENT_BUTTON, "cerrar" + sufijoHerramienta(CURRENT_BUTTON));
    CURRENT_BUTTON = newButton;
    return;
  }
  // The same tool pressed again flips its panel: tool 3 fires "cerrarOpacidad" while the panel is
  // active and "abrirOpacidad" otherwise.
  const std::string sufijo = newButton >= 4 ? "Pos" : sufijoHerramienta(newButton);
  dispararHerramienta(newButton, (panelActivo(newButton) ? "cerrar" : "abrir") + sufijo);
}

}  // namespace lf
