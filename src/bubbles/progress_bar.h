#pragma once
// Base of the bars that fill with a value that runs on its own (the bubble
// game's time bar, the merge board's charge bar): every frame the fill
// image shows value / maximum. Subclasses move the value in their physics
// step; the maximum comes from the scene data.

#include "platform/core/core.h"

namespace lf {

// The fill of `value` out of `maximum`, kept in 0..1; an empty bar when the
// maximum is not above 0.
float fillOf(float value, float maximum);

class ProgressBar : public Behaviour {
  LF_BEHAVIOUR(ProgressBar)

 public:
  // The base fields, for the tables of the bars built on this one.
  template <typename T>
  static void describeBar(TypeBuilder<T>& t) {
    t.required("_mascara", &ProgressBar::_mascara)
        .field("_valorMaximo", &ProgressBar::_valorMaximo)
        .field("_valorActual", &ProgressBar::_valorActual);
  }
  static void describe(TypeBuilder<ProgressBar>& t) { describeBar(t); }

  // The fill image (a Filled image).
  Ref<Image> _mascara;
  float _valorMaximo = 1;
  float _valorActual = 0;

  // The fill amount as last set (0 before the first frame).
  float PorcentajeLlenado() const { return porcentajeLlenado_; }

  // Fill = value / maximum, clamped to 0..1; an empty bar when the maximum is
  // not above 0 (a bar set up without one).
  void update() override;

 private:
  float porcentajeLlenado_ = 0;
};

}  // namespace lf
