#include "editor/menu/editor_shortcuts.h"

#include "editor/control_juego.h"
#include "editor/menu/editor_menu.h"
#include "platform/services/log.h"
#include "shell/ui_manager_dress_up.h"

namespace lf {

void EditorShortcuts::describe(TypeBuilder<EditorShortcuts>&) {}

bool EditorShortcuts::onKeyShortcut(const KeyChord& key) {
  if (key.isCtrl('s')) {
    // Only while the edited character is on screen: the main menu and the
    // scene of several characters have nothing to save.
    auto* screens = engine().findBehaviour<UIManagerDressUp>();
    GameObject* edited = screens ? screens->Personaje() : nullptr;
    ControlJuego* editor = ControlJuego::instance();
    if (!screens || !screens->esEditor || !edited || !edited->activeInHierarchy() || !editor) return false;
    log::info("EditorShortcuts: Ctrl+S saves the edited character");
    editor->solicitudGuardar();
    return true;
  }
  if (key.key == Key::PrintScreen && key.modifiers == 0) {
    EditorMenu* menu = EditorMenu::instance();
    if (!menu) return false;
    log::info("EditorShortcuts: Print Screen takes a picture for the gallery");
    menu->capturarImagen();
    return true;
  }
  return false;
}

}  // namespace lf
