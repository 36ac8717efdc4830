#pragma once
// The shell's pictures: logo, intro, tap marker, loading, tutorial, settings, terms, icon.

#include <cairo.h>

#include "core/art.h"

namespace artgen::world {

using SceneDrawing = void (*)(cairo_t*);
void addShell(Registry& registry);

}  // namespace artgen::world
