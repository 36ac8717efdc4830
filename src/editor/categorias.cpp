/*
 * Holds the fixed list of editing categories and converts between item names, numbers and resource
 * paths by plain text rules. rutaDeItem uses quitarTodo to find the folder, and numeroDeItem reads
 * back a number written at the end of a name.
 */
#include "editor/categorias.h"

#include <cctype>

namespace lf {

const std::vector<std::string>& categorias::edicion() {
  static const std::vector<std::string> list = {
      "cuerpo",  "boca",     "cejas",      "cachetes", "cabelloFrente", "cabelloAtras", "colitas", "ojos",
      "orejas",  "camiseta", "vestido",    "falda",    "pantalones",    "aretes",       "lentes",  "gorro",
      "collar",  "sueter",   "calcetines", "zapatos",  "bolsa",         "alas",         "cuernos"};
  return list;
}

std::string quitarTodo(std::string text, std::string_view what) {
  // An empty search text is found at any position and erases nothing, so the loop below would
  // never end.
  if (what.empty()) return text;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) text.erase(at, what.size());
  return text;
}

std::string rutaDeItem(std::string_view tema, int indice) {
  std::string base = quitarTodo(std::string(tema), categorias::kCompra);
  // "alasCompra" with 3 gives "Sprites/alas/alasCompra_3": the folder drops the mark, the file
  // name keeps it.
  std::string suffix = tema.find(categorias::kCompra) != std::string_view::npos ? std::string(categorias::kCompra) : "";
  return "Sprites/" + base + "/" + base + suffix + "_" + std::to_string(indice);
}

std::optional<int> numeroDeItem(std::string_view nombre, std::string_view prefijo) {
  if (!nombre.starts_with(prefijo)) return std::nullopt;
  std::string_view digits = nombre.substr(prefijo.size());
  // Nine digits always fit an int.
  if (digits.empty() || digits.size() > 9) return std::nullopt;
  int n = 0;
  for (char c : digits) {
    // A sign or space is refused here too; "ojos_87" after "ojos_" gives 87.
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

std::string sinSufijoDeHoja(std::string_view nombreImagen) {
  std::string name(nombreImagen);
  if (!name.ends_with("_0")) return name;
  std::size_t end = name.size() - 2;  // where the final "_0" starts
  std::size_t start = end;
  while (start > 0 && std::isdigit(static_cast<unsigned char>(name[start - 1]))) --start;
  // In "sueter_12_0" end is 9 and start stops at 7, just after a "_", so the ending goes;
  // "cuerpo_0" has no digits before its "_0" and stays whole.
  if (start == end || start == 0 || name[start - 1] != '_') return name;
  name.erase(end);
  return name;
}

}  // namespace lf
