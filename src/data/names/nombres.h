#pragma once
// Which names a character may not have. A character's name becomes its save
// key, its icon's file name and its scene copy's object name, so besides the
// part categories it refuses every fixed save key, the names of objects that
// code looks up by name, sticker names, blank names and anything that could
// not be a plain file name in the data folder.

#include <span>
#include <string_view>

namespace lf::biblioteca {

enum class Rechazo {
  Ninguno,
  Vacio,            // empty
  SoloEspacios,     // nothing but spaces
  Reservado,        // a part category
  ClaveFija,        // a fixed save key
  ObjetoDeEscena,   // an object or layer that code finds by name
  Sticker,          // holds "ObjetoDrag" or "TextoDrag"
  Separador,        // holds "/" or "\"
  Control,          // holds a control character
  Punto,            // starts with "."
  Largo,            // more than kLargoMaximo characters
};

// Most characters (code points) a name may have.
inline constexpr int kLargoMaximo = 40;

struct NombreRechazado {
  std::string_view nombre;
  Rechazo porque;
};

// The refused names themselves (compared exactly, case-sensitive).
std::span<const NombreRechazado> nombresRechazados();

// Why `nombre` cannot name a character, or Ninguno.
Rechazo rechazoDe(std::string_view nombre);

}  // namespace lf::biblioteca
