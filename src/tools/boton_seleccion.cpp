/*
 * Maps a category name to a position that is shared by two sprite sheets and returns the picture
 * from the sheet asked for. The sheets are loaded at start, or by the first request if that comes
 * earlier.
 */
#include "tools/boton_seleccion.h"

#include <utility>

#include "platform/services/log.h"

namespace lf {

namespace {
// The numbers are positions in the sheets, not in this table: 36 is skipped, and the highest, 38,
// needs a sheet of at least 39 pictures.
constexpr std::pair<std::string_view, int> kIndices[] = {
    {"alas", 0},          {"ojos", 1},        {"colitas", 2},      {"cabelloAtras", 3}, {"cabelloFrente", 4},
    {"orejas", 5},        {"nariz", 6},       {"cachetes", 7},     {"cejas", 8},        {"faldaLarga", 9},
    {"falda", 10},        {"boca", 11},       {"collar", 12},      {"lentes", 13},      {"gorro", 14},
    {"aretes", 15},       {"pantalones", 16}, {"zapatos", 17},     {"calcetines", 18},  {"bufanda", 19},
    {"sueter", 20},       {"mandil", 21},     {"camiseta", 22},    {"vestido", 23},     {"estantes", 24},
    {"bolsa", 25},        {"usuario", 26},    {"sticker", 27},     {"texto", 28},       {"fondo", 29},
    {"extra", 30},        {"cuerpo", 31},     {"muebles", 32},     {"animal", 33},      {"piso", 34},
    {"personaje", 35},    {"ventana", 37},    {"cuernos", 38}};
}  // namespace

void botonSeleccion::describe(TypeBuilder<botonSeleccion>& t) {
  t.field("botonesSeleccionados", &botonSeleccion::botonesSeleccionados);
  t.field("botonesNormales", &botonSeleccion::botonesNormales);
}

int botonSeleccion::categoriaR(std::string_view categoria) {
  for (const auto& [name, index] : kIndices)
    if (name == categoria) return index;
  // 0 is also the index of "alas", so an unknown name gets that picture and no error.
  return 0;
}

void botonSeleccion::awake() { claimInstance(Survive::Yes); }

void botonSeleccion::start() { cargar(); }

void botonSeleccion::cargar() {
  Resources& r = engine().resources();
  botonesSeleccionados = r.loadSheet("Sprites/botones/categoriaSeleccion");
  botonesNormales = r.loadSheet("Sprites/botones/categoria");
}

SpritePtr botonSeleccion::devolverBotonSeleccionado(const std::string& categoria, bool seleccionado) {
  // One empty sheet is enough to load both again. If a sheet stays empty, the range check below
  // returns null, and the next call tries the load once more.
  if (botonesNormales.empty() || botonesSeleccionados.empty()) cargar();
  const std::vector<SpritePtr>& hoja = seleccionado ? botonesSeleccionados : botonesNormales;
  const int i = categoriaR(categoria);
  if (i >= int(hoja.size())) {
    log::error("botonSeleccion: no button picture ", i, " for \"", categoria, "\"");
    return nullptr;
  }
  return hoja[std::size_t(i)];
}

}  // namespace lf
