#pragma once
// A saved character as a picture of her own: a copy of the character
// template dressed in the record and drawn alone on a transparent PNG cut
// to her, with no window. The command line's --export-character uses it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/records/personaje.h"
#include "platform/core/core.h"
#include "platform/services/pixel_image.h"

namespace lf {

namespace scenedata {
class SceneLoader;
}

// The character template's path under the resource root.
inline constexpr const char* kCharacterTemplate = "Prefabs/Personaje";

// The largest scale the command line takes (8 pixels a unit).
inline constexpr float kMaxExportScale = 8.0f;

// `record` drawn alone at `scale` pixels a unit on a copy of `plantilla`
// (the character template) made in `engine` and removed again; empty, with
// `error` set, when nothing can be drawn.
PixelImage drawSavedCharacter(Engine& engine, GameObject& plantilla, const Personaje& record, float scale,
                              std::string* error);

// PNG bytes of `record` at `scale` pixels a unit, or nothing with `error`
// set. The copy of the template is made in `engine` and removed again.
std::optional<std::vector<std::uint8_t>> characterPng(Engine& engine, scenedata::SceneLoader& loader,
                                                      const Personaje& record, float scale, std::string* error);

}  // namespace lf
