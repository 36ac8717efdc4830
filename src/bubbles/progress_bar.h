#pragma once
// The bars of the bubble minigame that follow a value over time: the base
// bar (value / maximum into a fill image), the game's time bar, and the
// seconds written beside it. The merge board's charge bar is also a
// ProgressBar.

#include "platform/core/core.h"

namespace lf {

// The fill of `value` out of `maximum`, kept in 0..1; an empty bar when the
// maximum is not positive.
float fillOf(float value, float maximum);

class ProgressBar : public Behaviour {
  LF_BEHAVIOUR(ProgressBar)

 public:
  static void describe(TypeBuilder<ProgressBar>& t);
  // Adds the base fields to a subclass's table.
  template <typename T>
  static void describeBase(TypeBuilder<T>& t) {
    t.field("_mascara", &ProgressBar::_mascara)
        .field("_valorMaximo", &ProgressBar::_valorMaximo)
        .field("_valorActual", &ProgressBar::_valorActual);
  }

  Ref<Image> _mascara;
  float _valorMaximo = 1;
  float _valorActual = 0;

  // The fill amount last given to the fill image.
  float PorcentajeLlenado() const { return porcentajeLlenado_; }

  // The four steps subclasses may replace, in the order the engine runs them.
  virtual void onCreate() {}
  virtual void onSceneStart();
  virtual void onFrame();
  virtual void onPhysicsStep() {}

  void awake() override { onCreate(); }
  void start() override { onSceneStart(); }
  void update() override { onFrame(); }
  void fixedUpdate() override { onPhysicsStep(); }

 protected:
  void setFill(float fill);

 private:
  float porcentajeLlenado_ = 0;
};

// Which way the game clock runs.
enum class TipoTiempoDeJuego { Progresivo = 0, Regresivo = 1 };

// The length of a game: runs on physics steps while a game runs and tells
// the minigame screen once when the time is up.
class ProgressBarTiempoDeJuego : public ProgressBar {
  LF_BEHAVIOUR(ProgressBarTiempoDeJuego)

 public:
  static void describe(TypeBuilder<ProgressBarTiempoDeJuego>& t);

  TipoTiempoDeJuego tipoTiempoDeJuego = TipoTiempoDeJuego::Regresivo;

  // The value rounded up to whole seconds.
  int ObtenerSegundosRestantes() const;
  // Whether the end of the time has been reported.
  bool Terminado() const { return _semaforo; }

  void onSceneStart() override;
  void onPhysicsStep() override;

 private:
  void TiempoMaximoAlcanzado();
  bool _semaforo = false;
};

// Writes the time bar's value as whole seconds into its own text.
class SegundosJuego : public Behaviour {
  LF_BEHAVIOUR(SegundosJuego)

 public:
  static void describe(TypeBuilder<SegundosJuego>& t);

  Ref<ProgressBarTiempoDeJuego> _progressBarTiempoDeJuego;

  void start() override;
  void update() override;

 private:
  Ref<Text> _segundosJuegoText;
  int shown_ = -1;
};

}  // namespace lf
