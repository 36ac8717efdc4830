#pragma once
// The length of a bubble game: a bar whose value runs on physics steps while
// a game runs and that tells the minigame screen once when the time is up,
// and the seconds written beside it.

#include "bubbles/progress_bar.h"

namespace lf {

// Which way the game clock runs.
enum class TipoTiempoDeJuego { Progresivo = 0, Regresivo = 1 };

class ProgressBarTiempoDeJuego : public ProgressBar {
  LF_BEHAVIOUR(ProgressBarTiempoDeJuego)

 public:
  static void describe(TypeBuilder<ProgressBarTiempoDeJuego>& t);

  TipoTiempoDeJuego tipoTiempoDeJuego = TipoTiempoDeJuego::Regresivo;

  // The value rounded up to whole seconds.
  int ObtenerSegundosRestantes() const;
  // Whether the end of the time has been reported.
  bool Terminado() const { return _semaforo; }

  // Full for a countdown, empty for a clock that counts up.
  void start() override;
  void fixedUpdate() override;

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
