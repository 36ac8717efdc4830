// The interface buttons "Sprites/botones/botones" (index list in world/README.md)
// and the category icons "Sprites/botones/categoria" / "categoriaSeleccion".
#include <cmath>
#include <string>
#include <vector>

#include "core/art.h"
#include "world/glyphs.h"
#include "world/paint.h"
#include "world/tiles.h"

namespace artgen::world {
namespace {

constexpr double kButton = 160;     // round icon buttons, units (= pixels at ppu 1)
constexpr double kFrame = 256;      // cards shared with the background thumbnails
constexpr double kPpu = 1;

// The kind decides how renderButton reads the rest of the spec. Round, Switch and PillIcon use the
// glyph field as a glyph name; Card, Tab, Pill and Plain treat it as a label and don't draw it.
enum class Kind { Round, Switch, Card, Tab, Pill, PillIcon, Plain };

struct ButtonSpec {
  const char* glyph;   // glyph name, or the frame's name for frames
  // Switch takes its look from the glyph alone and Card has fixed colours, so for those two kinds
  // this value doesn't reach the picture.
  Rgb color;
  Kind kind = Kind::Round;
};

// Index order is fixed: scene data refers to "Sprites/botones/botones#botones_N".
const std::vector<ButtonSpec>& buttonSpecs() {
  using namespace ui;
  // Built on the first call and then shared by reference. An entry's position becomes its picture
  // name, so new entries belong at the end: one inserted before switchOn would turn botones_12
  // into botones_13 and shift all that follow. A glyph may appear twice, as gift does at 24 and
  // 72, so the name alone doesn't identify a button.
  static const std::vector<ButtonSpec> specs = {
      {"close", coral},          // 0
      {"back", lilac},           // 1
      {"arrowLeft", pink},       // 2
      {"arrowRight", pink},      // 3
      {"arrowUp", sky},          // 4
      {"arrowDown", sky},        // 5
      {"save", mint},            // 6
      {"eraser", coral},         // 7  delete
      {"pencil", sky},           // 8
      {"plus", mint},            // 9
      {"bin", lilac},            // 10
      {"camera", pink},          // 11
      {"switchOn", mint, Kind::Switch},   // 12 "on" switch
      {"switchOff", grey, Kind::Switch},  // 13 "off" switch
      {"share", sky},            // 14
      {"gallery", peach},        // 15
      {"dice", lilac},           // 16
      {"reset", peach},          // 17
      {"mirror", sky},           // 18
      {"layerUp", lilac},        // 19
      {"layerDown", lilac},      // 20
      {"zoomIn", mint},          // 21
      {"zoomOut", mint},         // 22
      {"store", pink},           // 23
      {"gift", lemon},           // 24
      {"coin", lemon},           // 25
      {"chest", peach},          // 26
      {"play", mint},            // 27
      {"music", lilac},          // 28
      {"sound", sky},            // 29
      {"settings", lilac},       // 30
      {"language", sky},         // 31
      {"home", pink},            // 32
      {"check", mint},           // 33
      {"info", sky},             // 34
      {"question", lemon},       // 35
      {"palette", pink},         // 36
      {"opacity", sky},          // 37
      {"position", peach},       // 38
      {"layers", lilac},         // 39
      {"heart", pink},           // 40
      {"star", lilac},           // 41
      {"menu", pink},            // 42
      {"character", pink},       // 43
      {"scene", mint},           // 44
      {"sticker", lemon},        // 45
      {"text", lilac},           // 46
      {"download", mint},        // 47
      {"videoAd", lemon},        // 48
      {"lock", grey},            // 49
      {"bubbles", sky},          // 50
      {"paw", peach},            // 51
      {"wand", lilac},           // 52
      {"categoryFrame", white, Kind::Card},  // 53 normal category button frame
      {"tab", white, Kind::Tab},             // 54 group tab, normal
      {"tabSelected", pink, Kind::Tab},      // 55 group tab, selected
      {"pillPink", pink, Kind::Pill},        // 56
      {"pillMint", mint, Kind::Pill},        // 57
      {"pillGrey", grey, Kind::Pill},        // 58
      {"blankPink", pink, Kind::Plain},      // 59 round, no glyph
      {"blankWhite", white, Kind::Plain},    // 60 round, no glyph
      {"clock", peach},          // 61
      {"exit", coral},           // 62
      {"social", pink},          // 63
      {"review", lemon},         // 64
      {"privacy", mint},         // 65
      {"rotate", sky},           // 66
      {"eye", lilac},            // 67
      {"record", pink},          // 68
      {"minus", coral},          // 69
      {"crown", lilac},          // 70
      {"cat", peach},            // 71
      // Wide labelled buttons: a glyph at the left, room for the caption on the right.
      {"gift", lemon, Kind::PillIcon},     // 72 claim
      {"coin", peach, Kind::PillIcon},     // 73 buy
      {"play", mint, Kind::PillIcon},      // 74 play
      {"check", mint, Kind::PillIcon},     // 75 confirm
      {"videoAd", sky, Kind::PillIcon},    // 76 watch a video
      {"close", coral, Kind::PillIcon},    // 77 cancel
      {"pencil", lilac, Kind::PillIcon},   // 78 rename
      {"save", pink, Kind::PillIcon},      // 79 save
  };
  return specs;
}

Picture renderButton(const std::string& name, const ButtonSpec& spec) {
  // There is no default case, so a compiler that checks enum switches can report a new Kind that
  // has no branch here.
  switch (spec.kind) {
    case Kind::Round:
      return render(name, kButton, kButton, kPpu,
                    [&](cairo_t* cr) { roundButton(cr, kButton, spec.color, spec.glyph); });
    case Kind::Plain:
      return render(name, kButton, kButton, kPpu, [&](cairo_t* cr) {
        // The spec's own name, such as blankPink, is a label here, so it isn't handed to
        // roundButton as a glyph.
        roundButton(cr, kButton, spec.color, "");
      });
    case Kind::Switch:
      return render(name, 200, 120, kPpu, [&](cairo_t* cr) {
        cairo_save(cr);
        // The shift comes before the scale, so it counts in picture units: a glyph point (x, y)
        // lands at (2x, 2y - 40). The 200 by 120 picture therefore shows glyph columns 0 to 100
        // and rows 20 to 80.
        cairo_translate(cr, 0, -40);
        cairo_scale(cr, 2, 2);
        glyph(spec.glyph)(cr);
        cairo_restore(cr);
      });
    case Kind::Card: {
      // Same box and scale as the background thumbnails: the highlighted category
      // button is a background thumbnail frame, so the two must swap cleanly.
      Picture p = render(name, kFrame, kFrame, kPpu, [&](cairo_t* cr) {
        card(cr, kFrame, kFrame, hex(0xfdf3f8), ui::pink, 40);
      });
      // Set on the finished picture, so it doesn't change what was drawn. On each axis it leaves
      // 256 - 60 - 60 = 136 units between the borders.
      p.border = {60, 60, 60, 60};
      return p;
    }
    case Kind::Tab: {
      Picture p = render(name, 220, 110, kPpu, [&](cairo_t* cr) {
        double line = outlineFor(90);
        // The shape runs down to 12 + 120 = 132, past the picture's height of 110, so its bottom
        // edge is cut off and the tab has no closing line there.
        roundedRect(cr, 8, 12, 204, 120, 36);
        gradientOutline(cr, lighter(spec.color, 0.45), spec.color, 12, 110, line);
        // The gloss stops at 12 + 98 = 110, the picture's edge, and doesn't follow the shape
        // beyond it.
        glossBox(cr, 8, 12, 204, 98, 36, 0.4);
      });
      p.border = {40, 40, 40, 10};
      return p;
    }
    case Kind::PillIcon: {
      Picture p = render(name, 360, 120, kPpu, [&](cairo_t* cr) {
        pill(cr, 360, 120, spec.color);
        // The disc and the glyph share the centre (62, 58). A glyph size of 70 leaves a margin
        // inside the disc, which is 80 across.
        circlePath(cr, 62, 58, 40);
        setColor(cr, ui::white, 0.55);
        cairo_fill(cr);
        placeGlyph(cr, spec.glyph, 62, 58, 70);
      });
      // The first value is 120 where the plain pill has 60, because the disc reaches x = 62 + 40 =
      // 102 and has to lie wholly within the border on its side.
      p.border = {120, 50, 60, 50};
      return p;
    }
    case Kind::Pill: {
      Picture p = render(name, 360, 120, kPpu, [&](cairo_t* cr) { pill(cr, 360, 120, spec.color); });
      p.border = {60, 50, 60, 50};
      return p;
    }
  }
  return {};
}

void drawCategoryIcon(cairo_t* cr, const char* glyphName, bool selected) {
  const double box = 160;
  if (selected) {
    // A raised pink disc with a deep ring behind the glyph, so the chosen
    // category reads at a glance; on it the glyph with a sticker-like white
    // rim, then sparkles.
    circlePath(cr, box / 2, box / 2 + 5, 72);
    // The shadow disc is 2 units larger and 5 lower than the pink one drawn next, so it shows
    // mainly as a rim below it.
    fillOnly(cr, outlineColor(), 0.2);
    circlePath(cr, box / 2, box / 2, 70);
    gradientOutline(cr, lighter(ui::pink, 0.45), ui::pink, 10, 150, 5);
    circlePath(cr, box / 2, box / 2, 62);
    setColor(cr, ui::white, 0.8);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The glyph goes into a group of its own so that its coverage can serve as a mask for the rim,
    // and then be painted in its own colours.
    cairo_push_group(cr);
    placeGlyph(cr, glyphName, box / 2, box / 2, 124);
    cairo_pattern_t* shape = cairo_pop_group(cr);
    // Sixteen white copies of the glyph's shape, 22.5 degrees apart and each moved 7 units from
    // the centre, merge into a rim that follows its contour. For i = 4 the shift is straight down,
    // (0, 7).
    for (int i = 0; i < 16; ++i) {
      double a = i * M_PI / 8;
      cairo_save(cr);
      cairo_translate(cr, 7 * std::cos(a), 7 * std::sin(a));
      cairo_set_source_rgba(cr, 1, 1, 1, 1);
      cairo_mask(cr, shape);
      cairo_restore(cr);
    }
    // Painted after the loop and without a shift, so the coloured glyph covers the middle of the
    // white copies and leaves the rim showing around it.
    cairo_set_source(cr, shape);
    cairo_paint(cr);
    // cairo_pop_group handed over a reference that must be released here; the context keeps its
    // own for the source it still has set.
    cairo_pattern_destroy(shape);
    sparkle(cr, 24, 30, 14);
    sparkle(cr, 138, 126, 11);
    sparkle(cr, 140, 28, 8);
  } else {
    // An unselected icon is the bare glyph, at 112 instead of 124, with no disc, rim or sparkles.
    placeGlyph(cr, glyphName, box / 2, box / 2, 112);
  }
}

// The category icon of each button index (the index table of the part buttons).
const char* const kCategoryGlyphs[39] = {
    "wings",     "eyes",    "pigtails", "backHair",  "fringe",   "catEars",  "nose",
    "blush",     "brows",   "longSkirt", "skirt",    "mouth",    "necklace", "glasses",
    "hat",       "earrings", "pants",   "shoe",      "socks",    "scarf",    "sweater",
    "apron",     "tshirt",  "dress",    "shelf",     "bag",      "user",     "sticker",
    "textBubble", "landscape", "extra",  "body",      "furniture", "cat",    "floor",
    "person",    "star",    "window",   "horns"};

}  // namespace

ARTGEN_FAMILY(world_buttons) {
  registry.add("Sprites/botones/botones", [] {
    std::vector<Picture> pictures;
    const auto& specs = buttonSpecs();
    // The index supplies both the name and the spec, so the two can't drift apart.
    for (size_t i = 0; i < specs.size(); ++i)
      pictures.push_back(renderButton("botones_" + std::to_string(i), specs[i]));
    return pictures;
  });
  // Both sheets read the same glyph table, so number 5 is catEars in the normal and in the
  // selected sheet.
  for (bool selected : {false, true}) {
    std::string sheet = selected ? "categoriaSeleccion" : "categoria";
    // The name and the flag are captured by value because the registered function can run after
    // this loop has moved on and its variables are gone.
    registry.add("Sprites/botones/" + sheet, [sheet, selected] {
      std::vector<Picture> pictures;
      // The count must match the size of kCategoryGlyphs: a larger one would read past the table,
      // a smaller one would drop icons at the end.
      for (int i = 0; i < 39; ++i)
        pictures.push_back(render(sheet + "_" + std::to_string(i), 160, 160, 1, [&](cairo_t* cr) {
          drawCategoryIcon(cr, kCategoryGlyphs[i], selected);
        }));
      return pictures;
    });
  }
}

}  // namespace artgen::world
