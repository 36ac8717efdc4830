// New, example, reset and random looks of the edited character.

#include "editor/control_juego.h"
#include "editor/library/comun.h"
#include "editor/library/paletas.h"
#include "editor/mover_capa.h"
#include "platform/core/random.h"
#include "platform/services/log.h"

namespace lf {

using biblioteca::mostrar;
using biblioteca::textos;

namespace {

bool contiene(std::string_view texto, std::string_view parte) { return texto.find(parte) != std::string_view::npos; }

// A uniform draw from a to b, both included, from the run's one generator.
int sorteo(int a, int b) { return Random::global().range(a, b + 1); }

void pintar(GameObject* o, Color c) {
  if (Image* image = o ? o->getComponent<Image>() : nullptr) image->setColor(c);
}

// The background and floor cleared.
void quitarFondo(ControlJuego& c) {
  c.ponerItem("fondo", "mascara", false);
  c.ponerItem("piso", "mascara", false);
}

void ocultarPanelDeItems(Engine& engine) {
  if (GameObject* panel = engine.findWithTag("pnlElemento")) panel->setActive(false);
}

}  // namespace

void ControlJuego::CrearNuevoPersonaje() {
  biblioteca::showEditor();
  reestablecerPersonaje();
  ocultarPanelDeItems(engine());
  quitarFondo(*this);
}

void ControlJuego::CrearPersonajeEjemplo() {
  biblioteca::showEditor();
  reestablecerPersonaje();
  colocarLaila();
  ocultarPanelDeItems(engine());
  quitarFondo(*this);
}

void ControlJuego::RestRandomPersonaje(std::string tipo) {
  const auto& t = textos().CONFIRMATION_PANEL;
  preguntar(&t[0], t[1], false, false, [this, tipo] { restrandom(tipo); });
}

void ControlJuego::restrandom(std::string tipo) {
  biblioteca::enlazar(*this);
  mostrar(panelConfirmar.get(), false);
  if (tipo == "rest")
    reestablecerPersonaje();
  else
    generadorRandomDos();
}

void ControlJuego::generadorRandomDos() {
  reestablecerPersonaje();
  const bool vestido = sorteo(1, 2) == 2;
  const std::string top = vestido ? "vestido" : "camiseta";

  std::string A;
  for (const char* pieza : {"_gorro", "_colitas", "_sueter", "_mangaI_mangaD", "_collar", "_bufanda"})
    if (sorteo(1, 99) > 50) A += pieza;
  if (vestido && sorteo(1, 99) > 50) A += "_faldilla";
  std::string B =
      "orejas_bolsa_manos_animal_letras_extra_fondo_base_comida_texto_fondo_manoI_manoD_nariz_lentes_cuernos_alas_"
      "manos_cuerpo";
  B += vestido ? "pantalon_faldaCorta" : "faldilla_vestido";
  std::string C;
  if (!vestido) {
    if (sorteo(1, 2) == 1)
      C = "_faldaLarga_faldaCorta";
    else
      C = sorteo(1, 2) == 1 ? "_pantalon_faldaCorta" : "_faldaLarga_pantalon";
    if (!contiene(C, "faldaCorta")) C += "_calcetines_";
  }
  const std::string X = A + B + C;

  const Color pelo = ColorList::coloresCompletos[std::size_t(sorteo(0, int(ColorList::coloresCompletos.size()) - 2))];
  moverCapa* mc = moverCapa::Instance();
  for (const std::string& c : categorias) {
    if (contiene(X, c)) continue;
    int n = sorteo(0, 17);
    std::string base = contiene(c, "mangaI") || contiene(c, "mangaD") ? std::string("manga") : c;
    ponerItem(c, base + "_" + std::to_string(n), false);
    if (c == "cabelloFrente" || c == "cabelloAtras" || c == "colitas" || c == "cejas" || c == "alas" || c == "cola")
      if (mc) pintar(mc->obtenerItem(c), pelo);
  }
  const Color piel = ColorList::coloresPiel[std::size_t(sorteo(0, int(ColorList::coloresPiel.size()) - 2))];
  if (mc)
    for (const char* c : {"cuerpo", "manos", "sueter", "orejas"}) pintar(mc->obtenerItem(c), piel);
}

}  // namespace lf
