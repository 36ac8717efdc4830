/*
 * Turns a value and its maximum into a fill fraction, which update puts on the mask image every
 * frame.
 */
#include "bubbles/progress_bar.h"

#include <algorithm>

#include "platform/services/log.h"

namespace lf {

float fillOf(float value, float maximum) {
  return maximum > 0 ? std::clamp(value / maximum, 0.0f, 1.0f) : 0.0f;
}

void ProgressBar::update() {
  float fill = fillOf(_valorActual, _valorMaximo);
  porcentajeLlenado_ = fill;
  if (Image* image = _mascara.get()) image->setFillAmount(fill);
}

}  // namespace lf
