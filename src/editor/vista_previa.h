#pragma once
// A developer's look sampler for the editor preview scene: buttons apply
// hand-written character records (XML texts set in the scene) to the edited
// character, and a round trip reads the character back, applies the record
// again and tells whether the second reading is the same text.

#include <string>
#include <vector>

#include "platform/core/core.h"

namespace lf {

class VistaPreviaEditor : public Behaviour {
  LF_BEHAVIOUR(VistaPreviaEditor)

 public:
  static void describe(TypeBuilder<VistaPreviaEditor>& t);

  // Character records as stored XML texts.
  std::vector<std::string> registros;
  // Shows the outcome of the last operation.
  Ref<Text> resultado;

  // Applies record `indice` to the edited character.
  void mostrarRegistro(int indice);
  // Reads the character, resets it, applies the reading and reads again:
  // "iguales" when both readings give the same XML text.
  void idaYVuelta();

 private:
  void informar(const std::string& texto);
};

}  // namespace lf
