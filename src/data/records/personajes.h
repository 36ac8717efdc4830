#pragma once
// The scene held in memory by the dress-up editor: the characters placed in
// it with their places, the background and the floor. It has no XML form of
// its own; the data manager stores its parts as separate values.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/records/text.h"
#include "platform/math.h"

namespace lf {

// Character names with their places, in insertion order; each name once.
using PlacedCharacters = std::vector<std::pair<std::string, lf::Vector3>>;

struct Personajes {
  std::optional<PlacedCharacters> PersonajesLista;
  OptionalText Fondo;
  OptionalText Piso;

  Personajes() = default;

  friend bool operator==(const Personajes&, const Personajes&) = default;
};

}  // namespace lf
