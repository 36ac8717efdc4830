#include "data/names/nombres.h"

#include "data/manager/key_table.h"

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
    // Layers of a character that the list above misses: a scene copy named
    // like one would be found in its place.
    {"falda", Rechazo::ObjetoDeEscena}, {"pantalones", Rechazo::ObjetoDeEscena},
    {"calcetines", Rechazo::ObjetoDeEscena}, {"bolsa", Rechazo::ObjetoDeEscena},
    {"cuerpo_1", Rechazo::ObjetoDeEscena}, {"cabeza", Rechazo::ObjetoDeEscena},
    {"sueter_0", Rechazo::ObjetoDeEscena}, {"pupila", Rechazo::ObjetoDeEscena},
    {"mascara", Rechazo::ObjetoDeEscena},
    // Objects that code finds by name.
    {"Personaje", Rechazo::ObjetoDeEscena}, {"Personajes", Rechazo::ObjetoDeEscena},
    {"personaje", Rechazo::ObjetoDeEscena}, {"personaje_ejemplo", Rechazo::ObjetoDeEscena},
    {"ControlJuego", Rechazo::ObjetoDeEscena}, {"PositionController", Rechazo::ObjetoDeEscena},
    {"IdiomaController", Rechazo::ObjetoDeEscena}, {"ObjetosDrag", Rechazo::ObjetoDeEscena},
    {"btnConfirmar", Rechazo::ObjetoDeEscena}, {"btnRename", Rechazo::ObjetoDeEscena},
    {"btnCerrar", Rechazo::ObjetoDeEscena}, {"btnCargar", Rechazo::ObjetoDeEscena},
    {"btnBorrar", Rechazo::ObjetoDeEscena}, {"btnPersonaje", Rechazo::ObjetoDeEscena},
    {"texto1", Rechazo::ObjetoDeEscena}, {"texto2", Rechazo::ObjetoDeEscena},
    {"txtNombre", Rechazo::ObjetoDeEscena}, {"otro", Rechazo::ObjetoDeEscena}, {"icon", Rechazo::ObjetoDeEscena},
    {"Panel", Rechazo::ObjetoDeEscena}, {"PANELpersonaje", Rechazo::ObjetoDeEscena},
    {"panelConfirmar", Rechazo::ObjetoDeEscena}, {"panelConfirmacion", Rechazo::ObjetoDeEscena},
    {"inputNombre", Rechazo::ObjetoDeEscena}, {"panelSettings", Rechazo::ObjetoDeEscena},
    {"termsOfService", Rechazo::ObjetoDeEscena}, {"tutorial", Rechazo::ObjetoDeEscena},
    {"tienda", Rechazo::ObjetoDeEscena}, {"fondo", Rechazo::ObjetoDeEscena}, {"piso", Rechazo::ObjetoDeEscena},
    {"Canvas", Rechazo::ObjetoDeEscena}, {"EditorStage", Rechazo::ObjetoDeEscena},
    {"MenuCapas", Rechazo::ObjetoDeEscena}, {"PartesRef", Rechazo::ObjetoDeEscena},
    {"moverCapa", Rechazo::ObjetoDeEscena}, {"UIManagerDressUp", Rechazo::ObjetoDeEscena},
    {"PNGUploader", Rechazo::ObjetoDeEscena}, {"ZoomPersonaje", Rechazo::ObjetoDeEscena},
    {"AudioManager", Rechazo::ObjetoDeEscena}, {"BgMusicManager", Rechazo::ObjetoDeEscena},
    {"Start", Rechazo::ObjetoDeEscena}, {"LoadedFondo", Rechazo::ObjetoDeEscena},
    {"sendFile", Rechazo::ObjetoDeEscena},
};

bool tieneControl(std::string_view nombre) {
  for (std::size_t i = 0; i < nombre.size(); ++i) {
    auto b = static_cast<unsigned char>(nombre[i]);
    if (b < 0x20 || b == 0x7F) return true;
    if (b == 0xC2 && i + 1 < nombre.size()) {
      auto next = static_cast<unsigned char>(nombre[i + 1]);
      if (next >= 0x80 && next <= 0x9F) return true;
    }
  }
  return false;
}

int caracteres(std::string_view nombre) {
  int n = 0;
  for (char c : nombre) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

}  // namespace

std::span<const NombreRechazado> nombresRechazados() { return kRechazados; }

Rechazo rechazoDe(std::string_view nombre) {
  if (nombre.empty()) return Rechazo::Vacio;
  if (nombre.find_first_not_of(' ') == std::string_view::npos) return Rechazo::SoloEspacios;
  for (const NombreRechazado& r : kRechazados)
    if (r.nombre == nombre) return r.porque;
  if (characterNameProblem(nombre) == NameProblem::FixedKey) return Rechazo::ClaveFija;
  if (nombre.find("ObjetoDrag") != std::string_view::npos || nombre.find("TextoDrag") != std::string_view::npos)
    return Rechazo::Sticker;
  if (nombre.find_first_of("/\\") != std::string_view::npos) return Rechazo::Separador;
  if (tieneControl(nombre)) return Rechazo::Control;
  if (nombre.front() == '.') return Rechazo::Punto;
  if (caracteres(nombre) > kLargoMaximo) return Rechazo::Largo;
  return Rechazo::Ninguno;
}

}  // namespace lf::biblioteca
