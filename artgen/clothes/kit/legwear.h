#pragma once
// The lower-body builder shared by trousers, socks and shoes: trouser legs of
// any length and width, a sock's tube down to the foot, and the foot itself.

#include <cairo.h>

#include "clothes/kit/fabric.h"
#include "clothes/kit/geometry.h"

namespace artgen::clothes {

struct TrouserCut {
  double topY = anatomy::kWaistY + 10;
  double hemY = anatomy::kAnkleLeft.y;
  double ease = 8;     // looseness around the leg
  double flare = 0;    // extra half width at the hem (bell-bottoms, wide legs)
  double puff = 0;     // bloomers: the leg swells in its middle and gathers at the hem
};

// One closed path of both legs joined at the seat.
void trouserPath(cairo_t* cr, const TrouserCut& cut);
// The left leg's outer and inner x at height y for the cut.
double trouserOuterX(const TrouserCut& cut, double y);
double trouserInnerX(const TrouserCut& cut, double y);
// Draws the trousers: the piece, the centre seam and the fly crease.
void drawTrousers(cairo_t* cr, const TrouserCut& cut, const Fabric& f);
// A cuff (turn-up or gathered band) at the hem of both legs.
void drawTrouserCuffs(cairo_t* cr, const TrouserCut& cut, double height, Rgb c);

// The left sock from topY down over the foot (closed path), `ease` wider than the leg.
void sockPath(cairo_t* cr, double topY, double ease);
// Appends the foot of the left sock, `ease` wider than the foot: from the
// outer ankle round the toes to the inner ankle.
void addSockFoot(std::vector<Pt>& points, double ease);
// The left foot's centre x at the floor.
inline constexpr double kFootX = 448;

}  // namespace artgen::clothes
