#pragma once
// The target of a cycle: one of the cycle's bubbles drawn at random; its
// picture is shown on the target display, and bubbles with a picture of
// the same name are the ones to pop.

#include <vector>

#include "platform/core/core.h"

namespace lf {

class ObjetivoJuego : public Behaviour {
  LF_BEHAVIOUR(ObjetivoJuego)

 public:
  static void describe(TypeBuilder<ObjetivoJuego>& t);

  Ref<Image> _objetivo;

  void CambiarObjetivo(const std::vector<Ref<GameObject>>& burbujas);
  // The target picture's name (empty before the first cycle).
  std::string NombreObjetivo() const;

 private:
  std::vector<Ref<GameObject>> _burbujas;
};

}  // namespace lf
