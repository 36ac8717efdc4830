#include "editor/library/random_look.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "editor/control_juego.h"
#include "editor/history/look_snapshot.h"
#include "editor/library/paletas.h"
#include "editor/library/random_locks.h"
#include "editor/mover_capa.h"
#include "platform/core/random.h"

namespace lf {
namespace {

bool holds(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// A uniform draw from a to b, both included.
int draw(int a, int b) { return Random::global().range(a, b + 1); }

void paint(GameObject* o, Color c) {
  if (Image* image = o ? o->getComponent<Image>() : nullptr) image->setColor(c);
}

// The categories left as the default look has them: the accessories that
// lost their draw, the parts a random look never changes and the garments
// that do not go with the chosen top ("_"-joined, tested by substring).
std::string keptCategories(bool dress) {
  std::string kept;
  for (const char* piece : {"_gorro", "_colitas", "_sueter", "_mangaI_mangaD", "_collar", "_bufanda"})
    if (draw(1, 99) > 50) kept += piece;
  if (dress && draw(1, 99) > 50) kept += "_faldilla";
  kept +=
      "orejas_bolsa_manos_animal_letras_extra_fondo_base_comida_texto_fondo_manoI_manoD_nariz_lentes_cuernos_alas_"
      "manos_cuerpo";
  kept += dress ? "pantalon_faldaCorta" : "faldilla_vestido";
  if (!dress) {
    std::string bottom;
    if (draw(1, 2) == 1) bottom = "_faldaLarga_faldaCorta";
    else bottom = draw(1, 2) == 1 ? "_pantalon_faldaCorta" : "_faldaLarga_pantalon";
    if (!holds(bottom, "faldaCorta")) bottom += "_calcetines_";
    kept += bottom;
  }
  return kept;
}

}  // namespace

void RandomLook::put() {
  // Locked categories come out of the roll as they went in.
  std::vector<Elemento> locked;
  const std::vector<std::string> locks = randomLocks(editor_.manager);
  if (!locks.empty()) {
    Personaje before = readLook(editor_);
    for (const Elemento& e : before.Elementos.value_or(std::vector<Elemento>{}))
      if (std::find(locks.begin(), locks.end(), e.Categoria.value_or("")) != locks.end()) locked.push_back(e);
  }
  editor_.reestablecerPersonaje();
  const bool dress = draw(1, 2) == 2;
  const std::string kept = keptCategories(dress);

  const Color hair = ColorList::coloresCompletos[std::size_t(draw(0, int(ColorList::coloresCompletos.size()) - 2))];
  moverCapa* layers = moverCapa::Instance();
  for (const std::string& c : editor_.categorias) {
    if (holds(kept, c)) continue;
    int n = draw(0, 17);
    std::string family = holds(c, "mangaI") || holds(c, "mangaD") ? std::string("manga") : c;
    editor_.ponerItem(c, family + "_" + std::to_string(n), false);
    if (c == "cabelloFrente" || c == "cabelloAtras" || c == "colitas" || c == "cejas" || c == "alas" || c == "cola")
      if (layers) paint(layers->obtenerItem(c), hair);
  }
  Color skin = ColorList::coloresPiel[std::size_t(draw(0, int(ColorList::coloresPiel.size()) - 2))];
  // A locked body keeps its skin, and the hands, sleeves and ears take it too.
  for (const Elemento& e : locked)
    if (e.Categoria == "cuerpo" && e.Color && !e.Color->empty()) skin = e.Color->front();
  if (layers)
    for (const char* c : {"cuerpo", "manos", "sueter", "orejas"}) paint(layers->obtenerItem(c), skin);
  putParts(editor_, locked);
}

}  // namespace lf
