#pragma once
// The shared look of every generated picture: one outline colour and weight,
// soft cel shading and highlights, pastel and world palettes, pattern fills and
// a few cute shapes. Using these keeps the three art families cohesive.

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace artgen::style {

// ---- Colours -----------------------------------------------------------------
struct Rgb {
  double r = 0, g = 0, b = 0, a = 1;
};
constexpr Rgb hex(uint32_t rgb, double alpha = 1) {
  return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}
Rgb mix(Rgb a, Rgb b, double t);                // t = 0 gives a, 1 gives b
Rgb darker(Rgb c, double amount = 0.18);        // towards a cool plum shade, not grey
Rgb lighter(Rgb c, double amount = 0.35);       // towards white
Rgb withAlpha(Rgb c, double alpha);
void setColor(cairo_t* cr, Rgb c);

// ---- Line ---------------------------------------------------------------------
// Dark-but-soft plum outline, one weight everywhere (units; 3.5 px at ppu 0.5).
inline constexpr Rgb kOutline = hex(0x4a2f45);
inline constexpr double kLineWidth = 7;
inline constexpr double kThinLineWidth = 4;    // inner details: folds, lashes, seams
// Sets the outline colour and width with round caps/joins.
void setOutline(cairo_t* cr, double width = kLineWidth);
// Fills the current path with `fill`, then strokes it with the outline; clears the path.
void fillAndOutline(cairo_t* cr, Rgb fill, double width = kLineWidth);
// Strokes the current path as an inner detail line in `c` (default: softened outline).
void detailLine(cairo_t* cr, double width = kThinLineWidth);
void detailLine(cairo_t* cr, Rgb c, double width);
// Strokes the current path as a cord: `outlineWidth` wide in the outline, then
// `width` wide in `c` on top (straps, laces, chains); clears the path.
void cord(cairo_t* cr, Rgb c, double width, double outlineWidth);

// ---- Shading -------------------------------------------------------------------
// A path-making callback (adds a closed path to cr, does not fill it).
using Shape = std::function<void(cairo_t*)>;

// Draws `shape` filled with `base` and outlined, with a soft cel shade on the side
// away from the light (top-left light) and a highlight crescent. One call gives
// the house look of a solid part. `shadeOffset` is how far the lit shape shifts.
void shadedShape(cairo_t* cr, const Shape& shape, Rgb base, double shadeOffset = 22);

// Only the shade: inside `shape`, paints `shade` where the shape shifted by
// (dx, dy) towards the light does not cover it (a crescent on the dark side).
void celShade(cairo_t* cr, const Shape& shape, Rgb shade, double dx, double dy);
// Inside `shape`, a soft white glow ellipse (radial gradient) - a gloss highlight.
void highlight(cairo_t* cr, const Shape& shape, double cx, double cy, double rx, double ry,
               double alpha = 0.55);
// A hard white highlight blob (for eyes, glossy shoes, gems).
void sparkle(cairo_t* cr, double cx, double cy, double r, double alpha = 1);
// Four-pointed twinkle star (sparkles around magical things).
void twinkle(cairo_t* cr, double cx, double cy, double r, Rgb c);

// ---- Palettes ----------------------------------------------------------------
// Colourable parts (body, brows, hair, wings, horns) are drawn in these so a
// multiplicative tint shows true; shades stay light enough to survive tinting.
inline constexpr Rgb kNeutral = hex(0xfbf9f8);
inline constexpr Rgb kNeutralShade = hex(0xe3dce0);
inline constexpr Rgb kNeutralDeep = hex(0xc9bfc7);
inline constexpr Rgb kNeutralLine = hex(0x8c7a88);  // inner strands/folds on neutral art

// Skin tones for untinted previews and the non-tinted skin bits.
inline constexpr Rgb kSkin = hex(0xfde9dc);
inline constexpr Rgb kBlush = hex(0xff9eb5);
inline constexpr Rgb kWhite = hex(0xffffff);

// The pastel set: varied, soft, all friends of each other.
enum class Pastel {
  Pink, Rose, Peach, Lemon, Mint, Sky, Lavender, Lilac, Cream, Coral, Aqua, Sage, Berry, Cocoa,
  Navy, Charcoal, Count
};
Rgb pastel(Pastel p);
const std::vector<Rgb>& pastels();  // all of them, in enum order

// A world's palette: what its catalogue items are made of.
struct WorldPalette {
  const char* name;   // "PastelGoth", "Asian", "Cyberpunk", "RockStar", "Princess"
  Rgb base;           // main cloth colour
  Rgb second;         // second cloth colour
  Rgb accent;         // trims, bows, buttons
  Rgb metal;          // buckles, studs, chains, jewels' setting
  Rgb glow;           // sparkles, gems, neon
  Rgb dark;           // deep contrast colour
};
enum class World { PastelGoth, Asian, Cyberpunk, RockStar, Princess, Count };
const WorldPalette& palette(World w);
// The world of a catalogue world name as the catalogue writes it; Princess for unknown.
World worldNamed(std::string_view name);

// ---- Shapes ------------------------------------------------------------------
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void heart(cairo_t* cr, double cx, double cy, double size);        // size ~ width
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points = 5,
          double rotation = 0);
void flower(cairo_t* cr, double cx, double cy, double r, int petals = 5);
// A bow (two loops and a knot) of `width`, filled and outlined in `c`.
void bow(cairo_t* cr, double cx, double cy, double width, Rgb c);

// ---- Pattern fills ---------------------------------------------------------------
// Each paints its pattern over the area (x, y, w, h) clipped to `shape`; call after
// filling the shape with its base colour and before outlining it.
struct Area {
  double x, y, w, h;
};
void stripes(cairo_t* cr, const Shape& shape, Area area, Rgb c, double width, double gap,
             double angleDegrees = 0);
void dots(cairo_t* cr, const Shape& shape, Area area, Rgb c, double radius, double spacing);
void plaid(cairo_t* cr, const Shape& shape, Area area, Rgb c1, Rgb c2, double spacing);
void stars(cairo_t* cr, const Shape& shape, Area area, Rgb c, double size, double spacing);
void hearts(cairo_t* cr, const Shape& shape, Area area, Rgb c, double size, double spacing);
void checks(cairo_t* cr, const Shape& shape, Area area, Rgb c, double size);

// Edges: decorative borders along a horizontal line from x0 to x1 at y.
// A row of half-round scallops hanging below y, filled and outlined.
void frill(cairo_t* cr, double x0, double x1, double y, double scallop, Rgb c);
// A lace trim: scallops with small holes, white-ish by default.
void lace(cairo_t* cr, double x0, double x1, double y, double depth, Rgb c = hex(0xfffaf7));
// A zig-zag line (stitches, punk edges).
void zigzag(cairo_t* cr, double x0, double x1, double y, double amplitude, double step);

}  // namespace artgen::style
