/*
 * Registers the behaviours of the scene and of the position tools in one call, which
 * registerEditorBehaviours makes during setup, and names the physics layer of the bin.
 */
#include "editor/scene/registro_escena.h"

#include "editor/position/position_controller.h"
#include "editor/position/zoom_personaje.h"
#include "editor/scene/control_fondo.h"
#include "editor/scene/drag_script.h"
#include "editor/scene/multiple_hats_controller.h"
#include "editor/scene/scene_controller.h"
#include "editor/scene/scene_panel.h"
#include "platform/physics/physics_settings.h"

namespace lf {

void registerSceneBehaviours() {
  registerBehaviour<SceneController>();
  registerBehaviour<EscenaMostrada>();
  registerBehaviour<ControlFondo>();
  registerBehaviour<DragScript>();
  registerBehaviour<BorrarScript>();
  registerBehaviour<MultipleHatsController>();
  registerBehaviour<PositionController>();
  registerBehaviour<DragScriptEditor>();
  registerBehaviour<DragButton>();
  registerBehaviour<ZoomPersonaje>();
  registerBehaviour<ScenePanel>();
  // BorrarScript::revisar casts its ray against this same layer number, so the bin's collider has
  // to be on it to be hit.
  Physics2D::settings().setLayerName(scene_names::kBinLayerNumber, scene_names::kBinLayer);
}

}  // namespace lf
