/*
 * Decides whether a pasted character may take a name and stores it if so. newNameProblem holds the
 * single check, and both suggestedName and storeAsNewCharacter go through it, so a suggested name
 * is judged by the same rule as a stored one. Its result converts to true when there is a problem.
 */
#include "data/codes/coded_character.h"

#include <algorithm>

#include "data/manager/manejador_datos.h"

namespace lf::codes {

std::string NewNameProblem::describe(std::string_view name) const {
  const std::string quoted = "\"" + std::string(name) + "\"";
  if (taken) return "a character or stored key is already named " + quoted;
  if (refused == biblioteca::Rechazo::Vacio) return "a new character needs a name";
  return "a character cannot be named " + quoted + ": the name " + std::string(biblioteca::porQue(refused));
}

NewNameProblem newNameProblem(ManejadorDatos& manager, const std::string& name) {
  NewNameProblem problem;
  problem.refused = biblioteca::rechazoDe(name);
  if (problem.refused != biblioteca::Rechazo::Ninguno) return problem;
  if (manager.store().has(name)) {
    problem.taken = true;
    return problem;
  }
  // The list is asked as well as the store, because ObtenerPersonajes also sees changes the
  // manager still holds in memory, which store().has does not.
  std::vector<std::string> listed = manager.ObtenerPersonajes();
  problem.taken = std::find(listed.begin(), listed.end(), name) != listed.end();
  return problem;
}

std::optional<std::string> suggestedName(ManejadorDatos& manager, const Personaje& fromCode) {
  if (!fromCode.Name || newNameProblem(manager, *fromCode.Name)) return std::nullopt;
  return fromCode.Name;
}

NewNameProblem storeAsNewCharacter(ManejadorDatos& manager, Personaje record, const std::string& name) {
  if (NewNameProblem problem = newNameProblem(manager, name)) return problem;
  record.Name = name;
  manager.guardar(record, name);
  return {};
}

}  // namespace lf::codes
