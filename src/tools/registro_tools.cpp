/*
 * Passes the tool behaviour classes to registerBehaviour, one call per type, and keeps no state of
 * its own.
 */
#include "tools/registro_tools.h"

#include "tools/boton_panel_partes.h"
#include "tools/boton_seleccion.h"
#include "tools/colour/borrar_color.h"
#include "tools/colour/color_controller.h"
#include "tools/colour/color_picker_v.h"
#include "tools/colour/drag_color.h"
#include "tools/colour/example_color_receiver.h"
#include "tools/colour/opacidad.h"
#include "tools/colour/opacity_label.h"
#include "tools/colour/seleccionador_capa.h"
#include "tools/colour/tool_panel.h"
#include "tools/opcion_seleccionada.h"
#include "tools/orden_botones_controller.h"

namespace lf {

// A new tool behaviour needs a line here and its header among the includes above. Types are given
// as template arguments, so a misspelt name stops the build, whereas a class left off the list
// still compiles without complaint.
void registerToolsBehaviours() {
  registerBehaviour<OrdenBotonesController>();
  registerBehaviour<BotonPanelPartes>();
  registerBehaviour<botonSeleccion>();
  registerBehaviour<OpcionSeleccionada>();
  registerBehaviour<colorController>();
  registerBehaviour<SeleccionadorCapa>();
  registerBehaviour<Opacidad>();
  registerBehaviour<OpacityLabel>();
  registerBehaviour<ColorPickerV>();
  registerBehaviour<DragColor>();
  registerBehaviour<BorrarColor>();
  registerBehaviour<ExampleColorReceiver>();
  registerBehaviour<ToolPanel>();
  registerBehaviour<ToolRoom>();
  registerBehaviour<RoomWhileShown>();
}

}  // namespace lf
