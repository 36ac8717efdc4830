#pragma once
// The upper-body garment builder shared by tops, dresses and sweaters: a body
// piece cut by neckline and hem, and sleeves that follow the arms.

#include <cairo.h>

#include "clothes/kit/fabric.h"
#include "clothes/kit/geometry.h"

namespace artgen::clothes {

enum class Neck { Crew, Scoop, V, Square, Boat, Mandarin, Turtle, Halter, Strapless, OffShoulder, Wrap };
enum class Sleeve { None, Strap, Cap, Short, Puff, Elbow, Long, Bell, Puffy };

struct TorsoCut {
  Neck neck = Neck::Crew;
  Sleeve sleeve = Sleeve::Short;
  double hemY = anatomy::kShirtHemY;
  double ease = 8;    // looseness around the body
  double flare = 6;   // extra half width at the hem
  bool openFront = false;  // a jacket/cardigan: the hem parts at the centre
};

// Paths (closed) of the body piece and of the left sleeve.
void torsoPath(cairo_t* cr, const TorsoCut& cut);
void sleevePath(cairo_t* cr, const TorsoCut& cut);
// Where the left side of the body piece is at height y (outer x).
double torsoSideX(const TorsoCut& cut, double y);
// The neckline's lowest point at the centre.
double necklineDepth(const TorsoCut& cut);
// Height of the end of a sleeve (its cuff) and that end's centre x on the left arm.
double sleeveEndY(Sleeve s);

// The body piece, then both sleeves.
void drawTorso(cairo_t* cr, const TorsoCut& cut, const Fabric& body, const Fabric& sleeves);
// Only the sleeves (both), e.g. the separate sleeve picture of a sweater.
void drawSleeves(cairo_t* cr, const TorsoCut& cut, const Fabric& sleeves, Rgb cuff);
// A cuff band at the end of both sleeves.
void drawCuffs(cairo_t* cr, const TorsoCut& cut, Rgb c);
// A band along the hem (ribbing, waistband) of `height`.
void drawHemBand(cairo_t* cr, const TorsoCut& cut, double height, Rgb c);

}  // namespace artgen::clothes
