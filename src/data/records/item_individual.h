#pragma once
// One wardrobe item of the catalogue. Two items are the same item when their
// names are equal; list membership and removal rely on that.

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

#include "data/records/text.h"

namespace lf {

struct ItemIndividual {
  // Number within its category, from 0.
  int Indice = 0;
  // Category + "Compra_" + number.
  OptionalText Nombre;
  OptionalText Categoria;
  int Precio = 0;
  // The player owns the item.
  bool Disponible = false;
  // Unlocked by watching an advertisement.
  bool PorAd = false;
  // World name or pack identifier the item belongs to.
  OptionalText Paquete;

  ItemIndividual() = default;
  explicit ItemIndividual(std::string nombre) : Nombre(std::move(nombre)) {}
  ItemIndividual(int indice, std::string nombre, std::string categoria, int precio,
                 bool disponible, std::string paquete)
      : Indice(indice),
        Nombre(std::move(nombre)),
        Categoria(std::move(categoria)),
        Precio(precio),
        Disponible(disponible),
        Paquete(std::move(paquete)) {}
  // Keeps a literal pack name from being taken for the advertisement flag.
  ItemIndividual(int indice, std::string nombre, std::string categoria, int precio,
                 bool disponible, const char* paquete)
      : ItemIndividual(indice, std::move(nombre), std::move(categoria), precio, disponible,
                       std::string(paquete)) {}
  ItemIndividual(int indice, std::string nombre, std::string categoria, int precio,
                 bool disponible, bool porAd)
      : Indice(indice),
        Nombre(std::move(nombre)),
        Categoria(std::move(categoria)),
        Precio(precio),
        Disponible(disponible),
        PorAd(porAd) {}

  // Same item: equal names (ordinal), whatever the other properties hold.
  friend bool operator==(const ItemIndividual& a, const ItemIndividual& b) {
    return a.Nombre == b.Nombre;
  }
};

// Every property equal, for checks that need more than the item's identity.
inline bool sameProperties(const ItemIndividual& a, const ItemIndividual& b) {
  return a.Indice == b.Indice && a.Nombre == b.Nombre && a.Categoria == b.Categoria &&
         a.Precio == b.Precio && a.Disponible == b.Disponible && a.PorAd == b.PorAd &&
         a.Paquete == b.Paquete;
}

}  // namespace lf

template <>
struct std::hash<lf::ItemIndividual> {
  // Taken from the name alone, like equality.
  std::size_t operator()(const lf::ItemIndividual& item) const noexcept {
    return item.Nombre ? std::hash<std::string>{}(*item.Nombre) : 0;
  }
};
