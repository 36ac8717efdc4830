// The keyboard focus ring "Sprites/ui/foco" and the library's character-code
// buttons "Sprites/ui/codigo" (index list in world/README.md).
#include <cmath>
#include <string>
#include <vector>

#include "core/art.h"
#include "world/paint.h"
#include "world/tiles.h"

namespace artgen::world {
namespace {

constexpr double kRing = 120;       // nine-slice box of the ring, units
constexpr double kRingBorder = 44;  // its corners, units
constexpr double kButton = 160;

// A soft double ring: a wide pale-pink glow, a deep-pink band with the house
// outline on both sides and a white inner line, so it reads on pink menus,
// white cards and dark scenes alike.
void focusRing(cairo_t* cr) {
  const double m = 6, r = 34, w = kRing - 2 * m;
  for (int i = 3; i >= 1; --i) {
    roundedRect(cr, m - i * 1.5, m - i * 1.5, w + i * 3, w + i * 3, r + i * 1.5);
    setColor(cr, ui::pink, 0.12 * (4 - i));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
  }
  roundedRect(cr, m + 6, m + 6, w - 12, w - 12, r - 6);
  setColor(cr, outlineColor());
  cairo_set_line_width(cr, 17);
  cairo_stroke(cr);
  roundedRect(cr, m + 6, m + 6, w - 12, w - 12, r - 6);
  setColor(cr, ui::pinkDeep);
  cairo_set_line_width(cr, 11);
  cairo_stroke(cr);
  roundedRect(cr, m + 4, m + 4, w - 8, w - 8, r - 4);
  setColor(cr, lighter(ui::pink, 0.5), 0.9);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

// The little heart that sits on the ring's leading top corner.
void ringHeart(cairo_t* cr) {
  softShadow(
      cr, [&] { heartPath(cr, 32, 35, 44); }, 0, 2, 3);
  heartPath(cr, 32, 33, 44);
  gradientOutline(cr, lighter(ui::pink, 0.35), ui::pinkDeep, 12, 56, outlineFor(44));
  sparkle(cr, 24, 24, 7);
}

// Two stacked cards with a heart on the front one: "copy this character".
void copyGlyph(cairo_t* cr, double c) {
  const double line = outlineFor(kButton * 0.5);
  roundedRect(cr, c - 30, c - 34, 44, 54, 9);
  fillOutline(cr, ui::cream, line);
  roundedRect(cr, c - 14, c - 18, 44, 54, 9);
  fillOutline(cr, ui::white, line);
  heartPath(cr, c + 8, c + 6, 24);
  fillOutline(cr, ui::pinkDeep, line * 0.7);
}

// A clipboard with a heart card on it: "make a character from a code".
void pasteGlyph(cairo_t* cr, double c) {
  const double line = outlineFor(kButton * 0.5);
  roundedRect(cr, c - 28, c - 32, 56, 66, 10);
  fillOutline(cr, hex(0xf2c9a0), line);
  roundedRect(cr, c - 20, c - 22, 40, 48, 6);
  fillOutline(cr, ui::white, line * 0.8);
  roundedRect(cr, c - 13, c - 40, 26, 14, 6);
  fillOutline(cr, ui::lilac, line * 0.8);
  heartPath(cr, c, c + 2, 22);
  fillOutline(cr, ui::pinkDeep, line * 0.7);
}

}  // namespace

ARTGEN_FAMILY(world_keyboard_and_codes) {
  registry.add("Sprites/ui/foco", [] {
    Picture ring = render("foco_0", kRing, kRing, 1, focusRing);
    ring.border = {kRingBorder, kRingBorder, kRingBorder, kRingBorder};
    return std::vector<Picture>{ring, render("foco_1", 64, 64, 1, ringHeart)};
  });
  registry.add("Sprites/ui/codigo", [] {
    const double c = kButton / 2;
    return std::vector<Picture>{render("codigo_0", kButton, kButton, 1,
                                       [&](cairo_t* cr) {
                                         roundButton(cr, kButton, ui::sky, "");
                                         copyGlyph(cr, c);
                                       }),
                                render("codigo_1", kButton, kButton, 1, [&](cairo_t* cr) {
                                  roundButton(cr, kButton, ui::mint, "");
                                  pasteGlyph(cr, c);
                                })};
  });
}

}  // namespace artgen::world
