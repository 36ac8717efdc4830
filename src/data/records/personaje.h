#pragma once
// One saved character. It is stored under a key equal to its name.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/records/elemento.h"
#include "data/records/text.h"

namespace lf {

struct Personaje {
  // Place used when shown in the scene; 0 at creation, never changed by the game.
  float X = 0;
  float Y = 0;
  OptionalText Name;
  OptionalText Edad;
  OptionalText Gustos;
  OptionalText Disgustos;
  OptionalText Resumen;
  // The worn parts, one per category.
  std::optional<std::vector<Elemento>> Elementos;
  // Layer names in drawing order, back to front.
  std::optional<TextArray> OrdenPartes;

  Personaje() = default;
  explicit Personaje(std::string name) : Name(std::move(name)) {}

  friend bool operator==(const Personaje&, const Personaje&) = default;
};

}  // namespace lf
