/*
 * Runs the clock of a bubble game and ends the game when the time is over. The physics step moves
 * the value only while the gameplay manager says a game is active, the inherited update draws it
 * as a fill, and SegundosJuego writes it as a number. At the end the minigame screen is told once,
 * with _semaforo as the latch.
 */
#include "bubbles/progress_bar_tiempo.h"

#include <cmath>
#include <string>

#include "bubbles/gameplay_manager.h"
#include "bubbles/ui_manager_minijuego.h"
#include "platform/services/log.h"

namespace lf {

void ProgressBarTiempoDeJuego::describe(TypeBuilder<ProgressBarTiempoDeJuego>& t) {
  describeBar(t);
  t.field("tipoTiempoDeJuego", &ProgressBarTiempoDeJuego::tipoTiempoDeJuego);
}

void ProgressBarTiempoDeJuego::start() {
  ProgressBar::start();
  _valorActual = tipoTiempoDeJuego == TipoTiempoDeJuego::Regresivo ? _valorMaximo : 0;
  update();
}

// 59.2 gives 60, so a countdown shows 0 only once its time is used up.
int ProgressBarTiempoDeJuego::ObtenerSegundosRestantes() const { return int(std::ceil(_valorActual)); }

void ProgressBarTiempoDeJuego::fixedUpdate() {
  GameplayManager* juego = GameplayManager::Instance();
  if (!juego || !juego->GameplayActivo()) return;
  const float paso = time().fixedDeltaTime;
  if (tipoTiempoDeJuego == TipoTiempoDeJuego::Regresivo) {
    // The limit is tested before the step, so the end is reported one step after the value reaches
    // it. From 0.01 a step of 0.02 leaves -0.01, and the following step reports.
    if (_valorActual > 0) {
      _valorActual -= paso;
      return;
    }
  } else if (_valorActual < _valorMaximo) {
    _valorActual += paso;
    return;
  }
  if (!_semaforo) {
    TiempoMaximoAlcanzado();
    _semaforo = true;
  }
}

void ProgressBarTiempoDeJuego::TiempoMaximoAlcanzado() {
  if (UIManagerMinijuego* ui = UIManagerMinijuego::Instance()) ui->FinalizarGameplayMinijuego();
  else log::error("ProgressBarTiempoDeJuego: there is no UIManagerMinijuego to end the game");
}

void SegundosJuego::describe(TypeBuilder<SegundosJuego>& t) {
  t.required("_progressBarTiempoDeJuego", &SegundosJuego::_progressBarTiempoDeJuego);
}

void SegundosJuego::start() {
  _segundosJuegoText = gameObject().getComponent<Text>();
  if (!_segundosJuegoText) log::error("SegundosJuego: _segundosJuegoText, its object has no text");
  update();
}

void SegundosJuego::update() {
  ProgressBarTiempoDeJuego* barra = _progressBarTiempoDeJuego.get();
  Text* texto = _segundosJuegoText.get();
  if (!barra || !texto) return;
  int segundos = std::max(0, barra->ObtenerSegundosRestantes());
  // shown_ starts at -1, which no clamped value equals, so the first pass writes the text; later
  // ones touch it only when the whole second changes.
  if (segundos != shown_) {
    shown_ = segundos;
    texto->setText(std::to_string(segundos));
  }
}

}  // namespace lf
