#pragma once
// One world of the bubble minigame and how many of its gift items are won.

#include <string>
#include <utility>

#include "data/records/text.h"

namespace lf {

struct Mundo {
  OptionalText Nombre;
  // 0 to 4; picks the world's picture and colour.
  int Indice = 0;
  int TotalItems = 0;
  int ItemsDesbloqueados = 0;
  bool Desbloqueado = false;

  Mundo() = default;
  Mundo(std::string nombre, int totalItems, int indice)
      : Nombre(std::move(nombre)), Indice(indice), TotalItems(totalItems) {}

  friend bool operator==(const Mundo&, const Mundo&) = default;
};

}  // namespace lf
