#pragma once
// A removal copy of one of the player's own colours, in the picker's list:
// pressed, the colour goes from storage, from the list and from the strip
// of swatches.

#include "platform/core/core.h"

namespace lf {

class BorrarColor : public Behaviour {
  LF_BEHAVIOUR(BorrarColor)

 public:
  static void describe(TypeBuilder<BorrarColor>& t);

  void borrarColor();
};

}  // namespace lf
