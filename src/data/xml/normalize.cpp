#include "data/xml/normalize.h"

namespace lf {

const std::vector<std::string>& xmlShapeNames() {
  static const std::vector<std::string> names = {
      "int", "boolean", "string", "Personaje", "ArrayOfString", "ArrayOfVector3",
      "ArrayOfColor", "ArrayOfItemIndividual", "ArrayOfPaquete", "ArrayOfMundo",
      "ArrayOfRegalosDesbloqueados", "ArrayOfGatoMerge", "ArrayOfObjetoDragable"};
  return names;
}

}  // namespace lf
