/*
 * Returns a reference to the controller's record, or to one static English fallback.
 */
#include "economy/economy_texts.h"

#include "i18n/idioma_controller.h"

namespace lf {

const IDIOMA& economyTexts() {
  if (IdiomaController* idioma = IdiomaController::instance()) return idioma->obtenerIDIOMA();
  static const IDIOMA english(INGLES);
  return english;
}

}  // namespace lf
