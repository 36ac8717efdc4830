// The editor's undo and redo buttons and the lock on each category button.
//   Sprites/botones/history   0 undo, 1 redo: round sky buttons with a
//                             curled arrow (redo is undo mirrored)
//   Sprites/botones/lock      0 open: a white disc with an unlatched padlock
//                             1 locked: a pink disc with a shut padlock and
//                             a heart keyhole
#include <cmath>
#include <string>
#include <vector>

#include "core/art.h"
#include "world/glyphs.h"
#include "world/paint.h"
#include "world/tiles.h"

namespace artgen::world {
namespace {

constexpr double kButton = 160;  // same box as the other round buttons
constexpr double kLock = 120;

// A curled arrow in the glyph square: the head points left at the top, the
// tail curls round on the right and comes back along the bottom.
void curledArrow(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 36, 38);
  cairo_line_to(cr, 56, 38);
  cairo_arc(cr, 56, 57, 19, -M_PI / 2, M_PI / 2);
  cairo_line_to(cr, 38, 76);
  band(cr, 12, ui::white);
  roundPolygonPath(cr, {14, 38, 40, 18, 40, 58});
  fillOutline(cr, ui::white, kGlyphLine);
}

void historyButton(cairo_t* cr, bool mirrored) {
  roundButton(cr, kButton, ui::sky, "");
  cairo_save(cr);
  if (mirrored) {
    cairo_translate(cr, kButton, 0);
    cairo_scale(cr, -1, 1);
  }
  const double size = kButton * 0.56;
  cairo_translate(cr, (kButton - size) / 2, (kButton - size) / 2 + kButton * 0.01);
  cairo_scale(cr, size / 100, size / 100);
  curledArrow(cr);
  cairo_restore(cr);
}

// A padlock in the glyph square; open, its shackle is lifted and turned off
// the right post.
void padlock(cairo_t* cr, bool shut) {
  cairo_new_path(cr);
  if (shut) {
    cairo_move_to(cr, 34, 52);
    cairo_line_to(cr, 34, 42);
    cairo_arc(cr, 50, 42, 16, M_PI, 2 * M_PI);
    cairo_line_to(cr, 66, 52);
  } else {
    cairo_move_to(cr, 34, 52);
    cairo_line_to(cr, 34, 30);
    cairo_arc(cr, 50, 30, 16, M_PI, 2 * M_PI - 0.35);
  }
  band(cr, 9, shut ? ui::plum : ui::grey);
  roundedRect(cr, 22, 48, 56, 40, 11);
  fillOutline(cr, shut ? ui::lemon : ui::cream, kGlyphLine);
  // A small gloss on the body, and the keyhole: a heart when shut.
  roundedRect(cr, 28, 53, 20, 6, 3);
  fillOnly(cr, ui::white, 0.7);
  if (shut) {
    heartPath(cr, 50, 68, 16);
    fillOnly(cr, ui::pinkDeep);
  } else {
    circlePath(cr, 50, 65, 5);
    fillOnly(cr, outlineColor());
    cairo_move_to(cr, 50, 67);
    cairo_line_to(cr, 50, 76);
    setColor(cr, outlineColor());
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
  }
}

void lockButton(cairo_t* cr, bool shut) {
  roundButton(cr, kLock, shut ? ui::pink : ui::white, "");
  cairo_save(cr);
  const double size = kLock * 0.62;
  cairo_translate(cr, (kLock - size) / 2, (kLock - size) / 2);
  cairo_scale(cr, size / 100, size / 100);
  padlock(cr, shut);
  cairo_restore(cr);
  if (shut) sparkle(cr, kLock * 0.8, kLock * 0.22, 9);
}

}  // namespace
}  // namespace artgen::world

ARTGEN_FAMILY(world_history_buttons) {
  using namespace artgen::world;
  registry.add("Sprites/botones/history", [] {
    std::vector<artgen::Picture> pictures;
    for (int i = 0; i < 2; ++i)
      pictures.push_back(artgen::render("history_" + std::to_string(i), kButton, kButton, 1,
                                        [i](cairo_t* cr) { historyButton(cr, i == 1); }));
    return pictures;
  });
  registry.add("Sprites/botones/lock", [] {
    std::vector<artgen::Picture> pictures;
    for (int i = 0; i < 2; ++i)
      pictures.push_back(
          artgen::render("lock_" + std::to_string(i), kLock, kLock, 1, [i](cairo_t* cr) { lockButton(cr, i == 1); }));
    return pictures;
  });
}
