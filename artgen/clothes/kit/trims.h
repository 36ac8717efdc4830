/*
 * Declares painters for garment details, each of which takes the cairo context first and its
 * colours from the caller. They paint over what is already on the context, so the order of calls
 * is the stacking order and the garment must be drawn before its trims. Skirts and shoes use them
 * as well as tops: hemLace edges skirt hems and ankle socks, and fluff builds boot cuffs and
 * pompoms.
 */
#pragma once
// Collars, closures and trims placed on upper-body garments.

#include <cairo.h>

#include "clothes/kit/motifs.h"
#include "clothes/kit/torso.h"

namespace artgen::clothes {

// None is the default for peterPanCollar and pocket, so leaving the argument out asks for no
// emblem.
enum class Motif { None, Heart, Star, Bat, Cross, Bolt, Skull, Moon, Sakura, Cherry, Strawberry, Crown, Gem, Bow };

void peterPanCollar(cairo_t* cr, Rgb c, Motif corner = Motif::None, Rgb ink = style::kWhite);
void sailorCollar(cairo_t* cr, Rgb c, Rgb stripe, Rgb kerchief);
void pointedCollar(cairo_t* cr, Rgb c);
void frillCollar(cairo_t* cr, Rgb c, double y = 600);
void mandarinCollar(cairo_t* cr, Rgb c, Rgb edge);
void turtleCollar(cairo_t* cr, Rgb c);
void hood(cairo_t* cr, Rgb c, Rgb lining);          // a hood lying round the shoulders
void hoodStrings(cairo_t* cr, Rgb c);
// Skirts pass the upper end as y0 and the lower as y1, for example topY + 50 and hemY - 30 with a
// count of 4.
void buttons(cairo_t* cr, double x, double y0, double y1, int count, Rgb c);
void frogButtons(cairo_t* cr, double x, double y0, double y1, int count, Rgb c);
void motif(cairo_t* cr, Motif m, double cx, double cy, double size, Rgb c, Rgb c2);
void pocket(cairo_t* cr, double cx, double cy, double w, double h, Rgb c, Motif m = Motif::None, Rgb ink = style::kWhite);
void kangarooPocket(cairo_t* cr, double y, double w, double h, Rgb c);
void belt(cairo_t* cr, double y, double halfWidth, double height, Rgb c, Rgb buckle);
void sash(cairo_t* cr, double y, double halfWidth, double height, Rgb c, Rgb cord);  // obi-style
void necktie(cairo_t* cr, Rgb c, double length = 150);
void neckBow(cairo_t* cr, double y, double width, Rgb c);
void hemLace(cairo_t* cr, double x0, double x1, double y, Rgb c);
void hemFrill(cairo_t* cr, double x0, double x1, double y, double size, Rgb c);
void raggedHem(cairo_t* cr, double x0, double x1, double y, Rgb c);  // ripped punk edge
void harness(cairo_t* cr, Rgb strap, Rgb metal);
void neonTrim(cairo_t* cr, const TorsoCut& cut, Rgb glow);
// A fluffy fur band: puffs of radius r round each centre, outlined as one cloud.
void fluff(cairo_t* cr, const std::vector<Pt>& centres, double r, Rgb c);

}  // namespace artgen::clothes
