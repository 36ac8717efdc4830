#include "bubbles/progress_bar.h"

#include <cmath>
#include <string>

#include "bubbles/gameplay_manager.h"
#include "bubbles/ui_manager_minijuego.h"
#include "platform/services/log.h"

namespace lf {

float fillOf(float value, float maximum) {
  if (!(maximum > 0)) return 0;
  float f = value / maximum;
  return f < 0 ? 0 : (f > 1 ? 1 : f);
}

void ProgressBar::describe(TypeBuilder<ProgressBar>& t) { describeBase(t); }

void ProgressBar::onSceneStart() {
  if (!_mascara) log::warn("_mascara es NULL :: Asignar en el inspector");
}

void ProgressBar::onFrame() { setFill(fillOf(_valorActual, _valorMaximo)); }

void ProgressBar::setFill(float fill) {
  porcentajeLlenado_ = fill;
  if (Image* image = _mascara.get())
    if (image->fillAmount != fill) image->setFillAmount(fill);
}

void ProgressBarTiempoDeJuego::describe(TypeBuilder<ProgressBarTiempoDeJuego>& t) {
  describeBase(t);
  t.field("tipoTiempoDeJuego", &ProgressBarTiempoDeJuego::tipoTiempoDeJuego);
}

void ProgressBarTiempoDeJuego::onSceneStart() {
  ProgressBar::onSceneStart();
  _valorActual = tipoTiempoDeJuego == TipoTiempoDeJuego::Regresivo ? _valorMaximo : 0;
  onFrame();
}

int ProgressBarTiempoDeJuego::ObtenerSegundosRestantes() const { return int(std::ceil(_valorActual)); }

void ProgressBarTiempoDeJuego::onPhysicsStep() {
  GameplayManager* juego = GameplayManager::Instance();
  if (!juego || !juego->GameplayActivo()) return;
  const float paso = time().fixedDeltaTime;
  if (tipoTiempoDeJuego == TipoTiempoDeJuego::Regresivo) {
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
  t.field("_progressBarTiempoDeJuego", &SegundosJuego::_progressBarTiempoDeJuego);
}

void SegundosJuego::start() {
  _segundosJuegoText = gameObject().getComponent<Text>();
  if (!_progressBarTiempoDeJuego) log::warn("_progressBarTiempoDeJuego es NULL :: Asignar en el inspector");
  if (!_segundosJuegoText) log::error("SegundosJuego: _segundosJuegoText, its object has no text");
  update();
}

void SegundosJuego::update() {
  ProgressBarTiempoDeJuego* barra = _progressBarTiempoDeJuego.get();
  Text* texto = _segundosJuegoText.get();
  if (!barra || !texto) return;
  int segundos = barra->ObtenerSegundosRestantes();
  if (segundos < 0) segundos = 0;
  if (segundos != shown_) {
    shown_ = segundos;
    texto->setText(std::to_string(segundos));
  }
}

}  // namespace lf
