#pragma once
// The opacity slider: sets the alpha of the chosen layer of the open part.

#include <optional>

#include "platform/core/core.h"

namespace lf {

class Opacidad : public Behaviour {
  LF_BEHAVIOUR(Opacidad)

 public:
  static void describe(TypeBuilder<Opacidad>& t);

  Ref<GameObject> panelOpacidad;
  // 0 (clear) to 1 (opaque).
  Ref<Slider> slider_Opacidad;
  // The picture last changed.
  Ref<Image> activeImg;

  // The slider moved: the layer's alpha follows it.
  void cambiarOpacidad();
  // The picture of the chosen layer for opacity, or null (picker open, no
  // part panel open, nothing to change).
  Image* ObtenerImg();
  // The alpha of the layer the slider changes now, read without choosing
  // anything (nothing when ObtenerImg would give no picture).
  std::optional<float> alfaElegido();
  void mostrarPanelOpacidad();
  // Puts the slider at the chosen layer's alpha without changing it (when
  // the panel opens or another layer is chosen).
  void leerOpacidad();
};

}  // namespace lf
