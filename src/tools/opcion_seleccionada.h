#pragma once
// Small button operations that put a chosen picture straight onto a part or
// onto the background.

#include <string>

#include "platform/core/core.h"

namespace lf {

class OpcionSeleccionada : public Behaviour {
  LF_BEHAVIOUR(OpcionSeleccionada)

 public:
  static void describe(TypeBuilder<OpcionSeleccionada>& t);

  // The scene's background picture.
  static constexpr ObjectName kBackground = ObjectName::inScene("Fondo");

  // The picture "Sprites/<categoria>/<name of the pressed control>" on the
  // image of the object named `categoria`.
  void CambiarItem(std::string categoria);
  // The picture "fondo1" on the image of the object "Fondo".
  void CambiarFondo(std::string nombreFondo);
  void CrearDragables(std::string) {}
  void popo() {}
};

}  // namespace lf
