#pragma once
// The objects the character library (ControlJuego's library operations)
// finds by name. ControlJuego's table declares each one, so a scene or
// template that lacks one fails --check-scenes with the object path.

#include "platform/core/behaviour_type.h"

namespace lf::library_names {

// Found in the scene, hidden or shown, when the editor's references are unset.
inline constexpr ObjectName kConfirmPanel = ObjectName::inWholeScene("panelConfirmar");
inline constexpr ObjectName kLibraryPanel = ObjectName::inWholeScene("panelPersonajeCargar");
inline constexpr ObjectName kSceneStage = ObjectName::inWholeScene("Personajes");

// Inside the confirmation panel (a copy of its template).
inline constexpr const char* kConfirmTemplate = "Prefabs/Library/PanelConfirmar";
inline constexpr ObjectName kConfirmCard = ObjectName::inTemplate(kConfirmTemplate, "Panel");
inline constexpr ObjectName kConfirmTitle = ObjectName::inTemplate(kConfirmTemplate, "texto1");
inline constexpr ObjectName kConfirmMessage = ObjectName::inTemplate(kConfirmTemplate, "texto2");
inline constexpr ObjectName kConfirmButton = ObjectName::inTemplate(kConfirmTemplate, "btnConfirmar");
inline constexpr ObjectName kNameField = ObjectName::inTemplate(kConfirmTemplate, "inputNombre");
inline constexpr ObjectName kRenameButton = ObjectName::inTemplate(kConfirmTemplate, "btnRename");

// The list inside the library panel, and the parts of one entry.
inline constexpr ObjectName kLibraryList = ObjectName::inTemplate("Prefabs/Library/PanelPersonajes", "PANELpersonaje");
inline constexpr const char* kEntryTemplate = "Prefabs/Library/EntradaPersonaje";
inline constexpr ObjectName kEntryName = ObjectName::inTemplate(kEntryTemplate, "txtNombre");
inline constexpr ObjectName kEntryIcon = ObjectName::inTemplate(kEntryTemplate, "otro/icon");
inline constexpr ObjectName kEntryLoad = ObjectName::inTemplate(kEntryTemplate, "btnCargar");
inline constexpr ObjectName kEntryDelete = ObjectName::inTemplate(kEntryTemplate, "btnBorrar");
inline constexpr ObjectName kEntryCopyCode = ObjectName::inTemplate(kEntryTemplate, "btnCodigo");

inline constexpr ObjectName kAll[] = {kConfirmPanel,   kLibraryPanel,  kSceneStage, kConfirmCard,  kConfirmTitle,
                                      kConfirmMessage, kConfirmButton, kNameField,  kRenameButton, kLibraryList,
                                      kEntryName,      kEntryIcon,     kEntryLoad,  kEntryDelete,  kEntryCopyCode};

}  // namespace lf::library_names
