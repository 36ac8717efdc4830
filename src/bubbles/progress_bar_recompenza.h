#pragma once
// The reward bar: each correct bubble adds a point; every full bar counts
// one gift, up to the most one game can give. The count is a number of its
// own, shown in a text; when it grows the minigame screen's gift picture
// pops up with its sound.

#include "platform/core/core.h"

namespace lf {

class ProgressBarRecompenza : public Behaviour {
  LF_BEHAVIOUR(ProgressBarRecompenza)

 public:
  static void describe(TypeBuilder<ProgressBarRecompenza>& t);
  // Seconds the gift picture stays up after a gift.
  static constexpr float kRegaloVisible = 0.6f;

  Ref<Text> _cantidadRecompenzas;
  Ref<Image> _mascara;
  Ref<Image> _relleno;
  int _cantidadRecompenzasMaximas = 5;
  int _valorMinimo = 0;
  // Points of a full bar, and so the points of one gift.
  int _valorMaximo = 5;

  void SumarProgresoRecompenza(int cantidad);
  // The gifts won in this game.
  int ObtenerCantidadRecompenzas() const { return cantidad_; }
  float ValorActual() const { return _valorActual; }
  float PorcentajeLlenado() const { return porcentaje_; }

  void start() override;
  void fixedUpdate() override;
  // Hides the gift picture and its text again.
  void ocultarImgRegalo();

 private:
  void CalcularPorcentajeRelleno();
  void mostrarCantidad();
  void celebrarRegalo();

  float _valorActual = 0;
  int cantidad_ = 0;
  float porcentaje_ = 0;
};

}  // namespace lf
