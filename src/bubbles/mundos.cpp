/*
 * Resolves the stored world name to a world record, decides whether a world is open, and loads its
 * bubble templates from disk. The functions keep no state, so each call reads its data afresh.
 */
#include "bubbles/mundos.h"

#include <algorithm>
#include <filesystem>

#include "data/manager/manejador_datos.h"
#include "platform/core/engine.h"
#include "platform/core/resources.h"
#include "platform/services/log.h"

namespace lf {

Mundo mundoActualGuardado(ManejadorDatos& datos) {
  std::vector<Mundo> mundos = datos.ObtenerMundos();
  std::string nombre = datos.ObtenerNombreMundoActual();
  // The whole list is searched for the stored name first and for kMundoInicial only after that
  // fails, so the fallback cannot win over a valid name.
  for (const std::string& buscado : {nombre, std::string(kMundoInicial)})
    for (const Mundo& m : mundos)
      if (m.Nombre == buscado) {
        if (buscado != nombre) log::warn("the stored world ", nombre, " is not a world; showing ", buscado);
        return m;
      }
  if (mundos.empty()) return {};
  return mundos.front();
}

bool esMundoDesbloqueado(const std::vector<Mundo>& mundos, const std::string& nombreMundo) {
  auto it = std::find_if(mundos.begin(), mundos.end(), [&](const Mundo& m) { return m.Nombre == nombreMundo; });
  if (it == mundos.end()) return false;
  if (it->Indice == 0) return true;
  // Indice serves as a position in the list, so the list must be in Indice order: Indice 2 checks
  // mundos[1], where 50 items open it and 49 do not.
  int anterior = it->Indice - 1;
  if (anterior < 0 || anterior >= int(mundos.size())) return false;
  return mundos[std::size_t(anterior)].ItemsDesbloqueados >= kItemsParaAbrirMundo;
}

std::vector<GameObject*> plantillasDeMundo(Engine& engine, const std::string& nombreMundo) {
  std::vector<GameObject*> out;
  // A world name is a stored text: it only ever names a folder right under Burbujas.
  if (nombreMundo.empty() || nombreMundo.find_first_of("/\\") != std::string::npos || nombreMundo == "." ||
      nombreMundo == "..")
    return out;
  const std::string carpeta = "Prefabs/Burbujas/" + nombreMundo;
  std::error_code ec;
  std::vector<std::string> nombres;
  // With the error code passed in, a folder that cannot be opened gives an empty list instead of
  // an exception.
  for (const auto& entry : std::filesystem::directory_iterator(engine.resources().pathOf(carpeta), ec))
    if (entry.is_regular_file(ec) && entry.path().extension() == ".json") nombres.push_back(entry.path().stem().string());
  // Directory order is unspecified, so sorting keeps the template order stable.
  std::sort(nombres.begin(), nombres.end());
  for (const std::string& n : nombres)
    if (GameObject* plantilla = engine.loadTemplate(carpeta + "/" + n)) out.push_back(plantilla);
  return out;
}

}  // namespace lf
