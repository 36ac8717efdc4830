#pragma once
// The world panel's bar of a world's unlocked items, captioned "12/70" or,
// for a locked world, with the message the minigame screen passes.

#include <string>

#include "platform/core/core.h"

namespace lf {

class ProgressBarRewardsDesbloqueados : public Behaviour {
  LF_BEHAVIOUR(ProgressBarRewardsDesbloqueados)

 public:
  static void describe(TypeBuilder<ProgressBarRewardsDesbloqueados>& t);

  Ref<Image> _mascara;
  Ref<Text> _rewardsDesbloqueadosText;

  // Refreshes the bar for the minigame screen's current world.
  void ActualizarProgressBar();
  // The same, captioned with `txt`.
  void ActualizarProgressBar(const std::string& txt);

  const std::string& NombreMundoActual() const { return _nombreMundoActual; }
  float ValorActual() const { return _valorActual; }
  float ValorMaximo() const { return _valorMaximo; }

  void start() override;

 private:
  // Reads the world's numbers and sets the fill; false when no world is known.
  bool leerMundo();

  std::string _nombreMundoActual;
  float _valorMaximo = 0;
  float _valorActual = 0;
};

}  // namespace lf
