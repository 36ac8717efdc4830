#pragma once
// The merge board's cats: one drawing per level, each grander than the last.

#include <cairo.h>

#include "core/art.h"

namespace artgen::world {

inline constexpr int kCatLevels = 50;
inline constexpr double kCatBox = 400;

// Draws the cat of `level` (0 .. kCatLevels - 1) in a kCatBox square.
void drawCat(cairo_t* cr, int level);
void addCats(Registry& registry);

}  // namespace artgen::world
