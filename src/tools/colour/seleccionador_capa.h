#pragma once
// The pair of layer toggles of the colour panel: which picture layer of a
// two-layer part a colour or an opacity goes to.

#include "platform/core/core.h"

namespace lf {

class SeleccionadorCapa : public Behaviour {
  LF_BEHAVIOUR(SeleccionadorCapa)

 public:
  static void describe(TypeBuilder<SeleccionadorCapa>& t);

  // The registered instance; when none exists, a bare one (no toggles,
  // so always the first layer) on a new scene object.
  static SeleccionadorCapa& Instance();

  Ref<Toggle> btn1;
  Ref<Toggle> btn2;
  // The last layer read: 0 or 1.
  int numCapa = 0;

  // 0 when the first toggle is on (or missing), else 1.
  int obtenerNum();
  void seleccionarPrimeraCapa();
  void seleccionarSegundaCapa();
  // Kept for the scene data's bindings: both layers are always offered.
  void mostrarBotones(bool) {}

  void start() override;
  void onDestroy() override;

 private:
  static inline Ref<SeleccionadorCapa> instance_;
};

}  // namespace lf
