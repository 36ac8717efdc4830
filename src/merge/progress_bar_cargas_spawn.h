#pragma once
// The charge bar under the spawn button: while it runs it fills over one
// charge period (its maximum, from the scene data) and starts again from
// empty, beside the board's own 3-second charge clock.

#include "bubbles/progress_bar.h"

namespace lf {

class ProgressBarCargasSpawn : public ProgressBar {
  LF_BEHAVIOUR(ProgressBarCargasSpawn)

 public:
  static void describe(TypeBuilder<ProgressBarCargasSpawn>& t);

  bool _iniciarConteoCargas = false;
  bool IniciarConteoCargas() const { return _iniciarConteoCargas; }
  void IniciarConteoCargas(bool run) { _iniciarConteoCargas = run; }

  void update() override;
  void fixedUpdate() override;
};

}  // namespace lf
