/*
 * Finds a drawing function by name across four glyph tables, and gives the glyph files two shared
 * path helpers: a rounded outlined band and a soft-cornered polygon.
 */
#include "world/glyphs.h"

#include "world/paint.h"

namespace artgen::world {

void band(cairo_t* cr, double thickness, Rgb fill) {
  // cairo_stroke clears the path, so a copy is kept for the second, narrower pass.
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setColor(cr, outlineColor());
  cairo_set_line_width(cr, thickness + 2 * kGlyphLine);
  cairo_stroke(cr);
  cairo_append_path(cr, path);
  setColor(cr, fill);
  cairo_set_line_width(cr, thickness);
  cairo_stroke(cr);
  cairo_path_destroy(path);
}

void roundPolygonPath(cairo_t* cr, std::initializer_list<double> xy) {
  polygonPath(cr, xy);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

static void fallbackStar(cairo_t* cr) {
  starPath(cr, 50, 52, 40, 18, 5);
  fillOutline(cr, ui::lemon, kGlyphLine);
}

Glyph glyph(std::string_view name) {
  // Earlier tables win when a name occurs twice.
  for (const auto* table : {&interfaceGlyphs(), &wardrobeGlyphs(), &sceneGlyphs(), &stickerGlyphs()})
    for (const auto& entry : *table)
      if (entry.name == name) return entry.draw;
  return fallbackStar;
}

}  // namespace artgen::world
