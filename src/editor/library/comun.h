#pragma once
// Small helpers the character library shares: the language record, the
// editor screen, showing objects.

#include <string>
#include <string_view>

#include "i18n/idioma.h"
#include "platform/core/core.h"

namespace lf {
class ControlJuego;
class PNGUploader;
}

namespace lf::biblioteca {

// Fills the library's scene references that the scene left unset with the
// objects its names declare (library_names.h), the entry template and the
// picture controller.
void enlazar(ControlJuego& c);

// The texts of the language in use (English before the language
// controller has started).
const IDIOMA& textos();

// The dress-up screen shows the editor (verEditorMulti("editor")).
void showEditor();

void mostrar(GameObject* o, bool shown);

// The picture controller the editor uses (its own, else the scene's).
PNGUploader* fotos(ControlJuego& c);

// The text component of a declared name of `looking`'s table under `base`, or null.
Text* textIn(const Behaviour& looking, const ObjectName& name, GameObject* base);

}  // namespace lf::biblioteca
