#pragma once
// The small finery of the merge cats: what a cat wears on its head and what
// it holds or wears at its neck, each drawn in the 400-unit cat box of
// cats.cpp (head centred at (200, 170), paws at y 352).

#include <cairo.h>

#include "world/paint.h"

namespace artgen::world {

enum class CatHeadwear { None, EarBow, Sprout, FlowerClip, Beanie, PartyHat, SailorHat, StarClip };
enum class CatKeepsake { None, Heart, Fish, Yarn, Balloon, BowTie, Scarf, Lollipop, Glasses, Wand, Bouquet };

// `side` is the side of the tail (+1 right, -1 left); keepsakes held aside go the other way.
void drawCatHeadwear(cairo_t* cr, CatHeadwear what, double side, Rgb accent);
// Keepsakes that lie behind the body (a balloon's string, a yarn ball) and those in front.
void drawCatKeepsakeBehind(cairo_t* cr, CatKeepsake what, double side, Rgb accent);
void drawCatKeepsakeInFront(cairo_t* cr, CatKeepsake what, double side, Rgb accent);

// A two-loop bow centred at (cx, cy), `s` across.
void catBow(cairo_t* cr, double cx, double cy, double s, Rgb c);

}  // namespace artgen::world
