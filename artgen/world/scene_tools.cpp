// Pictures of the scene's tools.
//   Sprites/ui/recuadro   the frame around the part the position tool holds: a
//                         hollow rounded frame, a white dashed stitch on a pink
//                         rim, with sparkle corners (nine-slice, 240 x 240)
#include "core/art.h"
#include "world/paint.h"

namespace artgen::world {
namespace {

constexpr double kFrame = 240, kBorder = 64;

void frame(cairo_t* cr) {
  const double m = 14, r = 46;
  // A soft glow under the rim, then the rim itself: thick pink, thin plum edges.
  roundedRect(cr, m, m, kFrame - 2 * m, kFrame - 2 * m, r);
  setColor(cr, ui::white, 0.55);
  cairo_set_line_width(cr, 22);
  cairo_stroke(cr);
  roundedRect(cr, m, m, kFrame - 2 * m, kFrame - 2 * m, r);
  setColor(cr, outlineColor());
  cairo_set_line_width(cr, 14);
  cairo_stroke(cr);
  roundedRect(cr, m, m, kFrame - 2 * m, kFrame - 2 * m, r);
  setColor(cr, ui::pink);
  cairo_set_line_width(cr, 9);
  cairo_stroke(cr);
  roundedRect(cr, m, m, kFrame - 2 * m, kFrame - 2 * m, r);
  dashedStroke(cr, ui::white, 3, 10, 8);
  // A twinkle on each corner says "this one is held".
  for (double x : {m + 4, kFrame - m - 4})
    for (double y : {m + 4, kFrame - m - 4}) {
      twinklePath(cr, x, y, 16);
      fillOutline(cr, ui::lemon, 3);
    }
}

}  // namespace
}  // namespace artgen::world

ARTGEN_FAMILY(world_scene_tools) {
  registry.add("Sprites/ui/recuadro", [] {
    artgen::Picture p =
        artgen::render("recuadro", artgen::world::kFrame, artgen::world::kFrame, 1, artgen::world::frame);
    p.border = {artgen::world::kBorder, artgen::world::kBorder, artgen::world::kBorder, artgen::world::kBorder};
    return std::vector{std::move(p)};
  });
}
