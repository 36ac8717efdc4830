#include "bubbles/progress_bar.h"

#include <algorithm>

#include "platform/services/log.h"

namespace lf {

void ProgressBar::start() {
  if (!_mascara) log::warn("_mascara es NULL :: Asignar en el inspector");
}

void ProgressBar::update() {
  float fill = _valorMaximo > 0 ? std::clamp(_valorActual / _valorMaximo, 0.0f, 1.0f) : 0.0f;
  porcentajeLlenado_ = fill;
  if (Image* image = _mascara.get()) image->setFillAmount(fill);
}

}  // namespace lf
