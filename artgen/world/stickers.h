#pragma once
// The scene's picture stickers: six families, each a list of drawings.

#include <string>
#include <vector>

#include "core/art.h"
#include "world/glyphs.h"

namespace artgen::world {

// Drawing tables of the sticker files (joined into stickerGlyphs()).
const std::vector<GlyphEntry>& decalGlyphs();
const std::vector<GlyphEntry>& foodGlyphs();
const std::vector<GlyphEntry>& roomGlyphs();

struct StickerFamily {
  std::string name;                 // folder and item prefix, e.g. "sticker" -> sticker_0
  double box;                       // picture box, units (= pixels at scale 1)
  bool dieCut;                      // a white die-cut rim like a paper sticker
  std::vector<std::string> glyphs;  // item n is glyph n
};
const std::vector<StickerFamily>& stickerFamilies();

// A small ribbon bow (a teddy's, a bouquet's, a lollipop's): two outlined
// triangles meeting at (cx, cy), each reaching `reach` out to the side.
void ribbonTie(cairo_t* cr, double cx, double cy, double reach, Rgb c);

// Draws item `n` of `family` into its box.
void drawSticker(cairo_t* cr, const StickerFamily& family, size_t n);
void addStickers(Registry& registry);

}  // namespace artgen::world
