#pragma once
// One pack of catalogue items. Its items are the catalogue items whose
// Paquete equals the pack's identifier.

#include <optional>
#include <string>
#include <utility>

#include "data/records/text.h"

namespace lf {

struct Paquete {
  OptionalText IdCompraGooglePlay;
  bool Comprado = false;
  double Precio = 0;
  // Item names; the game never fills it.
  std::optional<TextArray> ListaItemsIndividuales;
  // Picks the pack's picture.
  int Indice = 0;
  OptionalText Nombre;
  // Never filled.
  OptionalText Descripcion;

  Paquete() = default;
  Paquete(std::string idCompraGooglePlay, bool comprado, double precio,
          TextArray listaItemsIndividuales, int indice, std::string nombre)
      : IdCompraGooglePlay(std::move(idCompraGooglePlay)),
        Comprado(comprado),
        Precio(precio),
        ListaItemsIndividuales(std::move(listaItemsIndividuales)),
        Indice(indice),
        Nombre(std::move(nombre)) {}
  Paquete(std::string idCompraGooglePlay, int indice, double precio, std::string nombre)
      : IdCompraGooglePlay(std::move(idCompraGooglePlay)),
        Precio(precio),
        Indice(indice),
        Nombre(std::move(nombre)) {}
  Paquete(std::string idCompraGooglePlay, bool comprado, double precio)
      : IdCompraGooglePlay(std::move(idCompraGooglePlay)), Comprado(comprado), Precio(precio) {}

  friend bool operator==(const Paquete&, const Paquete&) = default;
};

}  // namespace lf
