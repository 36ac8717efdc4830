#pragma once
// The scene backgrounds: full-canvas drawings of 1080 x 1920 units.

#include <cairo.h>

#include <vector>

namespace artgen::world {

inline constexpr double kCanvasWidth = 1080;
inline constexpr double kCanvasHeight = 1920;

using SceneDraw = void (*)(cairo_t*);
// Background n is "fondo_n".
const std::vector<SceneDraw>& backgroundDrawings();
// The plain default background "fondo1".
void drawPlainBackground(cairo_t* cr);

}  // namespace artgen::world
