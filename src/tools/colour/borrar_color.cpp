/*
 * Passes the pressed object itself to the colour picker, which finds the matching entry; without a
 * picker nothing happens.
 */
#include "tools/colour/borrar_color.h"

#include "tools/colour/color_picker_v.h"

namespace lf {

void BorrarColor::describe(TypeBuilder<BorrarColor>& t) { t.operation("borrarColor", &BorrarColor::borrarColor); }

void BorrarColor::borrarColor() {
  if (ColorPickerV* picker = engine().findBehaviour<ColorPickerV>()) picker->removeOwnCopy(gameObject());
}

}  // namespace lf
