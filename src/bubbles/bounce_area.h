#pragma once
// Fits the four walls of the play area to the play-area frame on the
// screen: each marker rectangle inside the frame moves the wall of its name
// to the world point under it, and gives the wall's box the rectangle's size
// in world units. Then it wakes the spawner. The walls thus follow the frame
// on any screen.

#include <vector>

#include "platform/core/core.h"

namespace lf {

class BounceArea : public Behaviour {
  LF_BEHAVIOUR(BounceArea)

 public:
  static void describe(TypeBuilder<BounceArea>& t);
  // The frame's own name, which moves no wall.
  static constexpr const char* kAreaJuego = "AreaJuego";

  Ref<GameObject> _limiteArriba, _limiteAbajo, _limiteIzquierda, _limiteDerecha;
  Ref<GameObject> _areaJuego;
  Ref<GameObject> _spawner;

  // Places the walls now (the scene start does it; a new screen size may again).
  void AjustarLimites();

  void start() override;

 private:
  std::vector<Ref<GameObject>> _limitesAreaJuego;
};

}  // namespace lf
