/*
 * Advances a looping bar by the fixed time step while its flag is set, and keeps frames coming so
 * that it moves.
 */
#include "merge/progress_bar_cargas_spawn.h"

namespace lf {

void ProgressBarCargasSpawn::describe(TypeBuilder<ProgressBarCargasSpawn>& t) {
  describeBar(t);
  t.field("_iniciarConteoCargas", &ProgressBarCargasSpawn::_iniciarConteoCargas);
}

void ProgressBarCargasSpawn::update() {
  ProgressBar::update();
  if (_iniciarConteoCargas) engine().keepAwake();  // the charge fills by the fixed step
}

void ProgressBarCargasSpawn::fixedUpdate() {
  if (!_iniciarConteoCargas) return;
  float step = time().fixedDeltaTime;
  // The surplus is dropped: with a maximum of 3 and a step of 0.5, 2.5 goes straight to 0.
  if (_valorActual + step >= _valorMaximo) _valorActual = 0;
  else _valorActual += step;
}

}  // namespace lf
