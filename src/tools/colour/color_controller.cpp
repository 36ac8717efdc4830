/*
 * Decides what a press on a colour swatch does. With the picker open, the press goes to the
 * picker, to remove an own colour or preview a fixed one; otherwise the colour is applied to the
 * images of the active category's chosen layer.
 */
#include "tools/colour/color_controller.h"

#include "platform/services/log.h"
#include "tools/colour/color_picker_v.h"
#include "tools/colour/part_colouring.h"
#include "tools/colour/part_lookup.h"
#include "tools/colour/seleccionador_capa.h"

namespace lf {

void colorController::describe(TypeBuilder<colorController>& t) {
  t.field("imgColor", &colorController::imgColor);
  t.field("propio", &colorController::propio);
  t.operation("AplicarColor", &colorController::AplicarColor);
  t.operation("BorrarColor", &colorController::BorrarColor);
}

// The assigned image comes first, then the one on this object; with neither, a default Color is
// returned.
Color colorController::colour() const {
  if (const Image* i = imgColor.get()) return i->color;
  if (const Image* own = gameObject().getComponent<Image>()) return own->color;
  return {};
}

void colorController::AplicarColor() {
  if (tools::pickerOpen(engine())) {
    if (propio) {
      BorrarColor();
    } else if (ColorPickerV* picker = engine().findBehaviour<ColorPickerV>()) {
      // A fixed colour is a starting point for a colour of one's own.
      picker->showColour(colour());
    }
    return;
  }
  std::optional<std::string> category = tools::activeCategory(engine());
  if (!category) return;
  SeleccionadorCapa& layers = SeleccionadorCapa::Instance();
  LayerTarget target = colourTarget(*category, layers.obtenerNum());
  // The layer selection moves even when the target turns out to have no images.
  if (target.toFirstLayer) layers.seleccionarPrimeraCapa();
  if (target.images.empty()) {
    log::info("AplicarColor: \"", *category, "\" shows nothing to colour");
    return;
  }
  applyColour(target, colour());
}

// The conditions are tested again because this is also registered as an operation of its own.
void colorController::BorrarColor() {
  if (!propio || !tools::pickerOpen(engine())) return;
  if (ColorPickerV* picker = engine().findBehaviour<ColorPickerV>()) picker->removeOwnSwatch(gameObject());
}

}  // namespace lf
