#include "tools/registro_tools.h"

#include "tools/boton_panel_partes.h"
#include "tools/boton_seleccion.h"
#include "tools/opcion_seleccionada.h"
#include "tools/orden_botones_controller.h"

namespace lf {

void registerToolsBehaviours() {
  registerBehaviour<OrdenBotonesController>();
  registerBehaviour<BotonPanelPartes>();
  registerBehaviour<botonSeleccion>();
  registerBehaviour<OpcionSeleccionada>();
}

}  // namespace lf
