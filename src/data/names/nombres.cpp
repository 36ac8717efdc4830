/*
 * Decides whether a text may name a character, and gives the reason when it may not.
 * leerNombresDeEscena gathers object names from the JSON data into one sorted list, which
 * rechazoDe searches along with the fixed table, the save-key rule and checks on the characters
 * themselves. Until that load has run, the list is empty and only the other checks refuse names.
 * porQue and usadoPorElJuego then interpret the resulting reason.
 */
#include "data/names/nombres.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "data/manager/key_table.h"
#include "platform/core/utf8.h"
#include "platform/services/log.h"

namespace lf::biblioteca {

namespace {

// Every fixed save key is refused too, through the data manager's own rule.
constexpr NombreRechazado kRechazados[] = {
    // The part categories, as the library has always refused them.
    {"cola", Rechazo::Reservado}, {"alas", Rechazo::Reservado}, {"cabelloAtras", Rechazo::Reservado},
    {"colitas", Rechazo::Reservado}, {"base", Rechazo::Reservado}, {"cuerpo", Rechazo::Reservado},
    {"cabelloFrente", Rechazo::Reservado}, {"orejas", Rechazo::Reservado}, {"nariz", Rechazo::Reservado},
    {"ojos", Rechazo::Reservado}, {"cejas", Rechazo::Reservado}, {"lentes", Rechazo::Reservado},
    {"pantalon", Rechazo::Reservado}, {"mediasCortas", Rechazo::Reservado}, {"zapatos", Rechazo::Reservado},
    {"shorts", Rechazo::Reservado}, {"camiseta", Rechazo::Reservado}, {"vestido", Rechazo::Reservado},
    {"gorro", Rechazo::Reservado}, {"sueter", Rechazo::Reservado}, {"collar", Rechazo::Reservado},
    {"boca", Rechazo::Reservado}, {"cachetes", Rechazo::Reservado}, {"cuernos", Rechazo::Reservado},
    {"aretes", Rechazo::Reservado}, {"sellos", Rechazo::Reservado}, {"manos", Rechazo::Reservado},
    // Objects that code makes or looks up by name and that no scene or
    // template file names (every object the data name is read from them).
    {"pupila", Rechazo::ObjetoDeEscena}, {"mascara", Rechazo::ObjetoDeEscena},
    {"personaje", Rechazo::ObjetoDeEscena}, {"personaje_ejemplo", Rechazo::ObjetoDeEscena},
    {"PositionController", Rechazo::ObjetoDeEscena}, {"ObjetosDrag", Rechazo::ObjetoDeEscena},
    {"panelSettings", Rechazo::ObjetoDeEscena}, {"termsOfService", Rechazo::ObjetoDeEscena},
    {"tutorial", Rechazo::ObjetoDeEscena}, {"tienda", Rechazo::ObjetoDeEscena},
    {"ZoomPersonaje", Rechazo::ObjetoDeEscena}, {"BgMusicManager", Rechazo::ObjetoDeEscena},
    {"Start", Rechazo::ObjetoDeEscena}, {"LoadedFondo", Rechazo::ObjetoDeEscena},
    {"sendFile", Rechazo::ObjetoDeEscena},
};

// Characters that draw nothing: Unicode white space, zero-width and format
// characters, fillers and variation selectors. A name of only these would
// be listed as a blank card.
constexpr std::pair<char32_t, char32_t> kInvisibles[] = {
    {0x0009, 0x000D}, {0x0020, 0x0020}, {0x0085, 0x0085}, {0x00A0, 0x00A0}, {0x00AD, 0x00AD},
    {0x034F, 0x034F}, {0x061C, 0x061C}, {0x115F, 0x1160}, {0x1680, 0x1680}, {0x17B4, 0x17B5},
    {0x180B, 0x180F}, {0x2000, 0x200F}, {0x2028, 0x202F}, {0x205F, 0x206F}, {0x2800, 0x2800},
    {0x3000, 0x3000}, {0x3164, 0x3164}, {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0},
    {0xFFF9, 0xFFFB}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

// Both ends of a range count, so a single character is stored as a pair of equal values.
bool invisible(char32_t c) {
  for (auto [a, b] : kInvisibles)
    if (c >= a && c <= b) return true;
  return false;
}

// Embeddings, overrides and isolates: they reorder the text around them, so
// a name could show as something else than it is.
bool bidi(char32_t c) { return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069); }

// C0 and C1 controls, DEL, and bytes that are not UTF-8.
bool control(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xFFFD; }

// The list shared by the loader and the checks, created at first use. It must stay sorted, because
// rechazoDe does a binary search on it.
std::vector<std::string>& leidos() {
  static std::vector<std::string> nombres;
  return nombres;
}

// Walks the object tree depth first, appending to out. An object without a string name adds
// nothing itself, yet its children are still visited; entries of another type are skipped.
void nombresDe(const nlohmann::json& objetos, std::vector<std::string>& out) {
  if (!objetos.is_array()) return;
  for (const nlohmann::json& o : objetos) {
    if (!o.is_object()) continue;
    if (auto n = o.find("name"); n != o.end() && n->is_string()) out.push_back(n->get<std::string>());
    if (auto hijos = o.find("children"); hijos != o.end()) nombresDe(*hijos, out);
  }
}

// Parses with exceptions turned off, so malformed or empty input comes back as a discarded
// document and gives false instead of throwing. An object without "objects" still counts as read
// and adds no names.
bool leer(const std::filesystem::path& archivo, std::vector<std::string>& out) {
  std::ifstream in(archivo, std::ios::binary);
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (!in.good() && !in.eof()) return false;
  if (doc.is_discarded() || !doc.is_object()) return false;
  if (auto objetos = doc.find("objects"); objetos != doc.end()) nombresDe(*objetos, out);
  return true;
}

}  // namespace

std::span<const NombreRechazado> nombresRechazados() { return kRechazados; }

// Collects the paths first, then reads them into a local list, so the shared list changes only
// once, at the end. The result counts distinct names, not objects.
int leerNombresDeEscena(const std::filesystem::path& raiz) {
  namespace fs = std::filesystem;
  std::vector<fs::path> archivos;
  std::error_code ec;
  // With ec, a folder that cannot be opened gives an empty loop instead of an exception, and the
  // template folder is still tried.
  for (const fs::directory_entry& e : fs::directory_iterator(raiz / "scenes", ec))
    if (e.path().extension() == ".json") archivos.push_back(e.path());
  // Constructing this iterator sets ec afresh, so an error from the scene folder does not stop
  // this loop.
  for (auto it = fs::recursive_directory_iterator(raiz / "Prefabs", ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->path().extension() == ".json") archivos.push_back(it->path());
  if (archivos.empty()) log::error("no scene or template files under ", raiz.string(), ": object names are not refused");
  std::vector<std::string> nombres;
  for (const fs::path& a : archivos)
    if (!leer(a, nombres)) log::error("the object names of ", a.string(), " cannot be read");
  // Sorting comes first because unique drops only neighbouring duplicates: b, a, b becomes a, b, b
  // and then a, b.
  std::sort(nombres.begin(), nombres.end());
  nombres.erase(std::unique(nombres.begin(), nombres.end()), nombres.end());
  leidos() = std::move(nombres);
  return int(leidos().size());
}

std::vector<std::string> nombresDeEscena() { return leidos(); }

// The first matching check wins, so the order decides which reason is reported. For example,
// "cola" returns Reservado before the save keys are looked at, and a name breaking several
// character rules reports only the earliest.
Rechazo rechazoDe(std::string_view nombre) {
  // Must come before the all_of below, which is true for an empty range and would report
  // Invisible, and before the use of front().
  if (nombre.empty()) return Rechazo::Vacio;
  const std::vector<char32_t> cps = decodeUtf8(nombre);
  // Applies only when the whole name is invisible: a lone tab gives Invisible, while a tab between
  // two letters passes here and is caught later as Control.
  if (std::all_of(cps.begin(), cps.end(), invisible)) return Rechazo::Invisible;
  for (const NombreRechazado& r : kRechazados)
    if (r.nombre == nombre) return r.porque;
  // Only the FixedKey answer is used; any other result goes on to the checks below.
  if (characterNameProblem(nombre) == NameProblem::FixedKey) return Rechazo::ClaveFija;
  // std::less<> compares the stored strings with the view directly, without building a temporary
  // string, in the same order the list was sorted in.
  if (std::binary_search(leidos().begin(), leidos().end(), nombre, std::less<>())) return Rechazo::ObjetoDeEscena;
  // Matches the text anywhere in the name, unlike the exact comparisons above.
  if (nombre.find("ObjetoDrag") != std::string_view::npos || nombre.find("TextoDrag") != std::string_view::npos)
    return Rechazo::Sticker;
  // Searching bytes is enough, as neither separator can occur inside a multi-byte UTF-8 character.
  if (nombre.find_first_of("/\\") != std::string_view::npos) return Rechazo::Separador;
  if (std::any_of(cps.begin(), cps.end(), control)) return Rechazo::Control;
  if (std::any_of(cps.begin(), cps.end(), bidi)) return Rechazo::Bidi;
  if (nombre.front() == '.') return Rechazo::Punto;
  // Counts code points, not bytes: forty "ñ" take 80 bytes and pass, forty-one are refused. A
  // letter followed by a combining accent counts as two.
  if (int(cps.size()) > kLargoMaximo) return Rechazo::Largo;
  return Rechazo::Ninguno;
}

// Each phrase is worded to follow the name in a sentence. The views point at string literals, so
// they remain valid for the whole run.
std::string_view porQue(Rechazo porque) {
  switch (porque) {
    case Rechazo::Ninguno: return "";
    case Rechazo::Vacio: return "is empty";
    case Rechazo::Invisible: return "shows nothing (only spaces, zero-width or format characters)";
    case Rechazo::Reservado: return "is a part category";
    case Rechazo::ClaveFija: return "is a fixed save key";
    case Rechazo::ObjetoDeEscena: return "is an object name in the game's scenes";
    case Rechazo::Sticker: return "is a sticker's name";
    case Rechazo::Separador: return "holds a folder separator";
    case Rechazo::Control: return "holds a control character or bytes that are not UTF-8";
    case Rechazo::Bidi: return "holds a bidirectional control character";
    case Rechazo::Punto: return "starts with a dot";
    // The number is written out by hand and has to change together with kLargoMaximo.
    case Rechazo::Largo: return "is longer than 40 characters";
  }
  // Reached only by a value outside the enumerators.
  return "";
}

// A reason added to the enum counts as not used by the game until it is listed here.
bool usadoPorElJuego(Rechazo porque) {
  switch (porque) {
    case Rechazo::Reservado:
    case Rechazo::ClaveFija:
    case Rechazo::ObjetoDeEscena:
    case Rechazo::Sticker: return true;
    default: return false;
  }
}

}  // namespace lf::biblioteca
