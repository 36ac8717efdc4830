/*
 * A plain value pairing a count with an optional world name and compared member by member; default
 * construction gives zero and an absent name, which readRegalos keeps for missing elements.
 */
#pragma once
// The number of gifts counted for one world.

#include <string>
#include <utility>

#include "data/records/text.h"

namespace lf {

struct RegalosDesbloqueados {
  int CantidadRegalosDesbloqueados = 0;
  OptionalText MundoPerteneciente;

  RegalosDesbloqueados() = default;
  RegalosDesbloqueados(std::string mundoPerteneciente, int cantidadRegalosDesbloqueados)
      : CantidadRegalosDesbloqueados(cantidadRegalosDesbloqueados),
        MundoPerteneciente(std::move(mundoPerteneciente)) {}

  friend bool operator==(const RegalosDesbloqueados&, const RegalosDesbloqueados&) = default;
};

}  // namespace lf
