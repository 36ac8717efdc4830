#pragma once
// Icon glyphs: small cute drawings in a 100 x 100 unit square (centre 50, 50),
// shared by the buttons, the category buttons and the shell art.

#include <cairo.h>

#include <initializer_list>
#include <string_view>
#include <vector>

namespace artgen::world {

using Glyph = void (*)(cairo_t*);

// The glyph called `name`; an unknown name gives a star (so a typo still shows something).
Glyph glyph(std::string_view name);

// Outline width of glyphs in their 100-unit square.
inline constexpr double kGlyphLine = 4.5;

// Strokes the current path as a thick rounded band: outline first, then `fill` inside.
struct Rgb;
void band(cairo_t* cr, double thickness, Rgb fill);
// The closed polygon x0, y0, x1, y1, ... as the current path, with round line
// joins so its outline has soft corners.
void roundPolygonPath(cairo_t* cr, std::initializer_list<double> xy);

struct GlyphEntry {
  std::string_view name;
  Glyph draw;
};
// Each glyph file contributes its table.
const std::vector<GlyphEntry>& interfaceGlyphs();
const std::vector<GlyphEntry>& wardrobeGlyphs();
// Themed objects of the worlds (bubble contents, also used by stickers).
const std::vector<GlyphEntry>& sceneGlyphs();
// Sticker drawings of every sticker family.
const std::vector<GlyphEntry>& stickerGlyphs();

}  // namespace artgen::world
