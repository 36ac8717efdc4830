/*
 * Lists the shared pictures by name, so that each can be set as a field from outside.
 */
#include "editor/partes_ref.h"

namespace lf {

void PartesRef::describe(TypeBuilder<PartesRef>& t) {
  t.field("mascara", &PartesRef::mascara);
  t.field("ManosSimples", &PartesRef::ManosSimples);
  t.field("ManosMedias", &PartesRef::ManosMedias);
  t.field("adImage", &PartesRef::adImage);
  t.field("nonePicture", &PartesRef::nonePicture);
}

}  // namespace lf
