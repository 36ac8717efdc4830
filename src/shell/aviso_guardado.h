#pragma once
// Tells the player that the save store refused a write: a banner at the top
// of the screen, in their language and with no file name, that leaves by
// itself after a few seconds and never takes a tap. One copy, made from its
// template on first need, lives across scene loads.

#include <string>

#include "platform/core/core.h"
#include "platform/store/save_store.h"

namespace lf {

class ManejadorDatos;

class AvisoGuardado : public Behaviour {
  LF_BEHAVIOUR(AvisoGuardado)

 public:
  static void describe(TypeBuilder<AvisoGuardado>& t);
  static constexpr const char* kTemplate = "Prefabs/Shell/AvisoGuardado";
  static constexpr const char* kName = "AvisoGuardado";

  Ref<GameObject> banda;  // the banner, shown while the message stands
  Ref<Text> texto;
  float segundos = 6;

  void mostrar(const std::string& mensaje);
  void ocultar();

  // Shows `mensaje` in the running game's notice.
  static void avisar(const std::string& mensaje);
};

// The message for a refused write in language `idioma`: the table's opening
// words and the cause in that language ("the disk is full"), or `reason` as
// the store gave it for other causes.
std::string mensajeGuardadoFallido(int idioma, StoreFault fault, const std::string& reason);

// Makes `datos` tell the player, in the language shown, when a write fails.
void avisarFallosDeGuardado(ManejadorDatos& datos);

}  // namespace lf
