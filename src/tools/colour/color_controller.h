#pragma once
// One colour swatch of the colour panel. Pressed, it colours the chosen
// layer of the open part; while the colour picker is open, a swatch of the
// player's own colours removes that colour instead (the fixed palette
// swatches cannot be removed: they offer their colour to the picker).

#include "platform/core/core.h"

namespace lf {

class colorController : public Behaviour {
  LF_BEHAVIOUR(colorController)

 public:
  static void describe(TypeBuilder<colorController>& t);

  // The image whose colour is this swatch's colour.
  Ref<Image> imgColor;
  // One of the player's own colours (set on the swatches the picker makes).
  bool propio = false;

  void AplicarColor();
  // Removes this own colour (swatch, removal copy and stored entry) while
  // the picker is open; nothing for a fixed swatch or a closed picker.
  void BorrarColor();

  Color colour() const;
};

}  // namespace lf
