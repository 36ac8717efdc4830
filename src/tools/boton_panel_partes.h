#pragma once
// Opens a part category's options panel when its button is pressed,
// highlights the pressed button (and puts the previous one back), shows the
// colour button only for categories that take a colour, and mirrors the part
// whose panel is open.

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/core.h"

namespace lf {

class BotonPanelPartes : public SingleInstance<BotonPanelPartes> {
  LF_BEHAVIOUR(BotonPanelPartes)

 public:
  static void describe(TypeBuilder<BotonPanelPartes>& t);

  // Categories whose options panel offers the colour button (substring test).
  static constexpr std::string_view itemsColor = "cabelloFrente_cabelloAtras_colitas_cola_piel_orejas_cejas_ojos";

  std::optional<std::string> nombreBotonAnterior;
  Ref<GameObject> panelAnterior;
  Ref<GameObject> btngirar;
  Ref<GameObject> btnColor;
  Ref<GameObject> btninfoColor;
  Ref<AudioSource> audioClick;

  void MostrarPanel(std::string nombrePanel);
  // Another panel took over (the character library): the highlighted
  // category button goes back to its normal picture and its options panel
  // is hidden.
  void soltarBotonAnterior();
  // Mirrors the open panel's part left to right; a held object ("sostener")
  // swaps sides and turns by a third of a turn instead.
  void rotarObjetoActivo();
  void moverObjeto() {}

  void awake() override { claimInstance(); }

 private:
  void cambiarImagen(bool activo, const std::string& name);
  void click();
};

}  // namespace lf
