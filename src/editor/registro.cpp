#include "editor/registro.h"

#include "editor/categorias.h"
#include "editor/control_juego.h"
#include "editor/history/screen_history.h"
#include "editor/library/random_locks.h"
#include "editor/menu/editor_menu.h"
#include "editor/mover_capa.h"
#include "editor/panels/registro_panels.h"
#include "editor/partes_ref.h"
#include "editor/scene/registro_escena.h"
#include "editor/showcase/poner_ultima_nina.h"
#include "editor/vista_previa.h"
#include "platform/core/composed_group.h"
#include "platform/scenedata/component_kinds.h"
#include "tools/colour/part_lookup.h"
#include "tools/item_panel_names.h"

namespace lf {

void registerEditorBehaviours() {
  // Item panels are named after a category, and buttons open them by one.
  NameSets::define(std::string(item_panel::kCategorySet), categorias::edicion());
  registerBehaviour<PartesRef>();
  registerBehaviour<moverCapa>();
  registerBehaviour<ControlJuego>();
  registerBehaviour<VistaPreviaEditor>();
  registerBehaviour<EditorHistory>();
  registerBehaviour<SceneHistory>();
  registerBehaviour<RandomLock>();
  registerPanelsBehaviours();
  registerSceneBehaviours();
  registerEditorMenuBehaviours();
  registerShowcaseBehaviours();
  // The colour tools find the edited character's layers through the layer registry.
  tools::setPartFinder([](std::string_view name) -> GameObject* {
    moverCapa* layers = moverCapa::Instance();
    return layers ? layers->obtenerItem(name) : nullptr;
  });
  // Each character is drawn as one composed picture; scene data marks its root.
  if (!scenedata::findComponentKind("ComposedGroup"))
    scenedata::registerComponentKind(scenedata::KindBuilder<ComposedGroup>("ComposedGroup").done());
}

}  // namespace lf
