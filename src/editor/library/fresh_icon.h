#pragma once
// A fresh icon for a saved character whose icon file is not a picture the
// game can read (cut short, written over by another program): her record
// drawn alone on the card's background, written over the damaged file.

#include <string>

#include "platform/core/sprite.h"

namespace lf {

class Engine;
class ManejadorDatos;

// The new icon's picture, or null with `error` set when her record cannot
// be read or drawn, or the file cannot be written.
SpritePtr freshIcon(Engine& engine, ManejadorDatos& datos, const std::string& name, std::string* error);

}  // namespace lf
