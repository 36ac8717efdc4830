#pragma once
// The objects the scene of several characters finds by name. The scene
// controller's table declares each one, so a scene that lacks one fails
// --check-scenes with the object path.

#include "platform/core/behaviour_type.h"

namespace lf::scene_names {

// The stage every placed character is a child of, and the sticker layer in it.
inline constexpr ObjectName kStage = ObjectName::inWholeScene("Personajes");
inline constexpr ObjectName kStickerLayer = ObjectName::inWholeScene("Personajes/ObjetosDrag");
// The bin shown while a character or sticker is held.
inline constexpr ObjectName kBin = ObjectName::inWholeScene("PanelPrincipal/borrar1.1");
// The edited character (hidden while the scene is shown).
inline constexpr ObjectName kEditedCharacter = ObjectName::inWholeScene("Personaje");

// The text sticker's typing field inside a copy of its template.
inline constexpr const char* kTextTemplate = "Prefabs/Escena/TextoDrag";
inline constexpr ObjectName kTextField = ObjectName::inTemplate(kTextTemplate, "CampoTexto");

// Names and tags the stickers and characters carry.
inline constexpr const char* kExample = "personaje_ejemplo";
inline constexpr const char* kStickerTag = "dragable";
inline constexpr const char* kCharacterTag = "Personaje";
inline constexpr const char* kLostTag = "lost";
// An extra hat: the bin takes it too, and nothing is stored.
inline constexpr const char* kExtraHatTag = "gorroExtra";
inline constexpr const char* kBinTag = "btnBorrar";
inline constexpr const char* kBinLayer = "BtnBorrar";
inline constexpr int kBinLayerNumber = 8;

}  // namespace lf::scene_names
