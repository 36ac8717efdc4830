#pragma once
// Small helpers the character library shares: the language record, the
// editor screen, showing objects.

#include <string>
#include <string_view>

#include "i18n/idioma.h"
#include "platform/core/core.h"

namespace lf {
class ControlJuego;
}

namespace lf::biblioteca {

// Fills the library's scene references that the scene left unset with the
// objects of the same names ("panelConfirmar", "inputNombre", "btnRename",
// "panelPersonajeCargar", "pposicion", "ObjetosDrag"), the entry template
// "Prefabs/Library/EntradaPersonaje" and the picture controller.
void enlazar(ControlJuego& c);

// The texts of the language in use (English before the language
// controller has started).
const IDIOMA& textos();

// The dress-up screen shows the editor (verEditorMulti("editor")).
void showEditor();

void mostrar(GameObject* o, bool shown);

// The text component of the descendant `nombre` of `padre`, or null.
Text* textoEn(GameObject* padre, std::string_view nombre);

}  // namespace lf::biblioteca
