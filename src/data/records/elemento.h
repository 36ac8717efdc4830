#pragma once
// One worn part of a character: its picture, colours, category, mirroring and
// offset.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/records/text.h"
#include "platform/math.h"

namespace lf {

struct Elemento {
  OptionalText Nombre;
  // One colour per picture layer of the part (two for two-layer parts).
  std::optional<std::vector<lf::Color>> Color;
  OptionalText Categoria;
  bool Rotado = false;
  lf::Vector3 Posicion;

  Elemento() = default;
  explicit Elemento(std::string nombre) : Nombre(std::move(nombre)) {}
  Elemento(std::string nombre, std::vector<lf::Color> color)
      : Nombre(std::move(nombre)), Color(std::move(color)) {}
  Elemento(std::string nombre, std::vector<lf::Color> color, std::string categoria,
           bool rotado, lf::Vector3 posicion)
      : Nombre(std::move(nombre)),
        Color(std::move(color)),
        Categoria(std::move(categoria)),
        Rotado(rotado),
        Posicion(posicion) {}
  Elemento(std::string nombre, std::string categoria, bool rotado)
      : Nombre(std::move(nombre)), Categoria(std::move(categoria)), Rotado(rotado) {}

  friend bool operator==(const Elemento&, const Elemento&) = default;
};

}  // namespace lf
