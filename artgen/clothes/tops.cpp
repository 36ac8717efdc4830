// Tops ("camiseta"): tees, blouses, crop and sailor tops, hoodies and the
// themed tops of the five worlds, all cut from the shared torso builder.

#include "clothes/tops.h"

#include "clothes/kit/trims.h"

namespace artgen::clothes {
namespace a = anatomy;
namespace s = style;

namespace {
// Draws one top per item with cairo, at coordinates set out around the vertical centre line kCx.
// drawTop picks a function by the item's theme; that function picks a design by index or variant,
// describes the shape in a TorsoCut, has drawTorso paint the cloth and then adds trims. Later
// paint covers earlier paint, so the order of calls within a design matters. Some trims read their
// place from the cut, while others carry typed-in heights and widths that must be adjusted by hand
// when the cut changes. topsArt bundles drawTop with the category's name and region.
constexpr double kCx = a::kCenterX;
using C = TorsoCut;

// Half the garment's width at the hem: the distance from the centre line to the side edge that
// torsoSideX gives at hemY. The two hem helpers below mirror this one distance about kCx, so their
// trims stay centred and follow the cut when its values change.
double hemHalf(const C& cut) { return kCx - torsoSideX(cut, cut.hemY); }

// Lace lies on the hem line itself and stops 4 units short of each side edge. A half width of 100
// gives a strip from kCx - 96 to kCx + 96, so it does not poke out past the cloth.
void lacedHem(cairo_t* cr, const C& cut, Rgb c) { hemLace(cr, kCx - hemHalf(cut) + 4, kCx + hemHalf(cut) - 4, cut.hemY, c); }
// A frill hangs 6 units below the hem line and reaches 4 units past each side, so a half width of
// 100 gives kCx - 104 to kCx + 104. The overhang is the opposite of the inset used for lace.
void frilledHem(cairo_t* cr, const C& cut, Rgb c) { hemFrill(cr, kCx - hemHalf(cut) - 4, kCx + hemHalf(cut) + 4, cut.hemY + 6, 26, c); }

// Chooses by index rather than variant, and the remainder makes larger indexes start over: 20
// draws case 2. Remainder 17 has no label and lands in default, so an added case 18 would never be
// reached unless the modulus is raised too. Each design paints the torso first, because the trims
// have to lie on the cloth.
void everydayTop(cairo_t* cr, const Item& it) {
  const Rgb m = it.main, sc = it.second, ac = it.accent, w = s::kWhite;
  switch (it.index % 18) {
    case 0: {
      // Empty braces leave each field at TorsoCut's own default, so this tee changes shape if
      // those defaults are edited.
      C cut{};
      drawTorso(cr, cut, plain(m), plain(m));
      drawCuffs(cr, cut, sc);
      motif(cr, Motif::Heart, kCx, 720, 60, ac, w);
      break;
    }
    case 1: {
      // Named initialisers must keep the order in which TorsoCut declares its fields, and a field
      // left out keeps its default. Here that applies to ease and flare.
      C cut{.neck = Neck::Crew, .sleeve = Sleeve::Puff, .hemY = 860};
      drawTorso(cr, cut, plain(w), plain(w));
      drawCuffs(cr, cut, m);
      peterPanCollar(cr, m);
      // The row ends at 830, 30 units above the hem at 860. The two numbers are not linked, so a
      // shorter blouse needs both changed.
      buttons(cr, kCx, 670, 830, 4, m);
      neckBow(cr, 622, 60, ac);
      break;
    }
    case 2: {
      C cut{.neck = Neck::Boat, .sleeve = Sleeve::Elbow};
      drawTorso(cr, cut, printed(w, Print::Stripes, m), printed(w, Print::Stripes, m));
      break;
    }
    case 3: {
      C cut{.neck = Neck::Square, .sleeve = Sleeve::Cap, .hemY = a::kCropTopHemY, .flare = 2};
      drawTorso(cr, cut, plain(m), plain(m));
      neckBow(cr, 660, 70, sc);
      // Reads its height and width from the cut, so the frill stays on the hem if kCropTopHemY
      // moves.
      frilledHem(cr, cut, sc);
      break;
    }
    case 4: {
      C cut{.neck = Neck::V, .sleeve = Sleeve::Short, .hemY = 860};
      drawTorso(cr, cut, plain(w), plain(w));
      drawCuffs(cr, cut, m);
      sailorCollar(cr, m, w, ac);
      break;
    }
    case 5: {
      C cut{.neck = Neck::Scoop, .sleeve = Sleeve::Strap, .hemY = 850, .ease = 4};
      drawTorso(cr, cut, printed(m, Print::Dots, w), plain(m));
      break;
    }
    case 6: {
      C cut{.neck = Neck::Crew, .sleeve = Sleeve::Long, .hemY = 890, .ease = 14, .flare = 2};
      drawTorso(cr, cut, plain(m), plain(m));
      drawCuffs(cr, cut, s::darker(m, 0.1));
      drawHemBand(cr, cut, 24, s::darker(m, 0.1));
      // The hood goes on before the strings, which would otherwise disappear beneath it.
      hood(cr, m, s::darker(m, 0.25));
      hoodStrings(cr, w);
      kangarooPocket(cr, 790, 130, 60, s::darker(m, 0.06));
      break;
    }
    case 7: {
      C cut{.neck = Neck::OffShoulder, .sleeve = Sleeve::Short, .hemY = 830};
      drawTorso(cr, cut, plain(m), plain(m));
      // This frill trims the neckline, not the hem, so frilledHem cannot place it: that helper
      // works from cut.hemY. Its height of 646 and half width of 118 are typed in and do not
      // follow the neck or the ease.
      hemFrill(cr, kCx - 118, kCx + 118, 646, 24, w);
      break;
    }
    case 8: {
      C cut{.neck = Neck::V, .sleeve = Sleeve::Short, .hemY = 870};
      drawTorso(cr, cut, plain(w), plain(w));
      drawCuffs(cr, cut, m);
      // The tie is painted before the collar so that the collar points lie over its upper end.
      necktie(cr, printed(m, Print::Stripes, ac).base, 140);
      pointedCollar(cr, w);
      pocket(cr, kCx - 46, 700, 40, 40, w, Motif::Star, m);
      break;
    }
    case 9: {
      C cut{.neck = Neck::V, .sleeve = Sleeve::Short};
      drawTorso(cr, cut, plain(m), plain(sc));
      pocket(cr, kCx + 44, 710, 42, 44, sc, Motif::Heart, ac);
      break;
    }
    case 10: {
      C cut{.neck = Neck::Square, .sleeve = Sleeve::Puff, .hemY = 880, .flare = 34};
      drawTorso(cr, cut, plain(m), plain(m));
      // Belt and bow share the height 792, and the bow comes second so that it covers the middle
      // of the belt. Moving the waist means changing both.
      belt(cr, 792, 74, 22, sc, sc);
      s::bow(cr, kCx, 792, 70, sc);
      break;
    }
    case 11: {
      C cut{.neck = Neck::Scoop, .sleeve = Sleeve::Puff, .hemY = 860};
      // The ink is the main colour at 0.75 alpha, so the white base tints it and the checks come
      // out softer than the plain colour. Both fabrics repeat the same print and should be changed
      // together.
      drawTorso(cr, cut, printed(w, Print::Checks, s::withAlpha(m, 0.75)), printed(w, Print::Checks, s::withAlpha(m, 0.75)));
      neckBow(cr, 672, 56, ac);
      lacedHem(cr, cut, w);
      break;
    }
    case 12: {
      C cut{.neck = Neck::Halter, .sleeve = Sleeve::None, .hemY = 800, .flare = 2};
      drawTorso(cr, cut, printed(m, Print::Stars, w, 0.8), plain(m));
      break;
    }
    case 13: {
      C cut{.neck = Neck::Turtle, .sleeve = Sleeve::Long, .hemY = 880, .ease = 10};
      drawTorso(cr, cut, printed(m, Print::Plaid, s::darker(m, 0.2)), plain(m));
      turtleCollar(cr, m);
      drawCuffs(cr, cut, m);
      break;
    }
    case 14: {
      C cut{.neck = Neck::Crew, .sleeve = Sleeve::Elbow, .hemY = 880};
      drawTorso(cr, cut, plain(w), plain(m));
      motif(cr, Motif::Star, kCx, 730, 70, m, w);
      drawHemBand(cr, cut, 14, m);
      break;
    }
    case 15: {
      C cut{.neck = Neck::Strapless, .sleeve = Sleeve::None, .hemY = 790, .ease = 4, .flare = 0};
      drawTorso(cr, cut, printed(m, Print::Stripes, sc, 0.7), plain(m));
      hemFrill(cr, kCx - 94, kCx + 94, 664, 22, sc);
      break;
    }
    case 16: {
      C cut{.neck = Neck::Wrap, .sleeve = Sleeve::Bell, .hemY = 850};
      drawTorso(cr, cut, plain(m), plain(m));
      // The overlap of the wrap is only a crease, running from the left of the neck at 602 across
      // the centre to kCx + 40 at 790. The belt at 792 is painted afterwards, over the place where
      // the crease ends. Starting a new path drops any leftover points that would otherwise be
      // stroked with it.
      cairo_new_path(cr);
      cairo_move_to(cr, kCx - 40, 602);
      cairo_line_to(cr, kCx + 40, 790);
      crease(cr, m, 5);
      belt(cr, 792, 72, 20, sc, sc);
      break;
    }
    default: {
      C cut{.neck = Neck::Crew, .sleeve = Sleeve::Elbow, .hemY = 870};
      drawTorso(cr, cut, printed(m, Print::Flowers, w), printed(m, Print::Flowers, w));
      frillCollar(cr, w);
      lacedHem(cr, cut, w);
      break;
    }
  }
}

// Switches on variant without a remainder, so 9 and any value outside 0 to 8 draw the default
// design instead of failing.
void gothTop(cairo_t* cr, const Item& it) {
  const Rgb m = it.main, sc = it.second, ac = it.accent, g = it.glow, w = s::kWhite;
  switch (it.variant) {
    case 0: {
      C cut{.neck = Neck::Crew, .sleeve = Sleeve::Puff, .hemY = 860};
      drawTorso(cr, cut, plain(sc), plain(sc));
      drawCuffs(cr, cut, m);
      peterPanCollar(cr, m, Motif::Bat, ac);
      buttons(cr, kCx, 680, 830, 4, m);
      lacedHem(cr, cut, w);
      break;
    }
    case 1: {
      C cut{.neck = Neck::Strapless, .sleeve = Sleeve::None, .hemY = 820, .ease = 2, .flare = 0};
      drawTorso(cr, cut, plain(m), plain(m));
      lacing(cr, kCx, 680, 800, 14, ac);
      // Here the lace edges the top of the strapless bodice. lacedHem would put it at the hem, so
      // the position is given directly.
      hemLace(cr, kCx - 92, kCx + 92, 666, w);
      break;
    }
    case 2: {
      C cut{};
      drawTorso(cr, cut, printed(m, Print::Crosses, ac, 0.9), plain(m));
      drawCuffs(cr, cut, ac);
      motif(cr, Motif::Bat, kCx, 700, 56, ac, g);
      break;
    }
    case 3: {
      C cut{.neck = Neck::Square, .sleeve = Sleeve::Puff, .hemY = a::kCropTopHemY, .flare = 2};
      drawTorso(cr, cut, plain(m), printed(m, Print::Stripes, sc, 0.6));
      lacedHem(cr, cut, sc);
      neckBow(cr, 656, 60, ac);
      break;
    }
    case 4: {
      C cut{.neck = Neck::OffShoulder, .sleeve = Sleeve::Short, .hemY = 840};
      drawTorso(cr, cut, printed(m, Print::Bats, sc, 0.9), plain(m));
      hemLace(cr, kCx - 118, kCx + 118, 650, sc);
      break;
    }
    case 5: {
      C cut{.neck = Neck::V, .sleeve = Sleeve::Elbow, .hemY = 920, .ease = 14};
      drawTorso(cr, cut, plain(m), plain(m));
      drawCuffs(cr, cut, sc);
      sailorCollar(cr, sc, m, ac);
      break;
    }
    case 6: {
      C cut{.neck = Neck::Turtle, .sleeve = Sleeve::Long, .hemY = 880};
      drawTorso(cr, cut, printed(m, Print::Stars, g, 0.7), plain(m));
      turtleCollar(cr, m);
      drawCuffs(cr, cut, sc);
      moon(cr, kCx, 720, 34, g);
      break;
    }
    case 7: {
      C cut{.neck = Neck::Halter, .sleeve = Sleeve::None, .hemY = 810};
      drawTorso(cr, cut, plain(m), plain(m));
      motif(cr, Motif::Cross, kCx, 720, 60, ac, w);
      // Sits 2 units below the hem at 810 with a fixed half width of 92. It does not read the cut,
      // so a new hemY or ease needs new numbers here.
      hemFrill(cr, kCx - 92, kCx + 92, 812, 22, sc);
      break;
    }
    case 8: {
      C cut{.neck = Neck::Boat, .sleeve = Sleeve::Long, .hemY = 880, .ease = 10};
      drawTorso(cr, cut, printed(m, Print::Stripes, sc), printed(m, Print::Stripes, sc));
      motif(cr, Motif::Heart, kCx, 730, 54, ac, w);
      break;
    }
    default: {
      C cut{.neck = Neck::Square, .sleeve = Sleeve::Strap, .hemY = 850};
      drawTorso(cr, cut, printed(m, Print::Hearts, ac, 0.7), plain(m));
      hemFrill(cr, kCx - 100, kCx + 100, 662, 20, sc);
      lacedHem(cr, cut, sc);
      break;
    }
  }
}

// Ten variants share five ideas: the remainder picks the idea, and the flag below picks which of
// its two cuts to use. Variant 7 gives remainder 2 with the flag set, so it is the happi jacket
// with short sleeves and a hem at 960 instead of 880. An edit to one case therefore changes two
// garments.
void asianTop(cairo_t* cr, const Item& it) {
  const Rgb m = it.main, sc = it.second, ac = it.accent, w = s::kWhite;
  const Rgb petal = s::hex(0xffc8d8);
  // The second five of the world take the first five's ideas in cuts of their own.
  const bool second = it.variant >= 5;
  switch (it.variant % 5) {
    case 0: {
      // Kimono wrap: crossed collar, wide sleeves and an obi sash.
      C cut{.neck = Neck::Wrap,
            .sleeve = second ? Sleeve::Elbow : Sleeve::Bell,
            .hemY = second ? 950.0 : 880.0,
            .ease = second ? 22.0 : 12.0};
      // The first kimono has sakura in the fixed petal pink, the second has waves in the item's
      // second colour. The choice is written out for both fabrics, so a new print has to be
      // entered twice to keep them matching.
      drawTorso(cr, cut, printed(m, it.variant < 5 ? Print::Sakura : Print::Waves, it.variant < 5 ? petal : sc),
                printed(m, it.variant < 5 ? Print::Sakura : Print::Waves, it.variant < 5 ? petal : sc));
      // The collar band slants from kCx - 40 at 600 to kCx + 30 at 740, crossing the centre line
      // to suggest the overlap. Cloth, band, sash is the needed order, with the obi outermost.
      cairo_new_path(cr);
      cairo_move_to(cr, kCx - 40, 600);
      cairo_line_to(cr, kCx + 30, 740);
      s::detailLine(cr, sc, 14);
      sash(cr, 790, 76, 56, sc, ac);
      break;
    }
    case 1: {
      // Mandarin-collared top with frog buttons.
      C cut{.neck = Neck::Mandarin,
            .sleeve = second ? Sleeve::Puff : Sleeve::Cap,
            .hemY = second ? 780.0 : 860.0,
            .ease = 4};
      drawTorso(cr, cut, printed(m, Print::Flowers, sc, 0.9), plain(m));
      mandarinCollar(cr, m, ac);
      // The closing edge starts at the centre of the neck and bends to the left, ending at kCx -
      // 80 and 660. The frog buttons are set left of centre at kCx - 40 to go with it.
      cairo_new_path(cr);
      cairo_move_to(cr, kCx, 600);
      cairo_curve_to(cr, kCx - 40, 610, kCx - 70, 630, kCx - 80, 660);
      s::detailLine(cr, ac, 6);
      frogButtons(cr, kCx - 40, 625, 700, 3, ac);
      break;
    }
    case 2: {
      // Happi jacket over a tee, with a tied band.
      C cut{.neck = Neck::V,
            .sleeve = second ? Sleeve::Short : Sleeve::Elbow,
            .hemY = second ? 960.0 : 880.0,
            .ease = second ? 24.0 : 14.0};
      drawTorso(cr, cut, printed(m, Print::Waves, sc, 0.8), plain(m));
      // Only the left front edge is described; bothSides supplies the other. The last point uses
      // cut.hemY, so the band reaches the bottom at either length, 880 or 960, and the sash then
      // goes over both bands.
      bothSides(cr, [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, kCx - 42, 602);
        cairo_line_to(cr, kCx - 8, 690);
        cairo_line_to(cr, kCx - 10, cut.hemY);
        s::detailLine(cr, sc, 16);
      });
      sash(cr, 800, 80, 34, ac, sc);
      break;
    }
    case 3: {
      // Crossed-collar blouse with a bow sash.
      C cut{.neck = Neck::Wrap,
            .sleeve = second ? Sleeve::Bell : Sleeve::Puffy,
            .hemY = second ? 900.0 : 850.0,
            .ease = 8,
            .flare = second ? 30.0 : 6.0};
      drawTorso(cr, cut, plain(sc), plain(sc));
      // Takes the same slant as the kimono's collar band, but in the main colour, because the
      // blouse itself is cut from the second colour and a band in that colour would not show.
      cairo_new_path(cr);
      cairo_move_to(cr, kCx - 40, 600);
      cairo_line_to(cr, kCx + 30, 740);
      s::detailLine(cr, m, 12);
      sash(cr, 790, 72, 40, m, ac);
      // The bow sits 30 units right of centre, under the lower end of the collar band at kCx + 30,
      // and at the sash's height of 790. It is drawn last so that it lies on the sash.
      s::bow(cr, kCx + 30, 790, 90, m);
      break;
    }
    default: {
      // Cropped qipao top with a sakura spray.
      C cut{.neck = Neck::Mandarin,
            .sleeve = second ? Sleeve::Cap : Sleeve::None,
            .hemY = second ? 870.0 : a::kCropTopHemY + 20,
            .ease = second ? 6.0 : 2.0};
      drawTorso(cr, cut, plain(m), plain(m));
      mandarinCollar(cr, m, ac);
      // Three flowers of falling size, 26, 18 and 14, make the spray. They are kept to the right
      // of the centre line, clear of the frog buttons at kCx - 34.
      sakura(cr, kCx + 40, 700, 26, petal, ac);
      sakura(cr, kCx + 10, 730, 18, petal, ac);
      sakura(cr, kCx + 62, 740, 14, w, ac);
      frogButtons(cr, kCx - 34, 630, 690, 2, ac);
      break;
    }
  }
}

// Switches on variant alone, with 9 and any other unlisted value going to default. The glow colour
// is what ties the set together: it serves for neon lines, collar edges, cuffs and the ink of some
// prints.
void cyberTop(cairo_t* cr, const Item& it) {
  const Rgb m = it.main, sc = it.second, g = it.glow, mt = it.metal;
  switch (it.variant) {
    case 0: {
      C cut{.neck = Neck::Turtle, .sleeve = Sleeve::None, .hemY = a::kCropTopHemY, .ease = 2};
      drawTorso(cr, cut, plain(m), plain(m));
      turtleCollar(cr, m);
      neonTrim(cr, cut, g);
      break;
    }
    case 1: {
      C cut{.neck = Neck::Mandarin, .sleeve = Sleeve::Long, .hemY = 860, .ease = 10};
      drawTorso(cr, cut, printed2(m, Print::Circuit, g, sc), plain(m));
      mandarinCollar(cr, s::darker(m, 0.2), g);
      // The lower end repeats the cut's hemY of 860 by hand. If the jacket is lengthened and this
      // is not, the zipper stops short of the hem.
      zipper(cr, kCx, 600, 860, mt);
      drawCuffs(cr, cut, g);
      break;
    }
    case 2: {
      C cut{.neck = Neck::Crew, .sleeve = Sleeve::Short, .hemY = 790, .ease = 4};
      drawTorso(cr, cut, plain(m), plain(sc));
      harness(cr, s::hex(0x1b1b2a), mt);
      break;
    }
    case 3: {
      C cut{.neck = Neck::Halter, .sleeve = Sleeve::None, .hemY = 740};
      drawTorso(cr, cut, printed(m, Print::Pinstripes, g), plain(m));
      cairo_new_path(cr);
      cairo_move_to(cr, kCx - 60, 700);
      cairo_line_to(cr, kCx + 60, 700);
      neon(cr, g, 6);
      break;
    }
    case 4: {
      C cut{.neck = Neck::V, .sleeve = Sleeve::Long, .hemY = 930, .ease = 16};
      drawTorso(cr, cut, printed(m, Print::Checks, s::withAlpha(sc, 0.35)), plain(m));
      drawCuffs(cr, cut, g);
      motif(cr, Motif::Bolt, kCx, 740, 60, g, g);
      break;
    }
    case 5: {
      C cut{.neck = Neck::Square, .sleeve = Sleeve::Strap, .hemY = a::kCropTopHemY};
      drawTorso(cr, cut, plain(m), plain(m));
      // A dark panel 100 wide and 40 high, from 680 to 720, holds a pulse line. The line runs
      // level at 700, rises to 688 on the centre line, drops to 712 at kCx + 12 and returns to
      // 700, so it stays inside the panel. The panel must be filled first or it would hide the
      // line.
      cairo_new_path(cr);
      s::roundedRect(cr, kCx - 50, 680, 100, 40, 10);
      s::fillAndOutline(cr, s::hex(0x141629));
      cairo_move_to(cr, kCx - 36, 700);
      cairo_line_to(cr, kCx - 12, 700);
      cairo_line_to(cr, kCx, 688);
      cairo_line_to(cr, kCx + 12, 712);
      cairo_line_to(cr, kCx + 36, 700);
      neon(cr, g, 4);
      break;
    }
    case 6: {
      C cut{.neck = Neck::Turtle, .sleeve = Sleeve::Long, .hemY = 790, .ease = 2};
      drawTorso(cr, cut, printed(m, Print::Fishnet, s::withAlpha(sc, 0.7), 0.8), printed(m, Print::Fishnet, s::withAlpha(sc, 0.7), 0.8));
      turtleCollar(cr, s::darker(m, 0.1));
      neonTrim(cr, cut, g);
      break;
    }
    case 7: {
      C cut{.neck = Neck::Crew, .sleeve = Sleeve::Cap, .hemY = 820, .ease = 6};
      drawTorso(cr, cut, plain(m), plain(sc));
      // Three parallel slanted lines, 30 units apart, each 20 higher on the right than on the
      // left. The middle one goes from 730 to 710 in the second colour, and the outer two use the
      // glow colour.
      for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, kCx - 80, 700 + i * 30);
        cairo_line_to(cr, kCx + 80, 680 + i * 30);
        neon(cr, i == 1 ? sc : g, 4);
      }
      break;
    }
    case 8: {
      C cut{.neck = Neck::Mandarin, .sleeve = Sleeve::Short, .hemY = 880, .ease = 10, .openFront = true};
      drawTorso(cr, cut, plain(m), plain(m));
      mandarinCollar(cr, m, g);
      drawCuffs(cr, cut, g);
      // The pockets are placed by hand at equal distances left and right of the centre, so a
      // change to one needs the same change to the other.
      pocket(cr, kCx - 50, 780, 40, 46, s::darker(m, 0.15));
      pocket(cr, kCx + 50, 780, 40, 46, s::darker(m, 0.15));
      zipper(cr, kCx, 600, 880, mt);
      break;
    }
    default: {
      C cut{.neck = Neck::Strapless, .sleeve = Sleeve::None, .hemY = 790, .ease = 2, .flare = 0};
      drawTorso(cr, cut, printed2(m, Print::Circuit, g, sc, 0.8), plain(m));
      studRow(cr, kCx - 80, 672, kCx + 80, 672, 7, 6, mt);
      break;
    }
  }
}

// Unlisted variants, 9 among them, draw the default striped top. Several designs use fixed
// near-black or off-white colours in place of the item's palette, so those parts look the same
// whatever colours the item has.
void rockTop(cairo_t* cr, const Item& it) {
  const Rgb m = it.main, sc = it.second, ac = it.accent, g = it.glow, mt = it.metal;
  switch (it.variant) {
    case 0: {
      C cut{.neck = Neck::Crew, .sleeve = Sleeve::Short, .hemY = 950, .ease = 30};
      drawTorso(cr, cut, plain(m), plain(m));
      motif(cr, Motif::Skull, kCx, 720, 70, s::hex(0xf2f2f2), m);
      motif(cr, Motif::Bolt, kCx - 50, 790, 40, g, g);
      motif(cr, Motif::Bolt, kCx + 50, 790, 40, g, g);
      break;
    }
    case 1: {
      C cut{.neck = Neck::V, .sleeve = Sleeve::None, .hemY = 840, .ease = 10, .openFront = true};
      drawTorso(cr, cut, printed(m, Print::Leather, m), plain(m));
      // The studs run down the slope of the V neck, from 70 units off centre at 630 to 30 units
      // off centre at 700. The second row is the mirror image, written out with the signs turned.
      studRow(cr, kCx - 70, 630, kCx - 30, 700, 5, 6, mt);
      studRow(cr, kCx + 70, 630, kCx + 30, 700, 5, 6, mt);
      break;
    }
    case 2: {
      C cut{.neck = Neck::V, .sleeve = Sleeve::Short, .hemY = 970, .ease = 22};
      drawTorso(cr, cut, printed2(m, Print::Plaid, sc, s::darker(sc, 0.2)), printed2(m, Print::Plaid, sc, s::darker(sc, 0.2)));
      pointedCollar(cr, m);
      buttons(cr, kCx, 700, 850, 4, ac);
      break;
    }
    case 3: {
      C cut{.neck = Neck::Scoop, .sleeve = Sleeve::Strap, .hemY = 780, .ease = 6};
      drawTorso(cr, cut, plain(m), plain(m));
      // The torn edge is given the same 780 as the cut's hemY, and the main colour so that it
      // blends into the cloth. It has to move with the hem.
      raggedHem(cr, kCx - 104, kCx + 104, 780, m);
      motif(cr, Motif::Star, kCx, 730, 70, g, g);
      break;
    }
    case 4: {
      C cut{.neck = Neck::Turtle, .sleeve = Sleeve::Long, .hemY = 950, .ease = 2};
      drawTorso(cr, cut, printed(s::hex(0x2d2a2e), Print::Fishnet, sc), printed(s::hex(0x2d2a2e), Print::Fishnet, sc));
      turtleCollar(cr, s::hex(0x2d2a2e));
      break;
    }
    case 5: {
      C cut{.neck = Neck::Crew, .sleeve = Sleeve::Cap, .hemY = a::kCropTopHemY, .ease = 6};
      drawTorso(cr, cut, printed(m, Print::Lightning, g), plain(m));
      raggedHem(cr, kCx - 96, kCx + 96, a::kCropTopHemY, m);
      break;
    }
    case 6: {
      C cut{.neck = Neck::Crew, .sleeve = Sleeve::Elbow, .hemY = 880, .ease = 26};
      drawTorso(cr, cut, plain(m), plain(sc));
      // The star is filled in the second colour first, then the bolt goes on top at the same
      // centre, 730. Swapping the two would bury the bolt.
      cairo_new_path(cr);
      s::star(cr, kCx, 730, 52, 22);
      s::fillAndOutline(cr, sc);
      bolt(cr, kCx, 730, 50, g);
      break;
    }
    case 7: {
      C cut{.neck = Neck::V, .sleeve = Sleeve::Short, .hemY = 860, .ease = 10};
      drawTorso(cr, cut, printed(m, Print::Leather, m), printed(m, Print::Leather, m));
      pointedCollar(cr, m);
      zipper(cr, kCx - 30, 620, 850, mt);
      studRow(cr, kCx - 120, 626, kCx - 100, 660, 3, 6, mt);
      studRow(cr, kCx + 120, 626, kCx + 100, 660, 3, 6, mt);
      break;
    }
    case 8: {
      C cut{.neck = Neck::Square, .sleeve = Sleeve::Strap, .hemY = 760, .ease = 4};
      drawTorso(cr, cut, printed(m, Print::Checks, s::withAlpha(sc, 0.85), 0.8), plain(m));
      belt(cr, 740, 70, 18, s::hex(0x151316), mt);
      break;
    }
    default: {
      C cut{.neck = Neck::Boat, .sleeve = Sleeve::Long, .hemY = 840, .ease = 20};
      drawTorso(cr, cut, printed(m, Print::Stripes, sc), plain(m));
      motif(cr, Motif::Heart, kCx, 740, 60, ac, g);
      // A short zigzag from 722 to 760 cracks the heart centred at 740. It must follow the motif,
      // which would otherwise paint over it.
      cairo_new_path(cr);
      cairo_move_to(cr, kCx - 14, 722);
      cairo_line_to(cr, kCx + 4, 744);
      cairo_line_to(cr, kCx - 6, 760);
      s::detailLine(cr, 4);
      break;
    }
  }
}

// Unlisted variants, 9 among them, draw the default long dotted top. The wide peplum shapes come
// from a flare of 24 to 30 in the cut, so trims that read the cut widen with them.
void princessTop(cairo_t* cr, const Item& it) {
  const Rgb m = it.main, sc = it.second, ac = it.accent, g = it.glow, w = s::kWhite;
  switch (it.variant) {
    case 0: {
      C cut{.neck = Neck::Square, .sleeve = Sleeve::Puffy, .hemY = 860};
      drawTorso(cr, cut, plain(m), plain(sc));
      lacing(cr, kCx, 680, 830, 14, ac);
      lacedHem(cr, cut, w);
      break;
    }
    case 1: {
      C cut{.neck = Neck::OffShoulder, .sleeve = Sleeve::Puff, .hemY = 850};
      drawTorso(cr, cut, plain(m), plain(m));
      hemFrill(cr, kCx - 120, kCx + 120, 648, 24, sc);
      s::bow(cr, kCx, 680, 80, ac);
      break;
    }
    case 2: {
      C cut{.neck = Neck::Crew, .sleeve = Sleeve::Puffy, .hemY = 800};
      drawTorso(cr, cut, printed(m, Print::Hearts, sc, 0.7), plain(sc));
      frillCollar(cr, sc);
      // Seven pearls, 18 units apart, hang in a shallow V. The distance from the middle one sets
      // the height: i = 0 gives 650 - 15 + 15 = 650, and i = 3 gives 650 + 0 + 15 = 665, the
      // lowest point. The 3 is the middle index and has to change if the count does.
      for (int i = 0; i < 7; ++i) pearl(cr, kCx - 54 + i * 18, 650 + std::abs(i - 3) * -5 + 15, 8);
      break;
    }
    case 3: {
      C cut{.neck = Neck::Strapless, .sleeve = Sleeve::None, .hemY = 820, .ease = 2, .flare = 0};
      drawTorso(cr, cut, plain(m), plain(m));
      hemFrill(cr, kCx - 94, kCx + 94, 664, 22, sc);
      gem(cr, kCx, 700, 20, g);
      lacedHem(cr, cut, sc);
      break;
    }
    case 4: {
      C cut{.neck = Neck::V, .sleeve = Sleeve::Bell, .hemY = 900, .flare = 30};
      drawTorso(cr, cut, printed(m, Print::Flowers, sc), printed(m, Print::Flowers, sc));
      belt(cr, 790, 72, 20, ac, ac);
      // The gem shares the belt's centre height of 790 and is drawn after it, so it looks like the
      // buckle.
      gem(cr, kCx, 790, 14, g);
      break;
    }
    case 5: {
      C cut{.neck = Neck::Scoop, .sleeve = Sleeve::Puffy, .hemY = a::kCropTopHemY + 20, .flare = 4};
      drawTorso(cr, cut, plain(m), plain(m));
      drawCuffs(cr, cut, sc);
      neckBow(cr, 676, 74, sc);
      frilledHem(cr, cut, sc);
      break;
    }
    case 6: {
      C cut{.neck = Neck::Square, .sleeve = Sleeve::Cap, .hemY = 880, .flare = 30};
      drawTorso(cr, cut, printed(m, Print::Stars, ac, 0.6), plain(sc));
      crown(cr, kCx, 720, 70, 40, ac, g);
      break;
    }
    case 7: {
      C cut{.neck = Neck::Crew, .sleeve = Sleeve::Short, .hemY = 780};
      drawTorso(cr, cut, plain(sc), plain(sc));
      peterPanCollar(cr, m, Motif::Heart, ac);
      buttons(cr, kCx, 680, 760, 3, ac);
      lacedHem(cr, cut, m);
      break;
    }
    case 8: {
      C cut{.neck = Neck::Halter, .sleeve = Sleeve::None, .hemY = 890, .flare = 30};
      drawTorso(cr, cut, plain(m), plain(m));
      // Nine pearls run from kCx - 64 to kCx + 64 in steps of 16, alternating between 680 and 686.
      // An odd count makes both ends sit at the upper height, which keeps the row symmetrical.
      for (int i = 0; i < 9; ++i) pearl(cr, kCx - 64 + i * 16, 680 + (i % 2) * 6, 7);
      frilledHem(cr, cut, sc);
      break;
    }
    default: {
      C cut{.neck = Neck::Boat, .sleeve = Sleeve::Puffy, .hemY = 940, .ease = 16, .flare = 24};
      drawTorso(cr, cut, printed(m, Print::Dots, sc), plain(sc));
      drawCuffs(cr, cut, m);
      s::bow(cr, kCx, 640, 90, ac);
      lacedHem(cr, cut, w);
      break;
    }
  }
}

}  // namespace

// The default branch takes the everyday theme and any theme without a case here, so a newly added
// theme still gets a drawing, chosen by index.
void drawTop(cairo_t* cr, const Item& it) {
  switch (it.theme) {
    case Theme::PastelGoth: gothTop(cr, it); break;
    case Theme::Asian: asianTop(cr, it); break;
    case Theme::Cyberpunk: cyberTop(cr, it); break;
    case Theme::RockStar: rockTop(cr, it); break;
    case Theme::Princess: princessTop(cr, it); break;
    default: everydayTop(cr, it); break;
  }
}

// The 18 matches the modulus in everydayTop, so each everyday design has its own index. Change the
// two together.
CategoryArt topsArt() {
  return {"camiseta", 18, a::kUpperBodyRegion, oneDrawing(drawTop)};
}

}  // namespace artgen::clothes
