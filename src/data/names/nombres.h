#pragma once
// Which names a character may not have. A character's name becomes its save
// key, its icon's file name and its scene copy's object name, so besides the
// part categories it refuses every fixed save key, the name of every object
// of the scene and template data (read from the data at start, see
// leerNombresDeEscena) and the few that code makes or looks up on its own,
// sticker names, names with nothing visible in them, bidirectional controls
// and anything that could not be a plain file name in the data folder.

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lf::biblioteca {

enum class Rechazo {
  Ninguno,
  Vacio,            // empty
  Invisible,        // nothing but white space, zero-width and format characters
  Reservado,        // a part category
  ClaveFija,        // a fixed save key
  ObjetoDeEscena,   // an object of the scene data, or one that code finds by name
  Sticker,          // holds "ObjetoDrag" or "TextoDrag"
  Separador,        // holds "/" or "\"
  Control,          // holds a control character
  Bidi,             // holds a bidirectional embedding, override or isolate
  Punto,            // starts with "."
  Largo,            // more than kLargoMaximo characters
};

// Most characters (code points) a name may have.
inline constexpr int kLargoMaximo = 40;

struct NombreRechazado {
  std::string_view nombre;
  Rechazo porque;
};

// The refused names kept in code (compared exactly, case-sensitive): the
// categories and the objects code makes or looks up that no data file names.
std::span<const NombreRechazado> nombresRechazados();

// Reads the name of every object in the scene files (`raiz`/scenes/*.json)
// and template files (`raiz`/Prefabs/**/*.json) under the resource root
// and refuses them from then on, in place of what an earlier call read.
// A file that cannot be read is logged and skipped; returns how many names
// were read.
int leerNombresDeEscena(const std::filesystem::path& raiz);
// The names read by the last leerNombresDeEscena, sorted.
std::vector<std::string> nombresDeEscena();

// Why `nombre` cannot name a character, or Ninguno.
Rechazo rechazoDe(std::string_view nombre);

// Why, in a few English words for the log and the save tool ("is a fixed
// save key"); empty for Ninguno.
std::string_view porQue(Rechazo porque);

// Whether the refusal is because the game itself uses the name (a category,
// a save key, an object), rather than the name being empty or malformed.
bool usadoPorElJuego(Rechazo porque);

}  // namespace lf::biblioteca
