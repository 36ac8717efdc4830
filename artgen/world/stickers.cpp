// The sticker families "Sprites/<family>/<family>_n" and their panel sheets
// "Sprites/<family>/<family>": decals, extras, furniture, windows, shelves, food.
#include "world/stickers.h"

#include <cmath>

#include "world/paint.h"
#include "world/thumbnails.h"
#include "world/tiles.h"

namespace artgen::world {

// Turns lists of drawing names into registered pictures. Three drawing tables are joined into one
// list, and each family picks its drawings by name. The registration walks the families and adds
// one entry per item plus one sheet that gathers a loose thumbnail of each item; both run
// drawSticker, so an item and its thumbnail share the same art. The lists are function-local
// statics, built on the first call and kept until the program ends, which the registered callbacks
// rely on.
const std::vector<GlyphEntry>& stickerGlyphs() {
  static const std::vector<GlyphEntry> all = [] {
    std::vector<GlyphEntry> v;
    for (const auto* table : {&decalGlyphs(), &foodGlyphs(), &roomGlyphs()})
      v.insert(v.end(), table->begin(), table->end());
    return v;
  }();
  return all;
}

// An item's number is its position in the list: "heart" is sticker_0 and "paw" is sticker_8.
// Inserting or reordering renames the pictures behind it, so append new ones. A drawing may serve
// two families: "strawberry" is both sticker_6 and comida_15.
const std::vector<StickerFamily>& stickerFamilies() {
  static const std::vector<StickerFamily> families = {
      {"sticker", 220, true,
       {"heart", "star", "rainbow", "cloudFace", "moon", "sun", "strawberry", "cat", "paw",
        "butterfly", "sakura", "bolt", "crown", "ghost", "bat", "lips", "gem", "rockStar"}},
      {"extra", 220, false,
       {"sparkleCluster", "heartsBurst", "balloon", "balloonBunch", "gift", "teddy", "bouquet",
        "confetti", "bubbles", "shootingStar", "musicNotes", "exclamation", "bunny", "wand",
        "potion", "lantern"}},
      {"muebles", 400, false,
       {"bed", "sofa", "armchair", "chair", "roundTable", "desk", "floorLamp", "wardrobe",
        "plantPot", "rug", "vanity", "catTower", "beanbag", "piano"}},
      {"ventana", 400, false,
       {"window0", "window1", "window2", "window3", "window4", "window5", "window6", "window7",
        "window8", "window9", "window10", "window11"}},
      {"estantes", 400, false,
       {"shelf0", "shelf1", "shelf2", "shelf3", "shelf4", "shelf5", "shelf6", "shelf7", "shelf8",
        "shelf9", "shelf10", "shelf11"}},
      {"comida", 220, false,
       {"cakeSlice", "donut", "iceCream", "cupcake", "bobaTea", "sushi", "macarons", "cookie",
        "pancakes", "pudding", "pizza", "coffee", "lollipop", "bento", "onigiri", "strawberry"}},
  };
  return families;
}

void ribbonTie(cairo_t* cr, double cx, double cy, double reach, Rgb c) {
  for (double s : {-1.0, 1.0}) {
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + s * reach, cy - 6);
    cairo_line_to(cr, cx + s * reach, cy + 6);
    cairo_close_path(cr);
    fillOutline(cr, c, 3);
  }
}

void drawSticker(cairo_t* cr, const StickerFamily& family, size_t n) {
  // The 100-unit drawing takes 86% of the box, centred. For a box of 220 that is 189.2 units with
  // a margin of 15.4, enough for the rim (7.7) plus the shadow's extra drop (4.62).
  const double b = family.box, inner = b * 0.86;
  // at() throws std::out_of_range when n is past the family's list.
  Glyph g = glyph(family.glyphs.at(n));
  auto place = [&] {
    cairo_save(cr);
    cairo_translate(cr, (b - inner) / 2, (b - inner) / 2);
    cairo_scale(cr, inner / 100, inner / 100);
    g(cr);
    cairo_restore(cr);
  };
  if (!family.dieCut) {
    place();
    return;
  }
  // Die-cut: the drawing's silhouette grown by a rim, white with a soft shadow.
  cairo_push_group(cr);
  place();
  // The popped group belongs to this function until the destroy below. It serves first as a
  // stencil, then as the picture itself.
  cairo_pattern_t* art = cairo_pop_group(cr);
  const double rim = b * 0.035;
  for (int pass = 0; pass < 2; ++pass) {
    // Sixteen copies, 22.5 degrees apart on a circle of radius rim, approximate a grown
    // silhouette. The whole shadow pass comes first so the white covers its middle. Shadow copies
    // at 0.05 build up where they overlap, to about 0.56 under all sixteen, and thin out at the
    // edge.
    for (int i = 0; i < 16; ++i) {
      double a = i * M_PI / 8;
      cairo_save(cr);
      cairo_translate(cr, rim * std::cos(a), rim * std::sin(a) + (pass == 0 ? rim * 0.6 : 0));
      if (pass == 0) cairo_set_source_rgba(cr, 0.29, 0.18, 0.27, 0.05);
      else cairo_set_source_rgba(cr, 1, 1, 1, 1);
      // Masking takes only the art's alpha, so the copy comes out in the flat source colour.
      cairo_mask(cr, art);
      cairo_restore(cr);
    }
  }
  cairo_set_source(cr, art);
  cairo_paint(cr);
  cairo_pattern_destroy(art);
}

void addStickers(Registry& registry) {
  for (const StickerFamily& family : stickerFamilies()) {
    for (size_t n = 0; n < family.glyphs.size(); ++n) {
      std::string name = family.name + "_" + std::to_string(n);
      // The family is held by reference because it lives in the static list; name and n are loop
      // locals and must be copied.
      registry.add("Sprites/" + family.name + "/" + name, [&family, name, n] {
        return std::vector{render(name, family.box, family.box, 1,
                                  [&](cairo_t* cr) { drawSticker(cr, family, n); })};
      });
    }
    registry.add("Sprites/" + family.name + "/" + family.name, [&family] {
      std::vector<Picture> pictures;
      for (size_t n = 0; n < family.glyphs.size(); ++n)
        pictures.push_back(looseThumbnail(family.name + "_" + std::to_string(n),
                                          [&](cairo_t* cr) { drawSticker(cr, family, n); },
                                          family.box));
      return pictures;
    });
  }
}

}  // namespace artgen::world
