#pragma once
// Colours the open part with a colour given as hue, saturation, brightness
// and alpha (a colour wheel's output): shown at once on the picture named
// after the category, kept for AplicarColor.

#include "platform/core/core.h"

namespace lf {

class ExampleColorReceiver : public Behaviour {
  LF_BEHAVIOUR(ExampleColorReceiver)

 public:
  static void describe(TypeBuilder<ExampleColorReceiver>& t);

  Color color{1, 1, 1, 1};

  // Hue, saturation and brightness in 0..1, and alpha.
  void OnColorChange(float h, float s, float v, float a);
  // The open part ("pupila" for the eyes) takes the kept colour.
  void AplicarColor();
};

}  // namespace lf
