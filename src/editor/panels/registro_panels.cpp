/*
 * Registers the entry pool's type through a single call.
 */
#include "editor/panels/registro_panels.h"

#include "editor/panels/objet_pooler.h"

namespace lf {

void registerPanelsBehaviours() { registerBehaviour<ObjetPooler>(); }

}  // namespace lf
