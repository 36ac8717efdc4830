#include "editor/history/look_snapshot.h"

#include "editor/categorias.h"
#include "editor/control_juego.h"
#include "editor/mover_capa.h"

namespace lf {
namespace {

namespace cat = categorias;

// A part's mirrored state: a half turn about the vertical axis.
constexpr Quaternion kMirrored{0, -1, 0, 0};

void paint(GameObject* o, Color c) {
  if (Image* image = o ? o->getComponent<Image>() : nullptr) image->setColor(c);
}

// Colours, mirror and place of one part, as the record holds them. Loading a
// saved character skips a zero place or an empty colour (they mean "as the
// template has it"); here they are put back as they were read.
void placePart(moverCapa& layers, const Elemento& e) {
  const std::string category = e.Categoria.value_or("");
  GameObject* layer = layers.obtenerItem(category);
  if (!layer) return;
  layer->setLocalRotation(e.Rotado ? kMirrored : Quaternion::identity());
  layer->setLocalPosition(e.Posicion);
  if (!e.Color || e.Color->empty()) return;
  const std::vector<Color>& colours = *e.Color;
  if (category == cat::kSueter) {
    paint(layers.obtenerItem(cat::kSueter0), colours[0]);
    paint(layer, colours[colours.size() > 1 ? 1 : 0]);
  } else {
    paint(layer, colours[0]);
    if (category == cat::kCuerpo) paint(layers.obtenerItem(cat::kManos), colours[0]);
  }
}

}  // namespace

Personaje readLook(ControlJuego& editor) { return editor.aspectoActual(); }

void showLook(ControlJuego& editor, const Personaje& look) {
  moverCapa* layers = moverCapa::Instance();
  if (!layers) return;
  // Items, names the game cannot show and the layer order go the way a
  // loaded character's do; then every part takes its exact colours and place.
  editor.colocarPersonaje(look);
  if (look.Elementos)
    for (const Elemento& e : *look.Elementos) placePart(*layers, e);
}

void putParts(ControlJuego& editor, const std::vector<Elemento>& parts) {
  moverCapa* layers = moverCapa::Instance();
  if (!layers) return;
  for (const Elemento& e : parts) {
    if (!e.Categoria) continue;
    editor.ponerItem(*e.Categoria, e.Nombre.value_or(std::string(cat::kMascara)), false);
    placePart(*layers, e);
  }
}

}  // namespace lf
